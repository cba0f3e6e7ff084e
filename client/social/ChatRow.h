// The speaker part of a chat line's row (drawChatSpeaker, in SocialCalls.h), shared by the chat
// window's rows and the HUD's chat strip, both drawn from the row layout "聊天界面02".
#pragma once

#include "client/social/SocialCalls.h"
#include "engine/node/Node.h"
#include "engine/ui/Text.h"

namespace client {

inline constexpr float kChatRowNameX = 78, kChatRowVipNameX = 121;

}  // namespace client
