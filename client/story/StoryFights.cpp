/*
 * Resolves the story map's casts on the client: useSkillInJuQingFuBen finds the skill row, rolls
 * damage against monsters near the target at once, hands the hits to timers that land them later,
 * and charges the cast to the main role. Beside it runs monsterAiTick, a repeating tick that
 * burns, moves and wakes monsters and regenerates the role. The two meet in one FightState: fire
 * casts add tiles which the tick ages and burns with, and skill 100300 fills a counter which the
 * tick runs down and the boss skills read. startMonsterAiTick must be called for tiles to burn out
 * or the counter to fall.
 */
#include "client/story/StoryFights.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "client/effects/Animation.h"
#include "client/effects/SceneEffects.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Timer.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillTable.h"
#include "client/story/Overlays.h"
#include "client/story/Prologue.h"
#include "client/story/StoryHits.h"
#include "client/world/ActorMove.h"
#include "client/world/ActorPass.h"
#include "client/world/Actors.h"
#include "client/world/BattleShow.h"
#include "client/world/Buffs.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoad.h"
#include "client/world/Movement.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/SkillCast.h"
#include "engine/core/Clock.h"
#include "engine/platform/Random.h"

namespace client {
namespace {

constexpr int kBlockedMessage = 2006;
constexpr double kFireCooldown = 10;
// Counted in monster-AI ticks, not seconds: with one timer at 0.5 s, 30 ticks last about 15 s.
constexpr int kTileTicks = 30;
constexpr const char* kFireAnimation = "Skill_Action/43008_start";
// Far longer than a tile burns, so that the tick count, through Effect_Remove, is what ends the
// effect.
constexpr double kTileLifetime = 999999999;
constexpr int kTileFrameTag = 1;
constexpr int kTileZ = 999;
// With one AI timer taking 0.5 per tick, a start of 10 lasts 20 ticks, about 10 s.
constexpr double kEmpowerStart = 10;
constexpr double kEmpowerTick = 0.5;
constexpr double kEmpowerFactor = 1.8;
constexpr double kAiPeriod = 0.5;
// In pixels, as pixelDistance measures; at 64 pixels a cell this is about 2.8 cells.
constexpr double kFoeReach = 180;
constexpr int kWalking = 6;
constexpr int kStanding = 7;
constexpr int64_t kStoryAnimationOwner = 123;
constexpr int64_t kBondBelong = 10;

struct FightState {
    std::vector<StoryCast> casts;
    double empower = 0;
    // Empty until the first wall is lit, so the first cast meets no cooldown.
    std::optional<int64_t> lastFire;  // whole wall-clock seconds
    std::map<int64_t, BurningTile> tiles;
};
FightState& fights() {
    // Built on first use and kept for the program's life. resetStoryFights assigns to this object
    // rather than replacing it, so the references that storyCasts and burningTiles hand out stay
    // valid.
    static FightState s;
    return s;
}

// One hit of a cast, applied when its time comes.
using Hit = StoryHit;

int64_t draw() { return storyDraw(); }
double drawShare() { return storyDrawShare(); }
// Ten of the hundred equally likely draws, 91 to 100, are critical.
bool criticalDraw() { return draw() > 90; }

ActorKey mainRole() { return Player_GetMainRole(); }

// Searching backwards from position 0 can match only at the start of the text, which makes this a
// prefix test.
bool isMonster(const ActorKey& key) { return key.text().rfind("Monster-", 0) == 0; }
// An actor without attributes or without an HP value counts as not alive, which also keeps callers
// from reading an absent HP.
bool alive(const Actor_Data& a) { return a.Attribute && a.Attribute->HP && *a.Attribute->HP > 0; }

double cellDistance(const Actor_Data& a, const Actor_Data& b) { return storyCellDistance(a, b); }
double pixelDistance(const Actor_Data& a, const Actor_Data& b) { return storyPixelDistance(a, b); }

// The alive monsters, in the actor table's order, within d cells of the centre actor.
std::vector<ActorKey> monstersNear(const ActorKey& centre, double d,
                                   const std::optional<ActorKey>& excluded = std::nullopt) {
    std::vector<ActorKey> out;
    const Actor_Data* c = Player_GetPlayers(centre);
    // A centre that has left the actor table gives an empty list, so an area cast on it hits
    // nobody.
    if (!c) return out;
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (!isMonster(key) || !actor || !alive(*actor)) continue;
        if (excluded && key == *excluded) continue;
        // The bound is exclusive: at d = 8 a monster exactly 8 cells away is spared. The centre
        // lies at distance 0, so a living monster used as centre is in its own list unless
        // excluded.
        if (cellDistance(*actor, *c) < d) out.push_back(key);
    }
    return out;
}

void applyHit(const Hit& hit, const ActorKey& attacker) {
    // The other rules keep their defaults: the hit effect is played with the main role as
    // attacker, whoever cast the skill, and kills are reported to nobody.
    applyStoryHit(hit, attacker, {.refreshBar = true});
}

// All the hits at once after a delay.
void applyAfter(double seconds, std::vector<Hit> hits, ActorKey attacker) {
    // The attacker is captured by value because the callback runs after the caller has returned.
    landStoryHits(seconds, std::move(hits), [attacker](const Hit& h) { applyHit(h, attacker); },
                  "剧情技能伤害");
}

// One hit on each call, every period, ending after the last.
void applyOneEvery(double period, std::vector<Hit> hits, ActorKey attacker) {
    if (hits.empty()) return;
    landStoryHitsOneEvery(period, std::move(hits),
                          [attacker](const Hit& h) { applyHit(h, attacker); }, "剧情技能连击");
}

// Rolled hits on the listed monsters: base + half base x r, doubled on a critical draw.
std::vector<Hit> rollHits(const std::vector<ActorKey>& keys, double base, bool critical,
                          std::optional<int64_t> row, bool main = true) {
    std::vector<Hit> out;
    for (const ActorKey& key : keys) {
        // The share runs from 0.01 to 1, so a base of 8000 gives 8040 to 12000 before a critical
        // doubles it.
        Hit h{key, false, main, base + base / 2 * drawShare(), row};
        // With critical off no second number is drawn, so the flag also changes how far the shared
        // random source advances.
        if (critical && criticalDraw()) {
            h.critical = true;
            h.amount *= 2;
        }
        out.push_back(h);
    }
    return out;
}

void bookkeeping(int64_t skillId, const DataRow* row) { chargeStoryCast(skillId, row); }

bool blocked(int64_t x, int64_t y) { return !Map_IsAbleMove(static_cast<int>(x), static_cast<int>(y)); }

// The fire wall's cells for a facing, as offsets from the aimed cell.
bool inFirePattern(int face, int i, int j) {
    // Even facings give a straight block 3 cells wide and 6 long, reaching 4 cells ahead of the
    // aimed cell and 1 behind. Odd facings bound the sum and difference of the offsets, which
    // turns the block onto the diagonal. Facing 1 takes (2, -2), with sum 0 and difference -4, but
    // refuses (-2, 2), whose difference is 4. Each of the eight patterns holds 18 cells.
    switch (face) {
        case 0: return i >= -1 && i <= 1 && j >= -4 && j <= 1;
        case 2: return i >= -1 && i <= 4 && j >= -1 && j <= 1;
        case 4: return i >= -1 && i <= 1 && j >= -1 && j <= 4;
        case 6: return i >= -4 && i <= 1 && j >= -1 && j <= 1;
        case 1: return i + j >= -2 && i + j <= 2 && j - i >= -4 && j - i <= 2;
        case 3: return i + j >= -2 && i + j <= 4 && j - i >= -2 && j - i <= 2;
        case 5: return i + j >= -2 && i + j <= 2 && j - i >= -2 && j - i <= 4;
        case 7: return i + j >= -4 && i + j <= 2 && j - i >= -2 && j - i <= 2;
        default: return false;
    }
}

void layTile(int64_t x, int64_t y) {
    // Cell (12, 7) gets key 712. monsterAiTick builds the same key from a monster's cell, so the
    // two formulas must change together.
    const int64_t key = x + 100 * y;
    FightState& s = fights();
    // A cell that already burns keeps its remaining ticks; a second wall over it does not renew
    // them.
    if (blocked(x, y) || s.tiles.count(key)) return;
    SceneEffectPtr effect =
        Effect_Static_AddScene({64.0f * x - 37, 64.0f * y + 11}, kTileLifetime, 1);
    // Without an effect no tile is recorded, so a stored tile has an effect id for ageBurningTiles
    // to remove.
    if (!effect) return;
    if (effect->Sender) {
        if (engine::Ref<engine::Node> fire =
                loadAnimation_Plus_s(kFireAnimation, 0.5, 0.5, -1, {}, kStoryAnimationOwner)) {
            fire->setPosition(64, -64);
            effect->Sender->addChild(fire.get(), kTileZ, kTileFrameTag);
        }
    }
    // The tile is recorded even when the animation could not be loaded: burning depends on this
    // entry, not on the picture.
    s.tiles[key] = {kTileTicks, effect->id, x, y};
}

void fireWall(int64_t x, int64_t y, const DataRow* row, int64_t skillId) {
    FightState& s = fights();
    // Whole seconds are compared, so the wait can be a little under 10 s: lit at 100.9 it is
    // stored as 100, and a cast at 110.0 passes.
    const int64_t now = static_cast<int64_t>(std::floor(engine::nowSeconds()));
    // A clock set back counts as the cooldown having passed.
    if (s.lastFire && now >= *s.lastFire && now - *s.lastFire < kFireCooldown) return;
    // Tested before the cooldown is stored and the cast is charged, so aiming at a blocked cell
    // costs nothing and can be tried again at once.
    if (blocked(x, y)) {
        pushMsg(kBlockedMessage);
        return;
    }
    s.lastFire = now;
    OrderOfMakeFire(x, y);
    g_ShowFireTips(false);
    bookkeeping(skillId, row);
}

// The blink's step for each facing, and how many steps it may take.
constexpr int kBlinkSteps[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1},
                                   {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};

void blink() {
    Actor_Data* me = Player_GetPlayers();
    if (!me) return;
    // The double remainder brings a negative facing into 0 to 7, which the step table needs: -1
    // becomes 7.
    const int face = ((me->FaceTo % 8) + 8) % 8;
    // Three diagonal steps cover about 4.2 cells, close to the four straight ones.
    const int most = face % 2 == 0 ? 4 : 3;
    Test_OffLine_Mode = true;
    for (int n = 0; n < most; ++n) {
        // Each step starts from the role's current cell, so the loop relies on the position set by
        // the step before.
        const int64_t x = me->LogicPos->x + kBlinkSteps[face][0];
        const int64_t y = me->LogicPos->y + kBlinkSteps[face][1];
        // The role stops in front of the first blocked cell and cannot jump over it. Leaving by
        // break matters: a return here would skip the line that clears Test_OffLine_Mode.
        if (blocked(x, y)) break;
        Player_SetPos(std::nullopt, x, y);
    }
    Test_OffLine_Mode = false;
}

void playOnRole(const char* animation, int z, double loops) {
    Actor_Data* me = Player_GetPlayers();
    if (!me || !me->Sender) return;
    if (engine::Ref<engine::Node> node =
            loadAnimation_Plus_s(animation, 0.5, 0.5, loops, {}, kStoryAnimationOwner)) {
        me->Sender->addChild(node.get(), z);
    }
}

}  // namespace

void bondPulse(const ActorKey& target, std::optional<int64_t> row) {
    if (!Player_GetPlayers(target)) return;
    // The monsters are picked afresh at each pulse, so one that walks into range between two
    // pulses is hit by the next. A hit does 9648 to 14400 before criticals and is credited to the
    // main role.
    applyOneEvery(0.01, rollHits(monstersNear(target, 8), 9600, true, row), mainRole());
}

namespace {

// The six pulses of the bond skill, 1 s apart.
void bondPulses(ActorKey target, std::optional<int64_t> row) {
    // The count is shared so that it carries over from one timer run to the next. The sixth run
    // brings it to 0 and returns false, which ends the timer. Pulses whose target is gone still
    // count.
    auto left = std::make_shared<int>(6);
    Timer_Create(
        [left, target, row] {
            bondPulse(target, row);
            return --*left > 0;
        },
        1.0, std::nullopt, std::string("羁绊技能"));
}

// The standing monster's move: at its foe, strike now and then; else walk near the role.
void driveMonster(const ActorKey& key, Actor_Data& m, const ActorKey& foe, int64_t skillId) {
    Actor_Data* f = Player_GetPlayers(foe);
    Actor_Data* me = Player_GetPlayers();
    if (!f || !me) return;
    if (pixelDistance(m, *f) < kFoeReach) {
        Player_StopMove(key);
        Player_SetFaceToFace(key, foe);
        // A 30% chance per tick, so at two ticks a second a monster in reach strikes about every
        // 1.7 s on average.
        if (draw() > 70) {
            Player_UseSkill(key, FindSkillIndexByIDandLevel(skillId, 1), foe, 0, 0, m.FaceTo);
        }
    } else {
        // The draw less 2 gives an offset of -1 to 2 cells on each axis, so monsters spread around
        // the role instead of sharing one cell.
        const int64_t a = engine::randomSource().uniformInt(1, 4) - 2;
        const int64_t b = engine::randomSource().uniformInt(1, 4) - 2;
        Player_RunTo(key, me->LogicPos->x + a, me->LogicPos->y + b);
    }
}

bool monsterAiTick() {
    FightState& s = fights();
    // Runs before the checks below, so the empowerment wears off even while the monster AI is
    // switched off.
    if (s.empower > 0) s.empower -= kEmpowerTick;
    if (!IsInJuQingFuBen()) return false;
    // Returning true keeps the timer alive while the AI is off; regeneration, tile ageing and
    // monster moves all wait with it.
    if (!prologue().monsterAi) return true;
    const ActorKey me = mainRole();
    if (Actor_Data* role = Player_GetPlayers(); role && role->Attribute) {
        Actor_Attribute& at = *role->Attribute;
        at.MP = std::min(at.MPMax, at.MP + 50);
        // The role gains 5 HP on 75% of ticks, whereas the 50 MP above come on each one; both stop
        // at their maximum.
        if (draw() > 25 && at.HP) {
            at.HP = std::min(at.HPMax, *at.HP + 5);
            update_blood(me);
        }
    }
    // Ageing comes before burning, so a tile laid with 30 ticks burns on 29 of them and is gone on
    // the thirtieth.
    ageBurningTiles(s.tiles);
    const bool bossThere = Player_GetPlayers(ActorKey(kPrologueBoss)) != nullptr;
    // The keys are copied and each actor is looked up again, so hits and moves inside the loop may
    // change the actor table without upsetting the iteration.
    std::vector<ActorKey> keys;
    for (const auto& [key, actor] : Player_GetAllPlayers()) keys.push_back(key);
    for (const ActorKey& key : keys) {
        update_blood(key);
        Actor_Data* m = Player_GetPlayers(key);
        if (!m || !isMonster(key) || !alive(*m)) continue;
        const int64_t model = m->TableModelID;
        if (m->ActionLevel == kStanding) {
            // The cell is worked out anew from the pixel position, at 64 pixels a cell: (130, 70)
            // lies in cell (2, 1). The tile lookup below needs this fresh cell.
            m->LogicPos = std::make_shared<CellPos>(
                CellPos{static_cast<int64_t>(std::floor(m->PointPos->x / 64)),
                        static_cast<int64_t>(std::floor(m->PointPos->y / 64))});
            const auto tile = s.tiles.find(m->LogicPos->x + 100 * m->LogicPos->y);
            if (tile != s.tiles.end()) {
                // A burn does 2412 to 3600 per tick, is never critical and is credited to the main
                // role; the row supplies the effect shown.
                applyHit({key, false, true, 2400 + 1200 * drawShare(),
                          FindSkillIndexByIDandLevel(200200, 5)},
                         me);
                // The burn may have killed the monster or changed the table, so the pointer is
                // fetched again, and a dead monster takes no further action.
                m = Player_GetPlayers(key);
                if (!m || !alive(*m)) continue;
            }
            if (model == 2600 || model == 2601 || model == 2602 || model == 6001) {
                driveMonster(key, *m, me, 110);
            } else if (model == 2608) {
                driveMonster(key, *m, me, 800010);
            } else if (model == 10110 && bossThere) {
                // The boss is fetched again because a burn earlier in this loop may have changed
                // the table since bossThere was read. Out of its reach, this model walks near the
                // main role instead.
                Actor_Data* boss = Player_GetPlayers(ActorKey(kPrologueBoss));
                Actor_Data* role = Player_GetPlayers();
                if (boss && role && pixelDistance(*m, *boss) < kFoeReach) {
                    Player_StopMove(key);
                    Player_SetFaceToFace(key, ActorKey(kPrologueBoss));
                    if (draw() > 70) {
                        Player_UseSkill(key, FindSkillIndexByIDandLevel(110, 1),
                                        ActorKey(kPrologueBoss), 0, 0, m->FaceTo);
                    }
                } else if (role) {
                    const int64_t a = engine::randomSource().uniformInt(1, 4) - 2;
                    const int64_t b = engine::randomSource().uniformInt(1, 4) - 2;
                    Player_RunTo(key, role->LogicPos->x + a, role->LogicPos->y + b);
                }
            }
        } else if (m->ActionLevel == kWalking) {
            Actor_Data* role = Player_GetPlayers();
            if (model == 6003) {
                // This model is made to stand wherever it is; the standing branch has no move for
                // it, but tiles can burn it from then on.
                m->ActionLevel = kStanding;
            } else if (model == 6001 || model == 6002 || model == 6004 || model == 2608) {
                // Each tick within reach has a 30% chance to halt the walk. Once standing, the
                // monster is driven from the next tick on.
                if (draw() > 70 && role && pixelDistance(*m, *role) < kFoeReach) {
                    Player_StopMove(key, 0.5);
                    m->ActionLevel = kStanding;
                }
            } else if (model == 10110 && bossThere) {
                Actor_Data* boss = Player_GetPlayers(ActorKey(kPrologueBoss));
                if (draw() > 70 && boss && pixelDistance(*m, *boss) < kFoeReach) {
                    Player_StopMove(key, 0.5);
                    m->ActionLevel = kStanding;
                }
            }
        }
    }
    return true;
}

}  // namespace

void chargeStoryCast(int64_t skillId, const DataRow* row) {
    Actor_Data* me = Player_GetPlayers();
    if (!me || !me->Attribute || !row) return;
    for (Actor_Skill_Data& s : me->Attribute->Skill) {
        // A skill that is not in the role's list costs nothing and leaves the bar alone.
        if (s.nID != skillId) continue;
        s.leftMs = row->integer("CoolDownTime");
        s.CDType = 0;
        me->Attribute->MP -= row->integer("ManaCost");
        UpdateUI_Main_Skill();
        if (s.nSkillBelong == kBondBelong) Change_JB_Skill(skillId);
    }
}

void recordStoryCast(StoryCast cast) { fights().casts.push_back(std::move(cast)); }

void useSkillInJuQingFuBen(const std::optional<ActorKey>& caster, std::optional<int64_t> skill,
                           const std::optional<ActorKey>& target, int64_t x, int64_t y,
                           int facing) {
    // The skill argument is a table row key; the switch goes by the nSkillID inside that row. An
    // absent or unknown row drops the cast uncharged.
    const DataRow* row = skill ? skillRowByKey(*skill) : nullptr;
    if (!row) return;
    const int64_t id = row->integer("nSkillID");
    const ActorKey me = mainRole();
    // Without a caster the main role casts, and without a target the caster is the target, so area
    // skills then centre on the caster.
    const ActorKey from = caster.value_or(me);
    const ActorKey at = target.value_or(from);
    FightState& s = fights();
    // Cases that break reach the charge at the end; those that return skip it. The fire wall
    // charges itself once it is really lit, and 110 and 800010, which the monster AI uses, cost
    // the role nothing.
    switch (id) {
        case 200100: {
            std::vector<ActorKey> keys;
            if (at != from) keys.push_back(at);
            std::vector<Hit> hits = rollHits(keys, 8000, true, skill);
            for (const ActorKey& k : monstersNear(at, 3, at)) {
                // Main hit and splash together stop at three. A cast on oneself has no main hit,
                // so up to three splash hits land.
                if (hits.size() >= 3) break;
                std::vector<Hit> splash = rollHits({k}, 8000, true, skill, false);
                // Splash does five eighths of a full roll: 5025 to 7500 before a critical. One key
                // in gives one hit out, so index 0 exists.
                splash[0].amount *= 0.625;
                hits.push_back(splash[0]);
            }
            applyAfter(0.1, std::move(hits), from);
            break;
        }
        case 200200: fireWall(x, y, row, id); return;
        case 200300: {
            std::vector<ActorKey> keys = monstersNear(at, 8);
            // The ten kept are the first in the actor table's order, not the nearest.
            if (keys.size() > 10) keys.erase(keys.begin() + 10, keys.end());
            applyOneEvery(0.05, rollHits(keys, 9600, true, skill), me);
            break;
        }
        case 100100:
        case 110200: {
            // 100100 goes by the actor selected on screen, 110200 by the cast's own target;
            // neither hurts anyone but the boss.
            const bool onBoss = id == 100100 ? GetNowSelectedTar().text() == kPrologueBoss
                                             : at.text() == kPrologueBoss;
            if (id == 110200) Player_BuffSub(me, 10200);
            if (onBoss) {
                std::vector<Hit> hits =
                    rollHits({ActorKey(kPrologueBoss)}, id == 100100 ? 9600 : 14400, true, skill);
                // Decided when the skill is cast, not when it lands 0.15 s later: a roll of 10000
                // becomes 18000.
                if (s.empower > 0) hits[0].amount *= kEmpowerFactor;
                applyAfter(0.15, std::move(hits), from);
            }
            break;
        }
        case 100200: Player_BuffAdd(me, 10200, 1, 5000, me); break;
        case 100300:
            Player_BuffAdd(me, 10400, 1, 10000, me);
            // A second cast sets the counter back to 10 instead of adding to it.
            s.empower = kEmpowerStart;
            break;
        case 50000: {
            playOnRole("Skill_Action/43116_bomb", 999999, 0);
            if (Actor_Data* role = Player_GetPlayers(); role && role->Attribute) {
                role->Attribute->HP = role->Attribute->HPMax;
                role->Attribute->MP = role->Attribute->MPMax;
            }
            break;
        }
        case 200400: blink(); break;
        case 50002:
            playOnRole("Skill_Action/43005_start", 999, 6);
            bondPulses(at, skill);
            break;
        case 100000:
            applyOneEvery(0.05, rollHits(monstersNear(at, 8), 15000, true, skill), me);
            break;
        case 110:
            applyAfter(0.1, {Hit{at, false, true, 8 + 4 * drawShare(), skill}}, from);
            return;
        case 800010:
            // A flat 50 that is shown as critical but not doubled, since the doubling happens in
            // rollHits.
            applyAfter(0.1, {Hit{at, true, true, 50, skill}}, from);
            return;
        default: return;
    }
    bookkeeping(id, row);
}

const std::vector<StoryCast>& storyCasts() { return fights().casts; }

void OrderOfMakeFire(int64_t x, int64_t y) {
    // Checked here as well because callers can light a wall without going through fireWall and its
    // cooldown.
    if (blocked(x, y)) {
        pushMsg(kBlockedMessage);
        return;
    }
    const Actor_Data* me = Player_GetPlayers();
    const int face = me ? ((me->FaceTo % 8) + 8) % 8 : 0;
    // Offsets of -4 to 4 enclose the patterns of all eight facings. layTile then drops cells that
    // are blocked or already burning, so a wall beside an obstacle comes out smaller.
    for (int j = -4; j <= 4; ++j) {
        for (int i = -4; i <= 4; ++i) {
            if (inFirePattern(face, i, j)) layTile(x + i, y + j);
        }
    }
}

bool monsterAiTickOnce() { return monsterAiTick(); }

void startMonsterAiTick() {
    // A further call adds a timer beside the running one; with two, tiles age, the role
    // regenerates and the empowerment fades twice as fast.
    Timer_Create(monsterAiTick, kAiPeriod, std::nullopt, std::string("新手剧情怪物AI"));
}

const std::map<int64_t, BurningTile>& burningTiles() { return fights().tiles; }
double empowerCounter() { return fights().empower; }

void resetStoryFights() { fights() = FightState{}; }

}  // namespace client
