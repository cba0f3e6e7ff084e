#include "client/events/FestivalParts.h"

#include <algorithm>
#include <ctime>

#include "client/effects/NodeLooks.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/StringTools.h"
#include "client/items/BagCell.h"
#include "client/kit/RichText.h"
#include "client/kit/Tools.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr int kCellTag = 8100;
constexpr int kTabIconTag = 1, kTabDotTag = 2;
const engine::Size kTabSize = {160, 64};
constexpr engine::Color3B kDimTint = {178, 178, 178};
constexpr engine::Color3B kWhite = {255, 255, 255};

std::string dateText(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return std::to_string(local.tm_year + 1900) + "年" + std::to_string(local.tm_mon + 1) + "月" +
           std::to_string(local.tm_mday) + "日" + std::to_string(local.tm_hour) + "时";
}

}  // namespace

const DataRow* eventRow(int64_t rowId) {
    const DataTable* table = findDataTable(kEventRowTable);
    return table ? table->row(rowId) : nullptr;
}

std::vector<const DataRow*> eventLines(int64_t rowId) {
    std::vector<const DataRow*> out;
    const DataTable* table = findDataTable(kEventLineTable);
    if (!table) return out;
    for (const auto& [id, row] : table->rows)
        if (row.integer("mainId") == rowId) out.push_back(&row);
    return out;
}

const DataRow* eventLine(const std::vector<const DataRow*>& lines, int64_t subId) {
    for (const DataRow* line : lines)
        if (line->integer("subId") == subId) return line;
    return nullptr;
}

std::vector<OA_TabData> eventTabs(const netData::stLeftRedDot& msg, const char* tag) {
    std::vector<OA_TabData> tabs;
    for (const netData::RedDotSubInfo& info : msg.infos()) {
        const DataRow* row = eventRow(info.subid());
        if (!row) {
            engine::logWarn(tag, "event row ", info.subid(), " is not in the table; no tab");
            continue;
        }
        if (!row->has("displayId")) {
            engine::logWarn(tag, "event row ", info.subid(), " has no displayId; no tab");
            continue;
        }
        OA_TabData tab;
        tab.mainid = info.subid();
        tab.isopen = info.isopen();
        tab.hasdot = info.hasdot();
        tabs.push_back(std::move(tab));
    }
    if (tabs.size() > 2) {
        std::stable_sort(tabs.begin(), tabs.end(), [](const OA_TabData& a, const OA_TabData& b) {
            return eventRow(a.mainid)->integer("sortId") < eventRow(b.mainid)->integer("sortId");
        });
    }
    return tabs;
}

engine::Ref<engine::Button> eventTabButton(const OA_TabData& tab, const char* face, std::function<void()> tap) {
    const DataRow* row = eventRow(tab.mainid);
    engine::Ref<engine::Button> button = engine::Button::create(face);
    button->setContentSize(kTabSize);
    button->setName(std::to_string(tab.mainid));
    engine::Ref<engine::ImageView> icon = engine::ImageView::create(eventImage(row ? row->text("strBtnPath") : ""));
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(kTabSize.width / 2, kTabSize.height / 2);
    button->addChild(icon.get(), 1, kTabIconTag);
    engine::Ref<engine::ImageView> dot = engine::ImageView::create(kTabDotImage);
    dot->setAnchorPoint({1, 1});
    dot->setPosition(kTabSize.width, kTabSize.height);
    dot->setVisible(tab.hasdot == 1);
    button->addChild(dot.get(), 2, kTabDotTag);
    ScreenSlot::bindTap(button.get(), std::move(tap), {.enableTouch = true});
    return button;
}

engine::Node* eventTabDot(engine::Node* button) { return button ? button->getChildByTag(kTabDotTag) : nullptr; }

std::optional<int> firstOpenTab(const std::vector<OA_TabData>& tabs) {
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].isopen == 1 && tabs[i].hasdot == 1) return static_cast<int>(i);
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].isopen == 1) return static_cast<int>(i);
    return std::nullopt;
}

std::string eventPeriodText(int64_t start, int64_t days) {
    return dateText(start) + "-" + dateText(start + days * kDaySeconds);
}

std::string eventImage(const std::string& name) { return kEventImageFolder + name + ".png"; }

std::vector<EventItem> eventItems(const std::string& text, const char* tag) {
    std::vector<EventItem> out;
    if (text.empty()) return out;
    for (const std::string& piece : Split(text, "|")) {
        const std::vector<std::optional<double>> pair = SplitForInt(piece, ":");
        if (pair.size() != 2 || !pair[0] || !pair[1]) {
            engine::logWarn(tag, "item entry \"", piece, "\" of \"", text, "\" is not id:count; skipped");
            continue;
        }
        out.push_back({static_cast<int64_t>(*pair[0]), static_cast<int64_t>(*pair[1])});
    }
    return out;
}

std::vector<int64_t> eventBits(std::optional<int64_t> mask) {
    // The wire holds the masks as signed 32-bit numbers: the top bit is line 32's.
    return Get_Bin(static_cast<int64_t>(static_cast<uint32_t>(mask.value_or(0))), kEventDayBits);
}

bool eventBit(const std::vector<int64_t>& bits, int64_t subId) {
    if (subId < 1 || subId > static_cast<int64_t>(bits.size())) return false;
    return bits[static_cast<size_t>(subId - 1)] == 1;
}

std::optional<int> firstClaimable(const std::vector<int64_t>& claimable,
                                  const std::vector<int64_t>& claimed) {
    for (int s = 1; s <= kEventDayBits; ++s)
        if (eventBit(claimable, s) && !eventBit(claimed, s)) return s;
    return std::nullopt;
}

void eventDim(engine::Node* node, bool dimmed) {
    if (!node) return;
    if (dimmed) {
        FUN_Shader_HD(node);
        node->setColor(kDimTint);
    } else {
        FUN_Shader_Close(node);
        node->setColor(kWhite);
    }
}

void eventTouch(engine::Node* node, bool on) {
    if (auto* widget = dynamic_cast<engine::Widget*>(node)) {
        widget->setTouchEnabled(on);
        widget->setEnabled(on);
    }
}

void eventShow(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void eventPicture(engine::Node* node, const std::string& path) {
    if (auto* image = dynamic_cast<engine::ImageView*>(node)) {
        image->loadTexture(path);
    } else if (auto* button = dynamic_cast<engine::Button*>(node)) {
        button->loadTextureNormal(path);
    }
}

void eventCell(engine::Node* holder, int64_t templateId, std::optional<std::string> count, float scale) {
    if (!holder) return;
    eventClearCell(holder);
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setItem(templateId);
    cell->setAnchorPoint({0.5f, 0.5f});
    cell->setScale(scale);
    const engine::Size size = holder->getContentSize();
    cell->setPosition(size.width / 2, size.height / 2);
    if (cell->num()) {
        cell->num()->setVisible(count.has_value());
        if (count) cell->num()->setString(*count);
    }
    cell->setTouchEvent();
    holder->addChild(cell.get(), 1, kCellTag);
}

void eventClearCell(engine::Node* holder) {
    if (engine::Node* old = eventCellOf(holder)) old->removeFromParent();
}

engine::Node* eventCellOf(engine::Node* holder) { return holder ? holder->getChildByTag(kCellTag) : nullptr; }

std::string eventRun(std::string_view colour, const std::string& text, int size) {
    return "</F0," + std::to_string(size) + "," + std::string(colour) + ",noneF/>" + text;
}

void eventText(engine::Node* widget, const std::string& richText, float width, bool centred) {
    if (!widget) return;
    MMR_EditRichText_Plus(widget, richText, centred ? "居中" : "", std::nullopt, std::nullopt, width);
}

void eventHudDot(int button, bool on) { worldMsgHudHooks().functionTipsShow(button, on); }

}  // namespace client
