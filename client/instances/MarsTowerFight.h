// The war-god tower's fight HUD on map 8600 (layout "战神塔10"): the floor, the 3-2-1
// countdown, the time left (19-78), the pass (19-80) with its stamps and sword, and the leave
// button (7-51). UI_MarsTowerFightInfo's check, g_CheckUI_MarsTowerFightInfo, is declared with
// the map-bound screens (InstanceScreens.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "client/instances/InstanceScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stBattleTowerCopyInfo;
class stBattleTowerSuccPass;
}  // namespace netData

namespace client {

inline constexpr const char* kMarsTowerFightLayout = "战神塔10";
inline constexpr const char* kMarsTowerFightModule = "res/UIEditor/Code/instances/4-12";

inline constexpr int kFightLeave = 61751, kFightCountdown = 61752, kFightTime = 61753;
inline constexpr int kFightFloor = 61754;
// The swords a HUD hangs: beside the time (the warning) and on the leave button.
inline constexpr int kFightWarningSword = 61755, kFightLeaveSword = 61756;

engine::Node* UI_MarsTowerFightInfo();
void InitUI_MarsTowerFightInfo();
// Sets the time left and the shown floor when given and redraws the floor; nothing calls it.
void UpdateUI_MarsTowerFightInfo(std::optional<int64_t> seconds, std::optional<int64_t> floor);
void CloseUI_MarsTowerFightInfo();
void SetVisibleUI_MarsTowerFightInfo(bool visible);
std::optional<bool> GetVisibleUI_MarsTowerFightInfo();
engine::Node* getMarsTowerFightNode();
// The result stamps first to last, each after the one before; the overlay for PushUI.
engine::Node* MarsTowerFightResult(bool success, int first, int last, std::function<void()> onDone = nullptr);
engine::Node* marsTowerStampOverlay();

// The HUD's state, for tests.
int marsTowerCountdown();
int64_t marsTowerTimeLeft();
int64_t marsTowerMonstersLeft();
bool marsTowerPassed();

// The challenge reward screen (layout "战神塔07"), which nothing in the client opens: the
// {itemid, itemcount} entries in its three slots, its claim (by itself 10 s after opening).
inline constexpr const char* kMarsTowerChallengeAwardLayout = "战神塔07";
inline constexpr int kChallengeAwardLight = 61761, kChallengeAwardClaim = 61762, kChallengeAwardSlot1 = 61763;
inline constexpr int kChallengeAwardSlots = 3;
engine::Node* UI_MarsTowerChallengeAward(const std::vector<std::pair<int64_t, int64_t>>& items);
void CloseUI_MarsTowerChallengeAward();
engine::Node* getMarsTowerChallengeAwardNode();

void CallBack_19_78(const netData::stBattleTowerCopyInfo& msg);
void CallBack_19_80(const netData::stBattleTowerSuccPass& msg);

void loadMarsTowerFightModule();
void resetMarsTowerFight();

}  // namespace client
