// The skill bar as the world's map switch reaches it.
// Least form: the skill bar is not built yet: it has no root and refreshing it does nothing; a
// cast request, the NPC button's NPC and the bond-skill refresh are only recorded.
#pragma once

#include "client/skills/BondSkill.h"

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
// Shows and hides the demon-burial side panel of the skill bar (SkillBarPanel.cpp).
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

// The selected target: an actor key, 0 for none (at start and after a clear).
// Least form: only the key is kept; no level label on monsters and no redraw.
inline const ActorKey kNoSelectedTar{int64_t{0}};
ActorKey GetNowSelectedTar();
void SetNowSelectedTar(const ActorKey& key);
// The model id of the NPC tapped first; nothing clears it.
void setFirstTouchNpcID(std::optional<int> modelId);
std::optional<int> firstTouchNpcID();
// Target and first-touched NPC back to none (tests).
void resetSkillTargets();

// Casts the skill of the row key (a walk's cast action); the skills asked for so far.
void SendUseSkill(int64_t skill);
const std::vector<int64_t>& usedSkills();
// The NPC the NPC button walks to and selects: its template and its actor.
void setTouchNpcID(int64_t modelId);
void setID(const ActorKey& actor);
std::optional<int64_t> touchNpcID();
std::optional<ActorKey> touchNpcActor();
// Both forgotten (the NPC button after each press).
void forgetTouchNpc();

}  // namespace client
