// The HUD's chat strip, a one-line window in which the chat's lines rise one after another,
// each with its channel label, sender and, for VIP senders, a VIP mark; and the hook through
// which the quest model reports an accepted quest (the tracker row that plays the effect, and
// the toast it queues).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/hud/HudCalls.h"
#include "client/social/SocialCalls.h"
#include "engine/node/Node.h"

namespace client {

// The clip the strip lies in (a child of the HUD's chat holder, hudtag::kChatHolder, with this
// tag, 283 x 46) and the strip's line layout.
inline constexpr int kHudChatClip = 79290;
inline constexpr float kChatClipWidth = 283, kChatClipHeight = 46;
inline constexpr const char* kChatLineLayout = "聊天界面02";
// Widgets of the line layout.
inline constexpr int kChatChannel = 43366, kChatVip = 9715, kChatName = 6755, kChatText = 34445,
                     kChatHead = 33696;
// A line rises one pixel per 16 ms and stays at least this long once it is in view.
inline constexpr double kChatHoldSeconds = 1.5;
// The most lines that wait for the strip; a line queued past it drops the oldest waiting one
// (a burst of lines would otherwise hold the strip for minutes, 1.5 s each). As many as the
// chat's combined list keeps besides the line on show.
inline constexpr size_t kChatStripMaxWaiting = 50;

// Queues a chat line for the strip (at most kChatStripMaxWaiting wait); the strip starts with the first line once its clip exists.
void Msg_Chat_In(const Chat_Msg_Data& line);
// The strip's clip under the holder, made when the holder has none (the HUD's build).
engine::Node* makeHudChatClip(engine::Node* root);
// Starts the strip with a waiting line once the clip exists (the HUD's build calls it).
void startHudChatStrip();
// The strip's node (null before its first line), and how many lines wait.
engine::Node* hudChatStripNode();
size_t hudChatWaiting();

void resetChatStrip();

}  // namespace client
