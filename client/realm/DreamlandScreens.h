// The dreamland's screens: the scene choice ("幻境01"), the progress screen ("幻境02") with the
// level path ("幻境03") in its scroll view, the fight-or-flee dialog ("逃跑提示"), the fight HUD
// (on the realm trial HUD's layout "境界界面06"), the reward popup ("幻境04"), the card screen
// ("幻境05"), the chest preview ("幻境07") and the attempt item ("幻境06").
//
// Each constructor gives the root for PushUI, or null when the screen is already open (or,
// for the door UI_Dreamland, when the function is locked). The UpdateUI_ functions do nothing
// while their screen is closed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/realm/DreamlandData.h"
#include "client/realm/RealmScreens.h"
#include "engine/node/Node.h"

namespace client {

void InitUI_Dreamland();
void UpdateUI_Dreamland();
void CloseUI_Dreamland();
void SetVisibleUI_Dreamland(bool visible);
std::optional<bool> GetVisibleUI_Dreamland();

// The progress screen.
engine::Node* UI_DreamlandHurdles();
void InitUI_DreamlandHurdles();
void UpdateUI_DreamlandHurdles();
void CloseUI_DreamlandHurdles();
void SetVisibleUI_DreamlandHurdles(bool visible);
std::optional<bool> GetVisibleUI_DreamlandHurdles();
// Moves the path to x = -810 x percent / 100 in 0.3 s; nothing outside 0..100 or while closed.
void scorllToPercent(double percent);
// Stores the five chest states and draws the chests while the screen is open.
void InitRewardBox(const std::vector<int>& states);
void checkLeftAndRightButton();
void allLevelHavePassed();

// The level path.
void updateChildNodeData(int scene, int nodeLessOne, int eventId);
void UpdateUI_DreamlandChildNode(std::optional<int> scene, std::optional<int> nodeLessOne,
                                 std::optional<int> eventId);
engine::Node* UI_DreamlandChildNode();
void InitUI_DreamlandChildNode();
void CloseUI_DreamlandChildNode();
void SetVisibleUI_DreamlandChildNode(bool visible);
std::optional<bool> GetVisibleUI_DreamlandChildNode();
void returnNormal();
void allChildLocked();
void allChildUnlocked();
// The path's stored state: scene, current node 1..10, event id.
struct DreamlandPathState {
    int scene = 1;
    int node = 1;
    int eventId = 1;
};
const DreamlandPathState& dreamlandPathState();
// A tap on the current node, as its handler runs it.
void tapDreamlandCurrentNode();

// The fight-or-flee dialog.
engine::Node* UI_DreamlandRunAway(const std::string& text, std::function<void()> onFight,
                                  std::function<void()> onFlee, std::function<void()> onThird);
void InitUI_DreamlandRunAway();
void UpdateUI_DreamlandRunAway();
void CloseUI_DreamlandRunAway();
void SetVisibleUI_DreamlandRunAway(bool visible);
std::optional<bool> GetVisibleUI_DreamlandRunAway();

// The fight HUD (CloseUI_DreamlandFuben is declared with the world's calls in RealmScreens.h).
engine::Node* UI_DreamlandFuben();
std::optional<bool> GetVisibleUI_DreamlandFuben();
void g_setFubenHavePassed(bool flag);
void checkPointer();
// The seconds left and the passed flag (tests and the picture).
int dreamlandFubenSecondsLeft();
bool dreamlandFubenPassed();

// The reward popup.
engine::Node* UI_DreamlandPassReward(const std::vector<DreamlandRewardItem>& items, int64_t exp,
                                     int eventId, std::function<void()> onClose = nullptr);
void InitUI_DreamlandPassReward();
void UpdateUI_DreamlandPassReward();
void CloseUI_DreamlandPassReward();
void SetVisibleUI_DreamlandPassReward(bool visible);
std::optional<bool> GetVisibleUI_DreamlandPassReward();
// The card record that waits for the popup's close, and its drop.
void setDateAndWaitAppear(const std::vector<DreamlandFlopItem>& items, int flipsLeft,
                          int64_t record);
void g_setDataNil();
const std::optional<DreamlandCardRecord>& dreamlandStoredCards();

// The card screen.
engine::Node* UI_DreamlandReward(const std::vector<DreamlandFlopItem>& items, int flipsLeft,
                                 int64_t record);
void InitUI_DreamlandReward();
void UpdateUI_DreamlandReward(const std::vector<DreamlandFlopItem>& items, int flipsLeft,
                              int64_t record);
void CloseUI_DreamlandReward();
void SetVisibleUI_DreamlandReward(bool visible);
std::optional<bool> GetVisibleUI_DreamlandReward();

// The chest preview.
engine::Node* UI_DreamRewardView(int scene, int chestIndex);
void InitUI_DreamRewardView();
void UpdateUI_DreamRewardView();
void CloseUI_DreamRewardView();
void SetVisibleUI_DreamRewardView(bool visible);
std::optional<bool> GetVisibleUI_DreamRewardView();

// The attempt item.
engine::Node* UI_DreamlandUsingItem();
void InitUI_DreamlandUsingItem();
void UpdateUI_DreamlandUsingItem();
void CloseUI_DreamlandUsingItem();
void SetVisibleUI_DreamlandUsingItem(bool visible);
std::optional<bool> GetVisibleUI_DreamlandUsingItem();
struct DreamlandSelect {
    int64_t itemId = kDreamlandAttemptItem;
    std::string itemName = kDreamlandAttemptItemName;
    int64_t useLimit = 0;
    int64_t itemNum = 1;
};
const DreamlandSelect& dreamlandSelect();

// The screens' state back to its start (the state reset).
void resetDreamlandScreens();

}  // namespace client
