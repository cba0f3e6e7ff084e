// The skill bar as the world's map switch reaches it.
// Least form: the skill bar is not built yet: it has no root, refreshing it does nothing and
// the demon-burial side panel never shows (hiding it does not show the quest tracker); a cast
// request, the NPC button's NPC and the bond-skill refresh are only recorded.
#pragma once

#include "client/skills/BondSkill.h"
#include "client/skills/SkillCast.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "client/effects/ActorKey.h"
#include "engine/node/Node.h"

namespace client {

// The skill bar's root, or null before the bar exists.
engine::Node* getMainSkillNode();
// Stands a node in for the skill bar's root (null: none), for the world's tests.
void setMainSkillNode(engine::Node* root);
// Refreshes the skill bar (all: every button).
void UpdateUI_Main_Skill(bool all);
// Shows and hides the demon-burial side panel of the skill bar.
void DisplayYzUI();
void HideYzUI();

// Widgets of the skill bar that the map switch shows and hides.
inline constexpr int kSkillBarSkillsTag = 20999;
inline constexpr int kSkillBarSwitchTag = 35625;
inline constexpr int kSkillBarJumpTag = 31747;
inline constexpr int kSkillBarAttackTag = 6566;
inline constexpr int kSkillBarNpcTalkTag = 18469;
// The auto-walk marker on the skill bar, which a joystick touch removes.
inline constexpr int kSkillBarAutoWalkMarkerTag = 23333;

// The model id of the NPC tapped first; nothing clears it.
void setFirstTouchNpcID(std::optional<int> modelId);
std::optional<int> firstTouchNpcID();
// Target and first-touched NPC back to none (tests).
void resetSkillTargets();

// The NPC the NPC button walks to and selects: its template and its actor.
void setTouchNpcID(int64_t modelId);
void setID(const ActorKey& actor);
std::optional<int64_t> touchNpcID();
std::optional<ActorKey> touchNpcActor();

}  // namespace client
