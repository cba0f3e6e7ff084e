// Auto-fight: the main role fights on its own around the place where it was switched on. A
// 0.1 s tick buys potions when the bag has none, revives through the open revive dialog, walks
// to and collects the drops the pick-up filter accepts, chooses the nearest hostile actor
// inside a leash rectangle around the start point, walks into reach and casts the best ready
// skill of the bar marked for automatic use, and walks back to its start cell when nothing is
// left to fight. The server hears of every start, stop, pause and resume (7-21).
//
//     if (!GetIsAutoFight()) AutoFight_Leash(4);   // an instance: four times the visible size
//     InterruptAutoAttack(true);                   // a joystick touch pauses it
//
// One engine per client, with module-level state. The registry and the drop list are visited
// in arrival order: the first met wins between equally near targets and equally far drops.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "client/effects/ActorKey.h"
#include "client/hud/ReminderSlots.h"  // g_SetActivityVisible

namespace netData {
class stAutokillMonStateChange;
}  // namespace netData

namespace client {

struct Actor_Skill_Data;

// The marker over the skill bar's auto-fight button while auto-fight runs.
inline constexpr int kAutoFightMarkerTag = 23334;
inline constexpr const char* kAutoFightMarkerAnimation = "Effect_Action/44036_start";
inline constexpr double kAutoFightTick = 0.1;
inline constexpr double kSkillThrottle = 0.15;
inline constexpr int kPausedMsg = 370000;
inline constexpr int kResumedMsg = 380040;
inline constexpr int kNoPotionMoneyMsg = 380122;
inline constexpr int kOutOfMpDrinkMsg = 380159;
inline constexpr int kOutOfMpMsg = 380160;

// The revive dialog's automatic revive: true when it revived the role on the spot, false when
// it cannot now, nothing when its dialog is not open or it revived at the revive point. The
// HUD's registration installs the revive dialog's AutoFight_RelifeNew; unset: nothing. Returns
// the one it replaces, so that a test standing its own in can put the wired one back.
std::function<std::optional<bool>()> setAutoFightReviveOperation(
    std::function<std::optional<bool>()> revive);

// The skills of the bar's slots in slot order, up to the first empty slot. Unset: the skill
// bar's own slots (tests install theirs).
void setAutoFightBarSkills(std::function<std::vector<Actor_Skill_Data*>()> source);

// Auto-fight runs (paused or not): the tick exists.
bool GetIsAutoFight();
// The tick's timer id while auto-fight runs.
std::optional<int> getAutoFightTimeID();
// Starts auto-fight with the visible screen as its rectangle, or stops it when it runs.
void AutoFight();
// The same toggle with a scale: above 1 the rectangle is the visible size times the scale
// (only the start reads it; a running auto-fight stops whatever the scale).
void AutoFight_Leash(double leashScale);
// The scale of the last start when it was above 1, else nothing.
std::optional<double> autoFightLeash();
// Stops auto-fight when it runs. The destination map and cell are not read.
void AutoFight_IsClose(std::optional<int> mapId = std::nullopt, std::optional<int> x = std::nullopt,
                       std::optional<int> y = std::nullopt);
// The map rule on arrival: on a map whose mydb_mapinfo_tbl row has Autofight 1 and Botting 1,
// auto-fight stops when it runs and starts again around the arrival point; any other map
// changes nothing.
void g_AutoFight_Map(int mapId);

// Pauses (true) or resumes a running auto-fight, with system message 370000 or 380040;
// nothing when auto-fight is off or already in that state. The server hears only where its
// last 7-21 says otherwise.
void InterruptAutoAttack(bool paused);
bool isAutoFightPaused();

// Whether some drop inside the rectangle of the last start passes the pick-up test.
bool g_GetCanGetDropItem();

// 7-21 received: the server's view of the state.
void CallBack_7_21(const netData::stAutokillMonStateChange& msg);
bool autoFightServerFlag();

// Registers CallBack_7_21 (the route table binds it when the main role first appears); the
// settings module does it when it loads.
void registerAutoFight();

// One tick, as the timer runs it (tests and benchmarks).
void autoFightTick(double dt);

// What the engine holds, for tests.
struct AutoFightRect {
    double width = 0, height = 0, centreX = 0, centreY = 0;
};
AutoFightRect autoFightRect();
struct AutoFightCell {
    int64_t x = 0, y = 0;
    bool operator==(const AutoFightCell&) const = default;
};
AutoFightCell autoFightHome();
std::optional<ActorKey> autoFightTarget();

// Auto-fight off and every value back to its start (tests).
void resetAutoFight();

}  // namespace client
