// Auto-fight's settings as the server keeps them in its 7-20 record: which potions are used
// below which lines, the preferred instant-heal potion, automatic buying and reviving, and the
// pick-up switches with the drop filter that the drop manager and auto-fight ask. They live
// for the whole run and are never stored on the device: a received 7-20 fills them, and the
// settings screen's close sends the record back.
//
// What goes back is the last received record with only what the client edits written into it
// (switches 1 to 7 of the pick-up bits, the flags of bits 0 to 4, 7 and 8 of dwAutoModel, the
// three lines and the preferred potion); every other bit and field, unknown ones included,
// returns as the server sent it. Until the first 7-20 of the run has arrived nothing is sent.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

namespace netData {
class stAutoKillMonster;
}

namespace client {

// The preferred instant-heal potion when none is known.
inline constexpr int64_t kDefaultInstantPotion = 1100201;

// One per client; whole numbers as the record carries them.
struct AutoFightSettings {
    int addBlood = 0;             // 1: HP potions below addBloodLine
    int addBloodLine = 20;        // percent of maximum HP, 1..99
    int addBloodOrder = 1;        // 1: highest Usegrade first, 0: lowest first
    int addMagic = 0;             // 1: MP potions below addMagicLine
    int addMagicLine = 20;        // percent, 1..99
    int addMagicOrder = 1;        // as addBloodOrder
    int addBloodSpeedy = 0;       // 1: instant-heal potions below addBloodSpeedyLine
    int addBloodSpeedyLine = 20;  // percent, 1..99
    int64_t addBloodSpeedyID = kDefaultInstantPotion;
    int autoBuyDrug = 0;  // 1: buy potions (only from VIP level 1)
    int autoRelive = 0;   // 1: revive automatically
    int autoSellQuality = 0;
    int autoSellQualityLevel = 1;
    int autoSellMaterialType = 0;
    int autoSellMaterialTypeLevel = 1;
};

// The pick-up switches by number: 1 to 10 on (1) or off (0), 11 and 12 the minimum order and
// colour of the equipment filter. Index 0 is unused.
enum PickupKey : int {
    Auto_YP = 1,  // potions (item class 1)
    Auto_ZB,      // equipment (class 2)
    Auto_JB,      // gold (class 3)
    Auto_CL,      // materials (class 4)
    Auto_JN,      // skill items (class 5)
    Auto_QT,      // other items (class 6)
    Auto_Item,    // master switch
    Equip_Sel,    // equipment filter on
    Equip_LV,     // filter by minimum order
    Equip_Color,  // filter by minimum colour
    Equip_LV_NUM,     // 1..10
    Equip_Color_NUM,  // 1..4
};
using PickupSwitches = std::array<int, 13>;
PickupSwitches defaultPickupSwitches();

// The live settings and switches; the panel changes them in place, and the engine and the
// potion timer read them.
AutoFightSettings& autoFightSettings();
PickupSwitches& pickupSwitches();
// The pick-up screen's working copy, taken into the live switches on its confirm.
PickupSwitches& pickupWorkingCopy();
bool pickupSwitchOn(int key);

// True while auto-fight runs and is not paused by a manual move.
bool g_GetAutoState();

// The 24 pick-up bits of 7-20 (switch k = 1..10 at bit 24 - k, minimum order n = 1..10 as bit
// 14 - n, minimum colour c = 1..4 as bit 4 - c) into switches: the largest order and colour
// bit wins, none set keeps the old one. And the switches packed back.
void unpackPickup(uint32_t bits, PickupSwitches& s);
uint32_t packPickup(const PickupSwitches& s);

// The drop filter's rule over a set of switches.
bool canCollectWith(const PickupSwitches& s, int64_t itemId);

// The drop filter: the master switch, the switch of the item's class (Proptypeselection) and,
// for equipment with the filter on, its order (nOrder) and colour (Equipmentquality). An item
// without a row, or of a class outside 1 to 6, is not taken.
bool g_can_collect(int64_t itemId);

// Sets the master pick-up switch in the live switches and the working copy.
void g_setAutoItem(bool on);

// A received 7-20: the 24 pick-up bits into the switches (the largest order and colour bit
// wins; none set keeps the old one), then the record into the settings.
void CallBack_7_20(const netData::stAutoKillMonster& msg);
// The record into the settings: the flags of dwAutoModel, the lines clamped to 1..99, the
// preferred potion (1100201 when unknown), automatic buying off below VIP level 1, and the
// master switch.
void AutoFight_DataSet(const netData::stAutoKillMonster& msg, bool master);

// The record part of 7-20 packed from the settings, and the master switch.
struct AutoFightRecord {
    int64_t dwAutoModel = 0;
    int64_t PetEquipStar = 0;
    int RoleAddHp = 0;
    int RoleAddMp = 0;
    int instantAddHp = 0;
    int64_t dwInstantAddID = 0;
};
std::pair<AutoFightRecord, bool> AutoFight_DataGet();

// Sends 7-20 from the current settings written into the last received record; nothing before
// the first 7-20 of the run (the settings screen calls it on every close).
void g_ConfirmSet();
// A 7-20 has arrived in this run.
bool autoFightRecordReceived();

// The HP and MP lines, for the HUD's potion tip.
std::pair<int, int> GetAutoFight_BMLine();

// The line buttons' steps: by 5 within 0..100, 5 down to 1, 95 up to 99, 1 up to 5.
int lineStepDown(int line);
int lineStepUp(int line);

// The forms that AutoFight_DataSet, AutoFight_VIPSet, CallBack_7_20 and g_can_collect take: empty for the live ones; a
// module loaded later (the older auto-fight module) binds its own over them.
struct AutoFightSettingsForms {
    std::function<void(const netData::stAutoKillMonster& msg, bool master)> dataSet;
    std::function<void()> vipSet;
    // An older settings module's own 7-20 handler and drop filter (CallBack_7_20 and
    // g_can_collect then run them instead).
    std::function<void(const netData::stAutoKillMonster& msg)> record;
    std::function<bool(int64_t itemId)> canCollect;
};
AutoFightSettingsForms& autoFightSettingsForms();

// Binds CallBack_7_20 by name for the route table (the settings module's load).
void registerAutoFightSettings();
// Settings, switches and the received record back to the start of a run (tests, state reset).
void resetAutoFightSettings();

}  // namespace client
