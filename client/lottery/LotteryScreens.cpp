/*
 * Answers the talisman lottery's screen calls with debug lines instead of screens, and counts the
 * reward calls so that faBaoRewardScreens can report them until resetLotteryScreens sets the count
 * back to 0.
 */
#include "client/lottery/LotteryScreens.h"

#include "client/treasure/TreasureRefresh.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "lottery";
int g_rewardScreens = 0;

}  // namespace

void UI_Lucky_Cat_Main() { engine::logDebug(kTag, "UI_Lucky_Cat_Main"); }
void UpdateUI_FaBao_Lottery() { engine::logDebug(kTag, "UpdateUI_FaBao_Lottery"); }
void UI_FaBao_RewardItems(bool bronze, bool single, const std::vector<int64_t>& items) {
    // Counts each call whatever its draw, so an empty item list counts too.
    ++g_rewardScreens;
    engine::logDebug(kTag, "UI_FaBao_RewardItems ", bronze ? "bronze " : "gold ",
                     single ? "single " : "ten ", items.size(), " items");
}
void g_updateMeltingList() { engine::logDebug(kTag, "g_updateMeltingList"); }
void UpdateUI_FaBao_Exchange() { engine::logDebug(kTag, "UpdateUI_FaBao_Exchange"); }
int faBaoRewardScreens() { return g_rewardScreens; }
void resetLotteryScreens() { g_rewardScreens = 0; }

engine::Node* UI_FaBao_Lottery() {
    engine::logDebug("lottery", "UI_FaBao_Lottery");
    return nullptr;
}

// With no screen to take down, closing only passes control on to UpdateUI_DeployMain.
void CloseUI_FaBao_Lottery() { UpdateUI_DeployMain(); }

}  // namespace client
