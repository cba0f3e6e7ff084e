// The HUD's moving cues: the quest toasts (one queued effect with its caption at a time, on the
// HUD's overlay layer), the quest arrow on the main role that points to the main-line quest's
// target while it is on the current map, and the ink-brush banner of a weapon switch. The
// world's loop runs the toast and arrow steps every 0.1 s.
#pragma once

#include "client/quests/QuestHud.h"
#include "engine/node/Node.h"

namespace client {

// Tags of what the cues put on their nodes.
inline constexpr int kToastEffectTag = 666;
inline constexpr int kLevelUpEffectTag = 667;
inline constexpr int kToastCaptionTag = 111;
inline constexpr int kWeaponBannerTag = 99999;

// Toast categories beyond the quest kinds.
inline constexpr int64_t kToastLevelUp = 999;
inline constexpr int64_t kToastCompleted = -1;

// One step of the toast queue: nothing without the overlay, with an empty queue or while the
// overlay still shows a toast effect; otherwise the first entry plays and leaves the queue.
void PlayerHead_MissionAniUpdate();
// One step of the quest arrow on the main role.
void PlayerHead_AddArrow();

// The caption of a toast on parent for 1.2 s. Returns false.
bool PlayerHead_NewMissionSprite(const Mission_Ani_Data& entry, engine::Node* parent);

// The arrow on any node under any tag, aimed from the main role's position at cell (toX, toY)
// and hidden while (fromX, fromY) is within 4 cells of it; made on the first call. Close_Arrow
// removes it.
void AddArrow(engine::Node* node, int tag, double fromX, double fromY, double toX, double toY);
void Close_Arrow(engine::Node* node, int tag);

// The weapon-switch banner: kind 1 the sword, 2 the staff; anything else, or no HUD, nothing.
void PlayerHead_QHWQ_Ani(int kind);

}  // namespace client
