/*
 * Shows the blessing page of one VIP level: whether the player has reached it, the attributes its
 * status gives and its bonus percentages. Opening stores the level in g_level and then runs the
 * update, which can be run again while the page is open and rebuilds the list from that level. The
 * level leads to its config row, the row to a status id, and status and level together to the
 * lines, which block() stacks under a header picture. Closing sets the level back to 0.
 */
#include "client/shop/VipBlessing.h"

#include <map>
#include <string>
#include <vector>

#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/ItemDefs.h"
#include "client/kit/RichText.h"
#include "client/shop/VipInfo.h"
#include "client/skills/SkillTable.h"
#include "client/treasure/WuXingData.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

constexpr const char* kTag = "shop";
constexpr float kActivationWidth = 200;
constexpr float kLineWidth = 300;
constexpr float kLineStep = 20;
constexpr int kListRaise = 50;

// One slot shared by all the page's functions, made on first use; whether the page is open is
// asked of it, not of g_level.
ScreenSlot& page() {
    static ScreenSlot slot("vip界面04", {.logTag = kTag,
                                         .namedLookups = true,
                                         .missing = SlotMissingLine::isMissing("blessing widget")});
    return slot;
}

// The level being shown, set on opening and 0 again after closing.
int64_t g_level = 0;

std::string run(std::string_view colour, const std::string& text) {
    return "</F01,20," + std::string(colour) + ",noneF/>" + text;
}

// Tells attributes shown as a percentage from those shown as a plain number. A new percentage code
// must be added here, or its raw value is printed.
bool isPercentCode(int code) {
    const auto& t = AffixexToAttrType;
    for (int c : {t.ATAT_AddHPPercent, t.ATAT_AddMPPercent, t.ATAT_DamageUpPercent, t.ATAT_DamageReducePercent,
                  t.ATAT_DCPERCENT, t.ATAT_DEF_PERCENT, t.ATAT_BIGHTT_DAMAGE_PERCENT})
        if (c == code) return true;
    return false;
}

std::string plainNumber(int64_t value) { return std::to_string(value); }

// A block: an optional header picture above centred rich lines 20 px apart from the top down.
engine::Ref<engine::Layout> block(const char* header, const std::vector<std::string>& lines) {
    // With a header and three lines the height is 30 + 60 + 4 = 94 and the lines sit at y 44, 24
    // and 4. Without the header the height is 64 and the lines keep the same places, so the spare
    // 4 px always lie at the bottom.
    const float headerHeight = header ? 30.0f : 0.0f;
    const float height = headerHeight + kLineStep * static_cast<float>(lines.size()) + 4;
    engine::Ref<engine::Layout> box = engine::Layout::create(engine::Size{kLineWidth, height});
    if (header) {
        // If the picture cannot be made, its 30 px stay reserved and the lines do not move up.
        if (engine::Ref<engine::ImageView> picture = engine::ImageView::create(header)) {
            picture->setAnchorPoint({0.5f, 1.0f});
            picture->setPosition(kLineWidth / 2, height);
            box->addChild(picture.get());
        }
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::Ref<engine::Layout> line = engine::Layout::create(engine::Size{kLineWidth, kLineStep});
        // Positions count from the bottom edge, so line i is placed by its lower side, hence i +
        // 1.
        line->setPosition(0, height - headerHeight - kLineStep * static_cast<float>(i + 1));
        MMR_EditRichText_Plus(line.get(), lines[i], "居中", 0, kLineStep, kLineWidth);
        box->addChild(line.get());
    }
    return box;
}

std::vector<std::string> attributeLines(int64_t status, int64_t level) {
    std::vector<std::string> lines;
    std::optional<PreciousAttrs> attrs;
    // The treasure data may not exist yet; the page then opens without attributes instead of
    // failing.
    if (WuXingDataManage) {
        attrs = WuXingDataManage->getSkillProperty(status, level);
    } else {
        engine::logWarn(kTag, "the treasure data is not made; the blessing shows no attributes");
    }
    if (!attrs) return lines;
    for (const auto& [code, value] : *attrs) {  // a map: ascending codes
        if (value == 0) continue;
        // A code without a name still gets its line, starting with the bare colon.
        const auto name = AffixexToAttrTypeStr.find(code);
        const std::string shown = isPercentCode(code) ? percentText(static_cast<double>(value)) : plainNumber(value);
        lines.push_back(run(g_rich_color.PaleGold, (name == AffixexToAttrTypeStr.end() ? "" : name->second) + "：") +
                        run(g_rich_color.Green, "+" + shown));
    }
    return lines;
}

// Goes through the known bonus fields and keeps those above zero, all shown as percentages. The
// result is never empty: without a buff row every value counts as 0, and the hint line takes the
// place of the bonuses.
std::vector<std::string> bonusLines(int64_t status, int64_t level) {
    std::vector<std::string> lines;
    const DataRow* row = FindBuffByIDandLevel(status, level);
    for (const auto& [code, field] : BufAffixexToAttrTypeStrEng) {
        const int64_t value = row ? row->integer(field) : 0;
        if (value <= 0) continue;
        const auto name = BufAffixexToAttrTypeStr.find(field);
        lines.push_back(run(g_rich_color.PaleGold, (name == BufAffixexToAttrTypeStr.end() ? field : name->second) + ": ") +
                        run(g_rich_color.Green, "+" + percentText(static_cast<double>(value))));
    }
    if (lines.empty()) lines.push_back(run(g_rich_color.PaleGold, "提升至尊等级后可获取"));
    return lines;
}

}  // namespace

engine::Node* UI_VIP_Blessing(int64_t level) {
    // A second call while the page is open gives null and leaves the shown level unchanged.
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the VIP blessing does not open");
    if (!root) return nullptr;
    // Set only once the page is open and before the update below, which reads it.
    g_level = level;
    if (engine::Node* backdrop = page().need(kBlessBackdrop)) {
        // A tap area centred on the backdrop and put behind its other children, so a tap beside
        // the content closes the page. Without the backdrop the page still opens, only without
        // this way to close it.
        engine::Ref<engine::Layout> closer = engine::Layout::create(engine::Size{kBlessCloserSize, kBlessCloserSize});
        closer->setAnchorPoint({0.5f, 0.5f});
        const engine::Size size = backdrop->getContentSize();
        closer->setPosition(size.width / 2, size.height / 2);
        backdrop->addChild(closer.get(), -1);
        ScreenSlot::bindTap(closer.get(), CloseUI_VIP_Blessing, {.enableTouch = true});
    }
    InitUI_VIP_Blessing();
    return root;
}

void InitUI_VIP_Blessing() { UpdateUI_VIP_Blessing(); }

void UpdateUI_VIP_Blessing() {
    if (!page().isOpen()) return;
    const Actor_Data* role = Player_GetPlayers();
    // Reaching the level is enough: a player at 6 sees the page of level 5 as active. While there
    // is no player data it shows as not active.
    const bool active = role && role->viplvl >= g_level;
    MMR_EditRichText_Plus(page().need(kBlessActivation),
                          "</F1,20," + std::string(active ? g_rich_color.Green : g_rich_color.Red) + ",noneF/>" +
                              (active ? "已激活" : "未激活"),
                          "居中", std::nullopt, std::nullopt, kActivationWidth);
    const std::optional<VipConfigRow> row = vipConfigRow(g_level);
    // A level without a config row is looked up with status 0, and the page is still drawn.
    const int64_t status = row ? row->nWishStatusID : 0;
    auto* list = page().need<engine::ListView>(kBlessList);
    if (!list) return;
    // Emptied first, so a repeated update does not append the blocks again.
    list->removeAllItems();
    list->setLocalZOrder(kListRaise);
    const std::vector<std::string> attrs = attributeLines(status, g_level);
    // With no attributes the header is left out too, and the block shrinks to an empty strip of 4
    // px. The bonus block below needs no such check, as bonusLines gives at least one line.
    list->pushBackCustomItem(block(attrs.empty() ? nullptr : kBlessAttrHeader, attrs).get());
    list->pushBackCustomItem(block(kBlessBonusHeader, bonusLines(status, g_level)).get());
    list->refreshView();
}

void CloseUI_VIP_Blessing() {
    page().close();
    g_level = 0;
}
void SetVisibleUI_VIP_Blessing(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_VIP_Blessing() { return page().visible(); }

// Gives 0 before the first opening and after CloseUI_VIP_Blessing, so 0 does not name a shown
// level.
int64_t vipBlessingLevel() { return g_level; }

}  // namespace client
