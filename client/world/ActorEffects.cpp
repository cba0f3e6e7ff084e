/*
 * Draws short-lived effects on actors, namely ghost trails and floating experience gains, and also
 * handles revival and the masking of names. Everything that must outlast a call sits in one
 * EffectsState: the shadow timer of each actor, the queued gains and the mask flag. Timer
 * callbacks do the ongoing work; they look actors and nodes up again on every call and end
 * themselves by returning false. Gains go from g_AddExpLabel into the queue, and a single queue
 * timer sums them into labels that then run on timers of their own. resetActorEffects deletes the
 * stored timers before it clears the state.
 */
#include "client/world/ActorEffects.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/effects/ActorAnimation.h"
#include "client/effects/SceneEffects.h"
#include "client/frame/Timer.h"
#include "client/kit/Tools.h"
#include "client/world/ActorPass.h"
#include "client/world/ActorPlates.h"
#include "client/world/Actors.h"
#include "client/world/HudHooks.h"
#include "client/world/WorldHooks.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace client {
namespace {

constexpr const char* kTag = "world";

constexpr int kGhostLevel = 1;
constexpr int kShadowTimerLevel = 3;
constexpr int kGhostOpacity = 128;
constexpr float kGhostWidgetSize = 512;

constexpr double kExpBatch = 0.3;
constexpr const char* kExpQueueComment = "经验飘字队列";
constexpr const char* kExpLabelComment = "经验值飘字";
constexpr const char* kExpPicture = "res/BattleImg/piaozi_new/pzn_11.png";
constexpr const char* kExpDigits = "res/BattleImg/piaozi_new/pzn_11_2.png";
constexpr int kExpDigitWidth = 23;
constexpr int kExpDigitHeight = 27;
constexpr float kExpAboveHpBar = 10;
constexpr float kExpNoHpBarY = 100;
constexpr double kExpStartScale = 0.3;
constexpr double kExpStartOpacity = 0.5;
// These are points in time since the label appeared, not lengths: it grows until 0.5, holds until
// 0.8 and fades until 1.0.
constexpr double kExpGrowEnd = 0.5, kExpHoldEnd = 0.8, kExpFadeEnd = 1.0;
// Rates per unit of dt. Over the growing phase the scale goes from 0.3 to about 0.3 + 2.6 × 0.5 =
// 1.6 and the opacity from 0.5 to 1; the fade then takes 5 × 0.2 = 1 off the opacity, which just
// empties it.
constexpr double kExpGrowth = 2.6, kExpFadeIn = 1, kExpFadeOut = 5;
// Added once per timer call and not scaled by dt, so the total rise depends on how many calls fall
// within the moving phases.
constexpr float kExpRise = 3;

constexpr const char* kPetOwnerSuffix = "的宠物";

struct EffectsState {
    // Holds an entry only while that actor's trail runs; hasShadowRun relies on this.
    std::map<ActorKey, int> shadowTimers;
    std::vector<int64_t> expQueue;
    // Starts full, so the first tick after a reset shows its gains at once instead of waiting out
    // a batch.
    double expAcc = kExpBatch;
    // 0 means that no queue timer runs; g_AddExpLabel creates one only then.
    int expTimer = 0;
    bool masked = false;
};

EffectsState& state() {
    static EffectsState s;
    return s;
}

ActorKey resolve(const std::optional<ActorKey>& id) { return id.value_or(Player_GetMainRole()); }

// A copy of the frame sprite of a layer, at full opacity.
engine::Ref<engine::Sprite> frameCopy(engine::Node* layer) {
    // A layer without a sprite under the frame tag gives null, and dropGhost leaves that layer
    // out.
    auto* frame = dynamic_cast<engine::Sprite*>(layer->getChildByTag(kLayerFrameTag));
    if (!frame) return nullptr;
    engine::Ref<engine::Sprite> copy = engine::Sprite::createWithTexture(frame->getTexture());
    if (!copy) return nullptr;
    copy->setTextureRect(frame->getTextureRect());
    copy->setPosition(frame->getPosition());
    copy->setAnchorPoint(frame->getAnchorPoint());
    copy->setSkewX(frame->getSkewX());
    copy->setSkewY(frame->getSkewY());
    copy->setRotationSkewX(frame->getRotationSkewX());
    copy->setRotationSkewY(frame->getRotationSkewY());
    copy->setOpacity(255);
    return copy;
}

// One ghost of the actor's current frames, handed to the scene effects.
void dropGhost(const ActorKey& id, const Actor_Data& actor, double ghostLife) {
    engine::Node* body = actor.Sender->getChildByTag(kActorBodyTag);
    if (!body) return;
    engine::Ref<engine::Node> ghost;
    if (Render_Move_Ani_High) {
        ghost = engine::Layout::create({kGhostWidgetSize, kGhostWidgetSize});
    } else {
        ghost = engine::Node::create();
    }
    // The ghost takes its anchor and Y skew from the body layer, so an actor without a body leaves
    // no ghost.
    ghost->setAnchorPoint(body->getAnchorPoint());
    ghost->setRotationSkewY(body->getRotationSkewY());
    // Other actors' wings follow the HUD setting, while the main role's are shown regardless.
    // Hidden wings are still copied, only made invisible.
    const bool wings = id == Player_GetMainRole() || worldHudHooks().showOtherWings();
    for (int tag : {kActorWeaponTag, kActorLeftWingTag, kActorRightWingTag, kActorBodyTag}) {
        engine::Node* layer = actor.Sender->getChildByTag(tag);
        if (!layer) continue;
        engine::Ref<engine::Sprite> copy = frameCopy(layer);
        if (!copy) continue;
        if (tag == kActorLeftWingTag || tag == kActorRightWingTag) copy->setVisible(wings);
        ghost->addChild(copy.get());
    }
    setOpacity(ghost.get(), kGhostOpacity, std::nullopt, true);
    // The ghost is placed in the scene at the actor's present point rather than under its Sender,
    // so it stays behind when the actor moves on.
    const engine::Vec2 at(static_cast<float>(actor.PointPos->x),
                          static_cast<float>(actor.PointPos->y));
    SceneEffectPtr effect = Effect_Static_AddScene(at, ghostLife, kGhostLevel, true);
    if (effect && effect->Sender) effect->Sender->addChild(ghost.get());
}

void endShadow(const ActorKey& id) {
    EffectsState& s = state();
    auto it = s.shadowTimers.find(id);
    if (it == s.shadowTimers.end()) return;
    Timer_Delete(it->second);
    s.shadowTimers.erase(it);
}

// The label of one batch of gains, rising and fading over the main role.
void showExpLabel(int64_t sum) {
    Actor_Data* role = Player_GetPlayers();
    if (!role || !role->Sender) return;
    engine::Ref<engine::Node> label = engine::Node::create();
    float pictureWidth = 0;
    if (engine::Ref<engine::Sprite> picture = engine::Sprite::create(kExpPicture)) {
        picture->setAnchorPoint({0, 0});
        pictureWidth = picture->getContentSize().width;
        label->addChild(picture.get());
    }
    engine::Ref<engine::TextAtlas> digits = engine::TextAtlas::create(
        std::to_string(sum), kExpDigits, kExpDigitWidth, kExpDigitHeight, "0");
    digits->setAnchorPoint({0, 0});
    digits->setPositionX(pictureWidth);
    label->addChild(digits.get());
    engine::Node* hpBar = role->Sender->getChildByTag(kActorHpBarTag);
    const float y0 = hpBar ? hpBar->getPositionY() + kExpAboveHpBar : kExpNoHpBarY;
    label->setPosition(-digits->getContentSize().width / 2, y0);
    label->setScale(static_cast<float>(kExpStartScale));
    role->Sender->addChild(label.get(), kExpLabelZOrder);
    setOpacity(label.get(), static_cast<int>(kExpStartOpacity * 255), std::nullopt, true);

    struct Run {
        double t = 0;
        double scale = kExpStartScale;
        double opacity = kExpStartOpacity;
    };
    auto run = std::make_shared<Run>();
    // The label hangs under the role's Sender and may vanish with it, so the callback keeps a
    // handle and stops once that yields no node.
    const engine::NodeHandle handle(label.get());
    Timer_Create(
        [handle, run](double dt) {
            engine::Node* node = handle.get();
            if (!node) return false;
            run->t += dt;
            if (run->t <= kExpGrowEnd) {
                run->scale += kExpGrowth * dt;
                run->opacity = std::min(1.0, run->opacity + kExpFadeIn * dt);
                node->setPositionY(node->getPositionY() + kExpRise);
            } else if (run->t <= kExpHoldEnd) {
                run->opacity = 1;
            } else if (run->t <= kExpFadeEnd) {
                run->opacity = std::max(0.0, run->opacity - kExpFadeOut * dt);
                node->setPositionY(node->getPositionY() + kExpRise);
            } else {
                node->removeFromParent();
                return false;
            }
            node->setScale(static_cast<float>(run->scale));
            setOpacity(node, static_cast<int>(run->opacity * 255), std::nullopt, true);
            return true;
        },
        std::string(kExpLabelComment));
}

// Runs until a full batch interval passes with nothing queued. Gains of 50 and 70 queued before
// the first tick give one label of 120; a gain of 30 arriving just after waits until 0.3 has built
// up again.
bool expQueueTick(double dt) {
    EffectsState& s = state();
    s.expAcc += dt;
    if (s.expAcc < kExpBatch) return true;
    if (s.expQueue.empty()) {
        // expAcc keeps its full value here, so the first gain after a pause is shown on the new
        // timer's first tick.
        s.expTimer = 0;
        return false;
    }
    s.expAcc = 0;
    int64_t sum = 0;
    for (int64_t gain : s.expQueue) sum += gain;
    s.expQueue.clear();
    showExpLabel(sum);
    return true;
}

void setText(engine::Node* node, const std::string& text) {
    // The cast gives null both for a missing child and for one that is not a text, so callers pass
    // the result of getChildByTag unchecked.
    if (auto* label = dynamic_cast<engine::Text*>(node)) label->setString(text);
}

}  // namespace

void Player_Effect_Shadow(const std::optional<ActorKey>& key, double duration, double ghostLife,
                          std::optional<double> interval) {
    const ActorKey id = resolve(key);
    // Ending the earlier run first keeps one timer per actor; otherwise the old timer would lose
    // its map entry and could no longer be stopped through it.
    endShadow(id);
    const Actor_Data* actor = Player_GetPlayers(id);
    const std::string name = actor ? actor->Name : std::string();
    // Shared, so that the countdown persists between calls and across copies of the callback.
    auto left = std::make_shared<double>(duration);
    const int timer = Timer_Create(
        [id, left, ghostLife](double dt) {
            *left -= dt;
            const Actor_Data* a = Player_GetPlayers(id);
            // The time is taken off before the test: with a duration of 0.25 and steps of 0.1, two
            // ghosts drop and the third call ends the run. Losing the actor or its Sender ends it
            // too.
            if (*left < 0 || !a || !a->Sender) {
                state().shadowTimers.erase(id);
                return false;
            }
            dropGhost(id, *a, ghostLife);
            return true;
        },
        interval.value_or(0), std::nullopt, " 角色幻影[" + name + "]", kShadowTimerLevel);
    state().shadowTimers[id] = timer;
}

void Player_Effect_Shadow_Stop(const std::optional<ActorKey>& id) { endShadow(resolve(id)); }

bool hasShadowRun(const ActorKey& id) { return state().shadowTimers.count(id) > 0; }

// Raises HP to 1 only when it is 0 or less, since Player_CheckIsLife counts such an actor as dead;
// a higher HP is kept. The action state is reset even for an actor without Attribute or HP.
void Player_ReLife(const std::optional<ActorKey>& key) {
    const ActorKey id = resolve(key);
    Actor_Data* actor = Player_GetPlayers(id);
    if (!actor) return;
    if (actor->Attribute && actor->Attribute->HP && *actor->Attribute->HP <= 0)
        actor->Attribute->HP = 1;
    actor->ActionLevel = 7;
    actor->RunLock = false;
    Player_setActionState(id, 7);
}

void Player_LevelUP_Ani() { worldNoticeHooks().levelUpToast(); }

void g_AddExpLabel(int64_t amount) {
    // Zero and negative amounts are dropped here, so every queued gain is positive.
    if (amount <= 0) return;
    EffectsState& s = state();
    s.expQueue.push_back(amount);
    if (s.expTimer == 0) s.expTimer = Timer_Create(expQueueTick, std::string(kExpQueueComment));
}

// Drops only the gains not yet shown. Labels already rising finish their run, and the queue timer
// ends by itself when it next finds the queue empty.
void g_ClearExpLabel() { state().expQueue.clear(); }

// Rewrites the plates of the actors present now and does nothing when the flag is unchanged.
// Actors that appear later are not touched here; g_GetMaskName gives the flag to code that needs
// it.
void g_MaskPlayerName(bool on) {
    EffectsState& s = state();
    if (on == s.masked) return;
    s.masked = on;
    const ActorKey main = Player_GetMainRole();
    const Actor_Data* role = Player_GetPlayers();
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        engine::Node* node = actor->Sender.get();
        if (!node) continue;
        if (actor->Type == kActorPlayer) {
            // The main role keeps its name text, but its clan and title plates are toggled below
            // like those of other players.
            if (key != main) {
                const int64_t level = actor->Attribute ? actor->Attribute->Level : 0;
                // Unmasking rebuilds the text from the actor's data, so no old text has to be
                // stored; without Attribute the level reads 0.
                setText(node->getChildByTag(kActorNamePlateTag),
                        on ? kMaskedName : std::to_string(level) + "级 " + actor->Name);
            }
            for (int tag : {kActorClanPlateTag, kActorTitleTag}) {
                if (engine::Node* plate = node->getChildByTag(tag)) plate->setVisible(!on);
            }
        } else if (actor->Type == kActorMonster && !actor->MasterName.empty() &&
                   (!role || actor->MasterName != role->Name)) {
            setText(node->getChildByTag(kActorClanPlateTag),
                    on ? kMaskedPetOwner : actor->MasterName + kPetOwnerSuffix);
        }
    }
    engine::logDebug(kTag, on ? "other players' names masked" : "other players' names shown");
}

bool g_GetMaskName() { return state().masked; }

void resetActorEffects() {
    EffectsState& s = state();
    // The timer ids are stored only in this state, so the timers must be deleted before it is
    // replaced. Labels already shown are not tracked here and end through their own callbacks.
    for (const auto& [key, timer] : s.shadowTimers) Timer_Delete(timer);
    Timer_Delete(s.expTimer);
    s = EffectsState{};
}

}  // namespace client
