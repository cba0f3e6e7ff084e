// Ground effects: the lasting marks a monster's skill lays on the map (fire walls, warning
// areas), announced by 2-74 under a temporary id of their own and lifted by a 2-3 of that id.
// Each stands in a scene-effect container (SceneEffects.h) at its cell with a start visual
// (tag 1); when lifted it plays its end animation, when the frame table has one, and goes.
//
// The table of effects in view is the one the settings screen walks to show or hide them all
// (g_Skill_Monster_Group). The map switch removes every container and clears the table with
// them, so a later 2-74 for an id seen on the old map lays its effect again.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "client/effects/SceneEffects.h"

namespace netData {
class stSeeGroundEvt;
}

namespace client {

// One ground effect in view.
struct Ground_Effect_Data {
    // The scene-effect container's slot.
    int ID = 0;
    // The ModelID of the monster template (0 without a row), and the template id.
    int64_t Model = 0;
    int64_t MonterId = 0;
    // The container's record itself: slots are reused, so the slot alone does not tell
    // whether the container is still this effect's.
    SceneEffectPtr effect;
};

using GroundEffectTable = std::map<int64_t, Ground_Effect_Data>;

// The table itself, by temporary id.
GroundEffectTable& g_Skill_Monster_Group();

// 2-74: lays a ground effect; an id already in the table is ignored.
void CallBack_2_74(const netData::stSeeGroundEvt& msg);
// The 2-3 of a ground effect: its start visual goes, its end animation plays on the container
// and the container goes when it ends (at once without an end animation or container). False
// when the id names no ground effect.
bool GroundEffect_Remove(int64_t tmpId);

// The monster templates with a start visual of their own (the warning areas).
inline constexpr int64_t kWarningAreaMonster = 2766;
inline constexpr int64_t kBossAreaMonsterA = 4202;
inline constexpr int64_t kBossAreaMonsterB = 4203;
// The model drawn as a fire wall of particles on iOS builds.
inline constexpr int64_t kFireWallModel = 43008;
// The owner tag of the ground effects' animations.
inline constexpr const char* kGroundEffectOwner = "地面效果";
// The name of the layout that holds a warning area.
inline constexpr const char* kBossMaskName = "BOSS遮罩";

// The end animation of an effect: the three warning areas have their own, any other
// "Skill_Action/<model>_end".
std::string groundEffectEndAnimation(int64_t monsterId, int64_t model);

// The map switch: the containers are gone, so is the table.
void clearGroundEffects();

}  // namespace client
