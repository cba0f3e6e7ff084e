// The player search ("好友界面09"): players found by name, each with a friend request button,
// and the names a friend request went to during the run.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "about_relation.pb.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

// The relation lists (btType of family 10).
constexpr int LIST_FRIEND = 0, LIST_BLOCK = 1, LIST_ENEMY = 2, LIST_LAST = 3;

// Sex icons of the friends screens: 1 and any other value.
inline constexpr const char* kFriendSexIcon1 = "res/UIEditor/zerarurezudare/faction/bp_22_2.png";
inline constexpr const char* kFriendSexIconOther = "res/UIEditor/zerarurezudare/faction/bp_22_1.png";
inline const char* friendSexIcon(int64_t sex) { return sex == 1 ? kFriendSexIcon1 : kFriendSexIconOther; }

struct Friends_Search_Data {
    bool hadAdd = false;
    std::string szName;
    uint64_t dwOnlyId = 0;
    int64_t btSex = 0;
    int64_t dwLevel = 0;
    int64_t dwCombatScore = 0;
};

// The search layout's widgets.
constexpr const char* kFriendsSearchLayout = "好友界面09";
constexpr const char* kFriendsSearchRowLayout = "好友界面10";
constexpr int kFriendsSearchClose = 90901, kFriendsSearchInput = 90902, kFriendsSearchButton = 90903,
              kFriendsSearchAll = 90904, kFriendsSearchList = 90905, kFriendsSearchBar = 90906;
constexpr int kFriendsSearchRowFrame = 91001, kFriendsSearchRowText = 91002, kFriendsSearchRowSex = 91003,
              kFriendsSearchRowAdd = 91004, kFriendsSearchRowDone = 91005;

engine::Node* UI_Friends_Search();
void CloseUI_Friends_Search();
void InitUI_Friends_Search();
void UpdateUI_Friends_Search();
void SetVisibleUI_Friends_Search(bool visible);
std::optional<bool> GetVisibleUI_Friends_Search();
// The two search buttons: by the input's name, and with an empty name.
void Friends_Search_ByInput();
void Friends_Search_Empty();

// The result rows' list-item module.
ListView_ItemFUNs ListView_Friends_add_Items();
engine::Widget* UI_Friends_add_Items(int index, bool circular);
void InitUI_Friends_add_Items(engine::Node* row, const Friends_Search_Data& data);
bool UpdateUI_Friends_add_Items(int index);
void SetDataUI_Friends_add_Items(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                 std::optional<float> spacing);
void CloseUI_Friends_add_Items();

// The last result list, server order.
const std::vector<Friends_Search_Data>& friendsSearchResults();
// The names a friend request went to during the run.
const std::set<std::string>& friendsRequestedNames();
// A friend request went to the name: it joins the requested names, its first result row is
// marked and an open window redraws.
void friendsSearchMarkRequested(const std::string& name);

void CallBack_10_13(const netData::stRelationSearchFriendRet& ret);
void CallBack_10_7(const netData::stRelationAddAnswerQueryRet& ret);

void loadFriendsSearchModule();
void resetFriendsSearch();

}  // namespace client
