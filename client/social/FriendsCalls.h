// The friends window ("好友界面01"): the four relation pages, the private talk with a contact
// (input poll, item, position and emoticon links, send), the system contact's lines and the
// enemy-tracking panel with its countdown and its paid and free requests. The relation store
// and the chat reach it through these calls.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/node/Node.h"

namespace client {

constexpr const char* kFriendsMainLayout = "好友界面01";
constexpr int kFriendsMainClose = 90101, kFriendsMainTabRecent = 90102, kFriendsMainTabContacts = 90103,
              kFriendsMainSubFriends = 90104, kFriendsMainSubBlock = 90105, kFriendsMainSubEnemy = 90106,
              kFriendsMainSubFriendsLabel = 90107, kFriendsMainSubBlockLabel = 90108,
              kFriendsMainSubEnemyLabel = 90109, kFriendsMainBadge = 90110, kFriendsMainBadgeCount = 90111,
              kFriendsMainRecentList = 90112, kFriendsMainContactsList = 90113, kFriendsMainRecentBar = 90114,
              kFriendsMainContactsBar = 90115, kFriendsMainDefault = 90116, kFriendsMainTalk = 90117,
              kFriendsMainTalkList = 90118, kFriendsMainInput = 90119, kFriendsMainPreview = 90120,
              kFriendsMainItem = 90121, kFriendsMainPosition = 90122, kFriendsMainEmoticon = 90123,
              kFriendsMainSend = 90124, kFriendsMainSysList = 90125, kFriendsMainTrack = 90126,
              kFriendsMainTrackName = 90127, kFriendsMainTrackLevel = 90128, kFriendsMainTrackRealm = 90129,
              kFriendsMainTrackClan = 90130, kFriendsMainTrackMap = 90131, kFriendsMainTrackPos = 90132,
              kFriendsMainTrackTime = 90133, kFriendsMainTrackCost = 90134, kFriendsMainGo = 90135,
              kFriendsMainHunt = 90136, kFriendsMainRefresh = 90137, kFriendsMainTrackButton = 90138,
              kFriendsMainSearch = 90139, kFriendsMainChat1 = 90140, kFriendsMainChat2 = 90141,
              kFriendsMainDefaultPane = 90142, kFriendsMainIdle1 = 90143, kFriendsMainIdle2 = 90144;

engine::Node* UI_Friends_Main();
void InitUI_Friends_Main();
void CloseUI_Friends_Main();
// The refresh after a new line: the open contact's unread reset at once, its talk or system
// lines and the counts drawn at the frame.
void UpdateUI_Friends_Main();
void SetVisibleUI_Friends_Main(bool visible);
std::optional<bool> GetVisibleUI_Friends_Main();
// The shown page: 0 friends, 1 blacklist, 2 enemies, 3 recent contacts.
int friendsMainShownPage();
void Friends_Main_SetPageSlot(int page);
// Opens a contact from a list (a closed window first); (0, "") clears the selection.
void Friends_Set_RightPage(int list, const std::string& name);
// (the list the open contact came from, the open contact).
std::pair<int, std::string> Get_FriendsData_NowPageAndName();
// The shown list view redrawn when the window shows that list.
void friendsMainRedrawList(int list);
// The unread contact count, the badge and the three sub-tab labels.
void Friends_Main_RefreshCounts();
// The input poll (every frame while open) and the tracking tick (every second).
void Friends_Main_PollInput();
void Friends_Main_ShowEnemyPanel(const std::string& name);
void Friends_Main_EnemyTick();
// Whether a new system line shows the friends window's toast.
bool isNeedTipsForFriends();
// The item picker's and the emoticon panel's links (only while open).
void Add_Img_Ani_Friends_Main(int n);
void Add_Item_Friend_Main(int64_t itemId, const std::string& name);

// The pending message (tests and the benchmarks).
const std::string& friendsMainComposed();
void resetFriendsMain();

}  // namespace client
