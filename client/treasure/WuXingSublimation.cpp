// The sublimation tab: a bag treasure and four materials of its quality turned by the server
// into the treasure its sublimation row names, with up to three of its spirit attributes
// locked; and the quick bag whose treasure tips choose the main treasure and the materials.
#include <algorithm>
#include <memory>
#include <string>

#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagCell.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/BagPackage.h"
#include "client/items/ItemDefs.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/treasure/GrowthParts.h"
#include "client/treasure/TreasureScreens.h"
#include "client/treasure/TreasureTabs.h"
#include "client/treasure/WuXingMsg.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "treasure";
constexpr int kSize = 18;
constexpr const char* kUnknownLine = "???:???";
constexpr const char* kNoMainName = "尚未选择至宝";
constexpr const char* kSubHint = "需要升华的天书请先卸下放入背包中";

// The tab itself. The quick bag has a slot of its own, so it can be open on top of the tab.
ScreenSlot& page() {
    static ScreenSlot slot(kSubLayout, wuXingSlotOptions(kSubLayout));
    return slot;
}

ScreenSlot& bag() {
    static ScreenSlot slot(kWuXingBagLayout, wuXingSlotOptions(kWuXingBagLayout));
    return slot;
}

// One spirit attribute of the main treasure. The lock price table and the server message use the
// config type, which the code below gets as code - 1.
struct SpiritAttr {
    int code = 0;
    int64_t value = 0;
};

// Everything but attrs is set by g_SetSunMainId, the material functions and setLock. attrs is read
// from the main treasure by drawPanels, and locks[i] refers to attrs[i], so the lock labels and
// prices are right only after drawPanels has run for the current main.
struct State {
    std::optional<int64_t> main;
    int64_t result = 0;
    int64_t costItem = 0;
    int64_t costNum = 0;
    std::array<std::optional<int64_t>, 4> materials{};
    std::vector<SpiritAttr> attrs;
    std::array<bool, 3> locks{};
};

State& state() {
    static State s;
    return s;
}

// What the quick bag was opened for. In Use mode main is the treasure whose quality the materials
// must share; in the other mode it stays empty. The state owns the grid, which is built on a
// widget of the bag page and is released before that page closes.
struct BagState {
    std::optional<int> mode;
    std::optional<int64_t> main;
    ItemList candidates;
    std::unique_ptr<CBagPackage> grid;
};

BagState& bagState() {
    static BagState s;
    // The hook releases the grid and leaves the rest of the state. The lambda needs no capture
    // because s is static.
    static ReleaseHook hook([] { s.grid.reset(); });
    return s;
}

CWuXingData* data() { return WuXingDataManage.get(); }

std::string run(std::string_view colour, const std::string& text) { return growthRun(colour, text, kSize); }

void rich(int tag, const std::string& text) { growthRich(page().need(tag), text); }

void show(int tag, bool shown) { showWidget(page(), tag, shown); }

std::string attrName(int code) {
    const auto name = AffixexToAttrTypeStr.find(code);
    return name == AffixexToAttrTypeStr.end() ? std::string() : name->second;
}

// Searches by the preciousID column, since the table's own row ids are not template ids; the first
// match counts.
const DataRow* sublimeRowOf(int64_t templateId) {
    const DataTable* table = findDataTable(kPreciousSublimeTable);
    if (!table) return nullptr;
    for (const auto& [id, row] : table->rows) {
        if (row.integer("preciousID") == templateId) return &row;
    }
    return nullptr;
}

// lockYB of a config attribute type; nothing (logged) without its row.
std::optional<int64_t> lockPrice(int type) {
    const DataTable* table = findDataTable(kPreciousLockAttrTable);
    if (table) {
        for (const auto& [id, row] : table->rows) {
            // Compared with the config type, so callers holding an attribute code pass code - 1.
            if (row.integer("attrID", -1) == type) return row.integer("lockYB");
        }
    }
    engine::logDebug(kTag, "no lock price for attribute type ", type);
    return std::nullopt;
}

const Item_Data* mainRecord() {
    return state().main ? Item_GetItem(*state().main, true, true) : nullptr;
}

// The base line of a template at a level: the attribute's name, "：", the value.
std::string baseLine(int64_t templateId, int64_t level) {
    const CWuXingData* d = data();
    const DataRow* row = d ? d->getEquipPreciousByIdAndLev(templateId, level) : nullptr;
    if (!row) return run(g_rich_color.PaleGold, kUnknownLine);
    const int code = attrCodeOfType(static_cast<int>(row->integer("attr_type_1")));
    return run(g_rich_color.PaleGold, attrName(code) + "：" + growthAttrValue(code, row->integer("attr_value_1")));
}

std::string itemName(int64_t templateId) {
    const Item_Base_Data* base = findItemBase(templateId);
    // Without an item record the quality counts as 0, and a quality without a colour is drawn
    // white.
    const std::optional<std::string_view> colour = g_rich_quality_color[base ? base->nQuality : 0];
    // The name goes into rich text, so it is escaped to keep its characters from being read as
    // markup.
    return run(colour.value_or(g_rich_color.White), RichText_Escape(base ? base->szName : ""));
}

// Places an image (the empty place) or a cell in holder, with the tap given.
void fillPlace(int tag, std::optional<int64_t> itemId, std::function<void()> tap) {
    auto* holder = page().need<engine::Widget>(tag);
    if (!holder) return;
    holder->removeAllChildren();
    // The same tap is bound to the holder and to what lies in it, so it works wherever the place
    // is touched.
    ScreenSlot::bindTap(holder, tap, {.enableTouch = true});
    if (itemId) {
        if (engine::Node* cell = putGrowthCell(holder, *itemId)) {
            ScreenSlot::bindTap(dynamic_cast<engine::Widget*>(cell), tap, {.enableTouch = true});
        }
        return;
    }
    engine::Ref<engine::ImageView> image = engine::ImageView::create(kSubPlaceImagePath);
    image->setTag(kSubPlaceImage);
    image->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = holder->getContentSize();
    image->setPosition(size.width / 2, size.height / 2);
    ScreenSlot::bindTap(image.get(), tap, {.enableTouch = true});
    holder->addChild(image.get());
}

// The main treasure is read at the tap, so the bag gets the current one.
void openBag(int mode) { PushUI(UI_WuXing_SubBag(mode, state().main)); }

void drawMaterialArea() {
    if (!page().isOpen()) return;
    State& s = state();
    // The tap opens the bag with a main treasure in place too, which is how it is exchanged for
    // another.
    fillPlace(kSubMain, s.main, [] { openBag(Sub_Bag_Type.Sub); });
    for (int i = 1; i <= 4; ++i) {
        show(kSubMain + i, s.main.has_value());
        const std::optional<int64_t> id = s.materials[static_cast<size_t>(i - 1)];
        if (id) {
            // A tap on a filled place empties it and redraws the area. The other materials keep
            // their places, and g_SetDeputyId later fills the gap.
            fillPlace(kSubMain + i, id, [i] {
                state().materials[static_cast<size_t>(i - 1)].reset();
                drawMaterialArea();
            });
        } else {
            fillPlace(kSubMain + i, std::nullopt, [] { openBag(Sub_Bag_Type.Use); });
        }
    }
    int64_t costItem = s.costItem;
    int64_t need = s.costNum;
    // With no main treasure the cost item is still shown, taken from row 1 of the table, with a
    // need of 0: seven in the bag read "7/0".
    if (!s.main) {
        const DataTable* table = findDataTable(kPreciousSublimeTable);
        const DataRow* first = table ? table->row(1) : nullptr;
        costItem = first ? first->integer("costItemID") : 0;
        need = 0;
    }
    if (engine::Node* holder = page().need(kSubCostCell)) {
        holder->removeAllChildren();
        if (costItem > 0) {
            engine::Ref<CBagCell> cell = CBagCell::create();
            cell->setItem(costItem);
            cell->setTouchEnabled(true);
            cell->setTouchEvent();
            holder->addChild(cell.get());
        }
    }
    rich(kSubCostName, costItem > 0 ? itemName(costItem) : "");
    const int64_t have = Item_GetItemNumByModelID(costItem);
    // Red needs both a main treasure and too few items; without a main the count stays green.
    rich(kSubCostCount, run(s.main && have < need ? g_rich_color.Red : g_rich_color.Green, std::to_string(have)) +
                            run(g_rich_color.White, "/" + std::to_string(need)));
    if (auto* arrow = page().need<engine::ImageView>(kSubArrow)) {
        arrow->loadTexture(s.main ? kSubArrowMain : kSubArrowEmpty);
    }
    show(kSubSource, s.main.has_value());
}

void drawLockLabels() {
    const State& s = state();
    for (int i = 1; i <= 3; ++i) {
        const bool on = s.locks[static_cast<size_t>(i - 1)];
        show(kSubLockMark + i, s.main && on);
        if (auto* label = page().need<engine::Text>(kSubLockState + i)) {
            label->setString(on ? "锁定" : "未锁定");
            label->setColor(on ? g_color.Green : g_color.Red);
        }
        // The length is tested before the access because a treasure may have fewer than three
        // attributes. A missing attribute and a missing price both leave the label empty.
        const std::optional<int64_t> price =
            static_cast<size_t>(i) <= s.attrs.size()
                ? lockPrice(s.attrs[static_cast<size_t>(i - 1)].code - 1)
                : std::nullopt;
        if (auto* label = page().need<engine::Text>(kSubLockPrice + i)) {
            label->setString(price ? std::to_string(*price) : "");
            label->setColor(g_color.PaleGold);
        }
    }
}

// The lock controls: hidden without a main treasure, else one per attribute up to three.
void drawLockControls() {
    const State& s = state();
    for (int i = 1; i <= 3; ++i) {
        // With two attributes, controls 1 and 2 are shown. An empty list shows all three, which
        // matters because g_SetSunMainId calls this right after clearing attrs; drawPanels calls
        // it again once they are read.
        const bool shown = s.main && (s.attrs.size() >= static_cast<size_t>(i) || s.attrs.empty());
        for (int base : {kSubLockButton, kSubLockFrame, kSubLockState, kSubLockPrice, kSubLockPriceIcon}) {
            show(base + i, shown);
        }
    }
}

// Shows the treasure that the sublimation row names, at level 1. It does nothing without a main
// treasure, leaving the placeholders of drawPanels.
void drawResult() {
    const State& s = state();
    const CWuXingData* d = data();
    if (!s.main || !d) return;
    putGrowthCell(page().need(kSubResultCell), s.result);
    rich(kSubResultName, itemName(s.result) + run(g_rich_color.Orange, " 1阶"));
    rich(kSubResultBase, baseLine(s.result, 1));
    for (int i = 1; i <= 4; ++i) {
        const bool locked = i <= 3 && s.locks[static_cast<size_t>(i - 1)] &&
                            static_cast<size_t>(i) <= s.attrs.size();
        rich(kSubResultBase + i,
             run(g_rich_color.Blue,
                 locked ? attrName(s.attrs[static_cast<size_t>(i - 1)].code) + ":???" : kUnknownLine));
    }
    // The result does not exist as an item yet, so its skill is looked up by template and not by
    // item id as for the main treasure.
    const PreciousSkill skill = d->getSkillByModelId(s.result);
    rich(kSubResultDesc, run(g_rich_color.PaleGold,
                             skill ? RichText_Escape(preciousSkillText(*skill.row)) : "???"));
}

// Sets both panels to their placeholders first and then fills in what is known. The early return
// without a main treasure therefore leaves a complete empty view and no remains of the previous
// treasure.
void drawPanels() {
    if (!page().isOpen()) return;
    State& s = state();
    for (int tag : {kSubMainName, kSubResultName}) rich(tag, run(g_rich_color.PaleGold, kNoMainName));
    for (int tag : {kSubMainBase, kSubResultBase}) rich(tag, run(g_rich_color.PaleGold, kUnknownLine));
    for (int i = 1; i <= 4; ++i) {
        for (int base : {kSubMainBase, kSubResultBase}) {
            show(base + i, true);
            rich(base + i, run(g_rich_color.Blue, kUnknownLine));
        }
    }
    for (int tag : {kSubMainDesc, kSubResultDesc}) rich(tag, run(g_rich_color.PaleGold, "???"));
    for (int tag : {kSubMainCell, kSubResultCell}) {
        if (engine::Node* holder = page().need(tag)) holder->removeAllChildren();
    }
    const Item_Data* item = mainRecord();
    const CWuXingData* d = data();
    if (!item || !d) return;
    putGrowthCell(page().need(kSubMainCell), item->id);
    rich(kSubMainName, itemName(item->dwBaseID) + run(g_rich_color.Orange, " " + std::to_string(item->_suit) + "阶"));
    rich(kSubMainBase, baseLine(item->dwBaseID, item->EatLevel));
    // Rebuilt from the item at each draw; the lock labels, the lock taps and sublimate all rely on
    // this list.
    s.attrs.clear();
    for (size_t i = 0; i < 4; ++i) {
        // Types are in places 0 to 3 and values in 6 to 9, so attribute i needs place i + 6 to
        // exist.
        if (item->affix.size() <= i + 6) break;
        const int64_t value = item->affix[i + 6];
        const int64_t type = item->affix[i];
        if (value <= 0 || type < 0 || type > AffixexToAttrType.ATAT_Max) continue;
        const int code = attrCodeOfType(static_cast<int>(type));
        if (attrName(code).empty()) continue;
        // Skipped places close up here: with attributes in affix places 0, 2 and 3, attrs has
        // entries 0, 1 and 2, and lock 2 stands for the one from place 2.
        s.attrs.push_back({code, value});
        rich(kSubMainBase + static_cast<int>(s.attrs.size()),
             run(g_rich_color.Blue, attrName(code) + ":  " + growthAttrValue(code, value)));
    }
    for (size_t i = s.attrs.size() + 1; i <= 4; ++i) show(kSubMainBase + static_cast<int>(i), false);
    const Item_Base_Data* result = findItemBase(s.result);
    const int q = result ? result->nQuality : 0;
    for (int i = 1; i <= 4; ++i) show(kSubResultBase + i, i <= q - 1);
    // Called now that attrs is known, so controls without an attribute disappear.
    drawLockControls();
    const PreciousSkill skill = d->getSkill(item->id);
    rich(kSubMainDesc, run(g_rich_color.PaleGold, skill ? RichText_Escape(preciousSkillText(*skill.row)) : ""));
    drawResult();
}

// Takes lock numbers from 1. Both redraws are needed: the labels show the lock, and the result
// panel names the attributes that are locked.
void setLock(int i, bool on) {
    state().locks[static_cast<size_t>(i - 1)] = on;
    drawLockLabels();
    drawResult();
}

// Changes nothing by itself: the lock switches when the player accepts the question. Setting a
// lock quotes its price, and without a price row the tap is ignored; releasing one asks without a
// price.
void tapLock(int i) {
    const State& s = state();
    if (static_cast<size_t>(i) > s.attrs.size()) return;
    if (!s.locks[static_cast<size_t>(i - 1)]) {
        const std::optional<int64_t> price = lockPrice(s.attrs[static_cast<size_t>(i - 1)].code - 1);
        if (!price) return;
        const SysMsgRow* row = findSysMsgRow(kSubLockMsg);
        PushUI(UI_FuBen_Trips(fillPlaceholders(row ? row->CONTENT : "", {std::to_string(*price)}),
                              [i] { setLock(i, true); }, nullptr));
        return;
    }
    const SysMsgRow* row = findSysMsgRow(kSubUnlockMsg);
    PushUI(UI_FuBen_Trips(row ? row->CONTENT : "", [i] { setLock(i, false); }, nullptr));
}

void sublimate() {
    const State& s = state();
    // The message takes three numbers in lock order: the config type of a locked attribute, or -1.
    // Locks 1 and 3 set on codes 5, 8 and 12 give 4, -1, 11.
    std::vector<int> locks(3, -1);
    for (size_t i = 0; i < 3; ++i) {
        if (s.locks[i] && i < s.attrs.size()) locks[i] = s.attrs[i].code - 1;
    }
    // The checks run in the order main treasure, materials, cost item, and the first that fails
    // gives its message and ends the attempt.
    if (!s.main) {
        pushMsg(kSubNoMainMsg);
        return;
    }
    const int count = G_GetTableNum(s.materials);
    if (count < 4) {
        pushMsg(count == 0 ? kSubNoMaterialMsg : kSubFewMaterialsMsg);
        return;
    }
    if (Item_GetItemNumByModelID(s.costItem) < s.costNum) {
        const Item_Base_Data* base = findItemBase(s.costItem);
        const SysMsgRow* row = findSysMsgRow(kSubNoCostMsg);
        pushMsg(kSubNoCostMsg, fillPlaceholders(row ? row->CONTENT : "", {base ? base->szName : ""}));
        return;
    }
    std::vector<int64_t> ids;
    for (const std::optional<int64_t>& id : s.materials) {
        if (id) ids.push_back(*id);
    }
    // Main id, materials and locks are copied into the callback, so what is sent on acceptance is
    // what was checked here, even if the page changes while the question is open.
    const int64_t mainId = *s.main;
    const SysMsgRow* row = findSysMsgRow(kSubConfirmMsg);
    PushUI(UI_FuBen_Trips(row ? row->CONTENT : "",
                          [mainId, ids, locks] { sendMsg_equipSublimation(mainId, ids, locks); }, nullptr));
}

void addHelpCatcher() {
    engine::Node* host = page().need(kSublimationHelpCatcher);
    if (!host) return;
    engine::Ref<engine::Layout> catcher = engine::Layout::create(host->getContentSize());
    catcher->setName(kSublimationHelpCatcherName);
    host->addChild(catcher.get());
    // A tap anywhere on the catcher closes the help panel and then switches the catcher off, so
    // that it no longer takes touches.
    ScreenSlot::bindTap(catcher.get(), [] {
        show(kSublimationHelpPanel, false);
        // Found again through the page at the tap, so the callback holds no pointer to a widget.
        engine::Node* h = page().find(kSublimationHelpCatcher);
        if (auto* c = h ? dynamic_cast<engine::Widget*>(h->getChildByName(kSublimationHelpCatcherName)) : nullptr) {
            c->setTouchEnabled(false);
        }
    });
    // Starts switched off, because the catcher would otherwise take taps before the help is shown.
    catcher->setTouchEnabled(false);
}

// Bag.

ItemList bagCandidates() {
    const BagState& b = bagState();
    const CWuXingData* d = data();
    ItemList out;
    if (!d || !b.mode) return out;
    const State& s = state();
    // Choosing a main treasure: all that can be sublimated except the present one.
    if (*b.mode == Sub_Bag_Type.Sub) {
        for (Item_Data* item : d->getEquipCanSuperUpItems()) {
            if (!s.main || item->id != *s.main) out.push_back(item);
        }
        return out;
    }
    // Choosing a material: treasures of the main's quality, less those already placed. Without a
    // main treasure or its level row there is no quality to match and the list is empty.
    const Item_Data* main = b.main ? Item_GetItem(*b.main, true, true) : nullptr;
    const DataRow* row = main ? d->getEquipPreciousByIdAndLev(main->dwBaseID, main->EatLevel) : nullptr;
    if (!row) return out;
    for (Item_Data* item : d->getEquipByQuality(main->id, row->integer("quality"))) {
        const bool chosen = std::any_of(s.materials.begin(), s.materials.end(),
                                        [item](const std::optional<int64_t>& m) { return m == item->id; });
        if (!chosen) out.push_back(item);
    }
    return out;
}

}  // namespace

engine::Node* UI_WuXing_Sublimation() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the sublimation screen does not open");
    if (!root) return nullptr;
    page().onTap(kSubButton, sublimate);
    page().onTap(kSubSource, [] { g_resourceEnterJumper(g_BagInfoType.WuXing_Crys, CloseUI_WuXingMain); });
    for (int i = 1; i <= 3; ++i) page().onTap(kSubLockButton + i, [i] { tapLock(i); });
    // Replaced before the Init call, so the first draw shows the empty tab.
    state() = State{};
    addHelpCatcher();
    InitUI_WuXing_Sublimation();
    return root;
}

void InitUI_WuXing_Sublimation() {
    drawMaterialArea();
    // Has to run before the lock controls and labels, which depend on the attributes it reads.
    drawPanels();
    drawLockControls();
    drawLockLabels();
}

// Redraws the materials and the cost count; the panels and locks follow g_SetSunMainId and
// setLock.
void UpdateUI_WuXing_Sublimation() { drawMaterialArea(); }

void CloseUI_WuXing_Sublimation() {
    // The quick bag serves this tab, so it goes first.
    CloseUI_WuXing_SubBag();
    state() = State{};
    page().close();
}

void SetVisibleUI_WuXing_Sublimation(bool visible) { page().setVisible(visible); }

std::optional<bool> GetVisibleUI_WuXing_Sublimation() { return page().visible(); }

std::optional<int64_t> g_GetSubMainId() { return state().main; }

// Changes the main treasure, or clears it when given nothing. The state is set even with the tab
// closed; the drawing needs it open.
void g_SetSunMainId(std::optional<int64_t> id) {
    State& s = state();
    // Choosing the same treasure again keeps its materials and locks.
    if (id == s.main) return;
    s.main = id;
    // Locks point at attributes of the former treasure and materials were chosen for its quality,
    // so neither can carry over.
    s.locks = {};
    s.materials = {};
    s.attrs.clear();
    // Zeroed first, so a treasure without a sublimation row keeps no result or cost from the one
    // before.
    s.result = s.costItem = s.costNum = 0;
    if (const Item_Data* item = id ? Item_GetItem(*id, true, true) : nullptr) {
        if (const DataRow* row = sublimeRowOf(item->dwBaseID)) {
            s.result = row->integer("makePreciousID");
            s.costItem = row->integer("costItemID");
            s.costNum = row->integer("costItemNum");
        } else {
            engine::logWarn(kTag, "treasure ", *id, " has no sublimation row");
        }
    }
    if (!page().isOpen()) return;
    drawLockControls();
    drawMaterialArea();
    drawPanels();
    drawLockLabels();
}

std::array<std::optional<int64_t>, 4> g_GetDeputyId() { return state().materials; }

int G_GetTableNum(const std::array<std::optional<int64_t>, 4>& places) {
    return static_cast<int>(std::count_if(places.begin(), places.end(),
                                          [](const std::optional<int64_t>& p) { return p.has_value(); }));
}

void g_SetDeputyId(int64_t id) {
    State& s = state();
    // Tested before the duplicate check, so with four places filled even a treasure already placed
    // gets the message.
    if (G_GetTableNum(s.materials) >= 4) {
        pushMsg(kSubFifthMsg);
        return;
    }
    if (std::find(s.materials.begin(), s.materials.end(), std::optional<int64_t>(id)) != s.materials.end()) return;
    // Takes the first gap: with places 1 and 3 filled, the new material goes to 2. Neither quality
    // nor ownership is tested here; the candidate list sees to the quality.
    for (std::optional<int64_t>& place : s.materials) {
        if (!place) {
            place = id;
            break;
        }
    }
    drawMaterialArea();
}

std::array<bool, 3> sublimationLocks() { return state().locks; }

void resetSublimationState() {
    state() = State{};
    bagState().grid.reset();
    bagState() = BagState{};
}

// Quick bag.

engine::Node* UI_WuXing_SubBag(std::optional<int> mode, std::optional<int64_t> mainId) {
    // A bag that is open stays as it is, and without a mode there is nothing to choose from.
    if (bag().isOpen() || !mode) return nullptr;
    engine::Node* root = bag().open("the sublimation bag does not open");
    if (!root) return nullptr;
    bag().onTap(kWuXingBagClose, CloseUI_WuXing_SubBag);
    BagState& b = bagState();
    // Mode and main are set before the Init call, which returns at once without a mode and picks
    // the candidates by both.
    b.mode = mode;
    b.main = *mode == Sub_Bag_Type.Use ? mainId : std::nullopt;
    InitUI_WuXing_SubBag();
    addWuXingCatcher(root, std::nullopt);
    return root;
}

void InitUI_WuXing_SubBag() {
    BagState& b = bagState();
    if (!b.mode) return;
    b.candidates = bagCandidates();
    std::string hint = kSubHint;
    if (*b.mode == Sub_Bag_Type.Use) {
        const Item_Data* main = b.main ? Item_GetItem(*b.main, true, true) : nullptr;
        const DataRow* row =
            main && data() ? data()->getEquipPreciousByIdAndLev(main->dwBaseID, main->EatLevel) : nullptr;
        // The quality comes from the level row of the main treasure; -1 is passed when there is
        // none.
        hint = "已拥有的" + preciousQualityName(row ? row->integer("quality") : -1) + "至宝，点击选择";
    }
    if (auto* label = bag().need<engine::Text>(kWuXingBagHint)) label->setString(hint);
    if (auto* grid = bag().need<engine::Widget>(kWuXingBagGrid)) {
        b.grid = std::make_unique<CBagPackage>();
        b.grid->setClickType(false);
        b.grid->init(grid, b.candidates, nullptr, true);
    }
}

void UpdateUI_WuXing_SubBag() {
    if (!bag().isOpen()) return;
    BagState& b = bagState();
    // Gathered anew, so a treasure that has just been placed drops out of the grid.
    b.candidates = bagCandidates();
    // With nothing left to choose the bag closes itself. The return matters, because closing
    // resets the state that b refers to and closes the page.
    if (b.candidates.empty()) {
        CloseUI_WuXing_SubBag();
        return;
    }
    if (b.grid) b.grid->updateItemList(b.candidates, bag().find<engine::Widget>(kWuXingBagGrid));
}

void CloseUI_WuXing_SubBag() {
    if (!bag().isOpen()) return;
    // The grid goes before the page whose widget it was built on. The reset also clears the mode,
    // so g_GetSubBagType gives nothing while the bag is closed.
    bagState().grid.reset();
    bagState() = BagState{};
    bag().close();
}

void SetVisibleUI_WuXing_SubBag(bool visible) { bag().setVisible(visible); }

std::optional<bool> GetVisibleUI_WuXing_SubBag() { return bag().visible(); }

std::optional<int> g_GetSubBagType() { return bagState().mode; }

std::vector<int64_t> subBagCandidates() {
    return bag().isOpen() ? itemIdsOf(bagState().candidates) : std::vector<int64_t>{};
}

engine::Node* getWuXingSubBagNode() { return bag().root(); }

}  // namespace client
