/*
 * Runs the equipment hub: it opens the layout, embeds one page per tab, fills the worn-item slots
 * and keeps the selected slot and the new marks. Opening binds the buttons and selects a tab;
 * selecting leaves the other pages, enters the chosen one and repaints the tab buttons. Entering
 * the equipment tab rebuilds the slots and then selects one, which shows either the intensify view
 * or the upgrade page. The screen slot, the state of one opening and the marks are function-local
 * statics that all of these share. Closing shuts the pages before the hub itself and resets the
 * state before the caller's callback runs.
 */
#include "client/equip/EquipHub.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>

#include "client/effects/NodeLooks.h"
#include "client/equip/BagViewRole.h"
#include "client/equip/EnchantScreens.h"
#include "client/equip/EquipHooks.h"
#include "client/equip/EquipIntensify.h"
#include "client/equip/EquipUpgrade.h"
#include "client/equip/EquipXiLian.h"
#include "client/equip/IntensifyIndex.h"
#include "client/equip/RedPoints.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemScreens.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemIcons.h"
#include "client/kit/FullScreen.h"
#include "client/kit/Placeholders.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/realm/RealmScreens.h"
#include "client/story/GuideButtons.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "equip";
constexpr double kInterfaceSoundDelay = 0.3;
constexpr const char* kFunctionOpenTable = "mydb_FunctionOpen_tbl";
// The second weapon's slot: no new mark, and the slot the equipment tab falls back on.
constexpr int kFallbackSlot = 51;
constexpr int kMarkZOrder = 5;
// The layout's full-screen dim layer.
constexpr int kDimLayerTag = 99999;

// The tab table: open argument, button, gate (function id, 0 for none), and whether its page
// lives until the hub closes (hidden when leaving) or only while the tab is current.
struct TabRow {
    HubTab tab;
    const char* name;  // "" for the tabs reached only by their buttons
    int button;
    int gate;
    // Whether a tap on the tab plays the button sound; bindButtons picks the tap options from it.
    bool playsSound;
};
constexpr std::array<TabRow, 8> kTabs = {{
    {HubTab::Role, "角色", kHubRoleTab, 0, true},
    {HubTab::Equip, "装备", kHubEquipTab, kFunctionEquip, true},
    {HubTab::Refine, "洗练", kHubRefineTab, kFunctionRefine, true},
    {HubTab::WuHun, "武魂", kHubWuHunTab, kFunctionWuHun, true},
    {HubTab::Enchant, "附魔", kHubEnchantTab, 0, false},
    {HubTab::Gem, "宝石", kHubGemTab, kFunctionGem, false},
    {HubTab::Reincarnate, "", kHubReincarnateTab, 0, false},
    {HubTab::Drug, "", kHubDrugTab, 0, false},
}};

// Falls back to the equipment row (index 1) for a tab the table lacks, so the order of the first
// two rows matters.
const TabRow& tabRow(HubTab tab) {
    for (const TabRow& row : kTabs) {
        if (row.tab == tab) return row;
    }
    return kTabs[1];
}

const TabRow* tabByName(const std::string& name) {
    // Two rows have an empty name, so without this test an empty argument would match the
    // reincarnation row instead of meaning no tab at all.
    if (name.empty()) return nullptr;
    for (const TabRow& row : kTabs) {
        if (name == row.name) return &row;
    }
    return nullptr;
}

ScreenSlot& hub() {
    static ScreenSlot slot(kEquipHubLayout, {.logTag = kTag,
                                            .missing = SlotMissingLine::layoutHasNo(kEquipHubLayout, "widget"),
                                            .tap = {.enableTouch = true}});
    return slot;
}

ScreenSlot& note() {
    static ScreenSlot slot(kEquipNoteLayout, {.logTag = kTag});
    return slot;
}

// Lives for one opening: CloseUI_Equip_Develop and resetEquipHub replace it whole, so a new field
// needs a default that fits a freshly opened hub.
struct HubState {
    std::optional<HubTab> tab;
    std::optional<int> selected;
    // Slot function to the id of the worn item it shows.
    std::map<int, int64_t> slotItems;
    std::function<void()> onClose;
    std::optional<std::vector<Item_Data>> otherItems;
    std::optional<Actor_Data> otherPlayer;
    // True until the equipment tab is entered for the first time in this opening; that first entry
    // keeps the new marks, later ones clear them.
    bool firstEquipShow = true;
    // The pages embedded for the whole opening (weak: their parents hold them).
    engine::NodeHandle rolePage;
    engine::NodeHandle refinePage;
    // Set once the upgrade page is embedded, so returning to the equipment tab does not make a
    // second one.
    bool upgradeMade = false;
};
HubState& state() {
    static HubState s;
    return s;
}

// New marks outlive the hub: one flag per slot function.
struct Marks {
    std::set<int> set;
    // Tells that new marks still wait to be seen. It is kept beside the set because clearAllMarks
    // empties the set without touching this flag, which enterEquip tests straight afterwards.
    bool pending = false;
};
Marks& marks() {
    static Marks m;
    return m;
}

bool learned(int fn) { return equipHudHooks().functionLearned(fn); }

// An entry without a message leaves the locked tap silent.
void showLockMessage(int fn) {
    const std::optional<int> msg = equipHudHooks().functionMessage(fn);
    if (msg) pushMsg(*msg);
}

engine::Node* slotWidget(int fn) { return hub().find(kHubSlotTagBase + fn); }
// Walks from the slot widget to its cell and on to the icon; null when the slot is empty or when
// no icon could be made for the item.
engine::Node* slotIcon(int fn) {
    engine::Node* w = slotWidget(fn);
    engine::Node* cell = w ? w->getChildByTag(kHubSlotCellTag) : nullptr;
    return cell ? cell->getChildByTag(kHubSlotIconTag) : nullptr;
}

void showMarkWidgets() {
    for (const HubSlot& s : equipHubSlots()) {
        if (engine::Node* mark = hub().find(kHubSlotNewTagBase + s.fn)) {
            mark->setVisible(marks().set.count(s.fn) > 0);
        }
    }
}

// Hides the mark widgets only while the hub is open; emptySlots shows the current set again on the
// next rebuild.
void clearAllMarks() {
    marks().set.clear();
    if (hub().isOpen()) showMarkWidgets();
}

// ---- pages ----

engine::Node* pageArea() {
    engine::Node* area = hub().find(kHubPageAreaTag);
    return area ? area : hub().root();
}

// A null page is dropped quietly, so callers can pass the result of an opening function straight
// in.
void place(engine::Node* page, engine::Node* parent) {
    if (page && parent) parent->addChild(page);
}

void hideEquipArea() {
    if (engine::Node* area = hub().find(kHubSlotAreaTag)) area->setVisible(false);
    if (engine::Node* panel = hub().find(kHubIntensifyPanelTag)) panel->setVisible(false);
    SetVisibleUI_Equip_Upgrade(false);
}

// Called for each tab but the chosen one, whether or not it was showing, so every case must cope
// with a page that is not there. Role, equipment and refine pages are only hidden and keep their
// state; the others are closed and made anew on the next visit.
void leavePage(HubTab tab) {
    HubState& s = state();
    switch (tab) {
    case HubTab::Role:
        if (engine::Node* page = s.rolePage.get()) page->setVisible(false);
        break;
    case HubTab::Equip: hideEquipArea(); break;
    case HubTab::Refine: SetVisibleUI_Equip_XiLian(false); break;
    case HubTab::WuHun: CloseUI_newWuHun(); break;
    case HubTab::Enchant: CloseUI_Enchant1(); break;
    case HubTab::Gem: CloseUI_Gem_Main(); break;
    case HubTab::Reincarnate: CloseUI_Reincarnate(); break;
    case HubTab::Drug: break;
    }
}

void enterEquip(const std::vector<int>& openedSlots, std::optional<int> slotFnId) {
    HubState& s = state();
    // Coming back to the tab counts as having seen the marks: they go, and the two red points are
    // worked out again only if some were still pending. The flag is lowered before those updates
    // run.
    if (!s.firstEquipShow) {
        clearAllMarks();
        if (marks().pending) {
            marks().pending = false;
            UpdateUpgrade_RedPoint();
            UpdateIntensify_RedPoint();
        }
    }
    s.firstEquipShow = false;
    if (engine::Node* area = hub().find(kHubSlotAreaTag)) area->setVisible(true);
    if (!s.upgradeMade) {
        engine::Node* panel = hub().find(kHubIntensifyPanelTag);
        if (engine::Node* page = UI_Equip_Upgrade()) {
            // The upgrade page takes the intensify panel's place: same parent, same position, one
            // step higher in z-order. A layout without that panel gets the page in the general
            // page area.
            if (panel && panel->getParent()) {
                page->setPosition(panel->getPosition());
                panel->getParent()->addChild(page, panel->getLocalZOrder() + 1);
            } else {
                place(page, pageArea());
            }
            // Starts hidden because the slot selected below decides, through renderSlot, which of
            // the two views appears.
            page->setVisible(false);
            s.upgradeMade = true;
        }
    }
    // Mode 1 rebuilds the slots and chooses one afresh, so an earlier selection is not kept when
    // the tab is entered again.
    InitRoleEquip(1, openedSlots, slotFnId);
}

void enterPage(HubTab tab, const std::vector<int>& openedSlots, std::optional<int> slotFnId) {
    HubState& s = state();
    switch (tab) {
    case HubTab::Role:
        if (engine::Node* page = s.rolePage.get()) {
            page->setVisible(true);
        } else {
            // The local reference keeps the new page alive until its parent holds it; the handle
            // stored afterwards does not own it.
            engine::Ref<engine::Node> made = UI_BagView_RolePr(s.otherItems, s.otherPlayer);
            place(made.get(), pageArea());
            s.rolePage = engine::NodeHandle(made.get());
        }
        break;
    case HubTab::Equip: enterEquip(openedSlots, slotFnId); break;
    case HubTab::Refine:
        // The handle tells a hidden page from one not made yet: the first is shown again, the
        // second is created and embedded.
        if (s.refinePage.get()) {
            SetVisibleUI_Equip_XiLian(true);
        } else if (engine::Node* page = UI_Equip_XiLian()) {
            place(page, pageArea());
            s.refinePage = engine::NodeHandle(page);
        }
        break;
    case HubTab::WuHun: place(UI_newWuHun(), pageArea()); break;
    case HubTab::Enchant: place(UI_Enchant1(), pageArea()); break;
    case HubTab::Gem: place(UI_Gem_Main(), pageArea()); break;
    case HubTab::Reincarnate: place(UI_Reincarnate(), pageArea()); break;
    case HubTab::Drug: break;
    }
}

engine::Node* tabMark(HubTab tab) {
    engine::Node* button = hub().find(tabRow(tab).button);
    return button ? button->getChildByTag(kHubTabMarkTag) : nullptr;
}

// Paints all tab buttons, their labels and the two marks first, then takes the effect off the
// chosen ones. The order matters: painting last would leave the chosen tab looking like the rest.
void tabLook(HubTab chosen) {
    const TabRow& row = tabRow(chosen);
    engine::Node* button = hub().find(row.button);
    if (button) button->setOpacity(255);
    for (const TabRow& t : kTabs) {
        if (engine::Node* b = hub().find(t.button)) FUN_Shader_Paint(b);
        if (engine::Node* l = hub().find(t.button + kHubTabLabelOffset)) FUN_Shader_Paint(l);
    }
    for (HubTab marked : {HubTab::Equip, HubTab::Refine}) {
        if (engine::Node* m = tabMark(marked)) FUN_Shader_Paint(m);
    }
    if (button) FUN_Shader_Close(button);
    if (engine::Node* l = hub().find(row.button + kHubTabLabelOffset)) FUN_Shader_Close(l);
    if (chosen == HubTab::Equip || chosen == HubTab::Refine) {
        if (engine::Node* m = tabMark(chosen)) FUN_Shader_Close(m);
    }
}

// ---- slots ----

void emptySlots() {
    // Removing the cell takes the item's icon and lock with it, while the selection frame stays
    // because it hangs on the slot widget itself. The icon's effect is closed before its node
    // goes. The selected slot is left alone, which lets InitRoleEquip's mode 2 select it again.
    for (const HubSlot& s : equipHubSlots()) {
        if (engine::Node* w = slotWidget(s.fn)) {
            if (engine::Node* cell = w->getChildByTag(kHubSlotCellTag)) {
                if (engine::Node* icon = cell->getChildByTag(kHubSlotIconTag)) FUN_Shader_Close(icon);
                cell->removeFromParent();
            }
        }
        if (auto* label = hub().find<engine::Text>(kHubSlotLevelTagBase + s.fn)) label->setString("");
    }
    showMarkWidgets();
    state().slotItems.clear();
}

// Builds a slot's contents as frame, icon and, for a function not yet learned, a lock above the
// icon. Expects emptySlots to have run, since it adds a cell without looking for an old one.
void putSlotItem(int fn, const Item_Data& item) {
    engine::Node* w = slotWidget(fn);
    if (!w) return;
    engine::Ref<engine::ImageView> cell = engine::ImageView::create(kHubSlotFrame);
    cell->setTag(kHubSlotCellTag);
    cell->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = w->getContentSize();
    cell->setPosition(size.width / 2, size.height / 2);
    if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(item.dwBaseID, true)) {
        icon->setTag(kHubSlotIconTag);
        cell->addChild(icon.get());
    }
    if (!learned(fn)) {
        engine::Ref<engine::ImageView> lock = engine::ImageView::create(kHubSlotLock);
        lock->setTag(kHubSlotLockTag);
        lock->setAnchorPoint({0.5f, 0.5f});
        const engine::Size c = cell->getContentSize();
        lock->setPosition(c.width / 2, c.height / 2);
        cell->addChild(lock.get(), 1);
    }
    w->addChild(cell.get());
    // The id is stored rather than the item's address, so later look-ups go back to the item
    // store.
    state().slotItems[fn] = item.id;
    if (auto* label = hub().find<engine::Text>(kHubSlotLevelTagBase + fn)) {
        // Level 3 reads "+3"; level 0 clears the label.
        label->setString(item.intenLev > 0 ? "+" + std::to_string(item.intenLev) : "");
    }
}

// One frame is shared by all slots: it is taken from whichever slot has it and made only when none
// does. A slot without a widget leaves the frame where it is.
void moveSelectFrame(int fn) {
    engine::Node* w = slotWidget(fn);
    if (!w) return;
    engine::Ref<engine::Node> frame;
    for (const HubSlot& s : equipHubSlots()) {
        if (engine::Node* other = slotWidget(s.fn)) {
            if (engine::Node* f = other->getChildByTag(kHubSelectFrameTag)) {
                // The reference must be taken before the removal, as the parent may hold the only
                // other one and the node would be destroyed with it.
                frame = engine::Ref<engine::Node>(f);
                f->removeFromParent();
            }
        }
    }
    if (!frame) {
        engine::Ref<engine::ImageView> made = engine::ImageView::create(kHubSelectFrame);
        made->setTag(kHubSelectFrameTag);
        made->setAnchorPoint({0.5f, 0.5f});
        frame = made;
    }
    const engine::Size size = w->getContentSize();
    frame->setPosition(size.width / 2, size.height / 2);
    w->addChild(frame.get(), kMarkZOrder);
}

void renderSlot(const Item_Data& item) {
    // A row for the next level means the item can still grow. If an item is at level 5 and the
    // table has no row for level 6, the test fails, and the upgrade page opens with the values of
    // the level 5 row.
    if (intensifyEntry(item.dwBaseID, item.intenLev + 1)) {
        showIntensifyView(item);
        return;
    }
    if (engine::Node* panel = hub().find(kHubIntensifyPanelTag)) panel->setVisible(false);
    SetVisibleUI_Equip_Upgrade(true);
    const IntensifyEntry* row = intensifyEntry(item.dwBaseID, item.intenLev);
    // Without a row for the current level the page is shown but gets no new data.
    if (!row) return;
    const DataRow& r = row->row;
    UpdateUI_Equip_Upgrade(item, UpgradeRow{r.integer("TheType_1"), r.integer("TheValue_1"),
                                            r.integer("nextitemid"), r.integer("GradeTool_1"),
                                            r.integer("GradeTool_2"), r.integer("GradeToolCount_1"),
                                            r.integer("GradeToolCount_2")});
}

// ---- buttons ----

void pressReincarnateTab() {
    // The tab's gate in the table is 0, so the level check is made here, and both the tab button
    // and g_btn_11548_click pass through it. A missing table or row gives level 0, which lets
    // everyone in; a missing role counts as level 0. With an open level of 80, a role at 79 gets
    // the message with "80" filled in and a role at 80 enters.
    const DataTable* table = findDataTable(kFunctionOpenTable);
    const DataRow* row = table ? table->row(kFunctionReincarnate) : nullptr;
    const int64_t openLevel = row ? row->integer("dwOpenLevel") : 0;
    const Actor_Data* role = Player_GetPlayers();
    const int64_t level = role && role->Attribute ? role->Attribute->Level : 0;
    if (level < openLevel) {
        const SysMsgRow* msg = findSysMsgRow(kReincarnateLevelMsg);
        pushMsg(kReincarnateLevelMsg,
                fillPlaceholders(msg ? msg->CONTENT : std::string(), {std::to_string(openLevel)}));
        return;
    }
    selectEquipHubTab(HubTab::Reincarnate);
}

// Binds every control to the function that does the work; the handlers capture only plain values
// such as the tab or slot number and read the hub's state when tapped.
void bindButtons() {
    ScreenSlot& slot = hub();
    const SlotTap sound{.enableTouch = true, .sound = playButtonSound};
    const SlotTap silent{.enableTouch = true};
    for (const TabRow& t : kTabs) {
        // The reincarnation tab needs its level check first, so it does not go to
        // selectEquipHubTab directly.
        if (t.tab == HubTab::Reincarnate) {
            slot.onTap(t.button, pressReincarnateTab, silent);
            continue;
        }
        const HubTab tab = t.tab;
        slot.onTap(t.button, [tab] { selectEquipHubTab(tab); }, t.playsSound ? sound : silent);
    }
    for (const HubSlot& s : equipHubSlots()) {
        const int fn = s.fn;
        // Not forced, so tapping the slot already selected does not draw it again.
        slot.onTap(kHubSlotTagBase + fn, [fn] { update_SelectEquip(fn, false); }, silent);
    }
    slot.onTap(kHubCloseTag, CloseUI_Equip_Develop, sound);
    slot.onTap(kHubHelpTag, [] { PushUI(UI_Equip_Note(kHubHelpImage)); }, silent);
    slot.onTap(kHubGoldSourceTag,
               [] { g_resourceEnterJumper(g_BagInfoType.Gold, CloseUI_Equip_Develop); }, sound);
    slot.onTap(kHubIntensifyTag, pressIntensify, sound);
    slot.onTap(kHubOneKeyTag, pressOneKeyIntensify, silent);
}

// The guide's copies press what the real controls press, from the hub's own state.
void registerGuideButtons() {
    // These handlers do not pass through the slot's tap options, so each plays the sound itself
    // where the real button has one; the one-key button has none in either place.
    Res_Btns_CallFuns(kEquipHubLayout, kHubIntensifyTag, [](engine::Widget*, int) {
        playButtonSound();
        pressIntensify();
    });
    Res_Btns_CallFuns(kEquipHubLayout, kHubCloseTag, [](engine::Widget*, int) {
        playButtonSound();
        CloseUI_Equip_Develop();
    });
    for (HubTab tab : {HubTab::WuHun, HubTab::Refine, HubTab::Equip}) {
        Res_Btns_CallFuns(kEquipHubLayout, tabRow(tab).button, [tab](engine::Widget*, int) {
            playButtonSound();
            selectEquipHubTab(tab);
        });
    }
    Res_Btns_CallFuns(kEquipHubLayout, kHubOneKeyTag,
                      [](engine::Widget*, int) { pressOneKeyIntensify(); });
}

}  // namespace

// One shared set for the whole program; whoever installs an answer overwrites the default in
// place.
EquipHudHooks& equipHudHooks() {
    static EquipHudHooks hooks;
    return hooks;
}

// ---- the slot table ----

const std::vector<HubSlot>& equipHubSlots() {
    // Each row holds the slot function, the item kind and the rank. The rows stand in rank order,
    // and equipHubAutoChoice relies on that when it takes the first match as the best one; a kind
    // listed twice would resolve to its first row.
    static const std::vector<HubSlot> slots = {
        {50, ITEM_TYPE.ITEM_TYPE_WEAPON, 1},   {51, ITEM_TYPE.ITEM_TYPE_WEAPON2, 2},
        {41, ITEM_TYPE.ITEM_TYPE_SUIT, 3},     {40, ITEM_TYPE.ITEM_TYPE_HEAD, 4},
        {43, ITEM_TYPE.ITEM_TYPE_BRACELET, 5}, {42, ITEM_TYPE.ITEM_TYPE_BELT, 6},
        {47, ITEM_TYPE.ITEM_TYPE_RING, 7},     {45, ITEM_TYPE.ITEM_TYPE_SHOES, 8},
        {46, ITEM_TYPE.ITEM_TYPE_NECK, 9},     {44, ITEM_TYPE.ITEM_TYPE_JADE, 10},
    };
    return slots;
}

const HubSlot* equipHubSlot(int fn) {
    for (const HubSlot& s : equipHubSlots()) {
        if (s.fn == fn) return &s;
    }
    return nullptr;
}

std::optional<int> equipHubSlotOfKind(int kind) {
    for (const HubSlot& s : equipHubSlots()) {
        if (s.kind == kind) return s.fn;
    }
    return std::nullopt;
}

// ---- opening and closing ----

engine::Node* UI_Equip_Develop(const std::string& tab, std::optional<std::vector<Item_Data>> otherItems,
                               std::optional<Actor_Data> otherPlayer, const std::vector<int>& openedSlots,
                               std::function<void()> onClose, std::optional<int> slotFnId) {
    ScreenSlot& slot = hub();
    // Leaving before anything is stored keeps the running hub's callback and shown player intact.
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the equipment hub does not open");
    if (!root) return nullptr;
    HubState& s = state();
    // Stored only after the layout has opened, so a failed opening never runs the callback.
    s.onClose = std::move(onClose);
    bindButtons();
    const Actor_Data* role = Player_GetPlayers();
    if (role && role->sex == 0) {
        if (auto* figure = slot.find<engine::ImageView>(kHubFigureTag)) figure->loadTexture(kHubWomenFigure);
    }
    // These must be in place before InitUI_Equip_Develop, because entering the role tab hands them
    // to its page.
    s.otherItems = std::move(otherItems);
    s.otherPlayer = std::move(otherPlayer);
    InitUI_Equip_Develop(tab, openedSlots, slotFnId);
    equipRedPointsAggregate();
    // Paired with the reset to false in CloseUI_Equip_Develop; the early returns above leave the
    // mode untouched.
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

void InitUI_Equip_Develop(const std::string& tab, const std::vector<int>& openedSlots,
                          std::optional<int> slotFnId) {
    ScreenSlot& slot = hub();
    if (!slot.isOpen()) return;
    slot.timer(
        [] {
            // The hub may be closed before the delay has passed, hence the second look when the
            // timer fires.
            if (hub().isOpen()) playEffect(kInterfaceSound);
        },
        kInterfaceSoundDelay, 0, "装备界面音效");
    // Comes before any tab is selected, because entering the equipment tab looks up intensify rows
    // for the worn items.
    NewIndex_equip_intensify_tbl();
    const TabRow* named = tabByName(tab);
    // An opening is either for the role tab, with the five growth tabs hidden and reincarnation
    // shown, or for the growth tabs, with the role tab hidden.
    if (named && named->tab == HubTab::Role) {
        for (int hidden : {kHubEquipTab, kHubRefineTab, kHubWuHunTab, kHubEnchantTab, kHubGemTab}) {
            if (engine::Node* b = slot.find(hidden)) b->setVisible(false);
        }
        if (engine::Node* b = slot.find(kHubReincarnateTab)) b->setVisible(true);
        if (auto* title = slot.find<engine::ImageView>(kHubTitleTag)) title->loadTexture(kHubRoleTitle);
        selectEquipHubTab(HubTab::Role);
        return;
    }
    if (engine::Node* b = slot.find(kHubRoleTab)) b->setVisible(false);
    if (auto* title = slot.find<engine::ImageView>(kHubTitleTag)) title->loadTexture(kHubOtherTitle);
    // Only an explicit request for the equipment tab carries the outlined slots and the wanted
    // slot; the plain fallback below leaves the slot to the automatic choice.
    if (named && named->tab == HubTab::Equip) {
        selectEquipHubTab(HubTab::Equip, openedSlots, slotFnId);
    } else if (named) {
        selectEquipHubTab(named->tab);
    } else {
        selectEquipHubTab(HubTab::Equip);
    }
}

void CloseUI_Equip_Develop() {
    ScreenSlot& slot = hub();
    if (!slot.isOpen()) return;
    HubState& s = state();
    // Effects come off while the nodes still exist; once the slot is closed, find could no longer
    // reach them.
    if (engine::Node* guided = slot.find(kHubIntensifyPanelTag)) FUN_Shader_Close(guided);
    for (const HubSlot& hs : equipHubSlots()) {
        if (engine::Node* icon = slotIcon(hs.fn)) FUN_Shader_Close(icon);
    }
    // All pages are closed here, not just the current one, because hidden role, refine and upgrade
    // pages live as long as the hub.
    CloseUI_BagView_Role();
    CloseUI_Equip_Upgrade();
    CloseUI_Equip_XiLian();
    CloseUI_newWuHun();
    CloseUI_Enchant1();
    CloseUI_Gem_Main();
    CloseUI_Reincarnate();
    slot.close();
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    // Moved out first, as resetting the state would destroy it. The callback then runs with the
    // hub closed and its state already fresh.
    std::function<void()> onClose = std::move(s.onClose);
    s = HubState{};
    if (onClose) onClose();
    equipHudHooks().updateOpenServiceActivity();
    // Marks not looked at are dropped with the hub, and the two red points are updated after that
    // so they are worked out from the cleared set.
    marks().pending = false;
    marks().set.clear();
    UpdateUpgrade_RedPoint();
    UpdateIntensify_RedPoint();
    state().firstEquipShow = true;
}

void UpdateUI_Equip_Develop() {}
void SetVisibleUI_Equip_Develop(bool visible) { hub().setVisible(visible); }
std::optional<bool> GetVisibleUI_Equip_Develop() { return hub().visible(); }
engine::Node* getEquipDevelopNode() { return hub().root(); }

std::optional<HubTab> equipHubTab() { return state().tab; }
std::optional<int> equipHubSelectedSlot() { return state().selected; }

// Looks the item up by id on each call; null for a slot with nothing in it. Use the pointer at
// once rather than storing it.
Item_Data* equipHubSlotItem(int fn) {
    auto it = state().slotItems.find(fn);
    return it == state().slotItems.end() ? nullptr : Item_GetItem(it->second, true, true);
}

engine::Node* equipHubWidget(int tag) { return hub().find(tag); }

// ---- tabs ----

void selectEquipHubTab(HubTab tab, const std::vector<int>& openedSlots, std::optional<int> slotFnId) {
    if (!hub().isOpen()) return;
    HubState& s = state();
    // A tap on the current tab does nothing, so its page is neither rebuilt nor are its marks
    // cleared.
    if (s.tab == tab) return;
    const TabRow& row = tabRow(tab);
    // Checked before any page is left: a locked tab shows its message and the current page stays
    // as it was.
    if (row.gate != 0 && !learned(row.gate)) {
        showLockMessage(row.gate);
        return;
    }
    // This tab has no page of its own, so the page before it stays visible. The current tab still
    // changes, so a tap on the former tab is no longer ignored and enters its page again.
    if (tab != HubTab::Drug) {
        for (const TabRow& t : kTabs) {
            if (t.tab != tab) leavePage(t.tab);
        }
    }
    s.tab = tab;
    enterPage(tab, openedSlots, slotFnId);
    tabLook(tab);
}

void g_btn_11548_click() {
    if (hub().isOpen()) pressReincarnateTab();
}

// ---- the slot list ----

void InitRoleEquip(int mode, const std::vector<int>& openedSlots, std::optional<int> slotFnId) {
    if (!hub().isOpen()) return;
    // Rebuilds everything from the worn items. Mode 0 stops after the redraw, mode 2 selects the
    // previous slot again, and any other mode takes the wanted slot or the automatic choice.
    emptySlots();
    for (Item_Data* item : Item_GetEquips(LOC.EQUIP)) {
        if (const std::optional<int> fn = equipHubSlotOfKind(item->kind())) putSlotItem(*fn, *item);
    }
    for (const int fn : openedSlots) {
        // Slots with nothing worn have no icon to outline.
        if (!state().slotItems.count(fn)) continue;
        if (engine::Node* icon = slotIcon(fn)) FUN_Shader_MiaoBian(icon, 3);
    }
    if (mode == 0) return;
    if (mode == 2) {
        update_SelectEquip(state().selected, true);
        return;
    }
    int fn = slotFnId ? *slotFnId : equipHubAutoChoice();
    // An unknown or locked slot would leave nothing selected, so the fallback slot is taken
    // instead.
    if (!equipHubSlot(fn) || !learned(fn)) fn = kFallbackSlot;
    // Forced, because the slots were just rebuilt and the view must be drawn even when the same
    // slot is chosen again.
    update_SelectEquip(fn, true);
}

int equipHubAutoChoice() {
    // Holds the best rank to intensify and the best to upgrade; the lower rank wins. If slot 43
    // (rank 5) can be intensified and slot 41 (rank 3) can be upgraded, the result is 41. With
    // neither, it is the fallback slot.
    std::optional<int> a, b;
    for (const HubSlot& s : equipHubSlots()) {
        const Item_Data* item = equipHubSlotItem(s.fn);
        if (!item) continue;
        if (!a && learned(s.fn) && equipCanIntensify(*item)) a = s.rank;
        if (!b && equipCanUpgrade(*item)) b = s.rank;
    }
    std::optional<int> rank = a;
    if (b && (!rank || *b < *rank)) rank = b;
    if (!rank) return kFallbackSlot;
    for (const HubSlot& s : equipHubSlots()) {
        if (s.rank == *rank) return s.fn;
    }
    return kFallbackSlot;
}

void update_SelectEquip(std::optional<int> slot, bool force) {
    HubState& s = state();
    // Without a slot the current selection is used; with neither there is nothing to select.
    const std::optional<int> fn = slot ? slot : s.selected;
    if (fn) {
        if (engine::Node* icon = slotIcon(*fn)) FUN_Shader_Close(icon);
    }
    if (!hub().isOpen() || !fn) return;
    // Done before the checks below, so a tap also clears the mark of a slot that is locked, empty
    // or already selected. With marks on 41 and 43, tapping 41 leaves pending true, and tapping 43
    // then makes it false.
    if (marks().set.erase(*fn)) {
        if (engine::Node* mark = hub().find(kHubSlotNewTagBase + *fn)) mark->setVisible(false);
        marks().pending = !marks().set.empty();
        UpdateIntensify_RedPoint();
        UpdateUpgrade_RedPoint();
    }
    if (s.selected == fn && !force) return;
    if (!learned(*fn)) {
        showLockMessage(*fn);
        return;
    }
    const Item_Data* item = equipHubSlotItem(*fn);
    // An empty slot keeps the previous selection, frame and view.
    if (!item) return;
    // Written only after every check has passed, so the selection never points to a slot refused
    // in this call.
    s.selected = fn;
    moveSelectFrame(*fn);
    renderSlot(*item);
}

// ---- new marks ----

void g_EquipOpen_RetDot(const std::vector<int>& ids) {
    for (const int id : ids) {
        if (id == kFallbackSlot || !equipHubSlot(id)) continue;
        marks().set.insert(id);
        marks().pending = true;
    }
    // With the hub closed the marks just wait in the set; the next opening of the equipment tab
    // shows them.
    if (hub().isOpen()) showMarkWidgets();
    equipRedPointsAggregate();
}

const std::set<int>& equipSlotNewMarks() { return marks().set; }
bool equipHubNewPending() { return marks().pending; }

void drawEquipHubTabMarks() {
    if (!hub().isOpen()) return;
    const EquipRedFlags& f = equipRedFlags();
    const std::pair<HubTab, bool> shown[] = {
        {HubTab::Equip, f.intensify || f.upgrade},
        {HubTab::Refine, f.refine},
        {HubTab::WuHun, f.wuHun && learned(kFunctionWuHun)},
        {HubTab::Enchant, f.enchant},
    };
    // A tab's mark is created the first time its flag is on and only shown or hidden afterwards,
    // so repeated calls do not pile up nodes.
    for (const auto& [tab, on] : shown) {
        engine::Node* button = hub().find(tabRow(tab).button);
        if (!button) continue;
        engine::Node* mark = button->getChildByTag(kHubTabMarkTag);
        if (!mark && on) {
            engine::Ref<engine::ImageView> made = engine::ImageView::create(kHubTabMark);
            made->setTag(kHubTabMarkTag);
            made->setAnchorPoint({1, 1});
            const engine::Size size = button->getContentSize();
            // Together with the (1, 1) anchor this puts the mark's corner on the button's far
            // corner: on a button of 120 by 40 it sits at (120, 40).
            made->setPosition(size.width, size.height);
            button->addChild(made.get(), kMarkZOrder);
            mark = made.get();
        }
        if (mark) mark->setVisible(on);
    }
}

// Returns the bare action; the button sound that the bound control adds is not part of it.
std::function<void()> getButtonClick_QiangHua() { return pressIntensify; }
std::function<void()> getButtonClick_Click() { return CloseUI_Equip_Develop; }

// ---- the help popup ----

engine::Node* UI_Equip_Note(const std::string& imagePath) {
    ScreenSlot& slot = note();
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the help popup does not open");
    if (!root) return nullptr;
    if (auto* picture = slot.find<engine::ImageView>(kNotePictureTag)) picture->loadTexture(imagePath);
    InitUI_Equip_Note();
    return root;
}

void InitUI_Equip_Note() {
    ScreenSlot& slot = note();
    auto* dim = slot.find<engine::Widget>(kDimLayerTag);
    if (!dim) return;
    // The layer is made fully transparent but still takes touches, so a tap on it closes the
    // popup.
    dim->setOpacity(0);
    slot.onTap(kDimLayerTag, CloseUI_Equip_Note, {.enableTouch = true});
}

void UpdateUI_Equip_Note() {}
void CloseUI_Equip_Note() { note().close(); }
void SetVisibleUI_Equip_Note(bool visible) { note().setVisible(visible); }
std::optional<bool> GetVisibleUI_Equip_Note() { return note().visible(); }

void loadEquipHubModule() { registerGuideButtons(); }

// Forgets state and marks only: it closes no screen and drops a stored callback without running
// it.
void resetEquipHub() {
    state() = HubState{};
    marks() = Marks{};
}

}  // namespace client
