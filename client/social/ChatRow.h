// The speaker part of a chat line's row, shared by the chat window's rows and the HUD's chat
// strip (both drawn from the row layout "聊天界面02"): a VIP speaker on a channel that shows
// the mark gets it, with the name moved after it in bright orange; any other speaker's name
// sits at the start in the channel label's colour. The name is a plain label, never markup.
#pragma once

#include "client/social/SocialCalls.h"
#include "engine/node/Node.h"
#include "engine/ui/Text.h"

namespace client {

inline constexpr float kChatRowNameX = 78, kChatRowVipNameX = 121;

void drawChatSpeaker(engine::Text* name, engine::Node* vip, const Chat_Msg_Data& line,
                     bool vipMark, engine::Color3B labelColour);

}  // namespace client
