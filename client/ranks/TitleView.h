// The title window "称号成就05": the titles of one group at a time under seven group tabs, and
// for the selected title its picture, power, attributes, condition and time left, with the
// buttons to activate, wear or take it off; and the popup "称号达成" of a title just earned,
// which leads into the window. UI_TitleView, UpdateUI_TitleView and UI_TitleSuccess are
// declared with the other openers in RankScreens.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/ranks/RankScreens.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kTitleViewLayout = "称号成就05";
inline constexpr const char* kTitleSuccessLayout = "称号达成";
inline constexpr const char* kTitleTimeFunction = "countTitleTimeLimit";
inline constexpr const char* kTitlePowerEffect = "Effect_Action/44078_start";
inline constexpr const char* kTitleTabImage = "res/UIEditor/zerarurezudare/chenghao/ch_05_tab.png";
inline constexpr const char* kTitleTabSelectedImage = "res/UIEditor/zerarurezudare/chenghao/ch_05_tab_on.png";
inline constexpr int kTitleFunction = 23;
// The one title whose permanent time reads as limited.
inline constexpr int64_t kLimitedTitle = 404;
inline constexpr float kTitleAttrRowWidth = 431, kTitleAttrRowHeight = 25, kTitleAttrSecondX = 215;

// Widgets of "称号成就05": close, wear, take off, activate and its caption, the seven group tabs
// (groups 1 to 7), the list area, the picture frame, the power label, the attribute list, the
// condition and the time left.
inline constexpr int kTVClose = 14770, kTVWear = 14771, kTVTakeOff = 14772, kTVActivate = 14773,
                     kTVActivateCaption = 14774, kTVFirstTab = 14775, kTVList = 14782, kTVFrame = 14783,
                     kTVPower = 14784, kTVAttrs = 14785, kTVCondition = 14786, kTVTime = 14787;
// Widgets of "称号达成".
inline constexpr int kTSClose = 14791, kTSGoTo = 14792, kTSGlow = 14793, kTSText = 14794, kTSFrame = 14795;

void InitUI_TitleView();
void CloseUI_TitleView();
void SetVisibleUI_TitleView(bool visible);
std::optional<bool> GetVisibleUI_TitleView();

void InitUI_TitleSuccess();
void UpdateUI_TitleSuccess();
void CloseUI_TitleSuccess();
void SetVisibleUI_TitleSuccess(bool visible);
std::optional<bool> GetVisibleUI_TitleSuccess();

// The time-left text of a title's record at a server second ("" for a title not owned).
std::string titleTimeLeft(int64_t titleId, int64_t titleTime, int64_t endsAt, int64_t now);

// What the screens hold (tests, the pictures and the benchmarks).
engine::Node* titleViewRoot();
engine::Node* titleSuccessRoot();
std::optional<int64_t> titleViewSelection();
int titleViewGroup();
// The held list cell of a title, or null; the picture shown, or null.
engine::Node* titleViewCell(int64_t titleId);
engine::Node* titleViewPicture();
void countTitleTimeLimit();
void resetTitleView();

}  // namespace client
