/*
 * Runs the pane in which god weapons from the bag are ticked and sent off for smelting. Opening it
 * makes an entry for each god weapon in the bag; row ticks and the five quality toggles set the
 * entries' check flags, and the selection, its sum and the last-picked icon follow from those. The
 * send button posts the selected ids as 18-51, and a successful 18-52 reply schedules a reload
 * that reads the bag again and drops the ticks. Entries, selection, sum and toggles share one
 * state, replaced by an empty one on open, close and reset.
 */
#include <algorithm>
#include <string>

#include "about_equip_3.pb.h"
#include "client/equip/TipText.h"
#include "client/frame/Binding.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemScreens.h"
#include "client/gems/GodWeapon.h"
#include "client/gems/GemsCommon.h"
#include "client/items/BagCell.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "godweapon";
// The base id doubles as the success text that carries the gained value; a non-zero reply code is
// turned into a message id from the same base.
constexpr int kResultBase = 189000, kObtainedMsg = 189003;
constexpr float kRowGap = 5;

ScreenSlot& pane() {
    static ScreenSlot slot(kGodSmeltLayout, {.logTag = kTag,
                                             .missing = SlotMissingLine::layoutHasNo(kGodSmeltLayout, "widget"),
                                             .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// Row n shows entries[n - 1], and toggles[0] belongs to quality 1. The selection holds copies in
// the order of picking, so its back is the latest pick, and its members are matched to entries by
// id.
struct PaneState {
    std::vector<SmeltEntry> entries;
    std::vector<SmeltEntry> selection;
    int64_t sum = 0;
    std::array<bool, 5> toggles{};
};
PaneState& state() {
    static PaneState s;
    return s;
}

// Callers pass 0 for a weapon without attributes; a quality that has no colour of its own falls
// back to white.
std::string colourOf(int quality) {
    return std::string(g_rich_quality_color[quality].value_or(g_rich_color.White));
}

void rich(engine::Node* w, const std::string& markup, const std::string& align = "居中") {
    labelRich(w, markup, align);
}

engine::Widget* listWidget() { return pane().find<engine::Widget>(kGodSmeltListTag); }

// The index counts from 1: with three entries, 1 to 3 read entries[0] to entries[2], while 0 or 4
// leaves the row as it was.
void fillRow(engine::Widget* row, int index) {
    const std::vector<SmeltEntry>& entries = state().entries;
    if (!row || index < 1 || index > static_cast<int>(entries.size())) return;
    const SmeltEntry& e = entries[static_cast<size_t>(index - 1)];
    if (engine::Node* holder = FindWidByTagEx(row, kGodRowIconTag)) {
        // Filling the same row again would otherwise stack a second cell on the first.
        holder->removeAllChildren();
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(e.dwBaseID);
        cell->setTouchEnabled(true);
        // The tap keeps the id and not the entry, because a reload clears the vector that e refers
        // to.
        const int64_t id = e.id;
        ScreenSlot::bindTap(cell.get(), [id] { PushUI(UI_GodWeaponView(id, true)); }, {.sound = playButtonSound});
        holder->addChild(cell.get());
    }
    rich(FindWidByTagEx(row, kGodRowNameTag),
         tipRun(colourOf(e.Attribute ? e.Attribute->nQuality : 0), 20,
                RichText_Escape(e.Attribute ? e.Attribute->szName : std::string())),
         "左对齐");
    rich(FindWidByTagEx(row, kGodRowMeltTag),
         tipRun(g_rich_color.PaleGold, 20, "获得熔炼值：") + tipRun(g_rich_color.Green, 20, std::to_string(e.meltvalue)),
         "左对齐");
    if (engine::Node* mark = FindWidByTagEx(row, kGodRowTickMarkTag)) mark->setVisible(e.check);
    if (auto* tick = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kGodRowTickTag))) {
        tick->setTouchEnabled(true);
        ScreenSlot::bindTap(tick, [index] { godSmeltTick(index); }, {.sound = playButtonSound});
    }
}

ListItemModule& rows() {
    static ListItemModule module(kGodSmeltRowLayout, fillRow);
    return module;
}

// Writes what returnMeltValue() gives, which is separate from the sum of the ticked weapons; that
// one is written by updateSmeltValue().
void writeMelt() {
    rich(pane().find(kGodSmeltMeltTag), tipRun(g_rich_color.Green, 20, std::to_string(returnMeltValue())));
}

void buildList() {
    engine::Widget* list = listWidget();
    if (!list) return;
    MMR_ListView_Plus(list, ListView_GodWeaponSmeltItem, 1, ListData(state().entries), 0, 1, kRowGap);
}

void tearList() {
    if (engine::Widget* list = listWidget()) Cls_MMR_ListView(list);
}

void toggleMarks() {
    for (int q = 1; q <= 5; ++q) {
        if (engine::Node* mark = pane().find(kGodSmeltToggleMarkTag + q)) mark->setVisible(state().toggles[q - 1]);
    }
}

}  // namespace

// Returns null both when the pane is already open and when the slot fails to open, and leaves the
// state alone in either case. The entries are gathered before InitUI_GodWeaponSmelt() because the
// list is built from them.
engine::Node* UI_GodWeaponSmelt() {
    ScreenSlot& slot = pane();
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the smelt pane does not open");
    if (!root) return nullptr;
    state() = PaneState{};
    slot.onTap(kGodSmeltButtonTag, godSmeltSend);
    slot.onTap(kGodSmeltHelpTag, [] { showGodHelp(pane(), kGodSmeltHelpPanelTag); });
    if (engine::Node* help = slot.find(kGodSmeltHelpPanelTag)) help->setVisible(false);
    for (int q = 1; q <= 5; ++q) slot.onTap(kGodSmeltToggleTag + q, [q] { godSmeltToggle(q); });
    initGodWeaponSmeltData();
    InitUI_GodWeaponSmelt();
    return root;
}

void InitUI_GodWeaponSmelt() {
    if (!pane().isOpen()) return;
    buildList();
    writeMelt();
    updateSmeltValue();
}

// Rebuilds the entries only. The selection and toggles keep what they held, so a caller working on
// an open pane has to bring them in line afterwards, as ReloadUI_GodWeaponSmelt() does.
void initGodWeaponSmeltData() {
    PaneState& s = state();
    s.entries.clear();
    for (const Item_Data* item : Item_GetAllItems()) {
        if (item->btLocation != LOC.BAG || item->kind() != ITEM_TYPE.ITEM_TYPE_GODWEAPON) continue;
        SmeltEntry e;
        e.id = item->id;
        e.dwBaseID = item->dwBaseID;
        e.Attribute = item->Attribute();
        const DataRow* row = godWeaponRow(item->dwBaseID);
        // A weapon without a god-weapon row is still listed and can be ticked; it just adds 0 to
        // the sum.
        e.meltvalue = row ? row->integer("meltvalue") : 0;
        s.entries.push_back(e);
    }
}

// Expects an entry that is not selected yet, since a second copy would count its value twice. The
// callers here have either just switched the tick on or emptied the selection first.
void PushBackList(const SmeltEntry& entry) {
    state().selection.push_back(entry);
    updateSmeltValue();
}

// Erasing keeps the order of the others, so the pick before the removed one can become the
// last-picked icon. An id that is not selected changes nothing.
void PopFromList(const SmeltEntry& entry) {
    std::vector<SmeltEntry>& sel = state().selection;
    auto it = std::find_if(sel.begin(), sel.end(), [&](const SmeltEntry& e) { return e.id == entry.id; });
    if (it != sel.end()) sel.erase(it);
    updateSmeltValue();
}

void showLastSelect() {
    engine::Node* slot = pane().find(kGodSmeltLastTag);
    if (!slot) return;
    // Emptied before the selection is looked at, so that unticking the last weapon leaves the
    // place blank.
    slot->removeAllChildren();
    const std::vector<SmeltEntry>& sel = state().selection;
    if (sel.empty()) return;
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setItem(sel.back().dwBaseID);
    cell->setTouchEnabled(true);
    const int64_t id = sel.back().id;
    ScreenSlot::bindTap(cell.get(), [id] { PushUI(UI_GodWeaponView(id, true)); }, {.sound = playButtonSound});
    slot->addChild(cell.get());
}

// Adds up the whole selection anew each time: values 30 and 50 give 80, and after the 30 is
// unticked the next call gives 50.
void updateSmeltValue() {
    PaneState& s = state();
    s.sum = 0;
    for (const SmeltEntry& e : s.selection) s.sum += e.meltvalue;
    rich(pane().find(kGodSmeltSumTag), tipRun(g_rich_color.Green, 20, std::to_string(s.sum)));
}

// Derives the selection from the check flags, which turns picking order into list order. If row 3
// was ticked and then row 1, the icon shows row 1; after this call it shows row 3.
void UpdateUI_GodWeaponSmelt() {
    if (!pane().isOpen()) return;
    PaneState& s = state();
    s.selection.clear();
    for (const SmeltEntry& e : s.entries) {
        if (e.check) PushBackList(e);
    }
    showLastSelect();
    // PushBackList() already wrote the sum for each ticked entry, but with none ticked this call
    // is what brings it to 0.
    updateSmeltValue();
    writeMelt();
}

// The flags are cleared before UpdateUI_GodWeaponSmelt(), which reads them to rebuild the
// selection. The entries themselves are new here, so the list is taken down and built again, where
// a quality toggle only updates it.
void ReloadUI_GodWeaponSmelt() {
    if (!pane().isOpen()) return;
    PaneState& s = state();
    initGodWeaponSmeltData();
    for (SmeltEntry& e : s.entries) e.check = false;
    s.toggles = {};
    UpdateUI_GodWeaponSmelt();
    toggleMarks();
    tearList();
    buildList();
}

void UpdateUI_GodWeaponSmeltValue() {
    if (pane().isOpen()) writeMelt();
}

void CloseUI_GodWeaponSmelt() {
    if (!pane().isOpen()) return;
    // The list widget is looked up through the pane, so it is cleared while the pane is still
    // open.
    tearList();
    pane().close();
    state() = PaneState{};
}

void SetVisibleUI_GodWeaponSmelt(bool visible) { pane().setVisible(visible); }
std::optional<bool> GetVisibleUI_GodWeaponSmelt() { return pane().visible(); }
engine::Widget* returnListView() { return listWidget(); }

void CallBack_18_52(const netData::stQueryGodWeaponMeltRet& msg) {
    // On a failure code the pane is not reloaded, so the ticks stay as they were.
    if (msg.code() != 0) {
        if (auto id = sysMsgIdOfCode(kResultBase, msg.code())) pushMsg(*id);
        return;
    }
    const SysMsgRow* gained = findSysMsgRow(kResultBase);
    pushMsg(kResultBase, fillPlaceholders(gained ? gained->CONTENT : std::string(), {std::to_string(msg.getmeltvalue())}));
    const SysMsgRow* obtained = findSysMsgRow(kObtainedMsg);
    // A god weapon without an item row has no name for its tip: it gets none, and the message
    // logs one line for all of them, naming the first.
    size_t unknown = 0;
    int32_t firstUnknown = 0;
    for (int32_t templateId : msg.getgodweaponids()) {
        const Item_Base_Data* base = findItemBase(templateId);
        if (!base) {
            // The count is compared before it grows, so only the first miss is kept: unknown ids 7
            // and 9 log a count of 2 and name 7.
            if (unknown++ == 0) firstUnknown = templateId;
            continue;
        }
        const std::string name = tipRun(colourOf(base->nQuality), 20, RichText_Escape(base->szName));
        pushMsg(kObtainedMsg, fillPlaceholders(obtained ? obtained->CONTENT : std::string(), {name}));
    }
    if (unknown > 0) {
        engine::logWarn(kTag, "18-52 names ", unknown, " god weapons without an item row (the first ", firstUnknown,
                        "); no tip for them");
    }
    // Both lists read the bag as it stands: a burst of smelt replies rebuilds them once a frame.
    markScreenChanged("CallBack_18_52", [] {
        UpdateUI_GodWeaponIntensifyOfEquipInBag();
        ReloadUI_GodWeaponSmelt();
    });
}

GodSmeltView godSmeltView() {
    const PaneState& s = state();
    GodSmeltView v;
    v.entries = s.entries;
    for (const SmeltEntry& e : s.selection) v.selection.push_back(e.id);
    v.sum = s.sum;
    v.toggles = s.toggles;
    return v;
}
engine::Node* godSmeltWidget(int tag) { return pane().find(tag); }

// Flips one entry and leaves the quality toggles as they are. Only a cached row has its mark
// changed here; fillRow() sets the mark from the same flag whenever it fills a row.
void godSmeltTick(int index) {
    PaneState& s = state();
    if (index < 1 || index > static_cast<int>(s.entries.size())) return;
    SmeltEntry& e = s.entries[static_cast<size_t>(index - 1)];
    e.check = !e.check;
    if (engine::Widget* row = rows().cachedRow(index)) {
        if (engine::Node* mark = FindWidByTagEx(row, kGodRowTickMarkTag)) mark->setVisible(e.check);
    }
    if (e.check) {
        PushBackList(e);
    } else {
        PopFromList(e);
    }
    showLastSelect();
}

// Applies the toggle's new state to each entry of that quality, over any single ticks. With the
// toggle off and one of two quality-3 weapons ticked, the first tap ticks both and the next
// unticks both. A weapon without attributes counts as quality 0, which no toggle reaches.
void godSmeltToggle(int quality) {
    PaneState& s = state();
    if (quality < 1 || quality > 5) return;
    bool& on = s.toggles[static_cast<size_t>(quality - 1)];
    const bool tick = !on;
    for (SmeltEntry& e : s.entries) {
        if ((e.Attribute ? e.Attribute->nQuality : 0) == quality) e.check = tick;
    }
    on = tick;
    toggleMarks();
    if (engine::Widget* list = listWidget()) MMR_ListView_Update(list, ListData(s.entries));
    UpdateUI_GodWeaponSmelt();
}

// Sends nothing for an empty selection. The ticks are not cleared here; that waits for the reload
// after the reply.
void godSmeltSend() {
    const PaneState& s = state();
    if (s.selection.empty()) return;
    netData::stQueryGodWeaponMelt m;
    for (const SmeltEntry& e : s.selection) m.add_itemid64(e.id);
    send_msg(make_cmd(18, 51), m);
}

ListView_ItemFUNs ListView_GodWeaponSmeltItem() { return rows().functions(); }
engine::Widget* UI_GodWeaponSmeltItem(int index, bool circular) { return rows().create(index, circular); }
void InitUI_GodWeaponSmeltItem(engine::Widget* row, int index) { fillRow(row, index); }
void CloseUI_GodWeaponSmeltItem() { rows().close(); }
void SetDataUI_GodWeaponSmeltItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                  std::optional<float> spacing) {
    rows().setData(data, mode, perRow, spacing);
}
bool UpdateUI_GodWeaponSmeltItem(int index) { return rows().update(index); }

void resetGodWeaponSmelt() { state() = PaneState{}; }

void loadGodWeaponSmeltModule() { bindMsg(18, 52, CallBack_18_52, {"CallBack_18_52", "gems"}); }

}  // namespace client
