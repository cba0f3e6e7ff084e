// The soul-banner copy's lobby: the room list screen ("多人副本06", a row "多人副本07" per room)
// with its filter by the player's fight score, joining by a row, by quick join or by a chat
// link, the room notice 28-72 that opens the room screen, the in-room flag, the button
// cooldown Click_CD, and the one-card entry screen ("多人副本04", cards "多人副本05") that no
// control opens.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "about_activities_3.pb.h"
#include "client/copies/CopyScreens.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace client {

// The kinds of room query; only TOTAL is ever sent, the list is filtered here.
struct RefreshRoomType {
    int TOTAL = 0;
    int HALF = 1;
    int HALF_ZHANLI = 2;
    int ZHANLI = 3;
};
inline constexpr RefreshRoomType REFRESH_ROOM_TYPE{};

using PBSingleKFRoomInfo = netData::PBSingleKFRoomInfo;
using PBKillFlagMemberInfo = netData::PBKillFlagMemberInfo;

inline constexpr int kRoomCapacity = 3;
inline constexpr double kRoomListRefreshSeconds = 5;
inline constexpr double kQuickJoinCooldown = 5;
inline constexpr int kDailyEntries = 1;
inline constexpr int kRoomListErrBase = 114000;
inline constexpr int kJoinErrBase = 116000;
// The tag of the countdown text Click_CD puts on a button.
inline constexpr int kClickCdTextTag = 1000;

void InitUI_Multiplayer_FuBen_Enter();
void UpdateUI_Multiplayer_FuBen_Enter();
void CloseUI_Multiplayer_FuBen_Enter();
void SetVisibleUI_Multiplayer_FuBen_Enter(bool shown);
std::optional<bool> GetVisibleUI_Multiplayer_FuBen_Enter();
engine::Node* getMultiplayerFuBenEnterNode();

// The query every 5 s while the list is open (28-73 {TOTAL}, whatever the filter).
void Refresh_List();
// Filters (requirescore at most the fight score read at opening, while the filter is on) and
// sorts by index into the shown list; sets the check mark and the no-rooms mark.
void Add_MultiplayerFuBen_Items(const std::vector<PBSingleKFRoomInfo>& rooms);
// Removes every row and loads one row per shown room.
void UpdateMultiPlayerList();

// The shown rooms in row order, the filter switch and today's entry count (for tests).
const std::vector<PBSingleKFRoomInfo>& shownRooms();
const std::vector<PBSingleKFRoomInfo>& allRooms();
bool roomFilterOn();
int roomEntryCount();

// The name of the room's leader (the last member marked ismaster), after Return_UTF8; none
// when no member is marked.
std::optional<std::string> roomLeaderName(const PBSingleKFRoomInfo& room);

void setbHaveRoom(bool flag);

// A button's cooldown: grey and untouchable, the label hidden, a red countdown text (tag 1000)
// in 0.1-s steps; all back at 0. It ends early when the screen holding the button closes (the
// room list or the new copies' list).
void Click_CD(engine::Widget* button, double seconds, engine::Node* label = nullptr);
// The countdown itself, ending early once the first of the screens that holds the button has
// left its parent.
void clickCooldown(engine::Widget* button, double seconds, engine::Node* label,
                   std::initializer_list<engine::Node*> screens);

// Senders.
void SendMsg_28_73(int type);
void SendMsg_28_87(int index, const std::string& leaderName);
void SendMsg_28_86(int index, const std::string& leaderName);

// Handlers, bound by name in the route table's second batch.
void CallBack_28_74(const netData::stQueryKillRooms_Ret& msg);
void CallBack_28_72(const netData::stNoticeOneRoom& msg);
void CallBack_28_87(const netData::stRoomAnswerCall& msg);
void CallBack_28_88(const netData::stRoomAnswerCall_Ret& msg);

// The list-item module over "多人副本07"; it fills nothing and nothing calls it.
ListView_ItemFUNs ListView_Multiplayer_FuBen_Rooms();

// The entry card screen that no control opens: a card per entry of Multiplayer_FuBenInFo.
extern std::vector<int> Multiplayer_FuBenInFo;
engine::Node* UI_Multiplayer_FuBen();
void CloseUI_Multiplayer_FuBen();
ListView_ItemFUNs ListView_Multiplayer_FuBen_Member();
engine::Ref<engine::Layout> UI_Multiplayer_FuBen_Member();

// The module's registration of its handlers (the module load) and its state reset.
void registerRoomListHandlers();
void resetRoomList();

}  // namespace client
