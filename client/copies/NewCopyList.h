// The new multiplayer copies' lobby ("新多人副本03"): the ten copies down the left (rows
// "新多人副本04"), the selected copy's reward strip (cells "新多人副本09") and today's claim
// label, and the rooms of the selected copy (rows "新多人副本06"), asked at once and every 6 s;
// creating a room, joining one by its row or by quick join, the fight-score filter and the
// copy's help. Also the ten copy records with their daily entry counts, the has-room flag and
// the lobby entry Player_bHaveNewMultiply_Room.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "about_activities_4.pb.h"
#include "client/copies/CopyScreens.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

using stMulRoomInfo = netData::stMulRoomInfo;

// One copy of the list; nStoryTime, FirstPrize, DropList, BOSSIconID and InsName are copied
// from its mydb_InstanceInfo_tbl row at each opening.
struct NewMultiply_Item {
    int MapId = 0;
    int index = 0;
    // Reward entries used today (20-35 and 28-190 set it).
    int64_t myTime = 0;
    int64_t nStoryTime = 0;
    std::string FirstPrize, DropList, BOSSIconID, InsName;
    std::vector<stMulRoomInfo> RoomInfo;
};

inline constexpr int kNewRoomCapacity = 3;
inline constexpr double kNewRoomPollSeconds = 6;
inline constexpr double kNewListButtonCooldown = 5;
inline constexpr int kNewRoomListErrBase = 171000;
inline constexpr int kNewCreateErrBase = 172000;
inline constexpr int kNewJoinErrBase = 174000;
inline constexpr int kNewJoinLevelCode = 3;
inline constexpr const char* kNewNoLeaderName = "蚩尤";

// The ten records themselves, in their fixed order.
std::vector<NewMultiply_Item>& getNewMultiply_tItem();
// The selection: a copy of a record (copy 1 at opening, then the copy of each good 28-190).
const NewMultiply_Item& getSelectNewMultiItem();
// No caller in the client: stores a copy of the item as the selection.
void setSelectNewMultiItem(const NewMultiply_Item& item);
// The help key of a copy's pair, empty for another map.
std::string newMultiplyHelpKey(int mapId);
// The fight-score filter: -1 off, 1 on; kept across openings.
int newMultiplyFilter();
// The index of the copy row that shows the frame.
int newMultiplyFramedRow();

// Whether the player belongs to a new copy room (the room screen sets it).
bool getbNewHaveRoom();
void setbNewHaveRoom(bool flag);

// The copy list. UI_ returns the root for PushUI, nothing while open.
engine::Node* UI_UI_NewMultiply_FuBen();
void InitUI_UI_NewMultiply_FuBen();
void CloseUI_UI_NewMultiply_FuBen();
void UpdateUI_UI_NewMultiply_FuBen(int x);
void SetVisibleUI_UI_NewMultiply_FuBen(bool shown);
std::optional<bool> GetVisibleUI_UI_NewMultiply_FuBen();

// The copy rows' module.
ListView_ItemFUNs ListView_UI_NewMultiply_FuBenItem();
engine::Widget* UI_UI_NewMultiply_FuBenItem(int index, bool circular);
void CloseUI_UI_NewMultiply_FuBenItem();
void SetDataUI_UI_NewMultiply_FuBenItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                        std::optional<float> spacing);
bool UpdateUI_UI_NewMultiply_FuBenItem(int index);
void InitUI_UI_NewMultiply_FuBenItem(int index);

// Polls one copy's rooms: 28-189 at once and every 6 s; the other copies' polls end.
void Refresh_NewList(int copyId);
// Redraw the reward strip and the room list from the selection (the argument is not used).
void UpdateUI_NewMultiply_RwdFuBen(int index);
void UpdateUI_NewMultiply_RoomInfo(int index);

// 28-189 stQueryMulRoomInfo {type, copyid}.
void Send_Msg_28_189(int type, int copyId);
void CallBack_28_190(const netData::stMulRoomInfoByType& msg);
void CallBack_28_191(const netData::stQueryCreateMulRoom& msg);
void CallBack_28_197(const netData::stQueryEnterMulRoom& msg);

// No caller in the client: a second room-row module on "新多人副本06" that draws nothing and
// ignores taps, and a room flag without behaviour.
ListView_ItemFUNs ListView_UI_NewMultiply_FuBenItemTwo();
engine::Widget* UI_UI_NewMultiply_FuBenItemTwo(int index, bool circular);
void InitUI_UI_NewMultiply_FuBenItemTwo(int index);
bool UpdateUI_UI_NewMultiply_FuBenItemTwo(int index);
void SetDataUI_UI_NewMultiply_FuBenItemTwo(const ListData& data, std::optional<int> mode,
                                           std::optional<int> perRow, std::optional<float> spacing);
void CloseUI_UI_NewMultiply_FuBenItemTwo();
// A flag of the copy list that nothing in the client reads or sets (dormant, kept by name).
bool getbHaveMultiRoom();
void setbHaveMultiRoom(bool flag);

void registerNewCopyListHandlers();
void resetNewCopyList();

}  // namespace client
