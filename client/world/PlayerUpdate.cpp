#include "client/world/PlayerUpdate.h"

#include <array>
#include <unordered_map>

#include "client/effects/ActorAnimation.h"
#include "client/effects/Fades.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/StringTools.h"
#include "client/world/ActorMounts.h"
#include "client/world/ActorPlates.h"
#include "client/world/Actors.h"
#include "client/world/HudHooks.h"
#include "client/world/WorldHooks.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"

namespace client {
namespace {

constexpr const char* kTag = "world";

constexpr const char* kShadowImage = "res/img/shadow.png";
constexpr float kShadowY = -25;
constexpr int kShadowDepth = 1;

// Layers change frame every 0.15 s (the loader halves it for all but the stand).
constexpr double kLayerPeriod = 0.15;
constexpr double kPlayOnce = 0;
constexpr double kEndless = 99999999;
constexpr int kLastOnceAction = 5;
constexpr int kFirstAttackAction = 2;
constexpr int kFacingDegrees = 45;

constexpr int kBodyDepth = 4;
constexpr int kFront = 5;
constexpr int kBehind = 3;
constexpr int kOverBody = 6;

// Outline modes: 1 to 5 a steady outline of that colour, 6 to 10 a pulsing one of mode - 5.
constexpr int kSteadyFirst = 1;
constexpr int kSteadyLast = 5;
constexpr int kPulsingLast = kLastOutlineMode;
constexpr int kPulsingShift = 5;

// By action, from 1.
constexpr std::array<const char*, 8> kSuffixes = {
    "",
    "_die",
    "_fight_gongji",
    "_fight_qingkan",
    "_magic_cetui",
    "_magic_hengtui",
    "_run",
    "_stand",
};

std::unordered_map<std::string, int>& asked() {
    static std::unordered_map<std::string, int> m;
    return m;
}

bool playsOnce(int action) { return action >= kFirstAttackAction && action <= kLastOnceAction; }

// The action the layers show: a mounted actor's run is drawn as the stand.
int shownAction(const Actor_Data& a) {
    return a.ActionLevel == kActionRun && a.FLY_ID != 0 ? kActionStand : a.ActionLevel;
}

// One drawn layer of the actor: its tag, its model field and copy, its outline mode and copy.
struct Layer {
    int tag;
    int64_t Actor_Data::*model;
    int64_t Actor_Data::*lastModel;
    int Actor_Data::*mode;
    int Actor_Data::*lastMode;
};

constexpr Layer kBody{kActorBodyTag, &Actor_Data::YiFu_Ani_ID, &Actor_Data::Last_YiFu_Ani_ID,
                      &Actor_Data::YiFu_ShaderMode, &Actor_Data::Last_YiFu_ShaderMode};
constexpr Layer kWeapon{kActorWeaponTag, &Actor_Data::WuQi_Ani_ID, &Actor_Data::Last_WuQi_Ani_ID,
                        &Actor_Data::WuQi_ShaderMode, &Actor_Data::Last_WuQi_ShaderMode};
constexpr Layer kLeftWing{kActorLeftWingTag, &Actor_Data::L_ChiBang_Ani_ID,
                          &Actor_Data::Last_L_ChiBang_Ani_ID, &Actor_Data::L_ChiBang_ShaderMode,
                          &Actor_Data::Last_L_ChiBang_ShaderMode};
constexpr Layer kRightWing{kActorRightWingTag, &Actor_Data::R_ChiBang_Ani_ID,
                           &Actor_Data::Last_R_ChiBang_Ani_ID, &Actor_Data::R_ChiBang_ShaderMode,
                           &Actor_Data::Last_R_ChiBang_ShaderMode};
// The order of the shader step.
constexpr std::array<const Layer*, 4> kLayers = {&kBody, &kWeapon, &kLeftWing, &kRightWing};

// Which layers a pass rebuilt, by their place in kLayers.
using Rebuilt = std::array<bool, 4>;

// The end of a body that played once: the actor stands again, unless another action was
// set meanwhile.
AnimationEnd standUpHook(const ActorKey& key) {
    return [key](const AnimationOwner&, int, int, const std::any&) {
        Actor_Data* a = Player_GetPlayers(key);
        if (!a || !playsOnce(a->ActionLevel)) return;
        a->ActionLevel = kActionStand;
        Player_Update(key);
    };
}

// Builds the layer's animation of the model for the shown action and facing and adds it.
void addLayer(Actor_Data& a, const Layer& layer, int64_t model, int action, double loops) {
    const std::string name = actorAnimationName(model, action, a.FaceTo);
    if (name.empty()) return;
    AnimationEnd end =
        layer.tag == kActorBodyTag && playsOnce(action) ? standUpHook(a.id) : nullptr;
    engine::Ref<engine::Node> node =
        loadAnimation(name, loops, a.id, std::move(end), kLayerPeriod, action == kActionDie);
    if (!node) return;
    // Named for what it shows, which lookups and debug listings read.
    node->setName(name);
    a.Sender->addChild(node.get(),
                       actorLayerDepth(layer.tag, a.FaceTo, worldStateHooks().swordActive()),
                       layer.tag);
}

void rememberPose(Actor_Data& a) {
    a.Last_FaceTo = a.FaceTo;
    a.Last_ActionLevel = a.ActionLevel;
}

// Steps 8 to 10: a layer whose model changed is built again (the body only for a model).
void updateModel(Actor_Data& a, const Layer& layer, double loops, Rebuilt& rebuilt, size_t index) {
    const int64_t model = a.*layer.model;
    if (model == a.*layer.lastModel) return;
    if (layer.tag == kActorBodyTag && model == 0) return;
    a.*layer.lastModel = model;
    rememberPose(a);
    a.Sender->removeChildByTag(layer.tag);
    if (model != 0) addLayer(a, layer, model, shownAction(a), loops);
    // A wing that went counts as rebuilt; a weapon that went has nothing to outline.
    const bool wing = layer.tag == kActorLeftWingTag || layer.tag == kActorRightWingTag;
    if (model != 0 || wing) rebuilt[index] = true;
}

bool poseChanged(const Actor_Data& a) {
    return a.Last_ActionLevel != a.ActionLevel || a.Last_FaceTo != a.FaceTo;
}

// Step 12: every layer again in the new action or facing. The pose change is taken before the
// model steps store the copies, so that a pass that changes a model and the facing together
// turns the other layers too; the layers the model steps built are in the new pose already.
void updatePose(Actor_Data& a, bool changed, double loops, Rebuilt& rebuilt) {
    if (!changed) return;
    if (a.id == Player_GetMainRole()) worldNoticeHooks().breakTreasureDig();
    rememberPose(a);
    const int action = shownAction(a);
    for (size_t i = 0; i < kLayers.size(); ++i) {
        if (!rebuilt[i]) a.Sender->removeChildByTag(kLayers[i]->tag);
    }
    for (size_t i = 0; i < kLayers.size(); ++i) {
        const Layer& layer = *kLayers[i];
        if (rebuilt[i]) continue;
        if (const int64_t model = a.*(layer.lastModel)) addLayer(a, layer, model, action, loops);
    }
    if (engine::Node* mount = a.Sender->getChildByTag(kActorMountTag)) {
        if (engine::Node* picture = mount->getChildByTag(kMountSwordPictureTag))
            picture->setRotation(static_cast<float>(a.FaceTo * kFacingDegrees));
    }
    rebuilt.fill(true);
}

engine::Node* layerSprite(const Actor_Data& a, int tag) {
    engine::Node* layer = a.Sender->getChildByTag(tag);
    return layer ? layer->getChildByTag(kLayerFrameTag) : nullptr;
}

void applyOutline(engine::Node* sprite, int mode) {
    if (mode == 0) {
        FUN_Shader_Close(sprite);
    } else if (mode >= kSteadyFirst && mode <= kSteadyLast) {
        FUN_Shader_MiaoBian(sprite, mode, true);
    } else if (mode > kSteadyLast && mode <= kPulsingLast) {
        FUN_Shader_MiaoBian(sprite, mode - kPulsingShift);
    }
}

// Steps 13 to 15: outlines and the tint, again on every rebuilt layer.
void updateLooks(Actor_Data& a, const Rebuilt& rebuilt) {
    for (size_t i = 0; i < kLayers.size(); ++i) {
        if (!rebuilt[i]) continue;
        a.*(kLayers[i]->lastMode) = -1;
        a.Last_Body_Color = -1;
    }
    for (const Layer* layer : kLayers) {
        const int mode = a.*(layer->mode);
        if (mode == a.*(layer->lastMode)) continue;
        a.*(layer->lastMode) = mode;
        engine::Node* sprite = layerSprite(a, layer->tag);
        if (!sprite) continue;
        if (layer->tag == kActorBodyTag && a.Stun != 0) {
            FUN_Shader_HD(sprite);
        } else {
            applyOutline(sprite, mode);
        }
    }
    if (a.Body_Color == a.Last_Body_Color) return;
    a.Last_Body_Color = a.Body_Color;
    for (int tag : {kActorLeftWingTag, kActorRightWingTag, kActorWeaponTag, kActorBodyTag}) {
        if (engine::Node* sprite = layerSprite(a, tag)) FUN_3D_Eff(sprite, a.Body_Color);
    }
}

void updateShadow(Actor_Data& a) {
    engine::Node* shadow = a.Sender->getChildByTag(kActorShadowTag);
    if (Render_Move_Ani_High) {
        if (shadow) shadow->removeFromParent();
        return;
    }
    if (shadow) return;
    engine::Ref<engine::Sprite> s = getSprite(kShadowImage);
    if (!s) return;
    s->setPositionY(kShadowY);
    a.Sender->addChild(s.get(), kShadowDepth, kActorShadowTag);
}

// Step 2: the dead show the die action, the living never do, NPCs always stand.
void forceAction(Actor_Data& a) {
    if (a.Attribute && a.Attribute->HP) {
        if (*a.Attribute->HP <= 0) {
            a.ActionLevel = kActionDie;
        } else if (a.ActionLevel == kActionDie) {
            engine::logWarn(kTag, "actor ", a.id, " is alive but marked as dying; it stands");
            a.ActionLevel = kActionStand;
        }
    }
    if (a.Type == kActorNPC) a.ActionLevel = kActionStand;
}

}  // namespace

std::string actorAnimationName(int64_t model, int action, int facing) {
    if (action < kActionDie || action > kActionStand) return {};
    // Built from numbers alone.
    const std::string id = std::to_string(model);
    return "Role_Action/" + id + "/" + id + kSuffixes[static_cast<size_t>(action)] + "/A" +
           std::to_string(facing);
}

int actorLayerDepth(int tag, int facing, bool sword) {
    switch (tag) {
        case kActorWeaponTag:
            if (facing == 3 || facing == 5) return sword ? kFront : kBehind;
            return facing == 4 ? kBehind : kFront;
        case kActorLeftWingTag:
        case kActorRightWingTag:
            return facing == 0 || facing == 1 || facing == 7 ? kOverBody : kBehind;
        default: return kBodyDepth;
    }
}

void Player_Update(const std::optional<ActorKey>& key) {
    const ActorKey k = key.value_or(Player_GetMainRole());
    Actor_Data* a = Player_GetPlayers(k);
    if (!a) return;
    ++asked()[k.text()];
    if (a->Type == kActorItem || !a->Sender) return;

    forceAction(*a);
    updateShadow(*a);
    Player_UpdatePlates(*a);
    Player_UpdateRings(*a);
    const double loops = a->ActionLevel <= kLastOnceAction ? kPlayOnce : kEndless;

    const bool changed = poseChanged(*a);
    Rebuilt rebuilt{};
    for (size_t i = 0; i < kLayers.size(); ++i) updateModel(*a, *kLayers[i], loops, rebuilt, i);
    Player_UpdateFaBao(*a);
    updatePose(*a, changed, loops, rebuilt);
    updateLooks(*a, rebuilt);

    if (k != Player_GetMainRole()) {
        const bool wings = worldHudHooks().showOtherWings();
        for (int tag : {kActorLeftWingTag, kActorRightWingTag}) {
            if (engine::Node* wing = a->Sender->getChildByTag(tag)) wing->setVisible(wings);
        }
    }
    Player_UpdateMount(*a);
    Player_UpdateFuMo(*a);
}

int playerUpdateCount(const ActorKey& key) {
    auto it = asked().find(key.text());
    return it == asked().end() ? 0 : it->second;
}

void resetPlayerUpdates() { asked().clear(); }

}  // namespace client
