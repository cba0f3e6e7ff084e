/*
 * Runs the pane in which a worn or carried god weapon is picked and the server is asked to raise
 * the level of its position. Opening the pane resets the shared PaneState, binds the taps, builds
 * the two id lists and fills the grid. A tap on a cell sets the selection, and drawDetails then
 * works out the levels, attributes, cost and rate from the tables and the reported state. The send
 * button issues 18-53. The 18-54 answer only shows a message, while new levels arrive with the
 * 18-55 report, which redraws the details of the selected weapon.
 */
#include <algorithm>
#include <string>

#include "about_equip_3.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/equip/TipText.h"
#include "client/frame/Binding.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemScreens.h"
#include "client/gems/GodWeapon.h"
#include "client/gems/GemsCommon.h"
#include "client/items/BagCell.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "godweapon";
constexpr const char* kCellLayout = "背包格子";
constexpr const char* kFrameImage = "res/UIEditor/zerarurezudare/beibao/13176_3.png";
constexpr const char* kIngotZero = "使用元宝 0 提升 0%强化成功几率";
constexpr int kCells = 100, kPerRow = 4, kRows = 25;
constexpr float kGridWidth = 340, kGridHeight = 2184;
constexpr int kWornTab = 2, kBagTab = 1;
constexpr int kResultBase = 190000;

ScreenSlot& pane() {
    static ScreenSlot slot(kGodIntensifyLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kGodIntensifyLayout, "widget"),
                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// Items are kept by id and looked up again at each use, since an item may leave the store while
// the pane is open. The whole state is replaced at opening and at closing.
struct PaneState {
    std::vector<int64_t> worn, bag;
    int tab = kWornTab;
    std::optional<int64_t> selected;
    // The frame drawn around the tapped cell. Whether it exists also decides if a second tap takes
    // the selection back.
    engine::NodeHandle frame;
    engine::NodeHandle grid;
    std::vector<engine::NodeHandle> cells;
    bool ingot = false, charm = false;
    int litStars = 0;
    std::string starImage;
    // Set while the intensify button waits out its lock.
    bool locked = false;
};
PaneState& state() {
    static PaneState s;
    return s;
}

std::string run(std::string_view colour, const std::string& text, int size = 20) { return tipRun(colour, size, text); }

void rich(int tag, const std::string& markup, const std::string& align = "左对齐") {
    labelRich(pane().find(tag), markup, align);
}

// The level is that of the weapon's position, so at the cap every weapon of that position drops
// out of the lists. A template without a position counts as level 0 and stays listed, but
// godIntensifySend sends nothing for it.
bool canIntensify(const Item_Data& item) {
    return getStrLevByBaseID(item.dwBaseID) < GLOBAL_MAX_GODWEAPON_INTENSIFY;
}

std::vector<int64_t> idsOf(const std::vector<Item_Data*>& items) {
    std::vector<int64_t> out;
    for (const Item_Data* i : items) {
        if (canIntensify(*i)) out.push_back(i->id);
    }
    return out;
}

// Both lists hold ids in display order, and grid cell k stands for entry k - 1 of the current one.
// The grid itself is not touched here; drawGrid does that.
void buildLists() {
    PaneState& s = state();
    s.worn = idsOf(godIntensifyOrder(Item_GetGodWeaponEquip()));
    ItemList bag;
    for (Item_Data* i : Item_GetAllItems()) {
        if (i->kind() == ITEM_TYPE.ITEM_TYPE_GODWEAPON) bag.push_back(i);
    }
    s.bag = idsOf(godIntensifyOrder(bag));
}

const std::vector<int64_t>& currentList() {
    const PaneState& s = state();
    return s.tab == kWornTab ? s.worn : s.bag;
}

void ingotLine(int64_t yb, double gain) {
    rich(kGodIntenIngotLineTag, run(g_rich_color.Orange, "使用元宝 ") + run(g_rich_color.Green, std::to_string(yb)) +
                                    run(g_rich_color.Orange, " 提升") + run(g_rich_color.Green, tipNumber(gain)) +
                                    run(g_rich_color.Orange, "%强化成功几率"));
}

// The band picks the image of the lit stars, and the others get the plain one. Level 13 comes as 3
// lit in band 2: stars 1 to 3 take "sq_07_2_2.png" and 4 to 10 take "sq_07.png". With 0 and 0 none
// is lit.
void setStars(int lit, int band) {
    PaneState& s = state();
    s.litStars = lit;
    s.starImage = band ? std::string(kShenqiArt) + (band == 1 ? "sq_07_2.png" : band == 2 ? "sq_07_2_2.png" : "sq_07_2_3.png")
                       : std::string();
    for (int k = 1; k <= 10; ++k) {
        if (auto* star = pane().find<engine::ImageView>(kGodIntenStarTag + k)) {
            star->loadTexture(k <= lit ? s.starImage : std::string(kShenqiArt) + "sq_07.png");
        }
    }
}

// Resets the widgets and the star fields but not the selection, which the callers handle
// themselves.
void clearDetails() {
    if (engine::Node* slot = pane().find(kGodIntenSelectedTag)) slot->removeAllChildren();
    setStars(0, 0);
    rich(kGodIntenCurLevelTag, run(g_rich_color.Orange, "0"));
    rich(kGodIntenNextLevelTag, run(g_rich_color.Orange, "0"));
    for (int tag : {kGodIntenCurAttrTag, kGodIntenNextAttrTag, kGodIntenMeltTag, kGodIntenRateTag}) rich(tag, "");
    rich(kGodIntenIngotLineTag, run(g_rich_color.Orange, kIngotZero));
}

// Redraws the details from scratch for the current selection, so it can be called again after any
// change of level, melt value or ingot mark. Without a selection, or when the item is no longer in
// the store, the details are cleared.
void drawDetails() {
    PaneState& s = state();
    const Item_Data* item = s.selected ? Item_GetItem(*s.selected, true, true) : nullptr;
    if (!item) {
        clearDetails();
        return;
    }
    const DataRow* gw = godWeaponRow(item->dwBaseID);
    const std::optional<int64_t> pos = getPosByBaseID(item->dwBaseID);
    const int64_t L = getStrLevByBaseID(item->dwBaseID);
    const int64_t P = pos.value_or(-1);
    if (engine::Node* slot = pane().find(kGodIntenSelectedTag)) {
        slot->removeAllChildren();
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(item->id);
        cell->setTouchEnabled(true);
        // The tap runs later, so it holds a copy of the id and not the item pointer.
        const int64_t id = item->id;
        ScreenSlot::bindTap(cell.get(), [id] { PushUI(UI_GodWeaponView(id, true)); }, {.sound = playButtonSound});
        slot->addChild(cell.get());
    }
    const GodStars stars = godWeaponStars(L);
    setStars(stars.lit, stars.band);
    const DataRow* cur = nullptr;
    const DataRow* next = nullptr;
    const DataTable* t = findDataTable(kGodWeaponStrengthTable);
    if (t && pos) {
        // One pass finds the rows of the present and the next level for this position and stops
        // once it has both. At the last level next stays null, which leads to the full-level text
        // below.
        for (const auto& [id, row] : t->rows) {
            if (row.integer("equipPos") != P) continue;
            if (!cur && row.integer("strengthLvl") == L) cur = &row;
            if (!next && row.integer("strengthLvl") == L + 1) next = &row;
            if (cur && next) break;
        }
    }
    const int64_t baseType = gw ? gw->integer("attr_type_1") : 0;
    const int64_t baseValue = gw ? gw->integer("attr_value_1") : 0;
    // Only the first pair of a strength row is shown; a row without a usable pair counts as type
    // 0, value 0.
    auto pairOf = [](const DataRow* row) {
        const GodAttrList pairs = parseAttrString(row->text("attrStr"));
        return pairs.empty() ? GodAttrPair{0, 0} : pairs.front();
    };
    // The template's base value is part of both totals. With base 100, a present bonus of 20 and a
    // next bonus of 35, the pane shows 120, then 135 with 15 in brackets. Without a present row
    // the base alone is shown, and the difference is taken from that.
    int64_t curValue = baseValue;
    int64_t curType = baseType;
    if (cur) {
        const GodAttrPair p = pairOf(cur);
        curType = p.first;
        curValue = p.second + baseValue;
        rich(kGodIntenCurLevelTag, run(g_rich_color.Orange, std::to_string(L)));
    } else {
        rich(kGodIntenCurLevelTag, run(g_rich_color.Orange, "0"));
    }
    rich(kGodIntenCurAttrTag, run(g_rich_color.PaleGold, godAttrName(curType) + godAttrValue(curType, curValue)), "居中");
    engine::Node* block = pane().find(kGodIntenBlockTag);
    engine::Node* full = pane().find(kGodIntenFullTag);
    if (next) {
        if (block) block->setVisible(true);
        if (full) full->setVisible(false);
        rich(kGodIntenNextLevelTag, run(g_rich_color.Orange, std::to_string(L + 1)));
        const GodAttrPair p = pairOf(next);
        const int64_t nextValue = p.second + baseValue;
        rich(kGodIntenNextAttrTag,
             run(g_rich_color.PaleGold, godAttrName(p.first) + godAttrValue(p.first, nextValue) + "(") +
                 run(g_rich_color.Green, godAttrValue(p.first, nextValue - curValue)) + run(g_rich_color.PaleGold, ")"),
             "居中");
        const int64_t need = next->integer("needMeltValue");
        const int64_t have = returnMeltValue();
        // The cost stands before the slash and the owned melt value after it, green when it covers
        // the cost; an exact match is enough.
        rich(kGodIntenMeltTag, run(g_rich_color.PaleGold, "    " + std::to_string(need) + "/") +
                                   run(need <= have ? g_rich_color.Green : g_rich_color.Red, std::to_string(have)));
        // The table holds hundredths of a percent: 4550 comes to 45.5. The ingot mark switches to
        // the raised rate, and the result is capped at 100.
        const double rate = std::min(100.0, static_cast<double>(s.ingot ? next->integer("lockSuccPrecent")
                                                                        : next->integer("succPrecent")) / 100);
        rich(kGodIntenRateTag, run(g_rich_color.PaleGold, "    " + tipNumber(rate) + "%"));
        // The gain is the raised rate less the plain one: 6000 against 4550 gives 14.5.
        ingotLine(next->integer("lockYB"),
                  static_cast<double>(next->integer("lockSuccPrecent") - next->integer("succPrecent")) / 100);
    } else {
        if (block) block->setVisible(false);
        if (full) {
            full->setVisible(true);
            labelRich(full, run(g_rich_color.Red, "强化等级已满", 25), "居中");
        }
        rich(kGodIntenIngotLineTag, run(g_rich_color.Orange, kIngotZero));
    }
}

// The handle is cleared along with the node, because godIntensifyTapCell takes a live frame as the
// sign of a marked cell.
void removeSelectionFrame() {
    if (engine::Node* f = state().frame.get()) f->removeFromParent();
    state().frame = {};
}

void makeGrid() {
    PaneState& s = state();
    auto* list = pane().find<engine::ListView>(kGodIntenListTag);
    // The cells are made once per opening and reused after that; drawGrid only changes what they
    // hold. Without the list widget there is nothing to put them in.
    if (s.grid.get() || !list) return;
    engine::Ref<engine::Layout> container = engine::Layout::create({kGridWidth, kGridHeight});
    engine::Ref<engine::Layout> model = LoadUI(kCellLayout);
    engine::Node* modelCell = model ? FindWidByTagEx(model.get(), 71070) : nullptr;
    s.cells.clear();
    for (int n = 1; n <= kCells; ++n) {
        // Rows and columns count from 1, and row 1 is at the top, where y is largest. Cell 6 falls
        // in row 2, column 2, at x = -44 + 174 = 130 and y = -34 + 87 * 24 = 2054; cell 100 ends
        // at 304, 53.
        const int r = (n - 1) / kPerRow + 1;
        const int c = n - kPerRow * (r - 1);
        engine::Ref<engine::Node> frame;
        if (modelCell) frame = modelCell->clone();
        // When the cell layout or its model node cannot be had, an empty layout of the bag cell's
        // size takes its place, so the grid still has all its cells.
        if (!frame) frame = engine::Layout::create({CBagCell::kSize, CBagCell::kSize});
        frame->setAnchorPoint({0.5f, 0.5f});
        frame->setPosition({-44.0f + 87.0f * static_cast<float>(c), -34.0f + 87.0f * static_cast<float>(kRows + 1 - r)});
        frame->setTag(n);
        container->addChild(frame.get());
        s.cells.emplace_back(frame.get());
    }
    list->pushBackCustomItem(container.get());
    s.grid = engine::NodeHandle(container.get());
}

void drawGrid() {
    PaneState& s = state();
    makeGrid();
    for (const engine::NodeHandle& h : s.cells) {
        if (engine::Node* frame = h.get()) frame->removeAllChildren();
    }
    // The selection frame hung inside one of the cells just emptied, so its handle is dropped
    // here. The selection itself is kept.
    s.frame = {};
    const std::vector<int64_t>& list = currentList();
    // Entries past the hundredth cell are not drawn.
    for (size_t k = 0; k < list.size() && k < s.cells.size(); ++k) {
        engine::Node* frame = s.cells[k].get();
        if (!frame) continue;
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(list[k]);
        cell->setTouchEnabled(true);
        // The tap passes the cell's number counted from 1, and the id is read from the current
        // list when the tap comes.
        const int index = static_cast<int>(k) + 1;
        ScreenSlot::bindTap(cell.get(), [index] { godIntensifyTapCell(index); });
        frame->addChild(cell.get());
    }
}

void marks() {
    if (engine::Node* m = pane().find(kGodIntenCharmMarkTag)) m->setVisible(state().charm);
    if (engine::Node* m = pane().find(kGodIntenIngotMarkTag)) m->setVisible(state().ingot);
}

// The chosen tab gets FUN_Shader_Close and the other FUN_Shader_HD, the same pair that marks the
// send button as free or locked.
void tabLooks() {
    const int tab = state().tab;
    if (engine::Node* worn = pane().find(kGodIntenWornTag)) tab == kWornTab ? FUN_Shader_Close(worn) : FUN_Shader_HD(worn);
    if (engine::Node* bag = pane().find(kGodIntenBagTag)) tab == kBagTab ? FUN_Shader_Close(bag) : FUN_Shader_HD(bag);
}

}  // namespace

std::vector<Item_Data*> godIntensifyOrder(std::vector<Item_Data*> items) {
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const Item_Data* i) { return i->quality() < 1 || i->quality() > 5; }),
                items.end());
    // Quality goes first, highest on top, then the template id upwards: quality 5 template 20,
    // quality 5 template 30, quality 3 template 10. The stable sort leaves equal weapons in their
    // incoming order.
    std::stable_sort(items.begin(), items.end(), [](const Item_Data* a, const Item_Data* b) {
        if (a->quality() != b->quality()) return a->quality() > b->quality();
        return a->dwBaseID < b->dwBaseID;
    });
    return items;
}

engine::Node* UI_GodWeaponIntensify() {
    ScreenSlot& slot = pane();
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the intensify pane does not open");
    if (!root) return nullptr;
    // The state must be fresh before the Init call below, so that makeGrid finds no grid of an
    // earlier opening and builds its cells in the new list.
    state() = PaneState{};
    slot.onTap(kGodIntenButtonTag, godIntensifySend);
    slot.onTap(kGodIntenWornTag, [] { godIntensifySelectTab(kWornTab); });
    slot.onTap(kGodIntenBagTag, [] { godIntensifySelectTab(kBagTab); });
    slot.onTap(kGodIntenCharmTag, godIntensifyToggleCharm);
    slot.onTap(kGodIntenIngotTag, godIntensifyToggleIngot);
    slot.onTap(kGodIntenHelpTag, [] { showGodHelp(pane(), kGodIntenHelpPanelTag); });
    if (engine::Node* help = slot.find(kGodIntenHelpPanelTag)) help->setVisible(false);
    InitUI_GodWeaponIntensify();
    return root;
}

// Brings the pane to the worn tab with empty details. The lists must be built before drawGrid,
// which reads the current one.
void InitUI_GodWeaponIntensify() {
    if (!pane().isOpen()) return;
    PaneState& s = state();
    s.tab = kWornTab;
    tabLooks();
    rich(kGodIntenCharmNoteTag, run(g_rich_color.Orange, "保底符 使用保底符保证强化失败后不掉星"));
    marks();
    rich(kGodIntenIngotLineTag, run(g_rich_color.Orange, kIngotZero));
    buildLists();
    drawGrid();
    clearDetails();
}

void UpdateUI_GodWeaponIntensify() {
    if (pane().isOpen()) drawDetails();
}

namespace {

// The selection forgotten and both lists built again; the details cleared while open. Whether
// the pane is open.
bool relist() {
    // The selected item may be gone from the new lists, so the selection and its frame go first.
    // The lists are rebuilt even while the pane is closed; only the widgets need it open.
    state().selected.reset();
    removeSelectionFrame();
    buildLists();
    if (!pane().isOpen()) return false;
    clearDetails();
    return true;
}

}  // namespace

void UpdateUI_GodWeaponIntensifyOfEquipInBag() {
    // With the worn tab showing, the grid is left as it is; switching to the bag tab draws it from
    // the new list.
    if (relist() && state().tab == kBagTab) drawGrid();
}

void UpdateUI_GodWeaponIntensifyOfEquipBoth() {
    if (relist()) drawGrid();
}

void UpdateUI_GodWeaponIntensifyStar() {
    // The selection survives a level report, and the lists are not rebuilt. A weapon that has just
    // reached the last level therefore stays selected and shows the full-level text.
    if (pane().isOpen() && state().selected) drawDetails();
}

void CloseUI_GodWeaponIntensify() {
    if (!pane().isOpen()) return;
    pane().close();
    // This also clears the send lock and the node handles, which belonged to the closed widgets.
    state() = PaneState{};
}

void SetVisibleUI_GodWeaponIntensify(bool visible) { pane().setVisible(visible); }
std::optional<bool> GetVisibleUI_GodWeaponIntensify() { return pane().visible(); }

void CallBack_18_54(const netData::stQueryGodWeaponStrengthRet& msg) {
    // A code that maps to no message id is passed over silently, and the pane's details stay as
    // they are.
    if (auto id = sysMsgIdOfCode(kResultBase, msg.code())) pushMsg(*id);
}

GodIntensifyView godIntensifyView() {
    const PaneState& s = state();
    return {s.tab, s.worn, s.bag, s.selected, s.ingot, s.charm, s.litStars, s.starImage};
}
engine::Node* godIntensifyWidget(int tag) { return pane().find(tag); }

engine::Widget* godIntensifyCell(int k) {
    const PaneState& s = state();
    if (k < 1 || k > static_cast<int>(s.cells.size())) return nullptr;
    engine::Node* frame = s.cells[static_cast<size_t>(k - 1)].get();
    // An empty cell has no "sender" child, since drawGrid removed its children, and gives null.
    return frame ? dynamic_cast<engine::Widget*>(frame->getChildByName("sender")) : nullptr;
}

void godIntensifyTapCell(int k) {
    PaneState& s = state();
    const std::vector<int64_t>& list = currentList();
    if (k < 1 || k > static_cast<int>(list.size())) return;
    const int64_t id = list[static_cast<size_t>(k - 1)];
    // Tapping the marked cell again clears the selection; tapping another moves it. After a tab
    // switch the frame is gone though the selection remains, so the first tap always selects, even
    // on the same weapon.
    if (s.frame.get()) {
        removeSelectionFrame();
        if (s.selected == id) {
            s.selected.reset();
            clearDetails();
            return;
        }
    }
    if (engine::Node* cell = godIntensifyCell(k)) {
        engine::Ref<engine::ImageView> frame = engine::ImageView::create(kFrameImage);
        frame->setAnchorPoint({0.5f, 0.5f});
        frame->setPosition({CBagCell::kSize / 2, CBagCell::kSize / 2});
        cell->addChild(frame.get(), 10);
        s.frame = engine::NodeHandle(frame.get());
    }
    s.selected = id;
    drawDetails();
}

void godIntensifySelectTab(int tab) {
    PaneState& s = state();
    if (!pane().isOpen() || tab == s.tab) return;
    s.tab = tab;
    tabLooks();
    // The selection and its details stay through the switch, so the send button still acts on the
    // weapon picked in the other tab.
    drawGrid();
}

void godIntensifyToggleIngot() {
    PaneState& s = state();
    s.ingot = !s.ingot;
    marks();
    // The ingot mark changes the shown success rate, so the details are redrawn. The charm enters
    // no figure there, and its toggle only updates the mark.
    if (s.selected) drawDetails();
}

void godIntensifyToggleCharm() {
    state().charm = !state().charm;
    marks();
}

void godIntensifySend() {
    PaneState& s = state();
    if (!pane().isOpen() || !s.selected || s.locked) return;
    const Item_Data* item = Item_GetItem(*s.selected, true, true);
    // The request names the position and not the item, because the level belongs to the position.
    // Without one nothing is sent.
    const std::optional<int64_t> pos = item ? getPosByBaseID(item->dwBaseID) : std::nullopt;
    if (!pos) return;
    netData::stQueryGodWeaponStrength m;
    m.set_equippos(static_cast<int32_t>(*pos));
    m.set_isuseyb(s.ingot);
    m.set_isuseitem(s.charm);
    send_msg(make_cmd(18, 53), m);
    auto* button = pane().find<engine::Widget>(kGodIntenButtonTag);
    if (!button) return;
    FUN_Shader_HD(button);
    button->setTouchEnabled(false);
    // The flag blocks direct calls of this method as well, which a button with touch switched off
    // would not. It is set only once the button is found, after the message has gone out.
    s.locked = true;
    pane().timer(
        [](double) {
            // The flag is cleared before the button is looked up, so the lock ends even if the
            // button is not found. The lookup is done afresh instead of keeping the pointer from
            // the tap.
            state().locked = false;
            if (auto* b = pane().find<engine::Widget>(kGodIntenButtonTag)) {
                FUN_Shader_Close(b);
                b->setTouchEnabled(true);
            }
            return false;
        },
        1.0, 0.0, "强化按钮的点击限制");
}

// Replaces the state only; the pane's slot is not closed here.
void resetGodWeaponIntensify() { state() = PaneState{}; }

void loadGodWeaponIntensifyModule() {
    bindMsg(18, 54, CallBack_18_54, {"CallBack_18_54", "gems"});
}

}  // namespace client
