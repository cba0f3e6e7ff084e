#include "client/ranks/RankScreens.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_RankMain() {
    engine::logDebug("ranks", "UI_RankMain");
    return nullptr;
}
namespace {
bool g_achievementClaimable = false;
bool g_titleClaimable = false;
}  // namespace
bool haveAccomplishAchieve() { return g_achievementClaimable; }
bool getCanGetTitle() { return g_titleClaimable; }
void setRankClaims(bool achievement, bool title) {
    g_achievementClaimable = achievement;
    g_titleClaimable = title;
}

}  // namespace client
