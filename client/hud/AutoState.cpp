/*
 * Holds the auto-fight settings, two sets of pick-up switches and the last received 7-20 in one
 * State, and converts between these and the bits of the message. Data comes in through
 * CallBack_7_20, which unpacks the switches first and then hands the rest to AutoFight_DataSet. It
 * goes out through g_ConfirmSet, which starts from the received message and overlays what
 * AutoFight_DataGet packs. The drop filter reads the live switches at each call, so edits made
 * through the returned references count at once. Functions bound in g_forms replace some of these
 * steps.
 */
#include "client/hud/AutoState.h"

#include <algorithm>
#include <optional>

#include "about_fight.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/hud/AutoFight.h"
#include "client/items/ItemBase.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "autofight";
constexpr int kPickupBits = 24;
constexpr int kSwitchesRead = 10;  // switches 1..10 at bits 23..14
constexpr int kSwitchesSent = 7;   // switches 1..7 are what the client edits
constexpr int kOrders = 10;        // order n at bit 14 - n
constexpr int kColours = 4;        // colour c at bit 4 - c
constexpr int kMinLine = 1, kMaxLine = 99;
constexpr int kLineStep = 5;
constexpr int kEquipmentClass = 2;
constexpr int kFirstClass = 1, kLastClass = 6;

// dwAutoModel bits of the flags the client reads and writes (5 and 6 are the auto-sell
// switches, which no control sets).
constexpr int kBitBlood = 0, kBitBloodOrder = 1, kBitMagic = 2, kBitMagicOrder = 3,
              kBitSpeedy = 4, kBitBuyDrug = 7, kBitRelive = 8;
constexpr int kHalfShift = 16;

AutoFightSettingsForms g_forms;

struct State {
    AutoFightSettings settings;
    PickupSwitches live = defaultPickupSwitches();
    PickupSwitches working = defaultPickupSwitches();
    std::optional<netData::stAutoKillMonster> received;
};

// The object is made on first use and never moves. A reset assigns over it, so references handed
// out by autoFightSettings or pickupSwitches stay valid and see the new values.
State& state() {
    static State s;
    return s;
}

bool bitOf(uint64_t value, int bit) { return ((value >> bit) & 1u) != 0; }

uint32_t withBit(uint32_t value, int bit, bool on) {
    const uint32_t mask = 1u << bit;
    return on ? (value | mask) : (value & ~mask);
}

// The 64-bit value is compared before it is narrowed, so a number too large for int still clamps
// correctly: 0 becomes 1 and 250 becomes 99.
int clampLine(int64_t line, const char* field) {
    if (line >= kMinLine && line <= kMaxLine) return static_cast<int>(line);
    engine::logWarn(kTag, "7-20 ", field, " ", line, " is outside 1..99; clamped");
    return static_cast<int>(std::clamp<int64_t>(line, kMinLine, kMaxLine));
}

const DataRow* equipRow(int64_t itemId) {
    const DataTable* table = findDataTable("mydb_item_equip_tbl");
    return table ? table->row(itemId) : nullptr;
}

// The equipment filter over a class-2 item that passed the master and class switches.
bool equipmentPasses(int64_t itemId, const PickupSwitches& s) {
    if (!s[Equip_Sel]) return true;
    const bool byOrder = s[Equip_LV] != 0, byColour = s[Equip_Color] != 0;
    // Decided before the table lookup, so a missing row counts against an item only when a
    // criterion is chosen.
    if (!byOrder && !byColour) return true;
    const DataRow* row = equipRow(itemId);
    if (!row) {
        engine::logWarn(kTag, "equipment ", itemId, " has no mydb_item_equip_tbl row; not taken");
        return false;
    }
    const bool orderOk = row->integer("nOrder") >= s[Equip_LV_NUM];
    const bool colourOk = row->integer("Equipmentquality") >= s[Equip_Color_NUM];
    // With both criteria on, both must hold: minimum order 3 and colour 2 refuse an item of order
    // 4 and colour 1, which the order criterion alone would take.
    if (byOrder && byColour) return orderOk && colourOk;
    return byOrder ? orderOk : colourOk;
}

// Without a main role the level counts as 0, which AutoFight_DataSet treats as too low for
// automatic buying.
int64_t mainRoleVip() {
    const Actor_Data* role = Player_GetPlayers();
    return role ? role->viplvl : 0;
}

}  // namespace

// The three filter switches start off. The two minimums start at 1 because 0 has no bit in the
// packed form.
PickupSwitches defaultPickupSwitches() {
    PickupSwitches s{};
    for (int k = Auto_YP; k <= Auto_Item; ++k) s[k] = 1;
    s[Equip_LV_NUM] = 1;
    s[Equip_Color_NUM] = 1;
    return s;
}

AutoFightSettings& autoFightSettings() { return state().settings; }
PickupSwitches& pickupSwitches() { return state().live; }
PickupSwitches& pickupWorkingCopy() { return state().working; }
bool pickupSwitchOn(int key) {
    return key > 0 && key < static_cast<int>(state().live.size()) && state().live[key] != 0;
}

bool g_GetAutoState() { return GetIsAutoFight() && !isAutoFightPaused(); }

bool canCollectWith(const PickupSwitches& s, int64_t itemId) {
    // Asked first, so that with the master switch off no table is read and no warning is logged.
    if (!s[Auto_Item]) return false;
    const Item_Base_Data* item = findItemBase(itemId);
    if (!item) {
        engine::logWarn(kTag, "item ", itemId, " has no mydb_item_base_tbl row; not taken");
        return false;
    }
    const int itemClass = item->Proptypeselection;
    // The class number doubles as the index into the switches, so this test must come before
    // s[itemClass]: a class 7 would otherwise read the master switch.
    if (itemClass < kFirstClass || itemClass > kLastClass) {
        engine::logWarn(kTag, "item ", itemId, " has pick-up class ", itemClass,
                        " outside 1..6; not taken");
        return false;
    }
    if (!s[itemClass]) return false;
    if (itemClass == kEquipmentClass) return equipmentPasses(itemId, s);
    return true;
}

bool g_can_collect(int64_t itemId) {
    if (const auto& form = g_forms.canCollect) return form(itemId);
    return canCollectWith(state().live, itemId);
}

void unpackPickup(uint32_t bits, PickupSwitches& s) {
    // Switch 1 is bit 23 and switch 10 is bit 14. In the loops below, bits 13 and 11 both set give
    // order 1 and then 3, and the ascending count leaves 3.
    for (int k = 1; k <= kSwitchesRead; ++k) s[k] = bitOf(bits, kPickupBits - k) ? 1 : 0;
    // The largest set bit wins; none set keeps the value from before.
    for (int n = 1; n <= kOrders; ++n) {
        if (bitOf(bits, 14 - n)) s[Equip_LV_NUM] = n;
    }
    for (int c = 1; c <= kColours; ++c) {
        if (bitOf(bits, 4 - c)) s[Equip_Color_NUM] = c;
    }
}

// A minimum outside its range sets no bit. The default switches pack to 0xFE2008: bits 23 to 17
// for switches 1 to 7, bit 13 for order 1 and bit 3 for colour 1.
uint32_t packPickup(const PickupSwitches& s) {
    uint32_t bits = 0;
    for (int k = 1; k <= kSwitchesRead; ++k) bits = withBit(bits, kPickupBits - k, s[k] != 0);
    if (s[Equip_LV_NUM] >= 1 && s[Equip_LV_NUM] <= kOrders) bits = withBit(bits, 14 - s[Equip_LV_NUM], true);
    if (s[Equip_Color_NUM] >= 1 && s[Equip_Color_NUM] <= kColours) bits = withBit(bits, 4 - s[Equip_Color_NUM], true);
    return bits;
}

// Both sets change together, so that confirming the pick-up screen later does not bring back an
// old master value.
void g_setAutoItem(bool on) {
    state().live[Auto_Item] = on ? 1 : 0;
    state().working[Auto_Item] = on ? 1 : 0;
}

void CallBack_7_20(const netData::stAutoKillMonster& msg) {
    // A bound form takes the message over completely: neither the switches nor st.received change
    // here.
    if (const auto& form = g_forms.record) {
        form(msg);
        return;
    }
    State& st = state();
    st.received = msg;
    const auto pickup = static_cast<uint32_t>(msg.dwautopickup());
    unpackPickup(pickup, st.live);
    unpackPickup(pickup, st.working);
    // The master switch must be read after the unpacking above, since AutoFight_DataSet writes
    // this value back into both sets.
    AutoFight_DataSet(msg, st.live[Auto_Item] != 0);
}

void AutoFight_DataSet(const netData::stAutoKillMonster& msg, bool master) {
    if (const auto& form = autoFightSettingsForms().dataSet) {
        form(msg, master);
        return;
    }
    AutoFightSettings& s = state().settings;
    const auto model = static_cast<uint32_t>(msg.dwautomodel());
    s.addBlood = bitOf(model, kBitBlood);
    s.addBloodOrder = bitOf(model, kBitBloodOrder);
    s.addMagic = bitOf(model, kBitMagic);
    s.addMagicOrder = bitOf(model, kBitMagicOrder);
    s.addBloodSpeedy = bitOf(model, kBitSpeedy);
    s.autoBuyDrug = bitOf(model, kBitBuyDrug);
    s.autoRelive = bitOf(model, kBitRelive);
    s.addBloodLine = clampLine(msg.roleaddhp(), "RoleAddHp");
    s.addMagicLine = clampLine(msg.roleaddmp(), "RoleAddMp");
    s.addBloodSpeedyLine = clampLine(msg.instantaddhp(), "instantAddHp");
    s.addBloodSpeedyID = msg.dwinstantaddid();
    if (!findItemBase(s.addBloodSpeedyID)) {
        engine::logWarn(kTag, "7-20 instant potion ", s.addBloodSpeedyID,
                        " has no mydb_item_base_tbl row; ", kDefaultInstantPotion, " instead");
        s.addBloodSpeedyID = kDefaultInstantPotion;
    }
    // The flag itself is cleared, so the next g_ConfirmSet sends bit 7 as 0.
    if (mainRoleVip() < 1 && s.autoBuyDrug) {
        engine::logInfo(kTag, "automatic potion buying is off below VIP level 1");
        s.autoBuyDrug = 0;
    }
    g_setAutoItem(master);
}

std::pair<AutoFightRecord, bool> AutoFight_DataGet() {
    const AutoFightSettings& s = state().settings;
    AutoFightRecord r;
    // The position in this array is the bit number in dwAutoModel, so the order must match the
    // kBit constants: addBlood is bit 0 and autoRelive bit 8.
    const int flags[] = {s.addBlood,        s.addBloodOrder,   s.addMagic,
                         s.addMagicOrder,   s.addBloodSpeedy,  s.autoSellQuality,
                         s.autoSellMaterialType, s.autoBuyDrug, s.autoRelive};
    for (int bit = 0; bit < static_cast<int>(std::size(flags)); ++bit)
        if (flags[bit]) r.dwAutoModel |= int64_t{1} << bit;
    // One level fills the low 16 bits and the other starts at bit 16: both at 1 give 65537.
    r.PetEquipStar = s.autoSellQualityLevel +
                     (static_cast<int64_t>(s.autoSellMaterialTypeLevel) << kHalfShift);
    r.RoleAddHp = s.addBloodLine;
    r.RoleAddMp = s.addMagicLine;
    r.instantAddHp = s.addBloodSpeedyLine;
    r.dwInstantAddID = s.addBloodSpeedyID;
    return {r, state().live[Auto_Item] != 0};
}

void g_ConfirmSet() {
    State& st = state();
    if (!st.received) {
        engine::logInfo(kTag, "no 7-20 has arrived yet; the settings are not sent");
        return;
    }
    // Edits go into a copy, so each send starts from the message as it was received.
    netData::stAutoKillMonster out = *st.received;
    uint32_t pickup = static_cast<uint32_t>(out.dwautopickup());
    // Only bits 23 to 17 are replaced. The filter switches and minimums in bits 16 to 0 go back as
    // received, even where the live ones differ.
    for (int k = 1; k <= kSwitchesSent; ++k) pickup = withBit(pickup, kPickupBits - k, st.live[k]);
    out.set_dwautopickup(static_cast<int32_t>(pickup));

    const auto [record, master] = AutoFight_DataGet();
    (void)master;
    uint32_t model = static_cast<uint32_t>(out.dwautomodel());
    for (int bit : {kBitBlood, kBitBloodOrder, kBitMagic, kBitMagicOrder, kBitSpeedy, kBitBuyDrug,
                    kBitRelive}) {
        model = withBit(model, bit, bitOf(static_cast<uint64_t>(record.dwAutoModel), bit));
    }
    out.set_dwautomodel(static_cast<int32_t>(model));
    out.set_roleaddhp(record.RoleAddHp);
    out.set_roleaddmp(record.RoleAddMp);
    out.set_instantaddhp(record.instantAddHp);
    out.set_dwinstantaddid(static_cast<int32_t>(record.dwInstantAddID));
    send_msg(make_cmd(7, 20), out);
}

bool autoFightRecordReceived() { return state().received.has_value(); }

std::pair<int, int> GetAutoFight_BMLine() {
    return {state().settings.addBloodLine, state().settings.addMagicLine};
}

// Walks from 99 to 95, 90 and so on to 5 and 1, then stays. 5 needs its own case because plain
// subtraction would give 0, below kMinLine.
int lineStepDown(int line) {
    if (line - kLineStep < 0) return line;
    if (line == kLineStep) return kMinLine;
    if (line == kMaxLine) return 100 - kLineStep;
    return line - kLineStep;
}

// Walks from 1 to 5, 10 and so on to 95 and 99. From 1 a plain step would give 6 and leave the
// multiples of five; 96 and above stay, as another step would pass 100.
int lineStepUp(int line) {
    if (line + kLineStep > 100) return line;
    if (line == 100 - kLineStep) return kMaxLine;
    if (line == kMinLine) return kLineStep;
    return line + kLineStep;
}

void registerAutoFightSettings() { registerHandler("CallBack_7_20", CallBack_7_20); }

AutoFightSettingsForms& autoFightSettingsForms() { return g_forms; }

// The bound forms are cleared as well, so a module that uses them has to bind them again.
void resetAutoFightSettings() {
    state() = State{};
    g_forms = {};
}

}  // namespace client
