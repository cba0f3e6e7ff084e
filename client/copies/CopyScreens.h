// The multiplayer copies' screens as the world's map switch, the HUD and the other subsystems
// reach them: each close function closes its screen when it is open and does nothing
// otherwise; each constructor returns the root for PushUI, nothing while it is open. Also the
// HUD's hooks of the copies' HUDs, the idle time left, the new copies' lobby and entries, and
// the soul-banner copy's rooms.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace netData {
class InsStatus;
class PBSingleKFRoomInfo;
}  // namespace netData

namespace client {

// The map kind (nSpecialMark) of the new multiplayer copies.
inline constexpr int kNewCopyMapMark = 27;

// The soul-banner copy's HUD (isFlagCopy) or the idle maps' HUD; leftSeconds, when given, caps
// the auto-exit countdown (the last value stays otherwise).
engine::Node* UI_Multiplayer_FuBen_Fighting(bool isFlagCopy, std::optional<int> leftSeconds = std::nullopt);
void CloseUI_Multiplayer_FuBen_Fighting();
// The new multiplayer copies' HUD (NewCopyHud.h); leftSeconds starts its copy time and caps its
// auto-exit countdown.
engine::Node* UI_NewMultiFuBen_Fight(int leftSeconds);
void CloseUI_NewMultiFuBen_Fight();
// Whether the current map is one of the new multiplayer copies: its nSpecialMark in
// mydb_mapinfo_tbl is 27. False without a map or a row.
bool NewMultiFuBen_bMap();
// Opens the idle-map HUD once a map of nSpecialMark 41 has loaded (the map switch closed the
// HUD before): it shows the idle time left (g_LeftTimeMap) and counts it down once a second;
// at 0 the count stops and the time-over hook runs (the HUD installs it: its time-over dialog,
// and auto-fight stopped). Nothing on other maps.
void g_inMapGetExp(int mapId);
inline constexpr int64_t kIdleMapMark = 41;
std::function<void()>& idleTimeOverHook();
// Whether the idle time counts down now (the idle HUD is open with its countdown running).
bool idleMapCounting();

// What the HUD layer gives the copies' HUDs (CopyHud.cpp); the HUD installs these when it
// registers (until then: auto-fight off and nothing done).
struct CopyHudHooks {
    std::function<bool()> isAutoFight = [] { return false; };
    // Switches auto-fight on or off.
    std::function<void()> toggleAutoFight = [] {};
    // Stops auto-fight when it runs.
    std::function<void()> stopAutoFight = [] {};
    // Starts auto-fight with four times the visible size as its area (the new copies' HUD calls
    // it only while auto-fight is off).
    std::function<void()> autoFightWide = [] {};
    // Whether auto-fight still sees a drop it may pick up.
    std::function<bool()> canGetDropItem = [] { return false; };
    // Opens the settings screen on its basic tab.
    std::function<void()> openSettings = [] {};
};
CopyHudHooks& copyHudHooks();

// Seconds of idle time left today (2-117 sets it; the idle countdown lowers it).
extern int64_t g_LeftTimeMap;

// The revive popup for the killer's name (CopyPopups.cpp): revives at the revive point
// (7-13 {2}) after 10 s.
engine::Node* UI_Multiplayer_FuBen_FightTips(const std::string& killerName);

// The skill bar's auto-fight button passes its new state to both flags of the new copies' HUD
// (NewCopyHud.cpp, through autoRunDrivers): walk armed, and the engage flag without which the
// HUD leaves the role alone.
void setbTemp(bool flag);
void setbNewFuBenSpecialMark(bool flag);

// The new copies' lobby (NewCopyList.cpp): the copy list when the player has no room, else the
// room screen as last built.
void Player_bHaveNewMultiply_Room();
// The rules popup with the text (NewMultiplyInfo.cpp), for PushUI; nothing while it is open.
engine::Node* UI_NewMultiply_Info(const std::string& text);
// The new copies' entries used today, as the instances' status reply hands them on: every copy
// of the list whose MapId is entry.btCopyNum gets myTime = entry.bCanEnter.
void Update_NewMultiply_EnterTime(const netData::InsStatus& entry);

// The soul-banner copy's room list screen (RoomList.cpp): the root for PushUI, nothing (and
// sends nothing) while open. The in-room flag: true whenever the room screen opens; false on
// leave, an accepted start, an own leave notice and CloseMultiplayer_HomeUI.
engine::Node* UI_Multiplayer_FuBen_Enter();
bool getbHaveRoom();

// Opens the room screen (RoomScreen.cpp); the record may be absent (the members held from the
// last record). The root for PushUI, nothing while open. Whether the player leads the room
// (the leader argument of the last opening).
engine::Node* UI_Multiplayer_FuBen_Home(bool isLeader, const netData::PBSingleKFRoomInfo* roomInfo = nullptr);
bool getbMuster();

}  // namespace client
