// The arena bout: the matching wait screen ("擂台战06"), the start countdown ("擂台战14"), the
// bout timer ("擂台战18"), the result popup ("擂台战13") and the give-up confirm ("擂台战11").
#pragma once

#include <cstdint>
#include <optional>

#include "client/duels/DuelScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stArFightBegin;
class stArFightEnd;
}  // namespace netData

namespace client {

namespace arena_bout {
// "擂台战06"
inline constexpr int kSpinner = 280602, kWaitCount = 280603, kCancel = 280604;
// "擂台战14"
inline constexpr int kCountHolder = 281402, kCountImage = 281403;
// "擂台战18"
inline constexpr int kBoutTime = 281802;
// "擂台战13"
inline constexpr int kBanner = 281302, kSecond = 281303, kPrizeLabel = 281304, kLight = 281305,
                     kAutoClose = 281306, kResultClose = 281307;
// "擂台战11"
inline constexpr int kGiveupOk = 281102, kGiveupCancel = 281103;
}  // namespace arena_bout

inline constexpr const char* kArenaCountdownPictures[4] = {
    "res/UIEditor/zerarurezudare/mission/FB02_07_4.png", "res/UIEditor/zerarurezudare/mission/FB02_07_3.png",
    "res/UIEditor/zerarurezudare/mission/FB02_07_2.png", "res/UIEditor/zerarurezudare/mission/FB02_07.png"};

// The bout's seconds left, and the last result's kind and merit.
double arenaBoutSeconds();
int64_t arenaResultKind();
int64_t arenaResultMerit();

engine::Node* UI_LeiTai_Compele();
void InitUI_LeiTai_Compele();
void UpdateUI_LeiTai_Compele();
void CloseUI_LeiTai_Compele();
void SetVisibleUI_LeiTai_Compele(bool visible);
std::optional<bool> GetVisibleUI_LeiTai_Compele();

engine::Node* UI_LeiTai_DJS(std::optional<bool> noEffect);
void InitUI_LeiTai_DJS();
void UpdateUI_LeiTai_DJS();
void CloseUI_LeiTai_DJS();
void SetVisibleUI_LeiTai_DJS(bool visible);
std::optional<bool> GetVisibleUI_LeiTai_DJS();

engine::Node* UI_LeiTai_Batter();
void InitUI_LeiTai_Batter();
void UpdateUI_LeiTai_Batter();
void CloseUI_LeiTai_Batter();
void SetVisibleUI_LeiTai_Batter(bool visible);
std::optional<bool> GetVisibleUI_LeiTai_Batter();

engine::Node* UI_LeiTai_Result();
void InitUI_LeiTai_Result();
void UpdateUI_LeiTai_Result();
void CloseUI_LeiTai_Result();
void SetVisibleUI_LeiTai_Result(bool visible);
std::optional<bool> GetVisibleUI_LeiTai_Result();

void InitUI_LeiTai_Giveup();
void UpdateUI_LeiTai_Giveup();
void CloseUI_LeiTai_Giveup();
void SetVisibleUI_LeiTai_Giveup(bool visible);
std::optional<bool> GetVisibleUI_LeiTai_Giveup();

void CallBack_28_165(const netData::stArFightBegin& msg);
void CallBack_28_144(const netData::stArFightEnd& msg);

void registerArenaBoutHandlers();
void resetArenaBout();

}  // namespace client
