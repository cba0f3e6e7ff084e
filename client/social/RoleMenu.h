// The player menus opened on a player's name (a contact row, a chat name, the target frame):
// the friend or stranger menu ("好友界面13"), the enemy menu ("好友界面07"), the blacklist menu
// ("好友界面06") and the delete confirm ("好友界面05"). Each asks the server for the player's
// details (2-168) and redraws its clan line from the viewed-player cache.
#pragma once

#include <optional>
#include <string>

#include "client/social/SocialCalls.h"
#include "engine/node/Node.h"

namespace client {

constexpr const char* kFriendsMenuLayout = "好友界面13";
constexpr int kFriendsMenuBackdrop = 91301, kFriendsMenuName = 91302, kFriendsMenuClan = 91303,
              kFriendsMenuView = 91311, kFriendsMenuTalk = 91312, kFriendsMenuDelete = 91313,
              kFriendsMenuAdd = 91314, kFriendsMenuBlock = 91315, kFriendsMenuForbid = 91316;
constexpr const char* kEnemyMenuLayout = "好友界面07";
constexpr int kEnemyMenuBackdrop = 90701, kEnemyMenuName = 90702, kEnemyMenuClan = 90703, kEnemyMenuView = 90711,
              kEnemyMenuTrack = 90712, kEnemyMenuTrackLabel = 90762, kEnemyMenuRemove = 90713,
              kEnemyMenuForbid = 90714;
constexpr const char* kBlockMenuLayout = "好友界面06";
constexpr int kBlockMenuBackdrop = 90601, kBlockMenuName = 90602, kBlockMenuClan = 90603, kBlockMenuView = 90611,
              kBlockMenuRemove = 90612, kBlockMenuForbid = 90613;
constexpr const char* kDeleteFriendLayout = "好友界面05";
constexpr int kDeleteFriendName = 90501, kDeleteFriendClan = 90502, kDeleteFriendSex = 90503,
              kDeleteFriendOk = 90504, kDeleteFriendCancel = 90505;
// The friend or stranger menu's kinds.
constexpr int kFriendMenuFriend = 0, kFriendMenuStranger = 4;

engine::Node* UI_FriendsAndStranger(int kind, const std::string& name);
void InitUI_FriendsAndStranger();
void UpdateUI_FriendsAndStranger();
void CloseUI_FriendsAndStranger();
void SetVisibleUI_FriendsAndStranger(bool visible);
std::optional<bool> GetVisibleUI_FriendsAndStranger();

engine::Node* UI_OrderList_Army(const std::string& name);
void InitUI_OrderList_Army();
void UpdateUI_OrderList_Army();
void CloseUI_OrderList_Army();
void SetVisibleUI_OrderList_Army(bool visible);
std::optional<bool> GetVisibleUI_OrderList_Army();

engine::Node* UI_Remove_UnwelcomList(const std::string& name);
void InitUI_Remove_UnwelcomList();
void UpdateUI_Remove_UnwelcomList();
void CloseUI_Remove_UnwelcomList();
void SetVisibleUI_Remove_UnwelcomList(bool visible);
std::optional<bool> GetVisibleUI_Remove_UnwelcomList();

engine::Node* UI_Delete_Friends_Cfm(const std::string& name);
void InitUI_Delete_Friends_Cfm();
void UpdateUI_Delete_Friends_Cfm();
void CloseUI_Delete_Friends_Cfm();
void SetVisibleUI_Delete_Friends_Cfm(bool visible);
std::optional<bool> GetVisibleUI_Delete_Friends_Cfm();

}  // namespace client
