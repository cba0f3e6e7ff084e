// The skill bar as the world's map switch reaches it.
// Least form: the skill bar is not built yet: it has no root, refreshing it does nothing and
// the demon-burial side panel never shows (hiding it does not show the quest tracker).
#pragma once

#include "client/effects/ActorKey.h"
#include "engine/node/Node.h"

namespace client {

// The skill bar's root, or null before the bar exists.
engine::Node* getMainSkillNode();
// Refreshes the skill bar (all: every button).
void UpdateUI_Main_Skill(bool all);
// Shows and hides the demon-burial side panel of the skill bar.
void DisplayYzUI();
void HideYzUI();

// The selected target: an actor key, 0 for none (at start and after a clear).
// Least form: only the key is kept; the monster's red level label and the redraws of both
// actors are not made yet.
inline const ActorKey kNoSelectedTar{int64_t{0}};
ActorKey GetNowSelectedTar();
void SetNowSelectedTar(const ActorKey& key);

// Widgets of the skill bar that the map switch shows and hides.
inline constexpr int kSkillBarSkillsTag = 20999;
inline constexpr int kSkillBarSwitchTag = 35625;
inline constexpr int kSkillBarJumpTag = 31747;
inline constexpr int kSkillBarAttackTag = 6566;
inline constexpr int kSkillBarNpcTalkTag = 18469;

}  // namespace client
