#include "client/world/ActorMounts.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <unordered_set>

#include "client/effects/ActorLooks.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/Particles.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapScene.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/WorldHooks.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"

namespace client {
namespace {

constexpr const char* kTag = "world";

// The orbit: two angles half a turn apart, 5 degrees per sixtieth of a second, on an ellipse
// of 40 by 8 pixels.
constexpr const char* kOrbitComment = "法宝通用动画";
constexpr double kOrbitInterval = 0.032;
constexpr double kOrbitFirstStep = 0.016;
constexpr double kOrbitDegreesPerSixtieth = 5;
constexpr double kSixtieth = 0.01667;
constexpr double kDegreeFactor = 0.017;
constexpr double kOrbitRadiusX = 40;
constexpr double kOrbitRadiusY = 8;
constexpr int kOrbitBehind = 1;
constexpr int kOrbitFront = 999;

// The bob: 10 pixels up and down, the phase growing twice as fast as the clock.
constexpr const char* kBobComment = "坐骑通用动画";
constexpr double kBobAmplitude = 10;
constexpr double kBobRate = 2;

// Magic weapons: half-size icons 45 pixels up, a little smaller at the back of the orbit.
constexpr const char* kFaBaoComment = "法宝动画";
constexpr const char* kIconFolder = "res/img/icon/";
constexpr float kFaBaoScale = 0.5f;
constexpr double kFaBaoScaleSwing = 0.08;
constexpr double kFaBaoLift = 45;

// Mounts.
constexpr const char* kEmptyImage = "res/img/ept.png";
constexpr const char* kMountFolder = "res/img/Ani/zhanqi/";
constexpr const char* kFlames = "坐骑火焰1";
constexpr const char* kBalloons = "战骑气球";
constexpr double kBalloonFade = 0.2;
constexpr const char* kFlameNode = "Particle-";
constexpr const char* kBalloonNode = "SpeParticle-";
constexpr const char* kSwordComment = "御剑2D";
constexpr const char* kFloatComment = "御剑2D-浮空类";
constexpr int kMountDepth = 1;
constexpr int kParticleDepth = 99;
constexpr float kHolderX = 5;
constexpr float kHolderSquash = 0.5f;
constexpr float kSwordPictureY = 16;
constexpr double kMountY = -30;
constexpr double kRiderY = 20;
constexpr double kRiderEnchantY = 50;
constexpr int kFacingDegrees = 45;
constexpr int kFlameGrade = 2;

// The enchant glow.
constexpr float kEnchantY = 30;
constexpr int kEnchantDepth = 99;

// The layers a mount lifts.
constexpr int kRiderTags[] = {kActorBodyTag, kActorLeftWingTag, kActorWeaponTag,
                              kActorRightWingTag};

struct Motions {
    double angles[2] = {0, 180};
    FaBaoOrbit slots[2];
    int orbitTimer = 0;
    double bobPhase = 0;
    int bobTimer = 0;
};

Motions& motions() {
    static Motions m;
    return m;
}

void stepOrbit(double dt) {
    Motions& m = motions();
    for (int i = 0; i < 2; ++i) {
        double& a = m.angles[i];
        a += kOrbitDegreesPerSixtieth * dt / kSixtieth;
        if (a >= 360) a -= 360;
        m.slots[i] = {std::cos(a * kDegreeFactor) * kOrbitRadiusX,
                      std::sin(a * kDegreeFactor) * kOrbitRadiusY,
                      a < 180 ? kOrbitBehind : kOrbitFront};
    }
}

void startOrbit() {
    Motions& m = motions();
    if (m.orbitTimer) return;
    stepOrbit(kOrbitFirstStep);
    m.orbitTimer = Timer_Create(
        [](double dt) {
            stepOrbit(dt);
            return true;
        },
        kOrbitInterval, std::nullopt, kOrbitComment);
}

void startBob() {
    Motions& m = motions();
    if (m.bobTimer) return;
    m.bobTimer = Timer_Create(
        [](double dt) {
            motions().bobPhase += kBobRate * dt;
            return true;
        },
        kBobComment);
}

bool isSword(int64_t kind) { return kind == 1 || kind == 5 || kind == 6; }
bool isFloating(int64_t kind) { return kind == 2 || kind == 3 || kind == 4 || kind == 7; }

// A sprite of the image anchored at its centre, or an empty one when the image is missing
// (the cache has logged it), so that the mount's nodes stand where the drawing looks for them.
engine::Ref<engine::Sprite> spriteOrEmpty(const std::string& path) {
    engine::Ref<engine::Sprite> s = getSprite(path);
    if (!s) s = engine::Sprite::create();
    s->setAnchorPoint({0.5f, 0.5f});
    return s;
}

// The keys whose mount particles were put on the map node and not yet taken off by a
// removal (a fade that ended them, or a map switch, may have taken them already).
std::unordered_set<std::string>& withParticles() {
    static std::unordered_set<std::string> keys;
    return keys;
}

// The layers a mount lifts, and the enchant glow, at the height of a rider (or back down).
void placeRider(engine::Node& sender, double bob, bool mounted) {
    for (int tag : kRiderTags) {
        if (engine::Node* layer = sender.getChildByTag(tag))
            layer->setPositionY(static_cast<float>(mounted ? kRiderY + bob : 0));
    }
    if (engine::Node* glow = sender.getChildByTag(kActorEnchantTag))
        glow->setPositionY(static_cast<float>(mounted ? kRiderEnchantY + bob : kEnchantY));
}

// The mount's particles on the map node: each new particle is moved to the actor's place, and
// stays there as the actor moves on.
void addParticles(const ActorKey& key, const char* preset, const char* prefix,
                  std::optional<double> fade) {
    engine::Node* map = game_Map_Return();
    if (!map) return;
    engine::Ref<engine::Node> emitter = Create_Particle(
        preset,
        [key](Particle_Unit& u) {
            const Actor_Data* a = Player_GetPlayers(key);
            if (!a) return;
            u.PosX += a->PointPos->x;
            u.PosY += Map_GetSize().height - a->PointPos->y;
        },
        nullptr, fade);
    if (!emitter) return;
    emitter->setName(prefix + key.text());
    map->addChild(emitter.get(), kParticleDepth);
    withParticles().insert(key.text());
}

void buildMount(Actor_Data& a) {
    const int64_t kind = a.FLY_ID / 100;
    const int64_t grade = a.FLY_ID % 100;
    if (!isSword(kind) && !isFloating(kind)) {
        engine::logWarn(kTag, "actor ", a.id, ": mount look ", a.FLY_ID,
                        " names no mount kind; nothing is drawn");
        return;
    }
    // Paths built from the kind, a number from 1 to 7.
    engine::Ref<engine::Sprite> picture =
        spriteOrEmpty(kMountFolder + std::to_string(kind) + ".png");
    engine::Ref<engine::Sprite> glow = spriteOrEmpty(kMountFolder + std::to_string(kind) + "p.png");
    glow->setBlendFunc(engine::BlendFunc::additive());
    glow->setVisible(grade != 0);
    const engine::Size size = picture->getContentSize();
    glow->setPosition(size.width / 2, size.height / 2);

    engine::Ref<engine::Node> mount;
    if (isSword(kind)) {
        picture->addChild(glow.get(), 0, 1);
        mount = spriteOrEmpty(kEmptyImage);
        mount->setScaleY(kHolderSquash);
        mount->setPositionX(kHolderX);
        picture->setPositionY(kSwordPictureY);
        picture->setRotation(static_cast<float>(a.FaceTo * kFacingDegrees));
        mount->addChild(picture.get(), 0, kMountSwordPictureTag);
    } else {
        picture->addChild(glow.get(), 0, kFloatGlowTag);
        mount = picture;
    }
    startBob();
    mount->setPositionY(static_cast<float>(kMountY + ZQ_ANI_POS_Get()));
    a.Sender->addChild(mount.get(), kMountDepth, kActorMountTag);

    const ActorKey key = a.id;
    const engine::NodeHandle mountHandle(mount.get());
    const engine::NodeHandle glowHandle(glow.get());
    const engine::NodeHandle senderHandle(a.Sender.get());
    const auto step = [key, mountHandle, glowHandle, senderHandle] {
        engine::Node* m = mountHandle.get();
        engine::Node* sender = senderHandle.get();
        if (!m || !sender || m->getParent() != sender) return false;
        const double bob = ZQ_ANI_POS_Get();
        if (engine::Node* g = glowHandle.get())
            g->setOpacity(static_cast<int>(std::lround(100 + (bob + 10) * 7.5)));
        m->setPositionY(static_cast<float>(kMountY + bob));
        if (Player_GetPlayers(key)) placeRider(*sender, bob, true);
        return true;
    };
    step();
    Timer_Create(step, isSword(kind) ? kSwordComment : kFloatComment);

    if (grade >= kFlameGrade) addParticles(key, kFlames, kFlameNode, std::nullopt);
    if (kind == 7) addParticles(key, kBalloons, kBalloonNode, kBalloonFade);
}

void buildFaBao(Actor_Data& a, int64_t itemId, int tag, int slot) {
    const std::optional<ItemTemplateLook> item = actorHooks().itemTemplate(itemId);
    if (!item) {
        engine::logWarn(kTag, "actor ", a.id, ": magic weapon ", itemId,
                        " has no row in mydb_item_base_tbl; nothing is drawn");
        return;
    }
    // The icon's name is formatted from the item's model number.
    engine::Ref<engine::Sprite> icon =
        getSprite(kIconFolder + std::to_string(item->ModelID) + ".png");
    if (!icon) return;
    if (const int outline = faBaoOutline(item->dwMaterialType))
        FUN_Shader_MiaoBian(icon.get(), outline);
    startOrbit();
    icon->setScale(kFaBaoScale);
    const auto place = [slot](engine::Node& n) {
        const FaBaoOrbit o = FB_ANI_POS_Get(slot);
        n.setLocalZOrder(o.depth);
        n.setScale(static_cast<float>(kFaBaoScale + (-o.y - 8) / 40 * kFaBaoScaleSwing));
        n.setPosition(static_cast<float>(o.x), static_cast<float>(o.y + kFaBaoLift));
    };
    place(*icon);
    a.Sender->addChild(icon.get(), icon->getLocalZOrder(), tag);
    const engine::NodeHandle iconHandle(icon.get());
    const engine::NodeHandle senderHandle(a.Sender.get());
    Timer_Create(
        [iconHandle, senderHandle, place] {
            engine::Node* n = iconHandle.get();
            if (!n || !senderHandle.get() || n->getParent() != senderHandle.get()) return false;
            place(*n);
            return true;
        },
        kFaBaoComment);
}

void updateOneFaBao(Actor_Data& a, int64_t id, int64_t& last, int tag, int slot) {
    if (id == last) return;
    last = id;
    a.Sender->removeChildByTag(tag);
    if (id != 0) buildFaBao(a, id, tag, slot);
}

}  // namespace

FaBaoOrbit FB_ANI_POS_Get(int slot) {
    startOrbit();
    return motions().slots[slot == 0 ? 0 : 1];
}

double ZQ_ANI_POS_Get() {
    startBob();
    return kBobAmplitude * std::sin(motions().bobPhase);
}

int faBaoOutline(int64_t materialType) {
    // Quality 0 and 6 to 10 have none; 5 is the red of the highest quality.
    static constexpr int kOutlines[] = {0, 2, 3, 4, 5, 1};
    if (materialType < 0 || materialType >= static_cast<int64_t>(std::size(kOutlines))) return 0;
    return kOutlines[materialType];
}

void Player_UpdateFaBao(Actor_Data& a) {
    if (!a.Sender) return;
    updateOneFaBao(a, a.F_FB_ID, a.Last_F_FB_ID, kActorFirstFaBaoTag, 0);
    updateOneFaBao(a, a.S_FB_ID, a.Last_S_FB_ID, kActorSecondFaBaoTag, 1);
}

void Player_UpdateMount(Actor_Data& a) {
    if (!a.Sender || a.FLY_ID == a.Last_FLY_ID) return;
    a.Last_FLY_ID = a.FLY_ID;
    if (a.Sender->getChildByTag(kActorMountTag)) {
        a.Sender->removeChildByTag(kActorMountTag);
        removeMountParticles(a.id);
        // Off the mount, the rider stands on the ground again.
        placeRider(*a.Sender, 0, false);
    }
    if (a.FLY_ID == 0) return;
    buildMount(a);
}

void Player_UpdateFuMo(Actor_Data& a) {
    if (!a.Sender || a.FM_ID == a.Last_FM_ID) return;
    a.Last_FM_ID = a.FM_ID;
    a.Sender->removeChildByTag(kActorEnchantTag);
    if (a.FM_ID == 0) return;
    // Levels far outside the aura's grades give none, whatever their size.
    const int level = static_cast<int>(std::clamp<int64_t>(a.FM_ID, 0, kFuMoHighest + 1));
    engine::Ref<engine::Node> glow = Effect_Get_FuMo(level);
    if (!glow) return;
    const bool mounted = a.Sender->getChildByTag(kActorMountTag) != nullptr;
    glow->setPositionY(static_cast<float>(mounted ? kRiderEnchantY + ZQ_ANI_POS_Get() : kEnchantY));
    a.Sender->addChild(glow.get(), kEnchantDepth, kActorEnchantTag);
}

void removeMountParticles(const ActorKey& key) {
    if (withParticles().erase(key.text()) == 0) return;
    engine::Node* map = game_Map_Return();
    if (!map) return;
    for (const char* prefix : {kFlameNode, kBalloonNode}) {
        while (engine::Node* child = map->getChildByName(prefix + key.text()))
            child->removeFromParent();
    }
}

void resetActorMounts() {
    withParticles().clear();
    Motions& m = motions();
    Timer_Delete(m.orbitTimer);
    Timer_Delete(m.bobTimer);
    m = Motions{};
}

}  // namespace client
