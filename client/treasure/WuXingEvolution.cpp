// The evolution tab: same-kind treasures fed to a worn treasure's evolution experience, then
// the advance to the next order; the chooser of those materials and its rows.
#include <algorithm>
#include <string>

#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/treasure/GrowthParts.h"
#include "client/treasure/TreasureScreens.h"
#include "client/treasure/TreasureTabs.h"
#include "client/treasure/WuXingMsg.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "treasure";
constexpr const char* kEvoHintText = "进化度满后可进阶";
constexpr float kRowTextWidth = 270;

// The slot is built on the first call and lives until the program ends, so its options are not
// evaluated during static start-up. The chooser's slot, the two states and the row module below
// work the same way.
ScreenSlot& page() {
    static ScreenSlot slot(kEvoLayout, wuXingSlotOptions(kEvoLayout));
    return slot;
}

ScreenSlot& chooser() {
    static ScreenSlot slot(kEvoBagLayout, wuXingSlotOptions(kEvoBagLayout));
    return slot;
}

// What the tab works on. `element` at -1 marks the empty state and is tested before `selected`,
// because tapping an empty slot sets it to -1 but leaves the previous id in `selected`. `chosen`
// holds the materials confirmed in the chooser, not ticks still being made there.
struct State {
    std::optional<int64_t> selected;
    int element = -1;
    std::vector<EvoEntry> chosen;
};

State& state() {
    static State s;
    return s;
}

// The chooser's working copy. List row n shows entries[n - 1], and the isChoose flags there are
// the source of truth; `chosen` is derived from them by recomputeChosen. The two experience
// figures are read once, when the list is built, and give the limit on ticks.
struct ChooserState {
    int64_t treasure = 0;
    std::vector<EvoEntry> entries;
    std::vector<EvoEntry> chosen;
    int64_t upgradeExp = 0;
    int64_t totemExp = 0;
};

ChooserState& chooserState() {
    static ChooserState s;
    return s;
}

// Null before the first login, and the manager is replaced at later ones, so fetch it again for
// each operation instead of keeping the pointer.
CWuXingData* data() { return WuXingDataManage.get(); }

// Looks up by the item's present EatLevel, not the level cached in the worn slot. Null covers both
// a missing manager and a missing row; callers fall back on it.
const DataRow* levelRow(const Item_Data& item) {
    const CWuXingData* d = data();
    return d ? d->getEquipPreciousByIdAndLev(item.dwBaseID, item.EatLevel) : nullptr;
}

// The name in its quality colour, then the order and "阶" in light red after `gap`.
std::string titleOf(const Item_Data& item, int64_t order, const std::string& gap) {
    // Without a level row the title still shows the order, with an empty name in the colour of
    // quality 0. The name is escaped because the result is parsed as rich text. Order 3 with a gap
    // of one space ends in " 3阶".
    const DataRow* row = levelRow(item);
    const int64_t quality = row ? row->integer("quality") : 0;
    return growthRun(preciousRichQualityColor(quality), RichText_Escape(row ? row->text("szName") : "")) +
           growthRun(g_rich_color.LightRed, gap + std::to_string(order) + "阶");
}

// A failed lookup yields an empty string, so callers can pass the result straight on without
// testing the skill first.
std::string skillText(const PreciousSkill& skill) {
    return skill ? growthRun(g_rich_color.PaleGold, RichText_Escape(preciousSkillText(*skill.row))) : "";
}

void rich(int tag, const std::string& text) { growthRich(page().need(tag), text); }

void showAll(std::initializer_list<int> tags, bool shown) {
    for (int tag : tags) showWidget(page(), tag, shown);
}

void setBack(const char* image) {
    if (auto* back = page().need<engine::ImageView>(kEvoBack)) back->loadTexture(image);
}

// The groups below the current side, hidden together by the empty and highest-order states.
constexpr std::initializer_list<int> kNextGroups = {kEvoNextCell, kEvoNextName, kEvoNextSkill,
                                                    kEvoCost,     kEvoAdvCost,  kEvoBox,
                                                    kEvoButton,   kEvoAdvButton, kEvoProgress,
                                                    kEvoBar,      kEvoHint};

// Changes widgets but not the state; a caller that wants later redraws to stay empty must also
// have set the element to -1.
void emptyState() {
    setBack(kEvoBackEmpty);
    showWidget(page(), kEvoEmptyHint, true);
    showAll({kEvoCurCell, kEvoCurName, kEvoCurSkill, kEvoTop}, false);
    showAll(kNextGroups, false);
}

// Both tests are needed: after an empty slot is tapped the old id is still set while the element
// is -1. The confirmed materials go along so that the chooser can tick them again.
void openChooser() {
    const State& s = state();
    if (s.element == -1 || !s.selected) return;
    PushUI(UI_WuXing_EvolutionBag(*s.selected, s.chosen));
}

// The material box: its add image, or the first chosen material's cell.
void drawBox() {
    engine::Node* box = page().need(kEvoBox);
    if (!box) return;
    ScreenSlot::bindTap(dynamic_cast<engine::Widget*>(box), openChooser, {.enableTouch = true});
    // The box is redrawn after every selection, so the previous cell or add image has to go first
    // or they would pile up.
    box->removeAllChildren();
    const std::vector<EvoEntry>& chosen = state().chosen;
    if (!chosen.empty()) {
        // One cell stands for the whole selection; the number chosen appears in the cost line that
        // draw writes. The cell gets its own tap binding to the same action as the box beneath it.
        if (engine::Node* cell = putGrowthCell(box, chosen.front().id)) {
            ScreenSlot::bindTap(dynamic_cast<engine::Widget*>(cell), openChooser, {.enableTouch = true});
        }
        return;
    }
    engine::Ref<engine::ImageView> add = engine::ImageView::create(kWuXingAddIconImage);
    add->setTag(kEvoBoxAdd);
    add->setAnchorPoint({0.5f, 0.5f});
    // With the anchor at its middle, half the box size centres the image: a box 80 wide puts it at
    // x = 40.
    const engine::Size size = box->getContentSize();
    add->setPosition(size.width / 2, size.height / 2);
    ScreenSlot::bindTap(add.get(), openChooser, {.enableTouch = true});
    box->addChild(add.get());
}

// Redraws the whole tab from the state and a fresh read of the item, passing through the stages in
// order: empty, highest order, then either feeding or advancing. Before any slot has been selected
// it leaves the widgets alone.
void draw() {
    if (!page().isOpen()) return;
    State& s = state();
    const CWuXingData* d = data();
    if (!s.selected || !d) return;
    if (s.element == -1) {
        emptyState();
        return;
    }
    // The state keeps an id, and the item may have left the store since it was selected, hence the
    // null test on every redraw.
    const Item_Data* item = Item_GetItem(*s.selected, true, true);
    if (!item) {
        engine::logDebug(kTag, "the evolution screen's treasure ", *s.selected, " is gone");
        emptyState();
        return;
    }
    showWidget(page(), kEvoEmptyHint, false);
    showAll({kEvoCurCell, kEvoCurName, kEvoCurSkill}, true);
    putGrowthCell(page().need(kEvoCurCell), item->id);
    rich(kEvoCurName, titleOf(*item, item->_suit, " "));
    const PreciousSkill skill = d->getSkill(item->id);
    rich(kEvoCurSkill, skillText(skill));
    if (!skill) return;
    const DataRow* evo = d->getEvoInfo(item->id);
    if (!evo) {
        engine::logWarn(kTag, "no evolution row of ", item->dwBaseID, " order ", item->_suit);
        showAll(kNextGroups, false);
        return;
    }
    // At the highest order there is nothing to feed or advance, so every next-side group is hidden
    // and the top notice shown. With maxlev 5, order 4 still goes on to the next side and order 5
    // stops here.
    if (item->_suit >= evo->integer("maxlev")) {
        showWidget(page(), kEvoTop, true);
        setBack(kEvoBackEmpty);
        showAll(kNextGroups, false);
        return;
    }
    setBack(kEvoBackNormal);
    showWidget(page(), kEvoTop, false);
    showAll({kEvoNextCell, kEvoNextName, kEvoNextSkill}, true);
    // The next side shows the same item in its cell; what differs is the order in the title, one
    // higher, and the skill of that order.
    putGrowthCell(page().need(kEvoNextCell), item->id);
    rich(kEvoNextName, titleOf(*item, item->_suit + 1, " "));
    const PreciousSkill next = d->getNextSkill(item->id);
    rich(kEvoNextSkill, skillText(next));
    if (!next) return;
    const int64_t need = evo->integer("upgradeexp");
    const int64_t have = item->TotemExp;
    showAll({kEvoProgress, kEvoBar, kEvoHint}, true);
    if (auto* progress = page().need<engine::Text>(kEvoProgress)) {
        progress->setString(std::to_string(have) + "/" + std::to_string(need));
        progress->setColor(g_color.PaleGold);
        progress->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    }
    setGrowthBar(page().need(kEvoBar), growthBarWidth(have, need));
    rich(kEvoHint, growthRun(g_rich_color.Orange, kEvoHintText));
    // The feeding and advancing widgets share the screen and swap on this flag. With 30 of 100
    // experience the box and the evolve button show; at exactly 100 they give way to the gold cost
    // and the advance button.
    const bool advance = have >= need;
    showAll({kEvoCost, kEvoBox, kEvoButton}, !advance);
    showAll({kEvoAdvCost, kEvoAdvButton}, advance);
    if (advance) {
        const int64_t cost = evo->integer("costGold");
        const Actor_Data* role = Player_GetPlayers();
        // A missing role record counts as too little gold. Gold equal to the cost is enough. The
        // result chooses the colour of the figure and nothing else.
        const bool short_ = !role || cost > role->dwGold;
        rich(kEvoAdvCost, growthRun(g_rich_color.PaleGold, "进阶消耗:") +
                              growthRun(short_ ? g_rich_color.LightRed : g_rich_color.Orange,
                                        std::to_string(cost)));
        return;
    }
    const DataRow* row = levelRow(*item);
    const size_t count = s.chosen.size();
    // Reads as name, chosen count, then the experience still lacking. With 30 of 100 and two
    // materials chosen the figures are "2/70"; the count turns red at 0. The second figure follows
    // the same subtraction as g_getMaxNumber, so the tab and the chooser agree on the limit.
    rich(kEvoCost,
         growthRun(g_rich_color.PaleGold, "进化消耗:") +
             growthRun(preciousRichQualityColor(row ? row->integer("quality") : 0),
                       RichText_Escape(row ? row->text("szName") : "")) +
             growthRun(count == 0 ? g_rich_color.Red : g_rich_color.PaleGold, "  " + std::to_string(count)) +
             growthRun(g_rich_color.PaleGold, "/" + std::to_string(need - have)));
}

// Returns 0 to 4 from the level row's type, or -1 when the item or its row is missing. That -1 is
// also the state's empty marker, so draw then shows the empty state.
int elementOf(int64_t itemId) {
    const Item_Data* item = Item_GetItem(itemId, true, true);
    const DataRow* row = item ? levelRow(*item) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "treasure ", itemId, " has no level row; no element");
        return -1;
    }
    return static_cast<int>(row->integer("type", -1));
}

// Tap handler for a worn slot. `slot` runs from 1 to 5 and is used as an index without a range
// check, so other callers must keep to that range.
void selectSlot(int slot) {
    const CWuXingData* d = data();
    if (!d || !page().isOpen()) return;
    const WuXing_Slot_Data& worn = d->WuXing[static_cast<size_t>(slot - 1)];
    if (worn._id == 0) return;
    moveGrowthMarker(page(), kEvoSlot, slot);
    State& s = state();
    s.selected = worn.i64ItemID;
    s.element = elementOf(worn.i64ItemID);
    // Materials were picked to match the previous treasure's element, quality and subtype, so they
    // cannot carry over. Clearing comes before drawBox, which then falls back to the add image.
    s.chosen.clear();
    drawBox();
    showWidget(page(), kEvoEmptyHint, false);
    draw();
}

// Tap handler for a slot with nothing worn. drawBox runs first to drop the old material cell, then
// emptyState hides the box with the rest.
void emptySlot(int slot) {
    if (!page().isOpen()) return;
    moveGrowthMarker(page(), kEvoSlot, slot);
    state().element = -1;
    state().chosen.clear();
    drawBox();
    emptyState();
}

// Sends the confirmed materials by item id. The selection is left as it is after sending; it
// changes when a slot is tapped, the chooser is confirmed or the screen is opened anew.
void evolve() {
    const State& s = state();
    if (!s.selected) return;
    if (s.chosen.empty()) {
        pushMsg(kEvoNoneMsg);
        return;
    }
    std::vector<int64_t> ids;
    for (const EvoEntry& e : s.chosen) ids.push_back(e.id);
    sendMsg_equipPreciousEvo(*s.selected, ids);
}

void advance() {
    if (state().selected) sendMsg_equipUpLevStong(*state().selected);
}

// Chooser.

void fillRow(engine::Widget* row, int index);

ListItemModule& rows() {
    static ListItemModule module(kEvoRowLayout, fillRow);
    return module;
}

engine::Node* part(engine::Widget* row, int tag) { return FindWidByTag(row, tag, kEvoRowLayout); }

// Rebuilds the list from the flags, so its order is that of the rows, not of the taps. The
// material shown in the tab's box is therefore the topmost ticked row.
void recomputeChosen() {
    ChooserState& s = chooserState();
    s.chosen.clear();
    for (const EvoEntry& e : s.entries) {
        if (e.isChoose) s.chosen.push_back(e);
    }
}

void tapRow(int index) {
    ChooserState& s = chooserState();
    if (index < 1 || index > static_cast<int>(s.entries.size())) return;
    // Unticking is handled before the limit is tested; otherwise a full selection could not be
    // reduced.
    if (s.entries[static_cast<size_t>(index - 1)].isChoose) {
        g_setStatuItem(index, false);
        return;
    }
    const int64_t most = g_getMaxNumber();
    // Each material counts as one towards the experience still lacking. With 97 of 100 the limit
    // is 3: the third tick passes while two are chosen, and a fourth is refused with the limit
    // filled into the message. A limit of 0 or less refuses every tick.
    if (static_cast<int64_t>(s.chosen.size()) >= most) {
        const SysMsgRow* msg = findSysMsgRow(kEvoBagLimitMsg);
        pushMsg(kEvoBagLimitMsg, fillPlaceholders(msg ? msg->CONTENT : "", {std::to_string(most)}));
        return;
    }
    g_setStatuItem(index, true);
}

// Draws one row from its entry, for both the list module and a single-row refresh. Rows count from
// 1. The item is looked up again here, and if it is gone the title is blank.
void fillRow(engine::Widget* row, int index) {
    const ChooserState& s = chooserState();
    if (index < 1 || index > static_cast<int>(s.entries.size())) return;
    const EvoEntry& entry = s.entries[static_cast<size_t>(index - 1)];
    const Item_Data* item = entry.data();
    putGrowthCell(part(row, kEvoRowHolder), entry.id);
    if (engine::Node* title = part(row, kEvoRowTitle)) {
        MMR_EditRichText_Plus(title, item ? titleOf(*item, item->_suit, "  ") : "", "", 0,
                              title->getContentSize().height, kRowTextWidth);
    }
    if (engine::Node* text = part(row, kEvoRowSkill)) {
        const PreciousSkill skill = data() ? data()->getSkill(entry.id) : PreciousSkill{};
        MMR_EditRichText_Plus(text, skillText(skill), "", 0, text->getContentSize().height, kRowTextWidth);
    }
    if (engine::Node* tick = part(row, kEvoRowTick)) tick->setVisible(entry.isChoose);
    if (auto* touch = dynamic_cast<engine::Widget*>(part(row, kEvoRowTouch))) {
        // The row number is captured by value, so the tap refers to the entry at that position in
        // the current list; reordering the entries without refilling the rows would make taps hit
        // the wrong item.
        ScreenSlot::bindTap(touch, [index] { tapRow(index); }, {.enableTouch = true});
    }
}

void drawCount() {
    growthRich(chooser().need(kEvoBagCount),
               growthRun(g_rich_color.PaleGold, "已选择：" + std::to_string(chooserState().chosen.size()) +
                                                    "/" + std::to_string(g_getMaxNumber())));
}

}  // namespace

// Reads the store on each call, so the result can turn null between calls and should not be kept.
const Item_Data* EvoEntry::data() const { return Item_GetItem(id, true, true); }

engine::Node* UI_WuXing_Evolution() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the evolution screen does not open");
    if (!root) return nullptr;
    page().onTap(kEvoButton, evolve);
    page().onTap(kEvoAdvButton, advance);
    // The state is reset before the fill, which then selects a default slot; the other way round
    // would wipe that selection. A second open returns null earlier and leaves the running
    // screen's state untouched.
    state() = State{};
    InitUI_WuXing_Evolution();
    return root;
}

void InitUI_WuXing_Evolution() {
    if (!page().isOpen()) return;
    showWidget(page(), kEvoAdvCost, false);
    drawBox();
    const CWuXingData* d = data();
    if (!d) {
        engine::logWarn(kTag, "the evolution screen has no treasure data to show");
        return;
    }
    // Gives the slots their two tap handlers: selectSlot for a worn treasure and emptySlot for a
    // bare one.
    fillGrowthSlots(page(), d->WuXing, {kEvoSlot, kEvoFrame, selectSlot, emptySlot});
    // No default slot means there is nothing to select: the marker rests on slot 1 and the empty
    // state shows.
    const std::optional<int> chosen = growthDefaultSlot(d->WuXing);
    if (!chosen) {
        moveGrowthMarker(page(), kEvoSlot, 1);
        emptyState();
        return;
    }
    moveGrowthMarker(page(), kEvoSlot, *chosen);
    State& s = state();
    s.selected = d->WuXing[static_cast<size_t>(*chosen - 1)].i64ItemID;
    s.element = elementOf(*s.selected);
    draw();
}

// Takes over the chooser's result. The list replaces the old one entirely, so an empty list clears
// the materials; then both the box and the cost line are redrawn.
void UpdateUI_WuXing_Evolution(const std::vector<EvoEntry>& chosen) {
    if (!page().isOpen()) return;
    state().chosen = chosen;
    drawBox();
    draw();
}

// The chooser serves this screen's treasure, so it closes first. The state outlives the screen:
// the getters below keep returning the last selection until the screen is opened again or
// resetEvolutionState runs.
void CloseUI_WuXing_Evolution() {
    CloseUI_WuXing_EvolutionBag();
    page().close();
}

void SetVisibleUI_WuXing_Evolution(bool visible) { page().setVisible(visible); }

std::optional<bool> GetVisibleUI_WuXing_Evolution() { return page().visible(); }

std::optional<int64_t> evolutionTreasure() { return state().selected; }

int evolutionElement() { return state().element; }

std::vector<int64_t> evolutionMaterials() {
    std::vector<int64_t> out;
    for (const EvoEntry& e : state().chosen) out.push_back(e.id);
    return out;
}

void resetEvolutionState() {
    state() = State{};
    chooserState() = ChooserState{};
}

// Chooser.

engine::Node* UI_WuXing_EvolutionBag(int64_t treasureId, const std::vector<EvoEntry>& chosen) {
    if (chooser().isOpen()) return nullptr;
    engine::Node* root = chooser().open("the evolution chooser does not open");
    if (!root) return nullptr;
    chooser().onTap(kEvoBagClose, CloseUI_WuXing_EvolutionBag);
    chooser().onTap(kEvoBagConfirm, [] {
        // A copy of the ticks is handed to the tab before the chooser closes. Closing by the other
        // button skips this step, so ticks made since opening are dropped and the tab keeps its
        // earlier materials.
        const std::vector<EvoEntry> chosenNow = chooserState().chosen;
        UpdateUI_WuXing_Evolution(chosenNow);
        CloseUI_WuXing_EvolutionBag();
    });
    chooser().onTap(kEvoBagHowTo, [] { pushMsg(kEvoBagHowToMsg); });
    // The order matters: the reset comes first, Init needs the treasure id, and the Update after
    // it needs the limit that Init stores. `chosen` must not refer to this state's own list, which
    // the reset empties before Init reads it.
    chooserState() = ChooserState{};
    chooserState().treasure = treasureId;
    InitUI_WuXing_EvolutionBag(chosen);
    UpdateUI_WuXing_EvolutionBag();
    return root;
}

void InitUI_WuXing_EvolutionBag(const std::vector<EvoEntry>& chosen) {
    ChooserState& s = chooserState();
    s.entries.clear();
    const CWuXingData* d = data();
    const Item_Data* item = Item_GetItem(s.treasure, true, true);
    const DataRow* row = item ? levelRow(*item) : nullptr;
    if (d && row) {
        // Candidates must match the treasure's own element, quality and subtype. The query takes a
        // slot number, hence the + 1: type 2 searches slot 3.
        for (Item_Data* candidate : d->getEquipPreciousFromBagByTypeQualitySubtype(
                 static_cast<int>(row->integer("type", -1)) + 1, row->integer("quality", -1),
                 row->integer("subtype", -1))) {
            // Ticks are restored by item id, so a material that has left the bag since it was
            // confirmed silently drops out of the selection.
            const bool was = std::any_of(chosen.begin(), chosen.end(),
                                         [&](const EvoEntry& e) { return e.id == candidate->id; });
            s.entries.push_back({was, candidate->id, candidate->btBinding});
        }
    } else {
        engine::logWarn(kTag, "the evolution chooser's treasure ", s.treasure, " has no level row");
    }
    const bool none = s.entries.empty();
    // The two groups exclude each other: the list with its count and confirm button, or the empty
    // notice with the how-to button.
    for (int tag : {kEvoBagList, kEvoBagCount, kEvoBagConfirm}) showWidget(chooser(), tag, !none);
    for (int tag : {kEvoBagEmpty, kEvoBagHowTo}) showWidget(chooser(), tag, none);
    if (!none) {
        if (auto* list = chooser().need<engine::Widget>(kEvoBagList)) {
            MMR_ListView_Plus(list, ListView_WuXing_Items, 1, ListData(s.entries), 0, 1, 0.0f, nullptr,
                              false);
        }
    }
    // Without an evolution row the required experience is 0, which leaves a limit of 0 or less,
    // and tapRow then accepts no tick.
    const DataRow* evo = d ? d->getEvoInfo(s.treasure) : nullptr;
    s.upgradeExp = evo ? evo->integer("upgradeexp") : 0;
    s.totemExp = item ? item->TotemExp : 0;
}

void UpdateUI_WuXing_EvolutionBag() {
    if (!chooser().isOpen()) return;
    // Must precede drawCount, which reads the size of the derived list.
    recomputeChosen();
    drawCount();
}

void CloseUI_WuXing_EvolutionBag() {
    if (!chooser().isOpen()) return;
    auto* list = chooser().find<engine::Widget>(kEvoBagList);
    // The list view is built just when there are entries, so it is torn down under the same
    // condition, and before the layout that holds it closes.
    if (list && !chooserState().entries.empty()) Cls_MMR_ListView(list);
    chooser().close();
}

void SetVisibleUI_WuXing_EvolutionBag(bool visible) { chooser().setVisible(visible); }

std::optional<bool> GetVisibleUI_WuXing_EvolutionBag() { return chooser().visible(); }

// The one place where a tick changes after the list is built: set the flag, refresh that row, then
// recompute the selection and the count. The limit is not tested here but in tapRow, so a direct
// caller has to respect it.
void g_setStatuItem(int row, bool chosen) {
    ChooserState& s = chooserState();
    if (row < 1 || row > static_cast<int>(s.entries.size())) return;
    s.entries[static_cast<size_t>(row - 1)].isChoose = chosen;
    UpdateUI_WuXing_Items(row);
    UpdateUI_WuXing_EvolutionBag();
}

std::vector<EvoEntry> g_getEvoItemList() { return chooserState().chosen; }

// Experience lacking when the chooser was filled: 100 required and 30 gained give 70. It does not
// follow later changes to the item until the chooser is filled again.
int64_t g_getMaxNumber() { return chooserState().upgradeExp - chooserState().totemExp; }

engine::Node* getWuXingEvolutionBagNode() { return chooser().root(); }

// The list view drives its rows through these four functions, which all forward to the single
// module in rows(); so one such list can be in use at a time.
ListView_ItemFUNs ListView_WuXing_Items() {
    return {UI_WuXing_Items, CloseUI_WuXing_Items, SetDataUI_WuXing_Items, UpdateUI_WuXing_Items};
}

engine::Widget* UI_WuXing_Items(int index, bool circular) { return rows().create(index, circular); }

void InitUI_WuXing_Items(engine::Widget* row, int index) { fillRow(row, index); }

bool UpdateUI_WuXing_Items(int index) { return rows().update(index); }

void SetDataUI_WuXing_Items(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                            std::optional<float> spacing) {
    rows().setData(data, mode, perRow, spacing);
}

void CloseUI_WuXing_Items() { rows().close(); }

}  // namespace client
