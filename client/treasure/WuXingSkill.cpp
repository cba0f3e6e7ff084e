/*
 * Lets the player choose which worn treasures are attached, at most two by tapping, and sends the
 * choice to the server on confirm. Opening the page copies the filled slots into one shared state,
 * and the list cells draw themselves from those entries. A tap goes through tapCell, which holds
 * the limit, to g_setFuTiItem, which changes the entry, redraws its cell and rebuilds the chosen
 * list. Confirm sends the detach messages first and the attach messages after them. The entries
 * must be filled before the list is built, and the list taken down before the page closes.
 */
#include <string>
#include <vector>

#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagCell.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/treasure/TreasureScreens.h"
#include "client/treasure/WuXingMsg.h"

namespace client {
namespace {

constexpr float kCellTextWidth = 270;
constexpr size_t kMostAttached = 2;

ScreenSlot& page() {
    static ScreenSlot slot(kWuXingSkillLayout, wuXingSlotOptions(kWuXingSkillLayout));
    return slot;
}

struct Entry {
    bool isChoose = false;
    WuXing_Slot_Data data;
};

// The entries hold the ticks and chosen is derived from them, so a tick is changed in entries and
// followed by recomputeChosen. Changing chosen directly would be lost at the next rebuild.
struct State {
    std::vector<Entry> entries;
    std::vector<WuXing_Slot_Data> chosen;
    std::vector<WuXing_Slot_Data> attachedNow;
};

State& state() {
    static State s;
    return s;
}

void recomputeChosen() {
    State& s = state();
    s.chosen.clear();
    for (const Entry& e : s.entries) {
        if (e.isChoose) s.chosen.push_back(e.data);
    }
}

void fillCell(engine::Widget* cell, int index);

ListItemModule& cells() {
    static ListItemModule module(kWuXingSkillCellLayout, fillCell);
    return module;
}

engine::Node* part(engine::Widget* cell, int tag) { return FindWidByTag(cell, tag, kWuXingSkillCellLayout); }

// Rows count from 1, so row 1 is entries[0]. Unticking is tested first and stays possible at the
// limit; with two chosen, a tap on a third row gives the message and changes nothing.
void tapCell(int index) {
    State& s = state();
    if (index < 1 || index > static_cast<int>(s.entries.size())) return;
    if (s.entries[static_cast<size_t>(index - 1)].isChoose) {
        g_setFuTiItem(index, false);
    } else if (s.chosen.size() >= kMostAttached) {
        pushMsg(kWuXingThirdAttachMsg);
    } else {
        g_setFuTiItem(index, true);
    }
}

void fillCell(engine::Widget* cell, int index) {
    State& s = state();
    if (index < 1 || index > static_cast<int>(s.entries.size())) return;
    const Entry& entry = s.entries[static_cast<size_t>(index - 1)];
    if (engine::Node* holder = part(cell, kWuXingSkillCellHolder)) {
        // The same cell is filled again after a tick changes, so the former icon goes first or
        // icons would pile up.
        holder->removeAllChildren();
        engine::Ref<CBagCell> icon = CBagCell::create();
        icon->setItem(entry.data.i64ItemID);
        const engine::Size size = holder->getContentSize();
        icon->setPosition((size.width - CBagCell::kSize) / 2, (size.height - CBagCell::kSize) / 2);
        icon->setTouchEnabled(false);
        holder->addChild(icon.get());
    }
    if (engine::Node* title = part(cell, kWuXingSkillCellTitle)) {
        MMR_EditRichText_Plus(title, wuXingSlotTitle(entry.data), "", 0,
                              title->getContentSize().height, kCellTextWidth);
    }
    if (engine::Node* text = part(cell, kWuXingSkillCellText)) {
        const PreciousSkill skill =
            WuXingDataManage ? WuXingDataManage->getSkill(entry.data.i64ItemID) : PreciousSkill{};
        MMR_EditRichText_Plus(text, wuXingSkillLine(skill), "", 0, text->getContentSize().height, kCellTextWidth);
    }
    if (engine::Node* tick = part(cell, kWuXingSkillCellTick)) tick->setVisible(entry.isChoose);
    if (auto* touch = dynamic_cast<engine::Widget*>(part(cell, kWuXingSkillCellTouch))) {
        ScreenSlot::bindTap(touch, [index] { tapCell(index); }, {.enableTouch = true});
    }
}

void confirm() {
    // A copy, so both loops run over the choice as it stood at the tap, whatever the calls below
    // do to the shared state.
    const State s = state();
    // A slot that stays attached gets both messages. With types 2 and 4 attached and 4 and 5
    // chosen, the order is 2 off, 4 off, 4 on, 5 on; attaching first would leave 4 detached.
    for (const WuXing_Slot_Data& slot : s.attachedNow) sendMsg_FuTi(slot._type, 0);
    for (const WuXing_Slot_Data& slot : s.chosen) sendMsg_FuTi(slot._type, 1);
    if (s.chosen.empty()) pushMsg(kWuXingNoneChosenMsg);
    CloseUI_WuXing_Skill();
    UpdateUI_WuXing_Property();
}

void closeButton() {
    state().attachedNow = state().chosen;
    CloseUI_WuXing_Skill();
}

}  // namespace

engine::Node* UI_WuXing_Skill() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the attach chooser does not open");
    if (!root) return nullptr;
    page().onTap(kWuXingSkillClose, closeButton);
    page().onTap(kWuXingSkillConfirm, confirm);
    page().onTap(kWuXingSkillCancel, CloseUI_WuXing_Skill);
    state().entries.clear();
    InitUI_WuXing_Skill();
    addWuXingCatcher(root, kWuXingSkillOutsideMsg);
    return root;
}

void InitUI_WuXing_Skill() {
    State& s = state();
    s.entries.clear();
    s.attachedNow.clear();
    if (WuXingDataManage) {
        for (const WuXing_Slot_Data& slot : WuXingDataManage->getPutOnInfo()) {
            // Empty slots get no row, so a row number is not a slot number: with slots 1, 3 and 5
            // worn, row 2 is slot 3.
            if (slot._id == 0) continue;
            s.entries.push_back({slot._isAttached == 1, slot});
            if (slot._isAttached == 1) s.attachedNow.push_back(slot);
        }
    }
    // Built after the entries, because fillCell reads them by row index.
    if (auto* list = page().need<engine::Widget>(kWuXingSkillList)) {
        std::vector<WuXing_Slot_Data> rows;
        for (const Entry& e : s.entries) rows.push_back(e.data);
        MMR_ListView_Plus(list, ListView_WuXing_Items_2, 1, ListData(std::move(rows)), 0, 1, 0.0f,
                          nullptr, false);
    }
    recomputeChosen();
}

void UpdateUI_WuXing_Skill() {
    if (page().isOpen()) recomputeChosen();
}

// Sets the tick without testing the limit of two, which tapCell does beforehand. The entry changes
// before the cell is redrawn, since fillCell takes the tick from it.
void g_setFuTiItem(int index, bool chosen) {
    State& s = state();
    if (index < 1 || index > static_cast<int>(s.entries.size())) return;
    s.entries[static_cast<size_t>(index - 1)].isChoose = chosen;
    UpdateUI_WuXing_Items_2(index);
    recomputeChosen();
}

std::vector<WuXing_Slot_Data> g_getHasFuTiItem() { return state().chosen; }

void CloseUI_WuXing_Skill() {
    if (!page().isOpen()) return;
    // The list is found through the page, so it has to be taken down while the page is still open.
    if (auto* list = page().find<engine::Widget>(kWuXingSkillList)) Cls_MMR_ListView(list);
    page().close();
}

void SetVisibleUI_WuXing_Skill(bool visible) { page().setVisible(visible); }

std::optional<bool> GetVisibleUI_WuXing_Skill() { return page().visible(); }

engine::Node* getWuXingSkillNode() { return page().root(); }

ListView_ItemFUNs ListView_WuXing_Items_2() {
    return {UI_WuXing_Items_2, CloseUI_WuXing_Items_2, SetDataUI_WuXing_Items_2,
            UpdateUI_WuXing_Items_2};
}

engine::Widget* UI_WuXing_Items_2(int index, bool circular) { return cells().create(index, circular); }

void CloseUI_WuXing_Items_2() { cells().close(); }

void SetDataUI_WuXing_Items_2(const ListData& data, std::optional<int> direction,
                              std::optional<int> perRow, std::optional<float> spacing) {
    cells().setData(data, direction, perRow, spacing);
}

bool UpdateUI_WuXing_Items_2(int index) { return cells().update(index); }

void resetWuXingSkillState() { state() = State{}; }

}  // namespace client
