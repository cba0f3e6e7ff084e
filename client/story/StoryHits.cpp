/*
 * Holds the steps that both local resolvers use to turn a rolled hit into lost HP, a death, an
 * effect and a number on screen. A resolver builds StoryHit values, hands them to one of the two
 * landing functions, and its callback ends in applyStoryHit, with StoryHitRules carrying the
 * differences. Actors are looked up when the hit lands, not when it is rolled, so a target may
 * vanish in between.
 */
#include "client/story/StoryHits.h"

#include <memory>
#include <utility>

#include "client/effects/SceneEffects.h"
#include "client/skills/SkillTable.h"
#include "client/world/ActorMove.h"
#include "client/world/ActorPass.h"
#include "client/world/BattleShow.h"
#include "client/world/PlayerUpdate.h"
#include "client/frame/Timer.h"
#include "client/kit/Tools.h"
#include "engine/platform/Random.h"

namespace client {
namespace {

constexpr int kDyingAction = 1;

std::string effectName(const DataRow* row, const char* field) {
    if (!row) return {};
    const std::string name = row->text(field);
    // The tables write "0" for no effect; turning it into empty text leaves callers a single case
    // to test.
    return name == "0" ? std::string() : name;
}

}  // namespace

int64_t storyDraw() { return engine::randomSource().uniformInt(1, 100); }
double storyDrawShare() { return static_cast<double>(storyDraw()) / 100; }

double storyCellDistance(const Actor_Data& a, const Actor_Data& b) {
    return Tools_getLenth(static_cast<double>(a.LogicPos->x), static_cast<double>(a.LogicPos->y),
                          static_cast<double>(b.LogicPos->x), static_cast<double>(b.LogicPos->y));
}
double storyPixelDistance(const Actor_Data& a, const Actor_Data& b) {
    return Tools_getLenth(a.PointPos->x, a.PointPos->y, b.PointPos->x, b.PointPos->y);
}

std::string storyHitEffect(const DataRow* row, bool primary) {
    std::string effect = effectName(row, "Skillsarehiteffects");
    if (!primary) {
        const std::string splash = effectName(row, "Sputteringeffects");
        if (!splash.empty()) effect = splash;
    }
    return effect;
}

void applyStoryHit(const StoryHit& hit, const ActorKey& source, const StoryHitRules& rules) {
    if (hit.target.text() == kProloguePet) return;
    Actor_Data* target = Player_GetPlayers(hit.target);
    if (!target || !target->Attribute || !target->Attribute->HP) return;
    int64_t& hp = *target->Attribute->HP;
    // The fraction is cut off, so 8.04 takes 8 HP; the number shown below is cut the same way.
    hp -= static_cast<int64_t>(hit.amount);
    if (rules.refreshBar) update_blood(hit.target);
    const ActorKey me = Player_GetMainRole();
    if (hp <= 0) {
        if (hit.target == me) {
            // The main role cannot die from a story hit: with 30 HP left, a hit of 50 leaves 1.
            hp = 1;
        } else {
            hp = 0;
            Player_SetFaceToFace(hit.target, me);
            // The dying action is set before Player_Update, so the redraw already finds it.
            target->ActionLevel = kDyingAction;
            Player_Update(hit.target);
            Player_PUSH_PULL(hit.target, me);
            if (rules.onKill) rules.onKill(hit.target);
        }
    }
    const DataRow* row = hit.row ? skillRowByKey(*hit.row) : nullptr;
    const std::string effect = storyHitEffect(row, hit.primary);
    // Fetched again because the death steps and the onKill callback may have changed the actor
    // table.
    target = Player_GetPlayers(hit.target);
    if (!effect.empty() && target && target->Sender) {
        Skill_Play(target->Sender.get(), hit.target, effect, -1, std::nullopt,
                   rules.effectFromSource ? source : me);
    }
    // The number shows the full roll, even when the target had less HP left.
    Player_BattelShow(hit.target, hit.critical ? 3 : 0, static_cast<int64_t>(hit.amount), source);
}

void landStoryHits(double seconds, std::vector<StoryHit> hits,
                   std::function<void(const StoryHit&)> apply, const std::string& comment) {
    Timer_Create(
        [hits = std::move(hits), apply = std::move(apply)] {
            for (const StoryHit& h : hits) apply(h);
        },
        seconds, 0.0, comment);
}

void landStoryHitsOneEvery(double period, std::vector<StoryHit> hits,
                           std::function<void(const StoryHit&)> apply, const std::string& comment) {
    // The list and the position are shared so that they outlive this call and carry over between
    // runs.
    auto list = std::make_shared<std::vector<StoryHit>>(std::move(hits));
    auto next = std::make_shared<size_t>(0);
    Timer_Create(
        [list, next, apply = std::move(apply)] {
            if (*next >= list->size()) return false;
            // The position moves on before the hit is applied. Three hits return true, true,
            // false, so the timer ends with the last hit and not one period later.
            apply((*list)[(*next)++]);
            return *next < list->size();
        },
        period, std::nullopt, comment);
}

void ageBurningTiles(std::map<int64_t, BurningTile>& tiles) {
    for (auto it = tiles.begin(); it != tiles.end();) {
        if (--it->second.ticks <= 0) {
            Effect_Remove(it->second.effect);
            // erase returns the following tile; stepping on from the erased iterator would be
            // invalid.
            it = tiles.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace client
