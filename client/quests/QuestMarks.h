// Quest marks over NPCs, kept in line with the tracked quest list. The world's frame loop and
// walks draw them through their hooks (WorldHooks.h), which the quests install.
#pragma once

#include <cstddef>
#include <cstdint>

namespace client {

// Tags of the marks on an NPC's node.
inline constexpr int kQuestAcceptTag = 100;    // a quest to accept here
inline constexpr int kQuestReadyTag = 101;     // a quest ready to hand in here
inline constexpr int kQuestProgressTag = 102;  // a quest in progress, not yet ready
inline constexpr int kQuestEndMarkTag = 23;    // main-line and bounty marks

inline constexpr const char* kMarkAccept = "Effect_Action/41006_start";
inline constexpr const char* kMarkReady = "Effect_Action/44034_bomb";
inline constexpr const char* kMarkNotReady = "Effect_Action/44034_2_bomb";

// Memoir and clan quest marks (tags 100 to 102); the frame loop calls it every 0.5 s.
void Player_ZhuanJiNpcAni_Display();
// Main-line and bounty marks (tag 23) and the bounty-ring mark on its NPC.
void Player_EndNpcAni_Display();
// The tag-23 mark of the tracked quest at `entryIndex` over the first NPC of model `npcId`.
void Mission_Ani(size_t entryIndex, int64_t npcId);

}  // namespace client
