// The new multiplayer copies' room screen ("新多人副本01"): the title with the copy and the
// leader, the required fight score and three member cards with their figures. The leader
// changes the score, kicks, recruits through a chat link and starts; every member leaves. The
// room record 28-195 opens it for the player or redraws it; the leave notice 28-194 and the
// start answer 28-199 end the membership.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "about_activities_4.pb.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

inline constexpr int kNewKickMsgBase = 173000;
inline constexpr int kNewStartMsgBase = 176000;
inline constexpr int kNewStartAwayCode = 4;

// The screen; room may be absent (the slots stay as last recorded). The root for PushUI,
// nothing while open.
engine::Node* UI_UI_NewMultiFuBen_Home(bool isLeader, const netData::stMulRoomInfo* room,
                                       const std::string& leaderName);
void InitUI_UI_NewMultiFuBen_Home();
void UpdateUI_UI_NewMultiFuBen_Home();
// Closes the screen only; the room state stays.
void CloseUI_UI_NewMultiFuBen_Home();
void SetVisibleUI_UI_NewMultiFuBen_Home(bool shown);
std::optional<bool> GetVisibleUI_UI_NewMultiFuBen_Home();

// The leader flag and name of the last building ("房主" and false at start-up).
bool getbNewMultiMuster();
const std::string& getMusterName();

// Draws a filled slot's card: figure, holder, map, name and fight score.
void Add_NRolePic(int slot);
// Blinks the widget while the screen is open: every 0.05 s the phase + 0.05 and the opacity
// |255 × sin(phase) / period|; one timer per key, a new one replacing the key's old one.
void Blink_NewEffect(engine::Node* widget, double period, int key);

// The room as last recorded (for tests).
struct NewRoomState {
    int64_t fightScore = 0;
    int index = 0;
    int copyId = 0;
    int memberCount = 0;
    std::array<std::optional<netData::stPlayerInfo>, 3> slots;
    std::optional<int> kickSlot;
};
const NewRoomState& newRoomState();

// Senders: 28-193 stQueryKickPlayer {index, szName}, 28-199 stQueryEnterMulCopy, and 28-192
// stQueryLeaveMulRoom (no caller in the client: the leave buttons send it themselves).
void Send_Msg_28_193(int roomIndex, const std::string& name);
void SendMsg_28_199();
void Send_Msg_28_192();

// Handlers, bound by name in the route table's second batch.
void CallBack_28_193(const netData::stQueryKickPlayer& msg);
void CallBack_28_194(const netData::stLeaveMulRoom& msg);
void CallBack_28_195(const netData::stUpdataoneMulRoom& msg);
void CallBack_28_199(const netData::stQueryEnterMulCopy& msg);

void registerNewRoomScreenHandlers();
void resetNewRoomScreen();

}  // namespace client
