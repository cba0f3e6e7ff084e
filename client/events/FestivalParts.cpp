/*
 * Turns event messages into tab records and builds the widgets that show them. eventTabs filters
 * the opening message against the row table and fixes the order, firstOpenTab picks a position in
 * that order, and takeDetail fills a tab's lines and claim masks once its detail arrives. The
 * helpers that take a node accept null, so the result of a failed child lookup can be passed
 * straight in. Nothing is stored here between calls; dots and item cells are found again through
 * their child tags.
 */
#include "client/events/FestivalParts.h"

#include <algorithm>

#include "client/effects/NodeLooks.h"
#include "client/events/EventFamilies.h"
#include "client/frame/ScreenSlot.h"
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

// Identifies the item cell among a holder's children, so no other child of a holder may use this
// tag: eventClearCell would remove it as the old cell.
constexpr int kCellTag = 8100;
constexpr int kTabIconTag = 1, kTabDotTag = 2;
const engine::Size kTabSize = {160, 64};
constexpr engine::Color3B kDimTint = {178, 178, 178};
constexpr engine::Color3B kWhite = {255, 255, 255};

}  // namespace

const OALine* eventLine(const std::vector<const OALine*>& lines, int64_t subId) {
    for (const OALine* line : lines)
        if (line->subId == subId) return line;
    // The result is the caller's own pointer, not a copy, and lives only as long as the data
    // behind the list.
    return nullptr;
}

std::vector<OA_TabData> eventTabs(const netData::stLeftRedDot& msg, const char* tag) {
    std::vector<OA_TabData> tabs;
    for (const netData::RedDotSubInfo& info : msg.infos()) {
        const OAEventRow* row = eventRow(info.subid());
        if (!row) {
            engine::logWarn(tag, "event row ", info.subid(), " is not in the table; no tab");
            continue;
        }
        if (!row->displayId) {
            engine::logWarn(tag, "event row ", info.subid(), " has no displayId; no tab");
            continue;
        }
        OA_TabData tab;
        tab.mainid = info.subid();
        tab.isopen = info.isopen();
        tab.hasdot = info.hasdot();
        tabs.push_back(std::move(tab));
    }
    // With two tabs the message order stands even if sortId disagrees: 5, 3 stays 5, 3, while 5,
    // 3, 4 becomes 3, 4, 5. The stable sort keeps message order between equal sortIds.
    if (tabs.size() > 2) {
        std::stable_sort(tabs.begin(), tabs.end(), [](const OA_TabData& a, const OA_TabData& b) {
            // Dereferenced without a check because the loop above dropped every entry with no row;
            // the filter has to stay ahead of the sort.
            return eventRow(a.mainid)->sortId < eventRow(b.mainid)->sortId;
        });
    }
    return tabs;
}

engine::Ref<engine::Button> eventTabButton(const OA_TabData& tab, const char* face, std::function<void()> tap) {
    const OAEventRow* row = eventRow(tab.mainid);
    engine::Ref<engine::Button> button = engine::Button::create(face);
    button->setContentSize(kTabSize);
    button->setName(std::to_string(tab.mainid));
    // A missing row is tolerated here, unlike in the sort of eventTabs: the button is still built.
    engine::Ref<engine::ImageView> icon = engine::ImageView::create(eventImage(row ? row->strBtnPath : ""));
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(kTabSize.width / 2, kTabSize.height / 2);
    button->addChild(icon.get(), 1, kTabIconTag);
    engine::Ref<engine::ImageView> dot = engine::ImageView::create(kTabDotImage);
    dot->setAnchorPoint({1, 1});
    dot->setPosition(kTabSize.width, kTabSize.height);
    // The dot is created even when hidden, so that eventTabDot can find it and a later change only
    // has to switch its visibility.
    dot->setVisible(tab.hasdot == 1);
    button->addChild(dot.get(), 2, kTabDotTag);
    ScreenSlot::bindTap(button.get(), std::move(tap), {.enableTouch = true});
    return button;
}

engine::Node* eventTabDot(engine::Node* button) { return button ? button->getChildByTag(kTabDotTag) : nullptr; }

std::optional<int> firstOpenTab(const std::vector<OA_TabData>& tabs) {
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].isopen == 1 && tabs[i].hasdot == 1) return static_cast<int>(i);
    // Reached only when no open tab has a dot. A closed tab's dot counts for nothing: closed with
    // dot, open without, open with dot gives position 2; without the last tab it gives 1.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].isopen == 1) return static_cast<int>(i);
    return std::nullopt;
}

std::string eventPeriodText(int64_t start, int64_t days) {
    return eventDateText(start) + "-" + eventDateText(start + days * kEventDaySeconds);
}

std::string eventImage(const std::string& name) { return kEventImageFolder + name + ".png"; }

void takeDetail(OA_TabData& tab, const netData::stQueryDetailOAInfo_RET& detail) {
    // Cleared first so that a repeated detail replaces the earlier lines instead of adding to
    // them.
    tab.subinfos.clear();
    for (int n = 0; n < detail.infos_size() && n < kOAMaxLines; ++n) {
        const netData::OADetailInfo& d = detail.infos(n);
        tab.subinfos.push_back({d.nawardedtime(), d.value(), d.oavalue()});
    }
    tab.awardedBit = maskOf(detail.awardedbit());
    tab.canAwardBit = maskOf(detail.canawardbit());
}

std::optional<int> firstClaimable(std::optional<uint32_t> awardedBit, std::optional<uint32_t> canAwardBit) {
    if (!anyClaimable(awardedBit, canAwardBit)) return std::nullopt;
    return firstClaimableLine(awardedBit, canAwardBit);
}

void eventDim(engine::Node* node, bool dimmed) {
    if (!node) return;
    // Each branch sets both the shader look and the tint, so the two calls undo each other. A tint
    // the node had before is not remembered; it comes back white.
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
    // The old cell goes before the new one is added; otherwise two children would share the tag
    // and a lookup could reach just one of them.
    eventClearCell(holder);
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setItem(templateId);
    cell->setAnchorPoint({0.5f, 0.5f});
    cell->setScale(scale);
    // The position is in the holder's own space: a holder of 80 by 60 puts the cell's middle at
    // 40, 30.
    const engine::Size size = holder->getContentSize();
    cell->setPosition(size.width / 2, size.height / 2);
    // The count label may be absent. Without a count it is hidden, and its text is left alone.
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

std::string eventRunF0(std::string_view colour, const std::string& text, int size) {
    return "</F0," + std::to_string(size) + "," + std::string(colour) + ",noneF/>" + text;
}

void eventText(engine::Node* widget, const std::string& richText, float width, bool centred) {
    if (!widget) return;
    MMR_EditRichText_Plus(widget, richText, centred ? "居中" : "", std::nullopt, std::nullopt, width);
}

// The family number is translated to the HUD's own tag first, as the hook takes that tag.
void eventHudDot(int64_t family, bool on) { worldMsgHudHooks().functionTipsShow(familyHudTag(family), on); }

}  // namespace client
