/*
 * Resolves a cast into a list of hits on local actors and runs the half-second tick that keeps the
 * offline fight going. USESKILL_SINGLE switches on the row's nSkillID, works out targets and
 * amounts at cast time, and hands the hits to a delayed landing that ends in applyHit. The tick
 * restores the main role, ages the tiles and then lets the monsters burn, move and strike. Casts
 * and the tick meet in g_offline: casts lay tiles and start the empowerment, the tick wears them
 * down. Registry pointers are looked up again after a hit, because a hit may change the registry.
 */
#include "client/story/OfflineFights.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/effects/Animation.h"
#include "client/effects/SceneEffects.h"
#include "client/frame/Commands.h"
#include "client/frame/Timer.h"
#include "client/kit/Tools.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillTable.h"
#include "client/story/SingleMode.h"
#include "client/story/StoryFights.h"
#include "client/story/StoryHits.h"
#include "client/world/ActorMove.h"
#include "client/world/ActorPass.h"
#include "client/world/Actors.h"
#include "client/world/BattleShow.h"
#include "client/world/Buffs.h"
#include "client/world/Movement.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/SkillCast.h"
#include "engine/platform/Random.h"

namespace client {
namespace {

constexpr const char* kBoss = "Monster-1";
constexpr int kMonsterType = 3;
constexpr int kMoving = 6;
constexpr int kStanding = 7;
// Seconds of empowerment; each tick takes off 0.5, so it lasts 20 ticks.
constexpr double kEmpowerStart = 10;
constexpr double kEmpowerFactor = 1.8;
// In pixels, so with 64-pixel cells a little under three cells.
constexpr double kReach = 180;
constexpr const char* kTileAnimation = "Skill_Action/43008_start";
// Long enough that the picture does not run out by itself; the tile's own tick count sets how long
// it burns.
constexpr double kTileLifetime = 999999999;
constexpr int64_t kAnimationOwner = 124;

// What outlasts a single cast: the burning tiles by cell key, and the seconds of empowerment left.
struct OfflineState {
    std::map<int64_t, BurningTile> tiles;
    double empower = 0;
};
OfflineState g_offline;

using Hit = StoryHit;

int64_t draw() { return storyDraw(); }
double share() { return storyDrawShare(); }

// The attribute record and its HP may both be absent, so they are tested before HP is read.
bool livingMonster(const Actor_Data& a) {
    return a.Type == kMonsterType && a.Attribute && a.Attribute->HP && *a.Attribute->HP > 0;
}

double cellsApart(const Actor_Data& a, const Actor_Data& b) { return storyCellDistance(a, b); }
double pixelsApart(const Actor_Data& a, const Actor_Data& b) { return storyPixelDistance(a, b); }

// Doubles the amount on a draw above 90.
Hit rolled(Hit h) {
    if (draw() > 90) {
        h.critical = true;
        h.amount *= 2;
    }
    return h;
}

// A hit without a source is credited to the main role.
void applyHit(const Hit& hit) {
    applyStoryHit(hit, hit.source.value_or(Player_GetMainRole()),
                  {.effectFromSource = true, .onKill = singleModeKill});
}

// The follow-up strike takes status 10200 off the main role just before each of its hits.
void landAfter(double seconds, std::vector<Hit> hits, bool dropStatus = false) {
    landStoryHits(
        seconds, std::move(hits),
        [dropStatus](const Hit& h) {
            if (dropStatus) Player_BuffSub(Player_GetMainRole(), 10200);
            applyHit(h);
        },
        "离线技能伤害");
}

void landOneEvery(double period, std::vector<Hit> hits) {
    landStoryHitsOneEvery(period, std::move(hits), applyHit, "离线技能连击");
}

void addTile(int64_t x, int64_t y) {
    // The same key is built in driveMonsters, so both must change together. Cell (12, 7) gives
    // 712; keys are distinct as long as x stays within 0 to 99.
    const int64_t key = x + 100 * y;
    // A cell that already burns keeps its tile and remaining ticks; casting on it again neither
    // renews nor stacks it.
    if (g_offline.tiles.count(key)) return;
    // The effect stands at the middle of its 64-pixel cell: cell (3, 2) gives (224, 160).
    SceneEffectPtr effect =
        Effect_Static_AddScene({64.0f * x + 32, 64.0f * y + 32}, kTileLifetime, 1);
    // Stays 0 when no effect could be made; the tile is registered all the same and burns without
    // a picture.
    int id = 0;
    if (effect) {
        id = effect->id;
        if (effect->Sender) {
            if (engine::Ref<engine::Node> fire =
                    loadAnimation_Plus_s(kTileAnimation, 0.5, 0.5, -1, {}, kAnimationOwner)) {
                effect->Sender->addChild(fire.get());
            }
        }
    }
    // 60 ticks of 0.5 s make 30 s.
    g_offline.tiles[key] = {kOfflineTileTicks, id, x, y};
}

void playOnMainRole(const char* animation) {
    const Actor_Data* me = Player_GetPlayers();
    if (!me || !me->Sender) return;
    if (engine::Ref<engine::Node> node =
            loadAnimation_Plus_s(animation, 0.5, 0.5, 0, {}, kAnimationOwner)) {
        me->Sender->addChild(node.get());
    }
}

// Steps to a cell around the anchor: each coordinate a draw of 1 to 4 minus 2.
void walkAround(const ActorKey& key, const Actor_Data& anchor) {
    // The offsets run from -1 to 2, so (0, 0), the anchor's own cell, is a possible result.
    const int64_t dx = engine::randomSource().uniformInt(1, 4) - 2;
    const int64_t dy = engine::randomSource().uniformInt(1, 4) - 2;
    Player_RunTo(key, anchor.LogicPos->x + dx, anchor.LogicPos->y + dy);
}

// At its foe a standing monster drops its path, faces it and strikes now and then.
void standAndStrike(const ActorKey& key, const Actor_Data& m, const ActorKey& foeKey,
                    const Actor_Data& foe, const Actor_Data& me) {
    // Out of reach, the monster wanders around the main role even when its foe is the boss; foe
    // decides the facing and the strike, me the wandering.
    if (pixelsApart(m, foe) < kReach) {
        Player_RunByWay(key, -1);
        Player_SetFaceToFace(key, foeKey);
        if (draw() > 70) {
            // Skill 110 at level 1 is the plain strike that USESKILL_SINGLE resolves under case
            // 110.
            Player_UseSkill(key, FindSkillIndexByIDandLevel(110, 1), foeKey, 0, 0, m.FaceTo);
        }
    } else {
        walkAround(key, me);
    }
}

bool isFoot(int64_t model) { return model >= 6001 && model <= 6004; }

// Works in two passes: the first realigns cells and gathers the keys of living monsters that burn
// or act, the second fetches each by key and lets it burn, strike, walk or stop.
void driveMonsters() {
    const ActorKey myKey = Player_GetMainRole();
    // The cells of the standing monsters follow their pixels first, in place; only the monsters
    // that then burn or act are visited again, by key, since a hit or a cast may change the
    // registry.
    std::vector<ActorKey> keys;
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        Actor_Data* m = actor.get();
        if (!m || !m->Attribute || !m->Attribute->HP || *m->Attribute->HP <= 0) continue;
        const int64_t model = m->TableModelID;
        const bool acts = isFoot(model) || model == 10101 || model == 6003;
        bool burns = false;
        if (m->ActionLevel == kStanding) {
            // floor rounds towards the lower cell for negative pixels too: -10 / 64 gives cell -1,
            // where a bare cast would give 0.
            const int64_t cx = static_cast<int64_t>(std::floor(m->PointPos->x / 64));
            const int64_t cy = static_cast<int64_t>(std::floor(m->PointPos->y / 64));
            if (m->LogicPos->x != cx || m->LogicPos->y != cy) {
                // Puts a new cell object in place instead of writing into the old one, so another
                // holder of the old pointer keeps its value.
                m->LogicPos = std::make_shared<CellPos>(CellPos{cx, cy});
            }
            burns = m->Type == kMonsterType && g_offline.tiles.count(cx + 100 * cy);
        }
        if ((acts || burns) && key != myKey) keys.push_back(key);
    }
    // Looked up once per run, since every burn hit carries the same skill.
    const std::optional<int64_t> burn = FindSkillIndexByIDandLevel(200200, 5);
    for (const ActorKey& key : keys) {
        Actor_Data* m = Player_GetPlayers(key);
        // Checked again because a hit earlier in this pass may have killed or removed this actor.
        if (!m || key == myKey || !m->Attribute || !m->Attribute->HP || *m->Attribute->HP <= 0)
            continue;
        const int64_t model = m->TableModelID;
        if (m->ActionLevel == kStanding) {
            if (m->Type == kMonsterType && g_offline.tiles.count(m->LogicPos->x + 100 * m->LogicPos->y)) {
                // A burn is not passed through rolled(), so it is never doubled; a share of 0.5
                // gives 3000.
                applyHit({key, false, true, 2400 + 1200 * share(), burn, myKey});
                // The hit may have removed the monster, so the old pointer must not be used past
                // this point.
                m = Player_GetPlayers(key);
                if (!m || !m->Attribute || !m->Attribute->HP || *m->Attribute->HP <= 0) continue;
            }
            const Actor_Data* me = Player_GetPlayers();
            if (!me) continue;
            if (isFoot(model)) {
                standAndStrike(key, *m, myKey, *me, *me);
            } else if (model == 10101) {
                if (const Actor_Data* boss = Player_GetPlayers(kBoss)) {
                    standAndStrike(key, *m, ActorKey(kBoss), *boss, *me);
                }
            }
        } else if (m->ActionLevel == kMoving) {
            const Actor_Data* me = Player_GetPlayers();
            // Has to come before the isFoot test, whose range 6001 to 6004 includes 6003; this
            // model stands at once, without a draw or a reach check.
            if (model == 6003) {
                m->ActionLevel = kStanding;
            } else if (isFoot(model)) {
                if (draw() > 70 && me && pixelsApart(*m, *me) < kReach) {
                    Player_StopMove(key, 0.5);
                    m->ActionLevel = kStanding;
                }
            } else if (model == 10101) {
                const Actor_Data* boss = Player_GetPlayers(kBoss);
                if (boss && draw() > 70 && pixelsApart(*m, *boss) < kReach) {
                    Player_StopMove(key, 0.5);
                    m->ActionLevel = kStanding;
                }
            }
        }
    }
}

// The return value drives the timer: false ends it, true keeps it. Outside single-mode combat the
// tick stays alive and still wears down the empowerment, but restores, ages and moves nothing.
bool offlineTick() {
    if (g_offline.empower > 0) g_offline.empower -= kOfflineTickPeriod;
    if (!Test_OffLine_Mode) return false;
    if (!singleModeCombat()) return true;
    const ActorKey me = Player_GetMainRole();
    if (Actor_Data* role = Player_GetPlayers(); role && role->Attribute) {
        Actor_Attribute& at = *role->Attribute;
        // 50 per tick is 100 mana a second, capped at the maximum.
        at.MP = std::min(at.MPMax, at.MP + 50);
        // The draw comes first, so it is used up even when the role has no HP value.
        if (draw() > 25 && at.HP) {
            at.HP = std::min(at.HPMax, *at.HP + 5);
            Player_BattelShow(me, 0, 0, me);
        }
    }
    // Ageing comes before the monsters, so they burn on the tiles as this tick has left them.
    ageBurningTiles(g_offline.tiles);
    driveMonsters();
    return true;
}

// The living monsters near the centre, as the registry yields them.
std::vector<ActorKey> monstersNear(const Actor_Data& centre, double cells,
                                   const std::optional<ActorKey>& except, size_t most) {
    std::vector<ActorKey> out;
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        // Stops at the first matches in registry order, not the nearest ones; a limit of 0 gives
        // an empty list.
        if (out.size() >= most) break;
        if (!actor || !livingMonster(*actor) || (except && key == *except)) continue;
        if (cellsApart(*actor, centre) < cells) out.push_back(key);
    }
    return out;
}

}  // namespace

// Records the cast before any check, so a cast with an unknown skill is recorded as well and then
// does nothing. Without a caster the main role casts, and without a target the cast is aimed at
// its caster. Skill ids without a case are ignored.
void USESKILL_SINGLE(const std::optional<ActorKey>& caster, std::optional<int64_t> skill,
                     const std::optional<ActorKey>& target, int64_t x, int64_t y, int facing) {
    recordStoryCast({caster, skill, target, x, y, facing, true});
    const DataRow* row = skill ? skillRowByKey(*skill) : nullptr;
    if (!row) return;
    const int64_t id = row->integer("nSkillID");
    const ActorKey me = Player_GetMainRole();
    const ActorKey from = caster.value_or(me);
    const ActorKey at = target.value_or(from);
    const Actor_Data* aimed = Player_GetPlayers(at);
    switch (id) {
        case 200100: {
            chargeStoryCast(id, row);
            std::vector<Hit> hits;
            // A cast without a target is aimed at its caster, and then there is no main hit.
            if (at != from) hits.push_back(rolled({at, false, true, 8000 + 4000 * share(), skill, from}));
            if (aimed) {
                // The limit counts the main hit, so at most three are struck: the target and two
                // neighbours, or three neighbours without a main hit.
                for (const ActorKey& k : monstersNear(*aimed, 3, at, 3 - hits.size())) {
                    // Neighbours take 0.625 of a separately drawn amount: a share of 0.5 gives
                    // 10000 * 0.625 = 6250, before their own chance of doubling.
                    hits.push_back(
                        rolled({k, false, false, (8000 + 4000 * share()) * 0.625, skill, from}));
                }
            }
            landAfter(0.1, std::move(hits));
            return;
        }
        case 200200:
            chargeStoryCast(id, row);
            // Lays a 2 by 2 square with the given cell at its lowest corner: a cast at (10, 20)
            // burns keys 2010, 2011, 2110 and 2111.
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) addTile(x + dx, y + dy);
            return;
        case 200300: {
            chargeStoryCast(id, row);
            std::vector<Hit> hits;
            if (aimed) {
                // Nothing is excluded here, so the aimed actor is among the up to ten targets if
                // it is a living monster.
                for (const ActorKey& k : monstersNear(*aimed, 8, std::nullopt, 10)) {
                    hits.push_back(rolled({k, false, false, 9600 + 4800 * share(), skill, me}));
                }
            }
            landOneEvery(0.05, std::move(hits));
            return;
        }
        case 100100:
        case 110200: {
            chargeStoryCast(id, row);
            // 100100 goes by the currently selected target, 110200 by the target of the cast. The
            // cost has been charged by now, so a strike at anything but the boss still uses it up.
            const bool onBoss = id == 100100 ? GetNowSelectedTar().text() == kBoss : at.text() == kBoss;
            if (!onBoss) return;
            Hit h = rolled({ActorKey(kBoss), false, true,
                            id == 100100 ? 9600 + 4800 * share() : 14400 + 7200 * share(), skill, from});
            // Multiplies after the critical roll, so the two combine: 12000 doubled is 24000, and
            // empowered 43200.
            if (g_offline.empower > 0) h.amount *= kEmpowerFactor;
            landAfter(0.15, {h}, id == 110200);
            return;
        }
        case 100200:
            chargeStoryCast(id, row);
            Player_BuffAdd(me, 10200, 1, 5000, me);
            return;
        case 100300:
            chargeStoryCast(id, row);
            Player_BuffAdd(me, 10400, 1, 10000, me);
            // Sets the time instead of adding to it, so a second cast restarts the 10 s.
            g_offline.empower = kEmpowerStart;
            return;
        case 50000:
            chargeStoryCast(id, row);
            playOnMainRole("Skill_Action/43116_bomb");
            if (Actor_Data* role = Player_GetPlayers(); role && role->Attribute) {
                role->Attribute->HP = role->Attribute->HPMax;
                role->Attribute->MP = role->Attribute->MPMax;
            }
            return;
        case 110:
            // Plain strikes are neither charged nor rolled; the boss deals 80 plus up to its share
            // of 40, any other caster deals 1.
            landAfter(0.1, {Hit{at, false, true, from.text() == kBoss ? 80 + 40 * share() : 1, skill, from}});
            return;
        case 800010: {
            const Actor_Data* role = Player_GetPlayers();
            if (!role || !role->Attribute || !role->Attribute->HP) return;
            // Everything above a tenth of the main role's maximum: 5000 HP of 10000 gives 4000,
            // leaving 1000. It is fixed at cast time, so HP regained before the hit lands is not
            // counted.
            const double amount = static_cast<double>(*role->Attribute->HP) -
                                  0.1 * static_cast<double>(role->Attribute->HPMax);
            landAfter(0.1, {Hit{at, true, true, amount, skill, from}});
            return;
        }
        default: return;
    }
}

const std::map<int64_t, BurningTile>& offlineTiles() { return g_offline.tiles; }
double offlineEmpowerment() { return g_offline.empower; }

// Start it once offline mode is on; otherwise its first run returns false and the timer ends.
void startOfflineTick() {
    Timer_Create(offlineTick, kOfflineTickPeriod, std::nullopt, std::string("离线模式心跳"));
}

bool offlineTickOnce() { return offlineTick(); }

// Clears the tiles and the empowerment; a running tick timer is not stopped here.
void resetOfflineFights() { g_offline = OfflineState{}; }

}  // namespace client
