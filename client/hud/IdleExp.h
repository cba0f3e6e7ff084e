// Idle play: the idle-map dialog (layout "挂机01") that asks the server for one of two idle maps
// of the role's level (2-121), the time-over dialog ("挂机02") that asks to go back to the main
// city (4-51), the idle-experience marker ("挂机03") and panel ("挂机04") of the main city, and
// the offline-gain dialog ("离线经验领取") of 2-130.
//
//     PushUI(UI_GuaJiSend());               // the tracker's, activity list's or event's button
//     PushUI(UI_BubblePoint1(10, 50));      // a 2-215 reply: 10 minutes at 50 a minute
//
// Every constructor gives its root for PushUI, or null while its screen is open. The marker's
// and the panel's dots step once a second; the panel counts one minute more 55 s after it
// first opens in a run, then every 60 s.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/hud/HudCalls.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kGuaJiSendLayout = "挂机01";
inline constexpr const char* kGuaJiTimeOverLayout = "挂机02";
inline constexpr const char* kBubblePointLayout = "挂机03";
inline constexpr const char* kBubblePoint1Layout = "挂机04";
inline constexpr const char* kOffLineGainLayout = "离线经验领取";

// Idle-map dialog.
inline constexpr int kGuaJiCloseTag = 5281;
inline constexpr int kGuaJiFirstTag = 18125;
inline constexpr int kGuaJiSecondTag = 43860;
inline constexpr int kGuaJiLine1Tag = 15706;
inline constexpr int kGuaJiLine2Tag = 7235;
// Time-over dialog.
inline constexpr int kGuaJiTimeOverButtonTag = 9914;
inline constexpr int kGuaJiTimeOverTextTag = 44185;
// Marker.
inline constexpr int kBubblePointButtonTag = 44466;
inline constexpr int kBubblePointDotTags[3] = {31307, 34544, 8553};
inline constexpr int kBubblePointZOrder = -99;
// Panel.
inline constexpr int kBubblePoint1CloseTag = 53071;
inline constexpr int kBubblePoint1PerMinuteTag = 61768;
inline constexpr int kBubblePoint1TimeTag = 19019;
inline constexpr int kBubblePoint1TotalTag = 25687;
inline constexpr int kBubblePoint1DotTags[3] = {3323, 15738, 41656};
// Offline gain.
inline constexpr int kOffLineGainTextTag = 32113;
inline constexpr int kOffLineGainButtonTag = 50011;
inline constexpr int kOffLineGainMsg = 210000;

void InitUI_GuaJiSend();
void UpdateUI_GuaJiSend();
void CloseUI_GuaJiSend();
void SetVisibleUI_GuaJiSend(bool visible);
std::optional<bool> GetVisibleUI_GuaJiSend();

engine::Node* UI_GuaJiTimeOver();
void CloseUI_GuaJiTimeOver();

engine::Node* UI_BubblePoint();
void CloseUI_BubblePoint();
void SetVisibleUI_BubblePoint(bool visible);
std::optional<bool> GetVisibleUI_BubblePoint();

// Refused (null) when a figure is missing or the panel is open.
engine::Node* UI_BubblePoint1(std::optional<int64_t> minutes, std::optional<int64_t> expPerMinute);
// Only while open: nothing adds a minute, -1 sets the minutes to 0, any other value keeps
// them; then the time and the total are drawn again.
void UpdateUI_BubblePoint1(std::optional<int64_t> minutes = std::nullopt);
void CloseUI_BubblePoint1();
void SetVisibleUI_BubblePoint1(bool visible);
std::optional<bool> GetVisibleUI_BubblePoint1();

engine::Node* UI_OffLineGain(const std::string& text, int64_t exp, int64_t gold);
void CloseUI_OffLineGain();

// "hh:mm" of whole minutes; hours of 100 or more are written in full.
std::string idleTimeText(int64_t minutes);
// The text of a choice line for a monster id; nothing for an unknown monster.
std::optional<std::string> guaJiLineText(int64_t monsterId);

// The world's hooks of these screens and the idle-map countdown's end.
void installIdleExpHooks();
void resetIdleExp();

}  // namespace client
