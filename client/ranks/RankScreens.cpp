#include "client/ranks/RankScreens.h"

#include <string>

#include "client/frame/ScreenStack.h"
#include "client/ranks/TitleInfo.h"
#include "client/treasure/DeployInfo.h"
#include "client/treasure/TreasureScreens.h"
#include "engine/core/Log.h"

namespace client {

namespace {
std::optional<int> g_rankType;
}  // namespace

engine::Node* UI_RankMain(std::optional<int> type) {
    if (type) g_rankType = type;
    engine::logDebug("ranks", "UI_RankMain ", type.value_or(0));
    return nullptr;
}
std::optional<int> rankMainType() { return g_rankType; }
void rankFormationGoTo() { PushUI(UI_DeployMain(nullptr)); }

std::string rankFormationPowerLine() {
    return "阵法战力：" + std::to_string(DeployInfoManage ? DeployInfoManage->getAllDeployFightV() : 0);
}

namespace {
std::optional<int64_t> g_achievementClaimable;
}  // namespace
std::optional<int64_t> haveAccomplishAchieve() { return g_achievementClaimable; }
std::optional<int64_t> getCanGetTitle() {
    return TitleInfoManage ? TitleInfoManage->getCanGetTitle() : std::nullopt;
}
std::optional<int64_t> getActiviedTitle() {
    return TitleInfoManage ? TitleInfoManage->getActiviedTitle() : std::nullopt;
}
void setRankClaims(std::optional<int64_t> achievement) { g_achievementClaimable = achievement; }

void UpdateUI_RankMain() {}
void UpdateUI_TitleView() {}
engine::Node* UI_TitleSuccess(int64_t titleId) {
    engine::logDebug("ranks", "UI_TitleSuccess ", titleId);
    return nullptr;
}

engine::Node* UI_TitleView(std::optional<int64_t> titleId) {
    engine::logDebug("ranks", "UI_TitleView ", titleId ? std::to_string(*titleId) : "none");
    return nullptr;
}

engine::Node* UI_AchieveView(std::optional<int64_t> achievement) {
    engine::logDebug("ranks", "UI_AchieveView ",
                     achievement ? std::to_string(*achievement) : "none");
    return nullptr;
}

}  // namespace client
