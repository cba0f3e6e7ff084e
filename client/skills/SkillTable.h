// The skill and status rows as the world's casting and buffs read them, and the effect plays of
// the skill module: a skill's cast and hit effects on an actor's node, the looping status
// effects, the poison-ball burst, and the special-skill button that status 10200 shows.
//
//     if (auto key = FindSkillIndexByIDandLevel(43001, 1)) Player_UseSkill(..., *key, ...);
//     const DataRow* status = FindBuffByIDandLevel(10200, 1);   // null: no such status level
//
// Rows are found by their fields (mydb_skill_tbl: nSkillID and level; mydb_status_tbl: nID and
// level), whatever their row ids; the row key handed out is the row id.
// Least form: Skill_Play plays the named animation once; the special-skill button is only a
// shown flag, without afterimage or cooldown.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/effects/ActorKey.h"
#include "client/frame/DataTables.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"

namespace client {

inline constexpr const char* kSkillTable = "mydb_skill_tbl";
inline constexpr const char* kStatusTable = "mydb_status_tbl";

// The row key of a skill level, or nothing.
std::optional<int64_t> FindSkillIndexByIDandLevel(int64_t skillId, int64_t level);
// The row of a skill level, or null.
const DataRow* FindSkillByIDandLevel(int64_t skillId, int64_t level);
// The skill row under a row key, or null.
const DataRow* skillRowByKey(int64_t rowKey);
// The first skill row whose nSkillID is skillId, any level, or null.
const DataRow* firstSkillRowOf(int64_t skillId);

// The row key of a status level, or nothing.
std::optional<int64_t> FindBuffIndexByIDandLevel(int64_t statusId, int64_t level);
// The row of a status level, or null.
const DataRow* FindBuffByIDandLevel(int64_t statusId, int64_t level);
// The status row under a row key, or null.
const DataRow* buffRowByKey(int64_t rowKey);

// A field that names an effect or projectile: its text, or the decimal text of a number; "0"
// and the empty text are none (nothing).
std::optional<std::string> effectField(const DataRow& row, const std::string& field);

// The tag and depth of a hit effect on an actor's node.
inline constexpr int kHitEffectTag = 26;
inline constexpr int kSkillEffectOrder = 10;

// Plays the effect "Skill_Action/" + effect once on the actor's node at depth 10; direction
// -1 is a hit effect (tag 26). Effect "0" or empty plays nothing, nor does anything play at 20
// frames per second or less or while 40 or more monsters are on the map. owner groups the play
// with the actor's other animations.
void Skill_Play(engine::Node* actorNode, const ActorKey& owner, const std::string& effect,
                int direction, std::optional<int64_t> skill = std::nullopt,
                std::optional<ActorKey> attacker = std::nullopt);
// How many monsters are on the map: the world installs it; unset, none.
std::function<int()>& skillMonsterCount();
inline constexpr int kCrowdedMonsters = 40;

// An endless animation folder + name owned by the key, drawn additively except "43005_start";
// null when the name does not resolve.
engine::Ref<engine::Node> get_spe_skill_eff(const std::string& folder, const std::string& name,
                                            const ActorKey& owner);
// The node of the poison-ball burst: count balls flying out at speed px per frame up to
// maxLength px, then gone.
engine::Ref<engine::Node> Skill_Duqiu(int count, double speed, double maxLength);

// The special skill of the skill bar (status 10200 on the main role).
void ShowSpecalSkill();
void HideSpecalSkill();
bool specalSkillShown();

// The effect plays asked for since the last reset, in order (tests): owner and effect.
struct SkillPlayRecord {
    ActorKey owner{""};
    std::string effect;
    int direction = 0;
};
const std::vector<SkillPlayRecord>& skillPlays();
void resetSkillTable();

}  // namespace client
