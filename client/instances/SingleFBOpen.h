// The unlock popup of the personal instances (layout "新开启功能01", cards "副本开启"): the
// normal rows a level change opens, one card each unlocking with a short animation, go to the
// new instance, or close with the cards flying to the HUD's activity button; and the flag the
// daily activities read for their red dot.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/instances/InstanceCalls.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kSingleOpenLayout = "新开启功能01";
// The roles of the popup's layout (it is the HUD's slot popup too).
inline constexpr int kSOLight = 120, kSOGo = 49800, kSOClose = 8828, kSOTemplateCard = 54024;
inline constexpr int kSODecorations[] = {16683, 51636, 8157, 47284, 17659};
inline constexpr const char* kSingleOpenCardLayout = "副本开启";
inline constexpr int kSOCard = 61701, kSOCardPicture = 61702, kSOCardFigure = 61703;
inline constexpr int kSOCardLock = 61704, kSOCardFrame = 61705;
// The first card's tag in the popup; each next one is one more.
inline constexpr int kSOFirstCard = 61750;

// The normal rows (but 1001) whose LimitLevel L has oldLevel < L <= newLevel.
std::vector<int64_t> singleRowsOpenedBetween(int64_t oldLevel, int64_t newLevel);
engine::Node* UI_SingleFB_Open2(const std::vector<int64_t>& ids);
void InitUI_SingleFB_Open2(const std::vector<int64_t>& ids);
void UpdateUI_SingleFB_Open2();
void CloseUI_SingleFB_Open2();
void SetVisibleUI_SingleFB_Open2(bool visible);
std::optional<bool> GetVisibleUI_SingleFB_Open2();
// The older popup (layout "副本开启02"), which nothing opens in play: the same list, cards
// that unlock and fly to (553, 18) by themselves, closed 3.9 s after opening; its own flag.
inline constexpr const char* kSingleOpenOldLayout = "副本开启02";
inline constexpr int kSOOldTitle = 61801;
inline constexpr int kSOOldFirstCard = 61850;
void g_SingleFB_Open(int64_t oldLevel, int64_t newLevel);
bool g_GetSingleFB_IsOpen();
void g_SetSingleFB_Clicked();
engine::Node* UI_SingleFB_Open(const std::vector<int64_t>& ids);
void CloseUI_SingleFB_Open();
std::optional<bool> GetVisibleUI_SingleFB_Open();

// The latest list of g_SingleFB_Open2.
const std::vector<int64_t>& singleOpenList();

void resetSingleFBOpen();

}  // namespace client
