/*
 * Turns one skill cast into what is seen and heard: the caster's action, a name banner, a sound,
 * effects and a projectile. Player_UseSkill reads the skill's row, steps through its action list
 * from cast to cast, and hands the moving parts to showBanner and launchProjectile, whose timers
 * carry on after the call has returned. The shared state holds the place reached in each action
 * list and the ids of projectiles in flight. The caster's action and facing are set before
 * Player_Update, and the offline and prologue hooks come last.
 */
#include "client/world/SkillCast.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "client/effects/Animation.h"
#include "client/effects/SceneEffects.h"
#include "client/frame/Commands.h"
#include "client/frame/Timer.h"
#include "client/kit/Tools.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/Movement.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/WorldHooks.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"

namespace client {
namespace {

constexpr const char* kTag = "skill";
constexpr const char* kEffectFolder = "Skill_Action/";
constexpr int kStandAction = 7;
constexpr int kMonsterCastAction = 3;

// The banner: where it stands, and its motion.
constexpr const char* kBannerFolder = "res/img/skill_icon/";
constexpr float kBannerX = -150, kBannerY = 185;
// Scale units per second: growing from 0 to 2 at 40 takes 0.05 s, and shrinking from 2 to 1.5 at 5
// takes 0.1 s.
constexpr double kBannerGrow = 40, kBannerTop = 2;
constexpr double kBannerShrink = 5, kBannerRest = 1.5;
constexpr double kBannerHold = 0.5;
constexpr double kBannerWipe = 0.4;
// Tied to the wipe time: 255 / 0.4 = 637.5 per second, so the banner reaches zero opacity just as
// the wipe ends. Change the two together.
constexpr double kBannerFade = 637.5;

// The scene effect that carries a projectile lives this long at most.
constexpr double kProjectileLife = 2;
// The poison-ball burst of "43118_fly".
constexpr int kPoisonBalls = 10;
constexpr double kPoisonSpeed = 5, kPoisonLength = 200;

// Lives across casts. A counter is kept per caster and skill, so two casters of one skill do not
// advance each other's sequence.
struct State {
    // (caster, skill row) -> the index of the last action played.
    std::map<std::pair<std::string, int64_t>, size_t> counters;
    std::vector<int> projectiles;
};

State& state() {
    static State s;
    return s;
}

// Cuts the text at each bar and keeps empty parts, so positions stay aligned between lists: "run|"
// gives "run" and an empty word. An empty text gives no parts at all, not one empty part.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    size_t at = 0;
    while (true) {
        const size_t bar = text.find('|', at);
        out.push_back(text.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
        if (bar == std::string::npos) break;
        at = bar + 1;
    }
    return out;
}

// Runs the banner through four phases on one timer: grow, shrink, hold, then wipe and fade.
// Without a caster node or a loadable icon there is no banner, and the cast goes on.
void showBanner(Actor_Data& role, int64_t icon) {
    if (!role.Sender) return;
    engine::Ref<engine::Sprite> banner =
        engine::Sprite::create(kBannerFolder + std::to_string(icon) + ".png");
    if (!banner) return;
    banner->setAnchorPoint({0, 0.5f});
    banner->setPosition(kBannerX, kBannerY);
    // Starts at no size, so nothing shows before the first tick has set a scale.
    banner->setScale(0);
    banner->setName(kSkillBannerName);
    role.Sender->addChild(banner.get(), kSkillBannerOrder);
    struct Motion {
        int phase = 0;
        double scale = 0;
        double held = 0;
        double wiped = 0;
        double opacity = 255;
        engine::Rect rect;
    };
    // Shared because the timer's callback outlives this call and has to keep its progress between
    // ticks.
    auto m = std::make_shared<Motion>();
    m->rect = banner->getTextureRect();
    Timer_Create(
        [banner, m](double t) {
            // The captured reference keeps the sprite alive even after it is taken off the caster,
            // so the missing parent is what tells the timer to end.
            if (!banner->getParent()) return false;
            switch (m->phase) {
                case 0:
                    m->scale = std::min(kBannerTop, m->scale + kBannerGrow * t);
                    if (m->scale >= kBannerTop) m->phase = 1;
                    break;
                case 1:
                    m->scale = std::max(kBannerRest, m->scale - kBannerShrink * t);
                    if (m->scale <= kBannerRest) m->phase = 2;
                    break;
                case 2:
                    m->held += t;
                    if (m->held >= kBannerHold) m->phase = 3;
                    break;
                default: {
                    // Cuts the image away from its left edge: the texture rectangle loses shift on
                    // the left and the anchor, at the left edge, moves right by as much. For a
                    // width of 200 after 0.1 s, shift is 200 / 0.4 * 0.1 = 50, leaving a width of
                    // 150 at x = -100. The min keeps the width from going below zero on a long
                    // last tick.
                    m->wiped += t;
                    const double width = m->rect.size.width;
                    const double shift = std::min(width, width / kBannerWipe * m->wiped);
                    engine::Rect r = m->rect;
                    r.origin.x += static_cast<float>(shift);
                    r.size.width = static_cast<float>(width - shift);
                    banner->setTextureRect(r);
                    banner->setPositionX(kBannerX + static_cast<float>(shift));
                    m->opacity = std::max(0.0, m->opacity - kBannerFade * t);
                    banner->setOpacity(static_cast<int>(std::lround(m->opacity)));
                    if (m->wiped >= kBannerWipe) {
                        banner->removeFromParent();
                        return false;
                    }
                    break;
                }
            }
            banner->setScale(static_cast<float>(m->scale));
            return true;
        },
        "技能名称飘字");
}

// Sends a picture in a straight line from the caster to where the target stands now; the end point
// is fixed at launch, so a target that moves is not followed. The picture hangs on a scene effect,
// and the timer moves that effect.
void launchProjectile(const Actor_Data& caster, const Actor_Data& target, const std::string& name,
                      int facing) {
    const engine::Vec2 start(static_cast<float>(caster.PointPos->x),
                             static_cast<float>(caster.PointPos->y));
    const engine::Vec2 end(static_cast<float>(target.PointPos->x),
                           static_cast<float>(target.PointPos->y));
    const bool slow = name == kSlowProjectile;
    const double step = slow ? kSlowProjectileStep : kProjectileStep;
    engine::Ref<engine::Node> flight;
    // The slow projectile has a separate animation for each facing, so it is picked by folder and
    // not rotated; the others have one animation turned to the line of flight.
    if (slow) {
        flight = loadAnimation_Plus_s(std::string(kEffectFolder) + name + "/A" +
                                          std::to_string(facing),
                                      0.5, 0.5, -1, {}, caster.id, nullptr, {}, true);
    } else {
        flight = loadAnimation_Plus_s(std::string(kEffectFolder) + name, 0.5, 0.5, -1, {},
                                      caster.id);
        // Map y points down; the angle is taken with y up and turned clockwise for the node.
        if (flight) {
            flight->setRotation(static_cast<float>(-Math_GetLineDgr({end.x - start.x,
                                                                     start.y - end.y})));
        }
    }
    const double dx = end.x - start.x, dy = end.y - start.y;
    const double length = std::hypot(dx, dy);
    // If the animation did not load, the effect still flies, with no picture on it.
    SceneEffectPtr effect = Effect_Static_AddScene(start, kProjectileLife, 1, true);
    if (!effect || !effect->Sender) return;
    if (flight) effect->Sender->addChild(flight.get());
    const int id = effect->id;
    state().projectiles.push_back(id);
    // Direction of length 1. When caster and target share a point the length is 0, and the test
    // avoids dividing by it; the flight then ends on its first tick.
    const double ux = length > 0 ? dx / length : 0, uy = length > 0 ? dy / length : 0;
    auto left = std::make_shared<double>(length);
    // A weak reference, so the timer does not keep alive an effect that is removed before it
    // arrives.
    std::weak_ptr<Scene_Effect_Data> weak = effect;
    Timer_Create(
        [weak, id, ux, uy, step, left] {
            const SceneEffectPtr e = weak.lock();
            auto forget = [id] {
                std::vector<int>& p = state().projectiles;
                p.erase(std::remove(p.begin(), p.end(), id), p.end());
            };
            if (!e || !e->Sender) {
                forget();
                return false;
            }
            // The move is a fixed step per tick, not scaled by elapsed time. A length of 100 with
            // a step of 30 leaves 70, 40, 10, then -20, so it ends on the fourth tick, up to one
            // step past the end point.
            e->PointPos.x += static_cast<float>(ux * step);
            e->PointPos.y += static_cast<float>(uy * step);
            *left -= step;
            // Asked again each tick, so a change of the effects setting also reaches projectiles
            // already in flight.
            e->Sender->setVisible(worldHudHooks().showSpecialEffects());
            if (*left > 0) return true;
            Effect_Remove(id);
            forget();
            return false;
        },
        "飞行特效");
}

}  // namespace

// Several words share a level, such as both chops on 3. An unknown word, an empty one included,
// falls back to standing.
int skillActionLevel(const std::string& word) {
    static const std::map<std::string, int> levels = {
        {"die", 1},          {"fight_gongji", 2}, {"fight_qingkan", 3}, {"fight_zhongkan", 3},
        {"magic_cetui", 4},  {"magic_hengtui", 5}, {"magic_shangju", 5}, {"run", 6},
        {"stand", 7},
    };
    auto it = levels.find(word);
    if (it != levels.end()) return it->second;
    engine::logDebug(kTag, "没有找到动作", word, "因而被设置为7");
    return kStandAction;
}

// Without a caster the main role casts. An unknown caster ends the call at once, while a missing
// skill or row ends it after the main role has been stopped.
void Player_UseSkill(const std::optional<ActorKey>& caster, std::optional<int64_t> skill,
                     const std::optional<ActorKey>& target, int64_t x, int64_t y, int facing) {
    const ActorKey key = caster ? *caster : Player_GetMainRole();
    Actor_Data* actor = Player_GetPlayers(key);
    if (!actor) return;
    const bool mainRole = key == Player_GetMainRole();
    if (mainRole) Player_StopMove(key, 0);
    const DataRow* row = skill ? combatHooks().skillRowByKey(*skill) : nullptr;
    if (!row) {
        engine::logDebug(kTag, "no skill row for the cast of ", key);
        return;
    }
    const std::vector<std::string> actions = split(row->text("SkillsactionID"));
    const std::vector<std::string> effects = split(row->text("texiao"));
    if (mainRole) {
        if (const int64_t icon = row->integer("cSkillPz"); icon != 0) showBanner(*actor, icon);
    }

    // The counter is the 1-based number of the action last played and wraps after the last: with
    // three actions the casts play 1, 2, 3, 1. The reset comes before the increment, so n passes
    // the list's size only when the list is empty; that cast is logged and stands.
    size_t& counter = state().counters[{key.text(), *skill}];
    if (counter >= actions.size()) counter = 0;
    ++counter;
    size_t n = counter;
    int action = kStandAction;
    if (n > actions.size()) {
        engine::logWarn(kTag, "error:技能动作配置出错：", *skill);
        n = 1;
    } else {
        action = skillActionLevel(actions[n - 1]);
    }
    // Monsters use one cast action whatever the row names, yet their counter still advances, since
    // it also picks the effect below.
    actor->ActionLevel = actor->Type == kActorMonster ? kMonsterCastAction : action;

    if (const int64_t sound = row->integer("yinxiao"); sound != 0) {
        playEffect("sound/" + std::to_string(sound) + ".wav");
    }
    // The n-th effect belongs to the n-th action. With three actions and two effects, the third
    // cast plays none.
    if (n <= effects.size()) {
        combatHooks().playEffect(actor->Sender.get(), key, effects[n - 1], facing, skill, key);
    }
    const std::optional<std::string> flight = combatHooks().effectField(*row, "Skillflighteffects");
    const Actor_Data* aim = target ? Player_GetPlayers(*target) : nullptr;
    if (flight && aim) launchProjectile(*actor, *aim, *flight, facing);
    // An absent flight name never equals the poison name. The burst hangs on the caster and needs
    // no target, unlike the projectile above.
    if (flight == kPoisonProjectile && actor->Sender) {
        engine::Ref<engine::Node> burst =
            combatHooks().poisonBurst(kPoisonBalls, kPoisonSpeed, kPoisonLength);
        if (burst) {
            burst->setAnchorPoint({0.5f, 0.5f});
            actor->Sender->addChild(burst.get());
        }
    }
    actor->FaceTo = facing;
    Player_Update(key);

    // The hooks receive the caster as it was passed, so an absent one stays absent here and is not
    // replaced by the main role's key. Both may run for the same cast.
    if (Test_OffLine_Mode) combatHooks().offlineCast(caster, skill, target, x, y, facing);
    if (IsInJuQingFuBen()) {
        combatHooks().prologueCast(caster, skill, target, x, y, facing);
    }
}

std::vector<int> flyingProjectiles() { return state().projectiles; }

// Flight timers already running are not stopped here; each still ends by itself, and its erase
// then finds no id to remove.
void resetSkillCast() { state() = State(); }

}  // namespace client
