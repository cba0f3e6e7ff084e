// Casting by the main role and its selected target. Every cast ends in SendUseSkill: it tests
// mana and the role's action state, resolves target, cell and direction by the skill row's
// TargetType, asks the server with 7-8 and plays the cast at once, without waiting for an
// answer (the server decides hits, damage and cooldowns).
//
//     SendUseSkill(*FindSkillIndexByIDandLevel(932001, 1));   // a bar button's cast
//     SetNowSelectedTar("Monster-7");                          // a tap on a monster
//     bindTargetSwipe(FindWidByTag(bar, kSkillBarSkillsTag));  // the bar's swipe area
//
// TargetType: 1 the role's cell facing on; 2 one enemy (the selection, else the nearest within
// MaxDis in straight-line cells); 3 and every value not listed the role's cell, direction 0;
// 5 the farthest walkable cell of the line MinDis .. MaxDis - 1 ahead; 6 the aimed cell, else
// two cells ahead; 7 one cell ahead; 10 an enemy (the selection, else the nearest strictly
// between MinDis and MaxDis cells in pixels) or the cell ahead; 11 a direction only. Range
// tests use the Manhattan distance; a target out of range is chased two cells at a time when
// the skill pursues (the world casts again on arrival), else 2007.
//
// The selected target is an actor key (0 for none). Monsters of kinds other than 0 and 3 show
// a red "LV.<level>  <name>" label (child tag 8) over their body while selected.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "client/effects/ActorKey.h"
#include "client/mapgrid/WalkGrid.h"
#include "client/skills/SkillCalls.h"
#include "engine/input/Input.h"
#include "engine/node/Node.h"

namespace client {

// The selected target (kNoSelectedTar, of SkillCalls.h, for none).
ActorKey GetNowSelectedTar();

// The row keys SendUseSkill was asked to cast, the oldest first (the last 64; tests).
const std::vector<int64_t>& usedSkills();

// The skill row fields and values casting reads.
inline constexpr int kTargetSelf = 1;
inline constexpr int kTargetEnemy = 2;
inline constexpr int kTargetNone = 3;
inline constexpr int kTargetLine = 5;
inline constexpr int kTargetGround = 6;
inline constexpr int kTargetAhead = 7;
inline constexpr int kTargetEnemyOrGround = 10;
inline constexpr int kTargetDirection = 11;
inline constexpr int kTargetMarker = 699999;
// The role casts only from this action level on (below it a cast or hit animation plays).
inline constexpr int kCastActionLevel = 6;
// The level label over a selected monster of a special kind.
inline constexpr int kTargetLabelTag = 8;

// The ground marker of a TargetType 699999 row: a range ring centred on the role and an inner
// aim sprite that UpdateSkillArea moves to the aimed cell. Shown while a skill button is held.
inline constexpr const char* kSkillAreaImage = "res/BattleImg/SkillArea.png";
void ShowSkillArea(int64_t rowKey);
void UpdateSkillArea(int64_t cellX, int64_t cellY);
void HideSkillArea();
// The marker's scene effect slot while one is shown; the aimed cell (TargetType 6 reads it).
std::optional<int> skillAreaEffect();
std::optional<MapCell> aimedCell();

// The aimed-cast state: never set, so the world's ground tap never aims a cast. Cancel_HSS
// clears it and takes the mark 13567 off skill button 2 (46710).
inline constexpr int kAimMarkTag = 13567;
void Cancel_HSS();
bool Get_HSS_State();
// Aims at the cell and casts the skill of bar slot 2.
void Try_Use_HSS(int64_t cellX, int64_t cellY);

// What casting asks of the skill bar, which installs it: the row key of a slot's skill (1 to
// 4; nothing for an empty slot) and the release of a slot's button. Unset: no slots.
struct SkillBarCastHooks {
    std::function<std::optional<int64_t>(int slot)> slotSkill = [](int) {
        return std::optional<int64_t>();
    };
    std::function<void(int slot)> releaseButton = [](int) {};
};
SkillBarCastHooks& skillBarCastHooks();

// Target cycling: the nearest living hostile monster (normal ones, kind 0, before all others)
// or player first, then outwards by Manhattan distance, wrapping to the nearest; 380196 with
// the name when the selection changed, 380197 when there is no candidate.
enum class CycleKind { Monsters, Players };
void cycleTargets(CycleKind kind);
// The swipe area (20999): a touch that begins within half its width of its centre and moves
// more than 10 px up cycles monsters, down players; one switch per touch.
inline constexpr float kSwipeThreshold = 10;
void bindTargetSwipe(engine::Node* area);
bool targetSwipeBegan(engine::Node* area, const engine::Touch& touch);
void targetSwipeMoved(const engine::Touch& touch);
void targetSwipeEnded();

// The aim pads: 51574 for slot 3, 29029 for slot 4. While the finger is outside the pad's
// circle the cell under it (raised by 32 px) is aimed at; the release presses the slot's
// button. Only while the pad and skill button 1 (6566) are visible.
inline constexpr int kAimPad3Tag = 51574;
inline constexpr int kAimPad4Tag = 29029;
void bindAimPad(engine::Node* pad, int padTag);

// Nothing selected, no marker, no aim, no cast record (the state reset).
void resetSkillCasting();

}  // namespace client
