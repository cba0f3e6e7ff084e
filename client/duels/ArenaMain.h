// The arena main screen ("擂台战01"): the player's grade, win run, merit, rank and its reward,
// the fights left, the daily window, the sign-up and the model carousel that turns while the
// server searches an opponent, until it lands on the revealed opponent.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/duels/DuelScreens.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"

namespace netData {
class stQueryARRankInfo_Ret;
class stArSignUp_Ret;
class stARBattleErrorMap;
class stARBattleChangePoint;
}  // namespace netData

namespace client {

// Tags of "擂台战01".
namespace arena_main {
inline constexpr int kPanel = 280102, kClose = 280103, kGradeIcon = 280104, kSignUp = 280105,
                     kBuy = 280106, kHistory = 280107, kRules = 280108, kRanking = 280109,
                     kStepGift = 280110, kRewardHolder = 280111, kNoReward = 280112,
                     kOwnName = 280113, kGradeName = 280114, kWinRun = 280115, kMerit = 280116,
                     kRankText = 280117, kFightsLeft = 280118, kWindow = 280119,
                     kOpponentName = 280120, kOpponentGrade = 280121, kOwnModel = 280122,
                     kOpponentModel = 280123;
// The flip's mask, a child of the panel, and the reward icon, a child of the holder.
inline constexpr int kMask = 280130, kRewardIcon = 280131, kModel = 280132;
}  // namespace arena_main

inline constexpr const char* kArenaMask = "res/UIEditor/GUI/zhezhao2.png";
inline constexpr const char* kArenaClosedText = "</F0,20,246-208-162-255,noneF/>活动未开始";
inline constexpr const char* kArenaUnknown = "？？？？";
inline constexpr int kArenaFunction = 30;

// What the arena's model builder draws.
struct LeiTai_Look {
    int64_t YiFu_Ani_ID = 0;
    int64_t WuQi_Ani_ID = 0;
    int64_t L_ChiBang_Ani_ID = 0;
    int64_t R_ChiBang_Ani_ID = 0;
    int WuQi_ShaderMode = 0;
};

// The carousel's state: reset only by opening the screen.
struct ArenaCarousel {
    double period = 0.5;
    double countdown = 0.5;
    double step = -0.05;
    std::optional<LeiTai_Look> opponent;
    bool modelShown = false;
    int timer = 0;
};
const ArenaCarousel& arenaCarousel();

// The grade whose icon the screen drew last and its band; nothing before the first drawing.
std::optional<int64_t> arenaShownGrade();
std::optional<int64_t> arenaShownBand();

// UI_LeiTai_Main is in DuelScreens.h.
void InitUI_LeiTai_Main();
void CloseUI_LeiTai_Main();
// Nothing to redraw on its own.
void UpdateUI_LeiTai_Main();
void SetVisibleUI_LeiTai_Main(bool visible);
std::optional<bool> GetVisibleUI_LeiTai_Main();
// Stops the carousel when it turns: the model on show goes and its timer ends.
void Close_Rnd_Ani_UI_LeiTai_Main();
// Adds bought fights; the fights-left label follows while the screen is open.
void Add_LeiTai_buyTimes(int64_t n);

// Builds a model of the look in a new holder: the attack opening once and then the stand
// pose, or the stand pose only.
engine::Ref<engine::Node> arenaModel(const LeiTai_Look& look, bool attackOpening);
// The opponent's look of a feature's equipment parts (counted from 1) and sex; nothing without
// a sixth part.
std::optional<LeiTai_Look> arenaLookOfParts(const std::vector<int64_t>& parts, int64_t sex);

void CallBack_28_69(const netData::stQueryARRankInfo_Ret& msg);
void CallBack_28_63(const netData::stArSignUp_Ret& msg);
void CallBack_28_71(const netData::stARBattleErrorMap& msg);
void CallBack_28_70(const netData::stARBattleChangePoint& msg);

void registerArenaMainHandlers();
void resetArenaMain();

}  // namespace client
