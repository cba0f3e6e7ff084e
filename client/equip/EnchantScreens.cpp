/*
 * Builds and redraws three screens: the tab with the worn items and four tier rows, the roll
 * dialog for one item and tier, and the halo preview. Picking an item redraws the tab; tapping an
 * open tier pushes the dialog, whose buttons send rolls and replacements. The results come back
 * through EquipEnchantInfo, and the redraw functions read them from there, so the screens hold no
 * enchant records of their own. Each screen sits in a static slot, and its open function returns
 * null if the slot is already open. Closing the dialog drops all candidates and redraws the tab.
 */
#include "client/equip/EnchantScreens.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "client/effects/ActorLooks.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/equip/EnchantInfo.h"
#include "client/equip/EquipHub.h"
#include "client/equip/EquipScreenTools.h"
#include "client/equip/TipText.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagCell.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/Dialogs.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "engine/action/Action.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "equip";
constexpr const char* kAttrTable = "mydb_enchantattr_tbl";
constexpr const char* kCostTable = "mydb_enchantcost_tbl";
constexpr const char* kCellLayout = "背包格子";

// The tab ("装备附魔01") and its tier rows ("装备附魔02").
constexpr int kEquipList = 43001, kTierList = 43002, kItemName = 43003, kStarTotal = 43004,
              kHaloImage = 43005, kHaloText = 43006, kHaloButton = 43007;
constexpr int kTierButton = 43101, kTierLabel = 43102, kTierIcon = 43103, kTierText = 43104,
              kTierStar = 43111;  // stars 43111 to 43120
constexpr float kTierMargin = 16, kLockScale = 0.6f;
// The roll dialog ("装备附魔03").
constexpr int kTitle = 44002, kItemCell = 44003, kCurCaption = 44004, kCurAttr = 44005,
              kCurStars = 44006, kNewCaption = 44007, kNewAttr = 44008, kNewStars = 44009,
              kLockPrice = 44010, kSoulMoney = 44011, kLockBox = 44012, kLockMark = 44013,
              kRollButton = 44014, kReplaceButton = 44015, kCloseButton = 44016,
              kReplaceLabel = 44017;
// First tags of three runs of four: material i uses 44021 + i, 44031 + i and 44041 + i, so the
// third has 44023, 44033 and 44043.
constexpr int kMaterialCell = 44021, kMaterialCaption = 44031, kMaterialCount = 44041;
constexpr int kSourceButtons[] = {44051, 44052, 44053, 44054, 44055};
constexpr int kMaxMaterials = 4;
constexpr float kMaterialScale = 0.6f;
constexpr float kReplaceMoveSeconds = 0.13f;
constexpr double kRollGuardSeconds = 1;
// The halo preview ("装备附魔04").
constexpr int kHaloFrames[] = {45011, 45012, 45013, 45014};
constexpr int kHaloClose = 45002;
// Read with the same index as kHaloFrames, so both arrays need the same length: frame 45013 shows
// the halo of 300.
constexpr int kHaloThresholds[] = {100, 200, 300, 400};
constexpr const char* kHaloFigure = "Role_Action/40049/40049_stand/A3";
constexpr float kHaloAbove = 95;

constexpr int kMsgTenStars = 380169, kMsgBetterCandidate = 380170, kMsgWorseCandidate = 380171,
              kMsgLockPrice = 380176;

struct TierInfo {
    const char* name;
    std::string_view colour;
    const char* icon;
    const char* numeral;  // the order that opens the tier
};
// Indexed with tier - 1. The numeral is one above the tier because tier 1 opens at order 2, the
// same rule redrawTab applies with order - 1.
const TierInfo kTiers[] = {
    {"一阶附魔", g_rich_color.Green, "fm_02_01.png", "二"},
    {"二阶附魔", g_rich_color.Blue, "fm_02_02.png", "三"},
    {"三阶附魔", g_rich_color.Purple, "fm_02_03.png", "四"},
    {"四阶附魔", g_rich_color.Orange, "fm_02_04.png", "五"},
};
constexpr const char* kHaloImages[] = {"", "fm_01_01.png", "fm_01_02.png", "fm_01_03.png",
                                       "fm_01_04.png"};
constexpr const char* kLockImage = "suo_32_2.png";
constexpr const char* kSelectMark = "13176_3.png";
constexpr const char* kSelectName = "enchant_select";

ScreenSlot& tab() {
    static ScreenSlot slot(kEnchantTabLayout, {.logTag = kTag});
    return slot;
}
ScreenSlot& dialog() {
    static ScreenSlot slot(kEnchantRollLayout, {.logTag = kTag});
    return slot;
}
ScreenSlot& halo() {
    static ScreenSlot slot(kEnchantHaloLayout, {.logTag = kTag});
    return slot;
}

struct TabState {
    std::vector<int64_t> items;
    // Empty when the tab opened with nothing worn, and again after it closes.
    std::optional<int64_t> selected;
    // Borrowed pointers, so they have to be cleared when the list's widgets go; the index is tier
    // - 1.
    std::vector<engine::Widget*> rows;  // the four tier rows, held by the tier list
    AutoListViewHandler<int64_t> list;
};
TabState& ts() {
    static TabState s;
    return s;
}
// The recycling list holds nodes outside the slot; it lets them go with the slots.
ReleaseHook& listRelease() {
    // The hook is made at the first call, from UI_Enchant1, and stays for the run.
    static ReleaseHook hook([] { ts().list.release(); });
    return hook;
}

struct Material {
    int64_t templateId = 0;
    int64_t count = 0;
};
struct DialogState {
    int64_t itemId = 0;
    int part = 0;
    int tier = 0;
    int64_t lockYB = 0;
    int64_t costWuhun = 0;
    std::vector<Material> materials;
    // The last accepted roll press (wall-clock seconds), kept across openings.
    std::optional<double> lastRoll;
};
DialogState& ds() {
    static DialogState s;
    return s;
}
// Whether a locked roll asks first: on at start, off for the rest of the run once the player
// ticks the reminder's box.
bool& lockReminder() {
    // Lives outside DialogState, which each opening replaces, so a ticked reminder stays off for
    // later dialogs; resetEnchantScreens turns it on again.
    static bool on = true;
    return on;
}

// --- shared pieces ---------------------------------------------------------------------------

const Item_Data* itemOf(int64_t id) { return Item_GetItem(id, true, true); }

int partOf(const Item_Data& item) {
    // Items with an attribute row carry their kind in nEquipPos; others use kind(). Either way
    // Item_GetEquipPos maps it to the part number that enchant records are found by.
    const int kind =
        item.E_Attribute ? static_cast<int>(item.E_Attribute->integer("nEquipPos")) : item.kind();
    return Item_GetEquipPos(kind);
}
// Without an attribute row the order is 0, which leaves every tier closed: 1 <= 0 - 1 is false.
int orderOf(const Item_Data& item) {
    return item.E_Attribute ? static_cast<int>(item.E_Attribute->integer("nOrder")) : 0;
}
int qualityOf(const Item_Data& item) {
    return item.E_Attribute ? static_cast<int>(item.E_Attribute->integer("Equipmentquality"))
                            : item.quality();
}
std::string_view qualityColour(int quality) {
    if (auto c = g_rich_quality_color[quality]) return *c;
    return g_rich_color.White;
}
std::string itemName(const Item_Data& item) {
    const Item_Base_Data* base = item.Attribute();
    return base ? base->szName : std::string();
}

// The enchant displays show seven codes as percentages.
bool enchantPercent(int code) {
    return code == 15 || code == 16 || code == 19 || code == 20 || code == 21 || code == 31 ||
           code == 32;
}
std::string valueText(const EnchantRecord& r) {
    // The percent set is in attribute codes: valuetype 14 is code 15, so a detail of 250 is passed
    // on as 2.5 and gets a percent sign, while valuetype 0 is code 1 and 250 stays 250.
    const int code = r.code();
    return enchantPercent(code) ? tipNumber(static_cast<double>(r.valuedetail) * 0.01) + "%"
                                : tipNumber(static_cast<double>(r.valuedetail));
}
std::string_view starColour(int64_t stars) {
    if (stars >= 10) return g_rich_color.Orange;
    if (stars >= 7) return g_rich_color.Purple;
    if (stars >= 4) return g_rich_color.Blue;
    return g_rich_color.Green;
}

void rich(engine::Node* widget, const std::string& markup, const char* align = "左对齐") {
    // A layout may lack a widget; callers pass the result of find straight in, and null draws
    // nothing.
    if (widget) MMR_EditRichText_Plus(widget, markup, align);
}

// Scans for the first row of the part and tier and returns a pointer into the table, not a copy. A
// missing column reads as -1, which equals no tier from 1 to 4, so such a row cannot match by
// accident.
const DataRow* attrRow(int part, int tier) {
    const DataTable* t = findDataTable(kAttrTable);
    if (!t) return nullptr;
    for (const auto& [id, row] : t->rows) {
        if (row.integer("_Pos", -1) == part && row.integer("_EnchantLevel", -1) == tier)
            return &row;
    }
    return nullptr;
}

// Keyed by the item's order, not its part: items of the same order pay the same materials at a
// given tier.
const DataRow* costRow(int order, int tier) {
    const DataTable* t = findDataTable(kCostTable);
    if (!t) return nullptr;
    for (const auto& [id, row] : t->rows) {
        if (row.integer("_EquipLevel", -1) == order && row.integer("_EnchantLevel", -1) == tier)
            return &row;
    }
    return nullptr;
}

// "id-count|id-count|...": at most four pairs; a pair that does not read as two whole numbers
// is left out with a log line.
std::vector<Material> readMaterials(const std::string& text) {
    std::vector<Material> out;
    if (text.empty()) return out;
    for (const std::string& pair : Split(text, "|")) {
        // Counts the pairs kept, not the pairs read, so a skipped pair uses up no place:
        // "5-2|x-1|7-3" gives 5 with 2 and 7 with 3.
        if (static_cast<int>(out.size()) == kMaxMaterials) {
            engine::logWarn(kTag, "enchant cost \"", text,
                            "\" holds more than four pairs; the rest are left out");
            break;
        }
        const std::vector<std::string> parts = Split(pair, "-");
        // The size test comes first, so parts[1] is only read when the pair has exactly two
        // pieces; "12" and "1-2-3" are left out.
        const auto id = parts.size() == 2 ? equipWholeNumber(parts[0]) : std::nullopt;
        const auto count = parts.size() == 2 ? equipWholeNumber(parts[1]) : std::nullopt;
        if (!id || !count) {
            engine::logWarn(kTag, "enchant cost pair \"", pair,
                            "\" is not two whole numbers; left out");
            continue;
        }
        out.push_back({*id, *count});
    }
    return out;
}

// --- the tab ---------------------------------------------------------------------------------

void redrawTab();

void markCell(engine::Widget* cell, bool selected) {
    // The mark is found by its name, so repeated calls neither stack a second one nor fail when
    // there is none; a reused cell loses it once its new item is not the selected one.
    engine::Node* mark = cell->getChildByName(kSelectName);
    if (selected && !mark) {
        engine::Ref<engine::ImageView> m =
            engine::ImageView::create(std::string(cellart::kBeibao) + kSelectMark);
        m->setName(kSelectName);
        m->setAnchorPoint({0.5f, 0.5f});
        m->setPosition({CBagCell::kSize / 2, CBagCell::kSize / 2});
        cell->addChild(m.get(), 3);
    } else if (!selected && mark) {
        mark->removeFromParent();
    }
}

void selectItem(int64_t id) {
    if (ts().selected == id) return;
    ts().selected = id;
    // The selection is set first because fillCell compares against it as cells are filled again.
    ts().list.refresh_all_item(ts().items);
    redrawTab();
}

engine::Widget* fillCell(engine::Widget* cell, const int64_t& id) {
    if (auto* bag = dynamic_cast<CBagCell*>(cell->getChildByName("sender"))) {
        bag->setItem(id);
        bag->setLockVisible(false);
    }
    cell->setName(std::to_string(id));
    markCell(cell, ts().selected == id);
    // Cells are reused for other items, so the tap is bound at each fill with that item's id by
    // value.
    ScreenSlot::bindTap(cell, [id] { selectItem(id); }, {.enableTouch = true});
    return cell;
}

engine::Ref<engine::Widget> createCell(const int64_t&) {
    engine::Ref<engine::Widget> cell = LoadUI(kCellLayout);
    // A missing layout still gives a cell: a bare panel of the same size takes its place and holds
    // the bag cell.
    if (!cell) cell = engine::Layout::create({CBagCell::kSize, CBagCell::kSize});
    cell->setContentSize({CBagCell::kSize, CBagCell::kSize});
    engine::Ref<CBagCell> bag = CBagCell::create();
    cell->addChild(bag.get(), 1);
    return cell;
}

engine::Node* rowPart(int tier, int tag) {
    // Null if the row was not built, so after a missing row layout the drawing code skips the tier
    // instead of reading past the vector.
    if (tier < 1 || tier > static_cast<int>(ts().rows.size())) return nullptr;
    return FindWidByTagEx(ts().rows[static_cast<size_t>(tier - 1)], tag);
}

void showLocks(int tier) {
    for (int i = 0; i < kEnchantMaxStars; ++i) {
        if (auto* star = dynamic_cast<engine::ImageView*>(rowPart(tier, kTierStar + i))) {
            // Uses the star widgets themselves as locks, with another texture and scale; showStars
            // has to undo both.
            star->loadTexture(std::string(cellart::kBeibao) + kLockImage);
            star->setScale(kLockScale);
            star->setVisible(true);
        }
    }
}

void showStars(int tier, int64_t stars) {
    const int shown = enchantShownStars(stars);
    for (int i = 0; i < kEnchantMaxStars; ++i) {
        auto* star = dynamic_cast<engine::ImageView*>(rowPart(tier, kTierStar + i));
        if (!star) continue;
        // All ten are set each time so that stars from an earlier item go away: a count of 7 shows
        // stars 0 to 6 and hides 7 to 9.
        star->setVisible(i < shown);
        if (i < shown) {
            star->loadTexture(enchantStarImage(stars));
            // Puts back the size that showLocks reduced to 0.6.
            star->setScale(1);
        }
    }
}

std::string closedText(int tier) {
    return tipRun(g_rich_color.Red, 20, std::string("装备") + kTiers[tier - 1].numeral + "阶开启");
}

void buildTierRows() {
    ts().rows.clear();
    auto* list = tab().need<engine::ListView>(kTierList);
    if (!list) return;
    list->removeAllItems();
    list->setItemsMargin(kTierMargin);
    list->setBounceEnabled(false);
    for (int tier = 1; tier <= kEnchantTiers; ++tier) {
        engine::Ref<engine::Widget> row = LoadUI(kEnchantRowLayout);
        if (!row) {
            engine::logError(kTag, "layout \"", kEnchantRowLayout, "\" is missing; no tier rows");
            return;
        }
        row->setContentSize({560, 70});
        list->pushBackCustomItem(row.get());
        // Has to come before the rowPart calls below, which find the row through this vector.
        ts().rows.push_back(row.get());
        if (auto* icon = dynamic_cast<engine::ImageView*>(rowPart(tier, kTierIcon))) {
            icon->loadTexture(std::string(cellart::kBeibao) + kTiers[tier - 1].icon);
        }
        // Rows start out closed; redrawTab opens them for the selected item, and without one they
        // stay closed.
        rich(rowPart(tier, kTierText), closedText(tier));
        showLocks(tier);
        if (auto* button = dynamic_cast<engine::Widget*>(rowPart(tier, kTierButton))) {
            ScreenSlot::bindTap(button, [tier] {
                // The selection is read at the tap, not captured, so one binding serves whichever
                // item is selected.
                if (!ts().selected) return;
                PushUI(UI_Enchant2(*ts().selected, tier));
            });
        }
    }
    list->refreshView();
}

void redrawTab() {
    if (!tab().isOpen() || !ts().selected) return;
    const Item_Data* item = itemOf(*ts().selected);
    if (!item) return;
    const int part = partOf(*item);
    const int order = orderOf(*item);
    for (int tier = 1; tier <= kEnchantTiers; ++tier) {
        // Tier n needs order n + 1: an item of order 3 opens tiers 1 and 2, order 1 none, order 5
        // all four.
        const bool open = tier <= order - 1;
        auto* button = dynamic_cast<engine::Widget*>(rowPart(tier, kTierButton));
        if (button) {
            button->setEnabled(open);
            button->setTouchEnabled(open);
        }
        for (int tag : {kTierButton, kTierLabel, kTierIcon})
            equipGreyLook(rowPart(tier, tag), !open);
        const EnchantRecord* r = EquipEnchantInfo.getEnchantInfo(part, tier);
        if (!open) {
            rich(rowPart(tier, kTierText), closedText(tier));
            showLocks(tier);
        } else if (r) {
            rich(rowPart(tier, kTierText),
                 tipRun(g_rich_color.White, 20, tipAttrName(r->code()) + "+" + valueText(*r)));
        } else {
            rich(rowPart(tier, kTierText), tipRun(g_rich_color.Gray, 20, "未附魔"));
            // Hides the stars, which may still be locks or belong to the item shown before.
            showStars(tier, 0);
        }
        if (r) showStars(tier, r->starlev);
    }
    rich(tab().find(kItemName), tipRun(qualityColour(qualityOf(*item)), 22, itemName(*item)),
         "居中");
    rich(tab().find(kStarTotal),
         tipRun(g_rich_color.Green, 20, std::to_string(EquipEnchantInfo.totalstarlev)));
    const int haloIndex = enchantHalo(EquipEnchantInfo.totalstarlev);
    if (auto* image = tab().find<engine::ImageView>(kHaloImage)) {
        image->setVisible(haloIndex > 0);
        if (haloIndex > 0) image->loadTexture(std::string(cellart::kBeibao) + kHaloImages[haloIndex]);
    }
    rich(tab().find(kHaloText),
         haloIndex > 0 ? std::string() : tipRun(g_rich_color.PaleGold, 20, "无"));
}

// --- the roll dialog -------------------------------------------------------------------------

const EnchantRecord* current() { return EquipEnchantInfo.getEnchantInfo(ds().part, ds().tier); }
const EnchantRecord* candidate() {
    return EquipEnchantInfo.getNextEnchantInfo(ds().part, ds().tier);
}

void drawLine(int attrTag, int starTag, const EnchantRecord* r, std::string_view colour) {
    if (r) {
        rich(dialog().find(attrTag), tipRun(colour, 20, tipAttrName(r->code()) + valueText(*r)));
        rich(dialog().find(starTag),
             tipRun(starColour(r->starlev), 20, std::to_string(r->starlev) + "星"));
    } else {
        rich(dialog().find(attrTag), tipRun(colour, 20, "无"));
    }
    // Without a record only the visibility of the stars changes; their old text stays hidden until
    // the next record overwrites it.
    if (auto* stars = dialog().find(starTag)) stars->setVisible(r != nullptr);
}

std::string heldOfNeed(int64_t held, int64_t need) {
    // Having exactly the need counts as enough: 5 of 5 is green, 4 of 5 red.
    return tipRun(held < need ? g_rich_color.Red : g_rich_color.Green, 20, std::to_string(held)) +
           tipRun(g_rich_color.White, 20, "/" + std::to_string(need));
}

void drawMaterialCounts() {
    for (size_t i = 0; i < ds().materials.size(); ++i) {
        const Material& m = ds().materials[i];
        rich(dialog().find(kMaterialCount + static_cast<int>(i)),
             heldOfNeed(Item_GetItemNumByModelID(m.templateId), m.count));
    }
}

void redrawDialog() {
    if (!dialog().isOpen()) return;
    const Item_Data* item = itemOf(ds().itemId);
    // In range because UI_Enchant2 refuses a tier outside 1 to 4 before opening, and nothing is
    // drawn while the dialog is closed.
    const TierInfo& tier = kTiers[ds().tier - 1];
    if (item) {
        rich(dialog().find(kTitle),
             tipRun(qualityColour(qualityOf(*item)), 25, itemName(*item)) +
                 tipRun(tier.colour, 25, std::string("(") + tier.name + ")"));
    }
    drawLine(kCurAttr, kCurStars, current(), g_rich_color.Blue);
    const EnchantRecord* next = candidate();
    drawLine(kNewAttr, kNewStars, next, g_rich_color.Green);
    auto* replace = dialog().find<engine::Widget>(kReplaceButton);
    equipGreyLook(replace, next == nullptr);
    equipGreyLook(dialog().find(kReplaceLabel), next == nullptr);
    // Without a candidate there is nothing to replace, so the button takes no touch until a roll
    // is stored and the dialog redrawn.
    if (replace) replace->setTouchEnabled(next != nullptr);
    rich(dialog().find(kLockPrice), tipRun(g_rich_color.PaleGold, 20, std::to_string(ds().lockYB)));
    const Actor_Data* me = Player_GetPlayers();
    // Without a player the held amount counts as 0, which is red unless the cost is 0 too.
    rich(dialog().find(kSoulMoney), heldOfNeed(me ? me->nWuhunMoney : 0, ds().costWuhun));
    drawMaterialCounts();
}

std::string sysText(int id) {
    const SysMsgRow* row = findSysMsgRow(id);
    if (!row) engine::logWarn(kTag, "system message ", id, " has no row; the dialog shows no text");
    return row ? row->CONTENT : std::string();
}

// Reads the part, tier and lock mark when it runs, so a roll confirmed later uses the dialog's
// state at that time.
void sendRoll() { g_sendMsg_Enchant(ds().part, ds().tier, enchantLockOn()); }

void rollPressed() {
    // Presses within a second of the last accepted one are ignored; a clock set back accepts.
    const double now = engine::clock().now();
    if (ds().lastRoll && now >= *ds().lastRoll && now - *ds().lastRoll < kRollGuardSeconds) return;
    // Set before the questions below, so a press that only opens one also starts the one-second
    // wait; the roll sent from a question's callback is not held back by it.
    ds().lastRoll = now;
    const EnchantRecord* next = candidate();
    // A ten-star candidate would be lost, as sending a roll empties the candidates. This question
    // comes first, and the roll it leads to skips the lock reminder.
    if (next && next->starlev >= kEnchantMaxStars) {
        PushUI(UI_FuBen_Trips(sysText(kMsgTenStars), sendRoll, nullptr));
        return;
    }
    if (enchantLockOn() && lockReminder()) {
        const std::string text =
            fillPlaceholders(sysText(kMsgLockPrice), {std::to_string(ds().lockYB)});
        PushUI(UI_TipsOnce(
            text,
            [](bool ticked) {
                lockReminder() = !ticked;
                sendRoll();
            },
            [] {}));
        return;
    }
    sendRoll();
}

void replacePressed() {
    const EnchantRecord* cur = current();
    const EnchantRecord* next = candidate();
    // Part and tier are captured by value, so the question's callback names the enchant shown at
    // the press.
    auto replace = [part = ds().part, tier = ds().tier] { g_sendMsg_converEnchant(part, tier); };
    // Only fewer stars are questioned: 5 over 7 asks, while 7 over 7 or an empty current goes
    // straight on, whatever the attribute values.
    if (cur && next && next->starlev < cur->starlev) {
        PushUI(UI_FuBen_Trips(sysText(kMsgWorseCandidate), replace, nullptr));
        return;
    }
    replace();
}

void closePressed() {
    const EnchantRecord* cur = current();
    const EnchantRecord* next = candidate();
    // Closing empties the candidates, so one with more stars than the current, or one with no
    // current to compare with, asks first; an equal count closes at once.
    if (next && (!cur || next->starlev > cur->starlev)) {
        PushUI(UI_FuBen_Trips(sysText(kMsgBetterCandidate), CloseUI_Enchant2, nullptr));
        return;
    }
    CloseUI_Enchant2();
}

void toggleLock() {
    // The mark's visibility is the lock option itself: enchantLockOn reads it back, and no
    // separate flag is kept.
    if (auto* mark = dialog().find(kLockMark)) mark->setVisible(!mark->isVisible());
}

void buildMaterials(const Item_Data& item) {
    const DataRow* cost = costRow(orderOf(item), ds().tier);
    // No cost row gives an empty list, so all four places are hidden and no counts are drawn.
    ds().materials = cost ? readMaterials(cost->text("_CostItemStr")) : std::vector<Material>();
    for (int i = 0; i < kMaxMaterials; ++i) {
        engine::Node* holder = dialog().find(kMaterialCell + i);
        const bool used = i < static_cast<int>(ds().materials.size());
        for (int tag : {kMaterialCell, kMaterialCaption, kMaterialCount}) {
            if (auto* w = dialog().find(tag + i)) w->setVisible(used);
        }
        if (!used || !holder) continue;
        const Material& m = ds().materials[static_cast<size_t>(i)];
        holder->removeAllChildren();
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(m.templateId);
        cell->setTouchEvent();
        cell->setScale(kMaterialScale);
        holder->addChild(cell.get());
        const Item_Base_Data* base = findItemBase(m.templateId);
        rich(dialog().find(kMaterialCaption + i),
             tipRun(g_rich_color.PaleGold, 20,
                    "消耗" + (base ? base->szName : std::string()) + ":"));
    }
}

}  // namespace

// --- the tab ---------------------------------------------------------------------------------

engine::Node* UI_Enchant1() {
    if (tab().isOpen()) return nullptr;
    engine::Layout* root = tab().open("no enchant tab");
    if (!root) return nullptr;
    (void)listRelease();
    ts().items = wornEquipmentByKind();
    // The first worn item is preselected, before the list and the first redraw read the selection.
    ts().selected = ts().items.empty() ? std::nullopt : std::optional<int64_t>(ts().items.front());
    if (auto* placeholder = tab().need<engine::Widget>(kEquipList)) {
        ts().list.init(placeholder, engine::ScrollDirection::Vertical, fillCell, createCell,
                       ts().items);
    }
    buildTierRows();
    tab().onTap(kHaloButton, [] { PushUI(UI_Enchant3()); }, {.enableTouch = true});
    redrawTab();
    return root;
}

void UpdateUI_Enchant1() { redrawTab(); }

void CloseUI_Enchant1() {
    if (!tab().isOpen()) return;
    // The list and the row pointers are let go before the slot closes, as they refer to nodes that
    // belong to this screen.
    ts().list.release();
    ts().rows.clear();
    tab().close();
    ts().items.clear();
    ts().selected.reset();
}

void SetVisibleUI_Enchant1(bool shown) { tab().setVisible(shown); }
std::optional<bool> GetVisibleUI_Enchant1() { return tab().visible(); }
std::optional<int64_t> enchantSelectedItem() { return ts().selected; }

// --- the roll dialog -------------------------------------------------------------------------

engine::Node* UI_Enchant2(int64_t itemId, int tier) {
    if (dialog().isOpen() || tier < 1 || tier > kEnchantTiers) return nullptr;
    const Item_Data* item = itemOf(itemId);
    if (!item) return nullptr;
    const DataRow* attr = attrRow(partOf(*item), tier);
    // Item and attribute row are checked before the slot opens, so a refusal leaves no half-built
    // dialog.
    if (!attr) return nullptr;
    engine::Layout* root = dialog().open("no enchant roll dialog");
    if (!root) return nullptr;
    // Carried over the reset so that closing and reopening the dialog does not shorten the
    // one-second wait.
    const std::optional<double> lastRoll = ds().lastRoll;
    ds() = DialogState();
    ds().itemId = itemId;
    ds().part = partOf(*item);
    ds().tier = tier;
    ds().lockYB = attr->integer("_LockYB");
    ds().costWuhun = attr->integer("_CostWuhun");
    ds().lastRoll = lastRoll;
    if (engine::Node* holder = dialog().find(kItemCell)) {
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(itemId);
        cell->setTouchEvent();
        holder->addChild(cell.get());
    }
    buildMaterials(*item);
    rich(dialog().find(kCurCaption), tipRun(g_rich_color.Blue, 20, "附魔属性:"));
    rich(dialog().find(kNewCaption), tipRun(g_rich_color.Green, 20, "新附魔属性:"));
    dialog().onTap(kLockBox, toggleLock, {.enableTouch = true});
    dialog().onTap(kRollButton, rollPressed, {.enableTouch = true});
    dialog().onTap(kReplaceButton, replacePressed, {.enableTouch = true});
    dialog().onTap(kCloseButton, closePressed, {.enableTouch = true});
    for (size_t i = 0; i < std::size(kSourceButtons); ++i) {
        // The first four buttons lead to EquipUpgrade and the last one to Soul: with five buttons,
        // i = 4 fails 5 < 5.
        const int kind =
            i + 1 < std::size(kSourceButtons) ? g_BagInfoType.EquipUpgrade : g_BagInfoType.Soul;
        dialog().onTap(kSourceButtons[i],
                       [kind] { g_resourceEnterJumper(kind, CloseUI_Equip_Develop); },
                       {.enableTouch = true});
    }
    redrawDialog();
    return root;
}

void UpdateUI_Enchant2() { redrawDialog(); }

void UpdateUI_Enchant2_Items() {
    // Redraws the held counts alone and leaves the attribute lines, which may be moving, as they
    // are.
    if (dialog().isOpen()) drawMaterialCounts();
}

void UpdateUI_Enchant2EX() {
    if (!dialog().isOpen()) return;
    // The current line is blanked so that the new one slides into an empty place; the redraw after
    // the movement fills it again.
    rich(dialog().find(kCurAttr), "");
    rich(dialog().find(kCurStars), "");
    const struct {
        int from, to;
        bool last;
    } moves[] = {{kNewAttr, kCurAttr, false}, {kNewStars, kCurStars, true}};
    for (const auto& m : moves) {
        engine::Node* from = dialog().find(m.from);
        engine::Node* to = dialog().find(m.to);
        if (!from || !to) continue;
        const engine::Vec2 home = from->getPosition();
        const engine::Vec2 target{home.x, to->getPositionY()};
        // Copied because the callback runs after this loop and its array are gone.
        const bool last = m.last;
        engine::runAction(from, engine::Sequence({engine::MoveTo(kReplaceMoveSeconds, target),
                                                  engine::CallFuncN([home, last](engine::Node* n) {
                                                      // The line goes back to its own place before the
                                                      // redraw, which then writes the stored record into
                                                      // the current line. Only the second move redraws, so
                                                      // it happens once.
                                                      n->setPosition(home);
                                                      if (last) redrawDialog();
                                                  })}));
    }
}

void CloseUI_Enchant2() {
    if (!dialog().isOpen()) return;
    dialog().close();
    // Dropped before the tab is redrawn; a later opening has no candidate to show until a new roll
    // or 18-38 brings one.
    EquipEnchantInfo.clearTmpChantInfo();
    redrawTab();
}

std::optional<bool> GetVisibleUI_Enchant2() { return dialog().visible(); }

bool enchantLockOn() {
    engine::Node* mark = dialog().find(kLockMark);
    // If no mark is found, the lock counts as off.
    return mark && mark->isVisible();
}
bool enchantLockReminder() { return lockReminder(); }

// --- the halo preview ------------------------------------------------------------------------

engine::Node* UI_Enchant3() {
    if (halo().isOpen()) return nullptr;
    engine::Layout* root = halo().open("no halo preview");
    if (!root) return nullptr;
    for (size_t i = 0; i < std::size(kHaloFrames); ++i) {
        engine::Node* frame = halo().need(kHaloFrames[i]);
        if (!frame) continue;
        const engine::Size size = frame->getContentSize();
        const engine::Vec2 centre{size.width / 2, size.height / 2};
        // Figure and effect are added independently, so one that fails to load leaves the other in
        // place; the effect sits 95 above the centre and one layer higher.
        if (engine::Ref<engine::Node> figure =
                loadAnimation_Plus_s(kHaloFigure, 0.5, 0.4, 99999, {}, 1)) {
            figure->setPosition(centre);
            frame->addChild(figure.get(), 1);
        }
        if (engine::Ref<engine::Node> effect = Effect_Get_FuMo(kHaloThresholds[i])) {
            effect->setPosition({centre.x, centre.y + kHaloAbove});
            frame->addChild(effect.get(), 2);
        }
    }
    halo().onTap(kHaloClose, CloseUI_Enchant3, {.enableTouch = true});
    return root;
}

void UpdateUI_Enchant3() {}
void CloseUI_Enchant3() { halo().close(); }

void resetEnchantScreens() {
    ts().list.release();
    ts().items.clear();
    ts().rows.clear();
    ts().selected.reset();
    // Here the last roll time goes too, unlike at an opening, so the next press is accepted at
    // once.
    ds() = DialogState();
    lockReminder() = true;
}

}  // namespace client
