#include "client/effects/ActorLooks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "client/effects/Particles.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"

namespace client {
namespace {

constexpr const char* kTag = "effects";
constexpr const char* kEmptyImage = "res/img/ept.png";
constexpr const char* kMountFolder = "res/img/Ani/zhanqi/";
constexpr const char* kFlames = "坐骑火焰1";
constexpr const char* kBalloons = "战骑气球";
constexpr int kDecorationOrder = 99;
constexpr double kAuraFade = 0.5;
constexpr double kSparkleFade = 0.2;
constexpr double kBalloonFade = 0.2;

double mountBob() {
    const ActorLookHooks& hooks = actorLookHooks();
    return hooks.mountBob ? hooks.mountBob() : 0;
}

// A sprite of the image anchored at its centre, or an empty one when the image is missing (the
// cache has logged it), so that the picture's nodes stand where callers look for them.
engine::Ref<engine::Sprite> spriteOrEmpty(const std::string& path) {
    engine::Ref<engine::Sprite> s = getSprite(path);
    if (!s) s = engine::Sprite::create();
    s->setAnchorPoint({0.5f, 0.5f});
    return s;
}

// Adds the emitter to the parent when the preset made one.
void addEmitter(engine::Node* parent, engine::Ref<engine::Node> emitter, float x, float y) {
    if (!emitter) return;
    emitter->setPosition(x, y);
    parent->addChild(emitter.get(), kDecorationOrder);
}

// The spawn point of a sparkle layer, shared by its emitters and its timer.
struct SparkleOffset {
    double ox = 0, oy = 0;
};

// A held layer of emitters of the presets, each new particle shifted by the current offset;
// every frame `advance` moves the offset, until the layer has no parent: then its children
// go, the layer is let go and the timer ends.
engine::Ref<engine::Node> sparkles(std::initializer_list<const char*> presets, SparkleOffset start,
                                   std::function<void(SparkleOffset&)> advance) {
    engine::Ref<engine::Node> layer = engine::Node::create();
    auto offset = std::make_shared<SparkleOffset>(start);
    for (const char* preset : presets) {
        addEmitter(layer.get(),
                   Create_Particle(
                       preset,
                       [offset](Particle_Unit& u) {
                           u.PosX += offset->ox;
                           u.PosY += offset->oy;
                       },
                       nullptr, kSparkleFade),
                   0, 0);
    }
    Timer_Create(
        [held = layer, offset, advance = std::move(advance)]() mutable {
            if (!held) return false;
            if (!held->getParent()) {
                held->removeAllChildren();
                held.reset();
                return false;
            }
            advance(*offset);
            return true;
        },
        "时间推进");
    return layer;
}

}  // namespace

ActorLookHooks& actorLookHooks() {
    static ActorLookHooks hooks;
    return hooks;
}

engine::Ref<engine::Node> Effect_Get_FuMo(int level) {
    if (level < kFuMoLowest || level > kFuMoHighest) return nullptr;
    const int grade = level / 100;
    return Create_Particle(
        "附魔" + std::to_string(grade), nullptr,
        [](Particle_Unit& u) {
            if (!u.Sender) return;
            const double left = u.maxage > 0 ? u.ageLeft / u.maxage : 0;
            const double turn = left * std::fabs(u.PosX) * 60;
            u.Sender->setRotation(static_cast<float>(u.PosX > 0 ? turn : -turn));
            const double grown = u.maxage > 0 ? 3 * (u.maxage - u.ageLeft) / u.maxage : 3;
            u.Sender->setScale(static_cast<float>(std::min(3.0, grown)));
        },
        kAuraFade);
}

engine::Ref<engine::Node> Effect_Get_ZhanQi(int id, int /*flag*/) {
    engine::Ref<engine::Node> layer = engine::Node::create();
    // The kind as the whole-number quotient rounded down, so that no negative id lands on a
    // kind.
    const int kind = static_cast<int>(std::floor(id / 100.0));
    const int step = id - 100 * kind;
    if (kind < 1 || kind > 7) {
        engine::logWarn(kTag, "mount look ", id, " has no picture kind (", kind,
                        "); an empty picture");
        return layer;
    }
    const bool sword = kind == 1 || kind == 5 || kind == 6;
    // Paths built from the kind alone, a number from 1 to 7.
    const std::string picturePath = kMountFolder + std::to_string(kind) + ".png";
    const std::string glowPath = kMountFolder + std::to_string(kind) + "p.png";

    engine::Ref<engine::Sprite> picture = spriteOrEmpty(picturePath);
    engine::Ref<engine::Sprite> glow = spriteOrEmpty(glowPath);
    glow->setBlendFunc(engine::BlendFunc::additive());
    glow->setVisible(step != 0);
    const engine::Size size = picture->getContentSize();
    glow->setPosition(size.width / 2, size.height / 2);
    picture->addChild(glow.get(), 0, sword ? kSwordGlowTag : kFloatGlowTag);

    engine::Ref<engine::Node> base;
    if (sword) {
        base = spriteOrEmpty(kEmptyImage);
        base->setScaleY(0.5f);
        base->setPosition(5, -30);
        picture->setPositionY(16);
        picture->setRotation(135);
        base->addChild(picture.get(), 0, kMountPictureTag);
        if (step >= 2) addEmitter(base.get(), Create_Particle(kFlames), 0, 0);
    } else {
        base = picture;
        base->setPositionY(-30);
        if (step >= 2) addEmitter(base.get(), Create_Particle(kFlames), 110, 110);
        if (kind == 7) {
            addEmitter(base.get(), Create_Particle(kBalloons, nullptr, nullptr, kBalloonFade), 123,
                       165);
        }
    }
    base->setTag(kMountBaseTag);
    layer->addChild(base.get(), 1);

    Timer_Create(
        [held = layer, glow = engine::Ref<engine::Node>(glow.get())]() mutable {
            if (!held) return false;
            if (!held->getParent()) {
                held.reset();
                glow.reset();
                return false;
            }
            const double bob = mountBob();
            held->setPositionY(static_cast<float>(bob));
            glow->setOpacity(static_cast<int>(std::lround(100 + (bob + 10) * 7.5)));
            return true;
        },
        sword ? "御剑2D" : "御剑2D-浮空类");
    return layer;
}

engine::Ref<engine::Node> Get_Particle_NoobsHelp() {
    struct Walk {
        int phase = 0;
    };
    auto walk = std::make_shared<Walk>();
    return sparkles({"发散星1", "发散星2", "发散星3", "发散星4", "发散星5"}, {0, 130},
                    [walk](SparkleOffset& o) {
                        switch (walk->phase) {
                            case 0:
                                o.ox += 7;
                                if (o.ox >= 347) walk->phase = 1;
                                break;
                            case 1:
                                o.oy -= 7;
                                if (o.oy <= 0) walk->phase = 2;
                                break;
                            case 2:
                                o.ox -= 7;
                                if (o.ox <= 0) walk->phase = 3;
                                break;
                            default:
                                o.oy += 7;
                                if (o.oy >= 130) walk->phase = 0;
                                break;
                        }
                    });
}

engine::Ref<engine::Node> Get_Particle_FunctionCanUse(int /*arg*/) {
    auto angle = std::make_shared<double>(0);
    return sparkles({"发散星3_低帧", "发散星5_低帧"}, {35, 0}, [angle](SparkleOffset& o) {
        // One turn is 720 steps of the angle; it wraps so that it never grows large.
        *angle -= 6;
        if (*angle <= -720) *angle += 720;
        const double a = *angle / 360 * 3.1415926;
        o.ox = 35 * std::cos(a);
        o.oy = 35 * std::sin(a);
    });
}

void Get_Particle_FunctionOpen() {}

}  // namespace client
