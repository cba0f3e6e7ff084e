// The fight-score condition dialogs of the multiplayer rooms: the creation dialog ("多人副本10";
// kind 0 a soul-banner room, 1 a room of a new copy with its id) and the change dialog
// ("多人副本12"; kind 0 a soul-banner room, any other a new copy's room). A condition is a whole
// number from 0 to 99999999; each dialog checks its input box every frame and shows the accepted
// number on a label.
#pragma once

#include <cstdint>
#include <optional>

#include "about_activities_3.pb.h"
#include "about_activities_4.pb.h"
#include "engine/node/Node.h"
#include "engine/ui/EditBox.h"

namespace client {

inline constexpr int kCreateRoomErrBase = 113000;
inline constexpr int kSetConditionBase = 117000;
inline constexpr int kSetNewConditionErrBase = 175000;
inline constexpr int kInputTipMsg = 380007;
inline constexpr int kCreateRoomMap = 1006;
// Conditions stay below this.
inline constexpr int64_t kConditionLimit = 100000000;

// The creation dialog. The root for PushUI, nothing while open.
engine::Node* UI_Multiplayer_FuBen_CreateFighting(int kind, int copyId = 0);
void InitUI_Multiplayer_FuBen_CreateFighting();
void UpdateUI_Multiplayer_FuBen_CreateFighting();
// Removes the dialog; its check ends at the next frame.
void CloseUI_Multiplayer_FuBen_CreateFighting();
void SetVisibleUI_Multiplayer_FuBen_CreateFighting(bool shown);
std::optional<bool> GetVisibleUI_Multiplayer_FuBen_CreateFighting();
// Sets the box to "0", makes it transparent and starts the creation dialog's check.
void Input_FightNum(engine::EditBox* editBox);

// The change dialog; currentScore stands while the box is empty.
engine::Node* UI_Multiplayer_FuBen_AlterFighting(int roomIndex, int64_t currentScore, int kind = 0);
void InitUI_Multiplayer_FuBen_AlterFighting();
void UpdateUI_Multiplayer_FuBen_AlterFighting();
void CloseUI_Multiplayer_FuBen_AlterFighting();
void SetVisibleUI_Multiplayer_FuBen_AlterFighting(bool shown);
std::optional<bool> GetVisibleUI_Multiplayer_FuBen_AlterFighting();

// Senders.
void Send_Messge_28_89(int64_t score);
void SendMsg_28_91(int roomIndex, int64_t score);
void SendMsg_28_198(int roomIndex, int64_t score);

// Handlers, bound by name in the route table's second batch.
void CallBack_28_90(const netData::stPlayerCreateRoom_Ret& msg);
void CallBack_28_92(const netData::stRoomSetCondition_Ret& msg);
void CallBack_28_198(const netData::stSetMulRoomFightScore& msg);

void registerRoomCreateHandlers();
void resetRoomCreate();

}  // namespace client
