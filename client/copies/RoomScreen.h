// The soul-banner room screen ("多人副本08"): the room's number, its condition and three member
// cards; the leader kicks, changes the condition, recruits through a chat link and starts, any
// member leaves; the kick and start answers, the leave notice 28-85 and the call 28-99 with its
// popup ("多人召唤"), which away from event maps teleports by itself after 10 s. Also the chat
// sender SendMsg_2_57 and the cooldown Click_CD_2 that the new copies' room screen shares.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "about_activities_3.pb.h"
#include "client/copies/CopyScreens.h"
#include "client/frame/ScreenSlot.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

inline constexpr int kKickErrBase = 115000;
inline constexpr int kStartErrBase = 118000;
inline constexpr int kLeaveReasonBase = 120000;
inline constexpr int kRoomSlots = 3;
// The tag of the member model in a slot's frame.
inline constexpr int kRoomModelTag = 111;

void InitUI_Multiplayer_FuBen_Home();
// The condition label shows the score; the stored condition stays.
void UpdateUI_Multiplayer_FuBen_Home(int64_t score);
// Closes the screen; slots and flags stay.
void CloseUI_Multiplayer_FuBen_Home();
void SetVisibleUI_Multiplayer_FuBen_Home(bool shown);
std::optional<bool> GetVisibleUI_Multiplayer_FuBen_Home();
// Closes the screen, empties the slots and clears the in-room flag.
void CloseMultiplayer_HomeUI();
// The room screen's root, none while closed.
engine::Node* getMultiplayerNode();

// A room notice on the open screen.
void UpdateUI_AddMember(const netData::PBSingleKFRoomInfo& room);
// Draws slots 2 and 3 by whether they are filled and who views them.
void Update_Home();
// Draws a filled slot's card: model, frame, map, name and fight texts.
void Add_RolePic(int slot);
// Blinks the widget while the screen is open: opacity |255 sin(phase) / divisor|, phase + 0.05
// every 0.05 s; one timer per slot.
void Blink_Effect(engine::Node* widget, double divisor, int slot);
// The blink itself on a screen's slot, its timers by key in `timers` (a key's old one deleted
// first); the slot's close ends them.
void blinkOnScreen(ScreenSlot& slot, std::map<int, int>& timers, engine::Node* widget, double divisor, int key,
                   const std::string& comment);
// Click_CD's countdown, ending early when this screen or the new copies' room screen closes.
void Click_CD_2(engine::Widget* button, double seconds, engine::Node* label = nullptr);

// The room as last recorded (for tests and the condition dialog).
int roomIndex();
int64_t roomCondition();
int roomMemberCount();
const std::optional<netData::PBKillFlagMemberInfo>& roomSlot(int slot);
std::optional<int> pendingKickSlot();

// The text of a message row with its one placeholder filled by a name, escaped for rich text;
// empty without the row.
std::string namedRowText(int id, const std::string& name);
// A leave notice's message 120000 + reason; reasons 0 and 4 name the player in their row.
void showLeaveReason(int reason, const std::string& name);

// Senders.
void SendMsg_28_93(int index, const std::string& name);
void SendMsg_2_57(int chatType, const std::string& text);

// Handlers, bound by name in the route table's second batch.
void CallBack_28_94(const netData::stRoomKickPlayerFromRoom_Ret& msg);
void CallBack_28_97(const netData::stQueryKFEnterRoom_Ret& msg);
void CallBack_28_85(const netData::stLeaveRoomReason& msg);
void CallBack_28_99(const netData::stNoticeFlyKillFlag& msg);

// The call popup: activityMapFlag the current map's event-map flag, copyId the copy's map.
engine::Node* UI_Multiplayer_FuBen_Call(int activityMapFlag, int copyId);
void InitUI_Multiplayer_FuBen_Call();
void UpdateUI_Multiplayer_FuBen_Call();
void CloseUI_Multiplayer_FuBen_Call();
void SetVisibleUI_Multiplayer_FuBen_Call(bool shown);
std::optional<bool> GetVisibleUI_Multiplayer_FuBen_Call();
// The popup's event-map flag (0 while closed) and its root.
int callPopupFlag();
engine::Node* callPopupNode();

void registerRoomScreenHandlers();
void resetRoomScreen();

}  // namespace client
