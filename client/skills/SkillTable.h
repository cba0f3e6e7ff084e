// The skill and status index and the effect plays of the skill module: a skill's cast and hit
// effects on an actor's node, the looping status effects and the poison-ball burst. The
// special-skill button that status 10200 shows is in SpecialSkill.h.
//
//     if (auto key = FindSkillIndexByIDandLevel(43001, 1)) Player_UseSkill(..., *key, ...);
//     const DataRow* status = FindBuffByIDandLevel(10200, 1);   // null: no such status level
//
// The server names skills and statuses by id and level; the tables keep one row per level
// under row keys that say nothing of either. The index maps (nSkillID, nSkillLev) of
// mydb_skill_tbl and (nID, level) of mydb_status_tbl to copies of their rows, built once, the
// first time a lookup finds the table loaded; a copy's id is the row key (its handle for
// casting and the cast presentation). Copies do not follow later loads of the tables. A pair
// that two rows share keeps one of them. Lookups allocate nothing.
//
// Skill lookups compare exactly: a skill id or level given as text finds nothing. Status
// lookups convert numeric text first: "10200" finds what 10200 finds.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/effects/ActorKey.h"
#include "client/frame/DataTables.h"
#include "client/skills/SpecialSkill.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"

namespace client {

inline constexpr const char* kSkillTable = "mydb_skill_tbl";
inline constexpr const char* kStatusTable = "mydb_status_tbl";
inline constexpr const char* kSkillLearnTable = "mydb_Skill_LearnConfig_tbl";

// The row key of a skill level, or nothing.
std::optional<int64_t> FindSkillIndexByIDandLevel(int64_t skillId, int64_t level);
// The entry of a skill level, or null.
const DataRow* FindSkillByIDandLevel(int64_t skillId, int64_t level);
// As above for values read from data or messages: only whole numbers are compared.
std::optional<int64_t> FindSkillIndexByIDandLevel(const DataValue& skillId, const DataValue& level);
const DataRow* FindSkillByIDandLevel(const DataValue& skillId, const DataValue& level);
// The stage row of mydb_Skill_LearnConfig_tbl (itself, not a copy) whose nID is the skill and
// whose level is the stage, the first in row order; null when none.
const DataRow* FindSkillLearnByIDandLevel(int64_t skillId, int64_t stage);
// The skill row under a row key, or null.
const DataRow* skillRowByKey(int64_t rowKey);
// The first skill row whose nSkillID is skillId, any level, or null.
const DataRow* firstSkillRowOf(int64_t skillId);

// The row key of a status level, or nothing.
std::optional<int64_t> FindBuffIndexByIDandLevel(int64_t statusId, int64_t level);
// The entry of a status level, or null.
const DataRow* FindBuffByIDandLevel(int64_t statusId, int64_t level);
// As above, numbers and numeric texts alike; anything else finds nothing.
std::optional<int64_t> FindBuffIndexByIDandLevel(const DataValue& statusId, const DataValue& level);
const DataRow* FindBuffByIDandLevel(const DataValue& statusId, const DataValue& level);
// The status row under a row key, or null.
const DataRow* buffRowByKey(int64_t rowKey);

// A field that names an effect or projectile: its text, or the decimal text of a number; "0"
// and the empty text are none (nothing).
std::optional<std::string> effectField(const DataRow& row, const std::string& field);

// The tag and depth of every effect Skill_Play puts on an actor's node (the world's actor
// drawing shows or hides the tag-26 child with the special-effects setting).
inline constexpr int kHitEffectTag = 26;
inline constexpr int kSkillEffectOrder = 10;
inline constexpr int kSkillGlowOrder = 99;
inline constexpr int kTargetRingOrder = 1;
inline constexpr int kScreenFlashOrder = 99999;
// A total enchant level from another player's appearance drives the blade flashes' count: at
// most this level counts, so at most 21 flashes.
inline constexpr int64_t kBladeFlashEnchantCap = 2000;

// Plays an effect on the actor's node (owner: the actor's key, which also owns the effect's
// animations). The effect name comes from a skill or status row; "Skill_Action/" + name is
// played once, with "/A" + direction for a cast (direction not -1), except the names the
// skill module treats by hand (a glow, a screen flash, sparks, a target ring, afterimages, or
// nothing). Nothing at all at an averaged frame rate of 20 or less (the last frame's rate
// before the first average) or while 40 or more monsters are on the map, nor for "0" or an
// empty name. The main node carries tag 26 at depth 10 and shows only with the
// special-effects setting on. A hit (direction -1) of an attacker with a total enchant level
// of 100 or more adds blade flashes at the full effect level. skill is not read.
void Skill_Play(engine::Node* actorNode, const ActorKey& owner, const std::string& effect,
                int direction, std::optional<int64_t> skill = std::nullopt,
                std::optional<ActorKey> attacker = std::nullopt);
// How many monsters are on the map, which the skills' world hooks count from the world's
// actors; unset, none.
std::function<int()>& skillMonsterCount();
inline constexpr int kCrowdedMonsters = 40;

// What the effects need of the world, which the skills' world hooks (SkillWorldHooks.cpp) fill
// from it; unset, effects show without afterimages, shake or screen overlay, and no attacker
// is known.
struct SkillEffectHooks {
    // Afterimages of an actor: duration, ghost life, interval (nothing: every frame).
    std::function<void(const ActorKey&, double, double, std::optional<double>)> shadow =
        [](const ActorKey&, double, double, std::optional<double>) {};
    // Shakes the scene: amplitude in px, frames.
    std::function<void(int, int)> shake = [](int, int) {};
    std::function<engine::Node*()> worldLayer = [] { return nullptr; };
    std::function<ActorKey()> mainRole = [] { return ActorKey(""); };
    std::function<bool()> specialEffects = [] { return true; };
    // The total enchant level of an actor on the map, or nothing when it is not on the map.
    std::function<std::optional<int64_t>(const ActorKey&)> enchantLevel =
        [](const ActorKey&) -> std::optional<int64_t> { return std::nullopt; };
};
SkillEffectHooks& skillEffectHooks();

// A target ring turning under the actor for about 52 frames (the image is not read: the ring
// always shows the selection circle).
void Skill_Eff_Add(engine::Node* actorNode, const std::string& image);
// The directed effect played times times, 0.2 s apart, each shifted by -4 to 5 px; ends when
// the actor's node goes.
void Skill_Play_Repeat(engine::Node* actorNode, const ActorKey& owner, const std::string& effect,
                       int direction, int times);
// A ring turning 3 degrees a frame, flattened to half height, the image 60 px below its
// centre, until the caller takes it off its parent.
engine::Ref<engine::Node> Skill_Eff_Circle(const std::string& image);
// Rings keep no timers to cancel: does nothing (the world calls it when an actor goes).
void Skill_Eff_Sub(const ActorKey& actor);

// An endless animation folder + name owned by the key, drawn additively except "43005_start";
// null when the name does not resolve.
engine::Ref<engine::Node> get_spe_skill_eff(const std::string& folder, const std::string& name,
                                            const ActorKey& owner);
// The node of the poison-ball burst: count balls flying out from the centre, ball i at
// 45 * i / (count / 8) degrees (0 up, 90 right), speed px per whole 10 ms of frame time,
// fading from half of maxLength and gone at maxLength; the burst ends with its last ball or
// when its node leaves the scene.
engine::Ref<engine::Node> Skill_Duqiu(int count, double speed, double maxLength);

// The effect plays asked for since the last reset, in order (tests): owner and effect.
struct SkillPlayRecord {
    ActorKey owner{""};
    std::string effect;
    int direction = 0;
};
const std::vector<SkillPlayRecord>& skillPlays();
void resetSkillTable();

}  // namespace client
