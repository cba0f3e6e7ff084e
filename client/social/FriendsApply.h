// The friend requests other players send: the queue for the run, the HUD badge counting them,
// the request window ("好友界面15") answering them one by one, all at once or automatically.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "about_relation.pb.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

struct Friends_Apply_Data {
    int64_t btType = 0;
    int64_t btsex = 0;
    std::string szInvitorName;
    int64_t dwInvitorLevel = 0;
    uint64_t dwOnlyID = 0;
};

constexpr const char* kFriendsApplyLayout = "好友界面15";
constexpr const char* kFriendsApplyRowLayout = "好友界面16";
constexpr int kFriendsApplyClose = 91501, kFriendsApplyAcceptAll = 91502, kFriendsApplyRefuseAll = 91503,
              kFriendsApplyAuto = 91504, kFriendsApplyAutoTick = 91505, kFriendsApplyList = 91506,
              kFriendsApplyBar = 91507;
constexpr int kFriendsApplyRowFrame = 91601, kFriendsApplyRowName = 91602, kFriendsApplyRowLevel = 91603,
              kFriendsApplyRowSex = 91604, kFriendsApplyRowAccept = 91605, kFriendsApplyRowRefuse = 91606;

// UI_Friends_ApplyWd() is declared with the HUD's calls in SocialCalls.h.
void InitUI_Friends_ApplyWd();
void UpdateUI_Friends_ApplyWd();
void CloseUI_Friends_ApplyWd();
void SetVisibleUI_Friends_ApplyWd(bool visible);
std::optional<bool> GetVisibleUI_Friends_ApplyWd();

void Accept_AddFriends_formList(const std::string& name);
void Refuse_AddFriends_formList(const std::string& name);
// The window's buttons.
void Friends_ApplyWd_AcceptAll();
void Friends_ApplyWd_RefuseAll();
void Friends_ApplyWd_SwitchAuto();

// The request rows' list-item module.
ListView_ItemFUNs ListView_Friends_ApplyWd_Items();
engine::Widget* UI_Friends_ApplyWd_Items(int index, bool circular);
void InitUI_Friends_ApplyWd_Items(engine::Node* row, const Friends_Apply_Data& data);

const std::vector<Friends_Apply_Data>& friendsApplyQueue();
bool friendsApplyAutoAccept();

void CallBack_10_5(const netData::stRelationAddQuery& query);
void CallBack_10_50();

void loadFriendsApplyModule();
void resetFriendsApply();

}  // namespace client
