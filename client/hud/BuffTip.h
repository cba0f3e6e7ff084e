// The buff tip: one small panel for the whole game with the level, name, description and time
// left of one buff of an actor (absent: the main role), opened by a tap on a buff strip icon.
// It closes on a tap (on it or anywhere), five server seconds after it opened, when its buff
// runs out, and whenever a strip asks.
//
//     if (engine::Node* tip = UI_BufTipView(buffKey, actorKey)) parent->addChild(tip);
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/effects/ActorKey.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kBuffTipLayout = "buff";
inline constexpr int kBuffTipTitleTag = 36285;
inline constexpr int kBuffTipDetailTag = 9780;
inline constexpr int kBuffTipTimeTag = 18284;
inline constexpr int kBuffTipBgTag = 33442;
inline constexpr double kBuffTipSeconds = 5;
inline constexpr double kBuffTipRefresh = 0.2;

// The tip's root for the caller to place; nothing when a tip was open (it is closed: a tap
// while a tip is open only closes it) or the buff has no time in the store.
engine::Node* UI_BufTipView(int64_t buffKey, const std::optional<ActorKey>& actorKey);
bool InitUI_BufTipView();
void UpdateUI_BufTipView();
void CloseUI_BufTipView();
bool bufTipOpen();
// The height of the open tip's background (0 without a tip).
float bufTipBackgroundHeight();
// The tip's time text for an expiry (server seconds, -1 endless): 永久, 45秒, 剩余2分,
// 剩余1小时1分, 剩余2天.
std::string bufTipTimeText(double expiry);

}  // namespace client
