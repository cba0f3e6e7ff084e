/*
 * Runs two settings screens built from one layout, each in its own slot, over the shared state in
 * g_set. A tap changes g_set first and the page is then redrawn from it, so the widgets only
 * mirror the state. One drop-down list serves both screens, and listOnSysSet tells a chosen entry
 * where it belongs. The load functions plug into autoFightSettingsForms: SystemSet binds a 7-20
 * handler and a collect rule, SysSet only a collect rule, so of the two the one loaded later
 * decides what may be collected. Closing a screen keeps its choices, while resetOldSettings drops
 * them.
 */
#include "client/hud/SystemSetOld.h"

#include <array>
#include <string>
#include <vector>

#include "about_fight.pb.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/hud/AutoFightOld.h"
#include "client/hud/AutoFightPanel.h"
#include "client/items/ItemBase.h"
#include "client/kit/TouchHelpers.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

using namespace oldset;

constexpr const char* kTag = "settings";
constexpr double kOpenSoundDelay = 0.3;
constexpr float kTickX = 4, kTickY = 5;
constexpr int kOrders = 10, kColours = 4;
// The Proptypeselection value to which the equipment, order and colour filters apply; the other
// kinds pass on their kind alone.
constexpr int kEquipmentClass = 2;
const std::array<const char*, kColours> kColourNames = {"白色", "蓝色", "紫色", "橙色"};

enum class List { None, Order, Colour };

// State of both screens. The switches belong to SystemSet, while sysSet and the two label texts
// belong to SysSet. sysSetBuilt turns true at SysSet's first successful opening and stays so after
// a close, which is how later openings know to keep the choices.
struct OldSettings {
    bool systemSetLoaded = false, sysSetLoaded = false;
    PickupSwitches switches = defaultPickupSwitches();
    OldSysSetChoices sysSet;
    bool sysSetBuilt = false;
    // Stays None unless a list was really built; chooseOldSettingsEntry ignores a choice while it
    // is None.
    List list = List::None;
    engine::Ref<engine::Node> listRoot;
    // Which screen the open list belongs to.
    bool listOnSysSet = false;
    // SysSet's two labels, which hold its minimum order and colour.
    std::string sysOrderText, sysColourText;
};
OldSettings g_set;
ReleaseHook g_setRelease([] { g_set.listRoot = nullptr; });

ScreenSlot& systemSet() {
    static ScreenSlot slot(kOldSettingsLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kOldSettingsLayout, "widget"),
                            .tap = {.enableTouch = true}});
    return slot;
}

ScreenSlot& sysSet() {
    static ScreenSlot slot(kOldSettingsLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kOldSettingsLayout, "widget"),
                            .tap = {.enableTouch = true}});
    return slot;
}

std::string orderText(int n) { return std::to_string(n) + "阶"; }
// Colours count from 1, so 2 gives "蓝色"; a number outside 1 to 4 gives an empty text rather than
// reading past the table.
std::string colourText(int c) { return c >= 1 && c <= kColours ? kColourNames[c - 1] : ""; }

void setText(ScreenSlot& slot, int tag, const std::string& text) {
    if (auto* label = slot.find<engine::Text>(tag)) label->setString(text);
}

// Works with no list open too, so callers need not check first. It leaves listOnSysSet as it was,
// since that flag only matters while a list is open.
void closeList() {
    if (g_set.listRoot) g_set.listRoot->removeFromParent();
    g_set.listRoot = nullptr;
    g_set.list = List::None;
}

void openList(ScreenSlot& slot, List which, bool onSysSet) {
    // There is one list for both screens, so opening a second one replaces the first, whichever
    // screen it was on.
    closeList();
    std::vector<std::string> names;
    const int count = which == List::Order ? kOrders : kColours;
    for (int i = 1; i <= count; ++i) names.push_back(which == List::Order ? orderText(i) : colourText(i));
    const int label = which == List::Order ? kOrderLabel : kColourLabel;
    g_set.listRoot = openEntryList(slot.root(), slot.need(label), names,
                                   std::vector<engine::Color3B>(names.size(), g_color.White),
                                   chooseOldSettingsEntry, closeList);
    // The list counts as open only from here on; if no node was made, g_set.list keeps the None
    // that closeList set.
    if (!g_set.listRoot) return;
    g_set.list = which;
    g_set.listOnSysSet = onSysSet;
}

// SystemSet's page drawn from its twelve settings.
void drawSystemSet() {
    // Settings count from 1 and the tags from 0, so box kChecks[0] shows switches[1] and
    // kChecks[9] shows switches[10]. The last two settings are numbers and go to the labels
    // instead.
    for (int k = 1; k <= static_cast<int>(std::size(kChecks)); ++k) {
        showCheckTick(systemSet().find(kChecks[k - 1]), g_set.switches[k] != 0, engine::Vec2(kTickX, kTickY));
    }
    setText(systemSet(), kOrderLabel, orderText(g_set.switches[Equip_LV_NUM]));
    setText(systemSet(), kColourLabel, colourText(g_set.switches[Equip_Color_NUM]));
}

// Joins two sources: the pick-up bits are packed from this module's own switches, and everything
// else is copied from the current auto-fight record.
void sendOldRecord() {
    const AutoFightRecord r = AutoFight_DataGet().first;
    netData::stAutoKillMonster out;
    out.set_dwautopickup(static_cast<int32_t>(packPickup(g_set.switches)));
    out.set_dwautomodel(static_cast<int32_t>(r.dwAutoModel));
    out.set_petequipstar(static_cast<int32_t>(r.PetEquipStar));
    out.set_roleaddhp(r.RoleAddHp);
    out.set_roleaddmp(r.RoleAddMp);
    out.set_instantaddhp(r.instantAddHp);
    out.set_dwinstantaddid(static_cast<int32_t>(r.dwInstantAddID));
    send_msg(make_cmd(7, 20), out);
}

// SysSet's page: the kinds and switches on their boxes, the list buttons by their filters.
constexpr int kKindChecks[] = {18066, 4937, 64548, 6363, 20845, 60204};

void drawSysSet() {
    const OldSysSetChoices& c = g_set.sysSet;
    for (int kind = 1; kind <= 6; ++kind) {
        // kinds is absent until the first build, so it is tested before the lookup and no kind is
        // ticked without it.
        const bool on = c.kinds && c.kinds->count(kind) != 0;
        showCheckTick(sysSet().find(kKindChecks[kind - 1]), on, engine::Vec2(kTickX, kTickY));
    }
    // SysSet uses the same ten boxes as SystemSet, but the first six are item kinds and only the
    // last four are switches.
    const std::pair<int, bool> flags[] = {
        {kChecks[6], c.master}, {kChecks[7], c.equipFilter}, {kChecks[8], c.orderFilter}, {kChecks[9], c.colourFilter}};
    for (const auto& [tag, on] : flags) showCheckTick(sysSet().find(tag), on, engine::Vec2(kTickX, kTickY));
    // A list button takes taps only while its filter is on. Since each switch tap ends in
    // drawSysSet, turning the filter on makes the button usable at once.
    if (auto* order = sysSet().find<engine::Widget>(kOrderList)) order->setTouchEnabled(c.orderFilter);
    if (auto* colour = sysSet().find<engine::Widget>(kColourList)) colour->setTouchEnabled(c.colourFilter);
}

// The texts are kept in g_set as well as on the labels because the collect rule reads its minimums
// from them, also when the screen is closed.
void setSysLabels(const std::string& order, const std::string& colour) {
    g_set.sysOrderText = order;
    g_set.sysColourText = colour;
    setText(sysSet(), kOrderLabel, order);
    setText(sysSet(), kColourLabel, colour);
}

// Turns on all six kinds and the master switch with no filter, and puts the minimums at "1阶" and
// "白色". Only the labels are drawn here, so the caller must run drawSysSet for the ticks.
void sysSetDefaults() {
    g_set.sysSet = OldSysSetChoices{};
    g_set.sysSet.kinds = std::set<int>{1, 2, 3, 4, 5, 6};
    setSysLabels(orderText(1), colourText(1));
}

}  // namespace

// SystemSet.

void loadOldSystemSetModule() {
    g_set.systemSetLoaded = true;
    AutoFightSettingsForms& forms = autoFightSettingsForms();
    forms.record = CallBack_7_20_Old;
    // Reads g_set.switches at the time of each call, so a tapped switch counts for the next item
    // without binding again.
    forms.canCollect = [](int64_t itemId) { return canCollectWith(g_set.switches, itemId); };
}

bool oldSystemSetModuleLoaded() { return g_set.systemSetLoaded; }

engine::Node* UI_SystemSet() {
    CloseUI_SystemSet();
    engine::Node* root = systemSet().open("no older settings screen");
    if (!root) return nullptr;
    ScreenSlot& s = systemSet();
    for (int k = 1; k <= static_cast<int>(std::size(kChecks)); ++k) {
        // k is captured by value, as each handler needs its own setting number after the loop has
        // ended.
        s.onTap(kChecks[k - 1], [k] {
            g_set.switches[k] = g_set.switches[k] ? 0 : 1;
            drawSystemSet();
        });
    }
    s.onTap(kOrderList, [] { openList(systemSet(), List::Order, false); }, {.enableTouch = true, .sound = playButtonSound});
    s.onTap(kColourList, [] { openList(systemSet(), List::Colour, false); }, {.enableTouch = true, .sound = playButtonSound});
    s.onTap(kAutoFightTab, [] { showOldSystemSetPage(false); }, {.enableTouch = true, .sound = playButtonSound});
    s.onTap(kPickupTab, [] { showOldSystemSetPage(true); }, {.enableTouch = true, .sound = playButtonSound});
    s.onTap(kReset, [] {
        g_set.switches = defaultPickupSwitches();
        drawSystemSet();
    }, {.enableTouch = true, .sound = playButtonSound});
    // Only this button sends the record. CloseUI_SystemSet alone, as when UI_SystemSet closes an
    // open screen before rebuilding it, sends nothing.
    s.onTap(kClose, [] {
        CloseUI_SystemSet();
        sendOldRecord();
    }, {.enableTouch = true, .sound = playButtonSound});
    if (engine::Node* container = s.need(kAutoFightContainer)) {
        if (engine::Node* page = UI_AutoFightSet()) container->addChild(page);
    }
    showOldSystemSetPage(false);
    drawSystemSet();
    s.timer(
        [](double) {
            // The screen may have been closed during the delay, so it is checked again before the
            // sound plays.
            if (systemSet().isOpen()) playEffect(kInterfaceSound);
            return false;
        },
        kOpenSoundDelay, 0, "旧设置打开音效");
    return root;
}

void CloseUI_SystemSet() {
    if (!systemSet().isOpen()) return;
    // A list that belongs to SysSet must survive the closing of this screen; CloseUI_SysSet makes
    // the opposite check.
    if (!g_set.listOnSysSet) closeList();
    CloseUI_AutoFightSet();
    systemSet().close();
}

std::optional<bool> GetVisibleUI_SystemSet() { return systemSet().visible(); }

PickupSwitches& oldSystemSetSwitches() { return g_set.switches; }

// Both pages stay built; switching only changes which one is visible and dims the button of the
// other from 255 to 128.
void showOldSystemSetPage(bool pickupPage) {
    ScreenSlot& s = systemSet();
    if (engine::Node* page = s.find(kPickupPage)) page->setVisible(pickupPage);
    if (engine::Node* container = s.find(kAutoFightContainer)) container->setVisible(!pickupPage);
    if (engine::Node* tab = s.find(kAutoFightTab)) tab->setOpacity(pickupPage ? kDimmed : 255);
    if (engine::Node* tab = s.find(kPickupTab)) tab->setOpacity(pickupPage ? 255 : kDimmed);
}

void CallBack_7_20_Old(const netData::stAutoKillMonster& msg) {
    unpackPickup(static_cast<uint32_t>(msg.dwautopickup()), g_set.switches);
    // Read before the record is applied, and handed on so that AutoFight_DataSet gets the current
    // master switch instead of one from the message.
    const bool master = pickupSwitchOn(Auto_Item);
    AutoFightSettingsForms saved = autoFightSettingsForms();
    // The dataSet form is unset just for the call below. The whole set of forms is then put back
    // from the copy, so a change made to the forms during that call would be lost.
    autoFightSettingsForms().dataSet = nullptr;
    AutoFight_DataSet(msg, master);
    autoFightSettingsForms() = saved;
    if (systemSet().isOpen()) drawSystemSet();
}

// SysSet.

void loadOldSysSetModule() {
    g_set.sysSetLoaded = true;
    autoFightSettingsForms().canCollect = g_can_collect_SysSet;
}

bool oldSysSetModuleLoaded() { return g_set.sysSetLoaded; }

engine::Node* UI_SysSet() {
    CloseUI_SysSet();
    engine::Node* root = sysSet().open("no older pick-up page");
    if (!root) return nullptr;
    ScreenSlot& s = sysSet();
    if (!g_set.sysSetBuilt) {
        // Set only after the layout has opened, so a failed opening leaves the collect rule
        // letting everything pass.
        g_set.sysSetBuilt = true;
        sysSetDefaults();
    } else {
        // The widgets are new at each opening, so the kept texts have to be written to them again.
        setSysLabels(g_set.sysOrderText, g_set.sysColourText);
    }
    for (int kind = 1; kind <= 6; ++kind) {
        s.onTap(kKindChecks[kind - 1], [kind] {
            // kinds is sure to hold a set here, because sysSetDefaults filled it before the first
            // handler was bound.
            std::set<int>& kinds = *g_set.sysSet.kinds;
            // erase returns how many it removed: 1 means the kind was on and is now off, 0 means
            // it was off and gets inserted.
            if (!kinds.erase(kind)) kinds.insert(kind);
            drawSysSet();
        });
    }
    const std::pair<int, bool OldSysSetChoices::*> flags[] = {
        {kChecks[6], &OldSysSetChoices::master},
        {kChecks[7], &OldSysSetChoices::equipFilter},
        {kChecks[8], &OldSysSetChoices::orderFilter},
        {kChecks[9], &OldSysSetChoices::colourFilter}};
    for (const auto& [tag, flag] : flags) {
        // The member pointer is copied under its own name because a structured binding cannot be
        // captured directly in older C++ standards.
        s.onTap(tag, [flag = flag] {
            g_set.sysSet.*flag = !(g_set.sysSet.*flag);
            drawSysSet();
        });
    }
    s.onTap(kOrderList, [] { openList(sysSet(), List::Order, true); }, {.enableTouch = true, .sound = playButtonSound});
    s.onTap(kColourList, [] { openList(sysSet(), List::Colour, true); }, {.enableTouch = true, .sound = playButtonSound});
    s.onTap(kAutoFightTab, [] {});
    s.onTap(kPickupTab, [] {});
    s.onTap(kReset, [] {
        sysSetDefaults();
        drawSysSet();
    }, {.enableTouch = true, .sound = playButtonSound});
    s.onTap(kClose, CloseUI_SysSet, {.enableTouch = true, .sound = playButtonSound});
    drawSysSet();
    return root;
}

void CloseUI_SysSet() {
    if (!sysSet().isOpen()) return;
    if (g_set.listOnSysSet) closeList();
    sysSet().close();
}

std::optional<bool> GetVisibleUI_SysSet() { return sysSet().visible(); }

const OldSysSetChoices& oldSysSetChoices() { return g_set.sysSet; }

int oldSysSetMinOrder() {
    const std::string& text = g_set.sysOrderText;
    // Ten is compared as a whole text, since its first character alone would read as 1. For the
    // others one digit is enough: "7阶" gives 7, and an empty or non-digit text gives 0, which sets
    // no minimum for orders from 0 up.
    if (text == orderText(kOrders)) return kOrders;
    if (text.empty() || text[0] < '0' || text[0] > '9') return 0;
    return text[0] - '0';
}

int oldSysSetMinColour() {
    const std::string& text = g_set.sysColourText;
    if (text == kColourNames[1]) return 2;
    if (text == kColourNames[2]) return 3;
    if (text == kColourNames[3]) return 4;
    return 0;
}

// Decides in steps: master switch, then the item's kind, then for equipment the filters. With
// equipFilter and orderFilter on and the label at "5阶", equipment of nOrder 4 is refused and
// nOrder 5 passes; with equipFilter off both pass.
bool g_can_collect_SysSet(int64_t itemId) {
    if (!g_set.sysSetBuilt) return true;
    const OldSysSetChoices& c = g_set.sysSet;
    if (!c.master || !c.kinds || c.kinds->empty()) return false;
    const Item_Base_Data* item = findItemBase(itemId);
    if (!item || !c.kinds->count(item->Proptypeselection)) return false;
    if (item->Proptypeselection != kEquipmentClass || !c.equipFilter) return true;
    const DataTable* table = findDataTable("mydb_item_equip_tbl");
    const DataRow* row = table ? table->row(itemId) : nullptr;
    // An item without a row in the equipment table fails both tests, so an active order or colour
    // filter refuses it.
    const bool orderOk = row && row->integer("nOrder") >= oldSysSetMinOrder();
    const bool colourOk = row && row->integer("Equipmentquality") >= oldSysSetMinColour();
    // Both filters on means both must hold. Equipment reaches the last return, and is refused,
    // when equipFilter is on with neither of them.
    if (c.orderFilter && c.colourFilter) return orderOk && colourOk;
    if (c.orderFilter) return orderOk;
    if (c.colourFilter) return colourOk;
    return false;
}

bool oldSettingsListOpen() { return g_set.list != List::None; }

void chooseOldSettingsEntry(int entry) {
    // Copied first because closeList at the end sets g_set.list back to None. An entry out of
    // range changes nothing but still closes the list.
    const List which = g_set.list;
    if (which == List::None) return;
    ScreenSlot& slot = g_set.listOnSysSet ? sysSet() : systemSet();
    if (which == List::Order && entry >= 1 && entry <= kOrders) {
        if (g_set.listOnSysSet) {
            // Goes through setSysLabels so that the stored text, from which the minimum is read,
            // changes together with the label; the other text is passed back unchanged.
            setSysLabels(orderText(entry), g_set.sysColourText);
        } else {
            g_set.switches[Equip_LV_NUM] = entry;
            setText(slot, kOrderLabel, orderText(entry));
        }
    } else if (which == List::Colour && entry >= 1 && entry <= kColours) {
        if (g_set.listOnSysSet) {
            setSysLabels(g_set.sysOrderText, colourText(entry));
        } else {
            g_set.switches[Equip_Color_NUM] = entry;
            setText(slot, kColourLabel, colourText(entry));
        }
    }
    closeList();
}

void resetOldSettings() {
    // Must come before g_set is replaced, because the list is taken off its parent through the
    // node held there.
    closeList();
    systemSet().release();
    sysSet().release();
    g_set = OldSettings{};
}

}  // namespace client
