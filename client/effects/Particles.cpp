#include "client/effects/Particles.h"

#include <climits>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "client/frame/DebugLog.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"

namespace client {
namespace {

constexpr const char* kTag = "effects";
constexpr const char* kPresetFile = "res/Particle/Particle.json";
constexpr int kMaxSpawnPerTick = 20;
constexpr double kLongestTick = 0.5;
constexpr double kSpawnUnitMs = 16.67;

struct Presets {
    bool loaded = false;
    std::vector<Particle_Preset> list;
};

Presets& presets() {
    static Presets p;
    return p;
}

int g_level = 2;

void ensureLoaded() {
    Presets& p = presets();
    if (p.loaded) return;
    p.loaded = true;
    std::string text;
    if (!engine::files().readFile(kPresetFile, text)) {
        engine::logWarn(kTag, kPresetFile, " is missing; no particle presets");
        return;
    }
    loadParticlePresets(text, kPresetFile);
}

struct Emitter {
    engine::Ref<engine::Node> node;
    Particle_Preset preset;
    std::vector<Particle_Unit> units;
    double budget = 0;
    double spawnLeft = 0;
    double fade = 0.2;
    bool tintAtSpawn = false;
    bool colourOverLife = false;
    ParticleCallback onSpawn, onUpdate;
    int timer = 0;
};

void spawn(Emitter& e) {
    if (!e.node) return;
    const Particle_Preset& p = e.preset;
    Particle_Unit u;
    u.ageLeft = u.maxage = static_cast<double>(Rnd(p.lifemin, p.lifemax));
    u.PosX = static_cast<double>(Rnd(p.initposx, p.initposx2));
    u.PosY = static_cast<double>(Rnd(p.initposy, p.initposy2));
    u.speedX = static_cast<double>(Rnd(p.initspeedx, p.initspeedx2));
    u.speedY = static_cast<double>(Rnd(p.initspeedy, p.initspeedy2));
    u.PowerX = static_cast<double>(Rnd(p.powerx, p.powerx2));
    u.PowerY = static_cast<double>(Rnd(p.powery, p.powery2));
    engine::Ref<engine::Sprite> sprite = getSprite(p.img);
    if (!sprite) return;
    u.Sender = sprite.get();
    u.nowr = p.r, u.nowg = p.g, u.nowb = p.b;
    if (e.tintAtSpawn) {
        sprite->setColor({static_cast<uint8_t>(p.r * 2.55), static_cast<uint8_t>(p.g * 2.55),
                          static_cast<uint8_t>(p.b * 2.55)});
    }
    sprite->setPosition(static_cast<float>(u.PosX), static_cast<float>(u.PosY));
    sprite->setOpacity(0);
    if (e.onSpawn) e.onSpawn(u);
    e.node->addChild(sprite.get());
    e.units.push_back(u);
}

void close(Emitter& e) {
    for (auto& u : e.units) {
        if (u.Sender) u.Sender->removeFromParent();
    }
    e.units.clear();
    if (e.node) e.node->removeFromParent();
    e.node.reset();
    cclog("[tips:]粒子关闭");
}

// One frame of the emitter; false once it has closed.
bool tick(Emitter& e, double dt) {
    if (dt > kLongestTick) dt = kLongestTick;
    if (!e.node || !e.node->getParent() || !e.node->isRunning()) {
        close(e);
        return false;
    }
    e.spawnLeft -= dt;
    const double ms = std::floor(dt * 1000);
    bool alive = false;
    for (auto it = e.units.begin(); it != e.units.end();) {
        Particle_Unit& u = *it;
        u.ageLeft -= ms;
        if (u.ageLeft <= 0) {
            if (u.Sender) u.Sender->removeFromParent();
            it = e.units.erase(it);
            continue;
        }
        alive = true;
        if (e.onUpdate) e.onUpdate(u);
        u.speedX += u.PowerX * dt;
        u.speedY += u.PowerY * dt;
        u.PosX += u.speedX * dt;
        u.PosY += u.speedY * dt;
        const double p = u.maxage > 0 ? (u.maxage - u.ageLeft) / u.maxage : 1;
        if (e.colourOverLife && u.Sender) {
            const Particle_Preset& c = e.preset;
            auto mix = [p](double a, double b) {
                return static_cast<uint8_t>((p * b + (1 - p) * a) * 2.55);
            };
            u.Sender->setColor({mix(c.r, c.r2), mix(c.g, c.g2), mix(c.b, c.b2)});
        }
        double opacity = 255;
        if (e.fade > 0 && p < e.fade) {
            opacity = 255 * p / e.fade;
        } else if (e.fade > 0 && 1 - p < e.fade) {
            opacity = 255 * (1 - p) / e.fade;
        }
        if (u.Sender) {
            u.Sender->setOpacity(static_cast<int>(opacity));
            u.Sender->setPosition(static_cast<float>(u.PosX), static_cast<float>(u.PosY));
        }
        ++it;
    }
    double add = e.preset.createspeed * ms / kSpawnUnitMs;
    if (g_level == 1) add /= 2;
    e.budget += add;
    for (int n = 0; n < kMaxSpawnPerTick && e.budget >= 1; ++n) {
        e.budget -= 1;
        if (e.spawnLeft >= 0) spawn(e);
    }
    if (!alive && (e.preset.createspeed == 0 || e.spawnLeft < 0)) {
        close(e);
        return false;
    }
    return true;
}

int intField(const nlohmann::json& o, const char* name, bool& ok) {
    if (!o.contains(name)) return 0;
    const bool number = o[name].is_number();
    const double v = number ? o[name].get<double>() : 0;
    // Past the int range (or no number) the field does not read; a fraction is cut.
    if (!number || !(v > INT_MIN - 1.0 && v < INT_MAX + 1.0)) {
        ok = false;
        return 0;
    }
    return static_cast<int>(v);
}

double numberField(const nlohmann::json& o, const char* name, double fallback, bool& ok) {
    if (!o.contains(name)) return fallback;
    if (!o[name].is_number()) {
        ok = false;
        return fallback;
    }
    return o[name].get<double>();
}

}  // namespace

int64_t Rnd(int64_t a, int64_t b) {
    if (b < a) std::swap(a, b);
    if (a == b) return a;
    return a + engine::randomSource().uniformInt(1, b - a);
}

int loadParticlePresets(const std::string& text, const std::string& file) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        engine::logError(kTag, file, " is not a JSON array of particle presets");
        return -1;
    }
    std::vector<Particle_Preset> list;
    for (size_t i = 0; i < doc.size(); ++i) {
        const nlohmann::json& o = doc[i];
        bool ok = o.is_object() && o.contains("name") && o["name"].is_string() &&
                  o.contains("img") && o["img"].is_string();
        if (!ok) {
            engine::logError(kTag, file, " preset ", i + 1, ": no name or image; left out");
            continue;
        }
        Particle_Preset p;
        p.name = o["name"].get<std::string>();
        p.img = o["img"].get<std::string>();
        p.rendermode = intField(o, "rendermode", ok);
        p.initsize = intField(o, "initsize", ok);
        p.createspeed = numberField(o, "createspeed", 0, ok);
        p.lifemin = intField(o, "lifemin", ok);
        p.lifemax = intField(o, "lifemax", ok);
        p.initposx = intField(o, "initposx", ok);
        p.initposx2 = intField(o, "initposx2", ok);
        p.initposy = intField(o, "initposy", ok);
        p.initposy2 = intField(o, "initposy2", ok);
        p.initspeedx = intField(o, "initspeedx", ok);
        p.initspeedx2 = intField(o, "initspeedx2", ok);
        p.initspeedy = intField(o, "initspeedy", ok);
        p.initspeedy2 = intField(o, "initspeedy2", ok);
        p.powerx = intField(o, "powerx", ok);
        p.powerx2 = intField(o, "powerx2", ok);
        p.powery = intField(o, "powery", ok);
        p.powery2 = intField(o, "powery2", ok);
        p.r = numberField(o, "r", 100, ok);
        p.g = numberField(o, "g", 100, ok);
        p.b = numberField(o, "b", 100, ok);
        p.r2 = numberField(o, "r2", 100, ok);
        p.g2 = numberField(o, "g2", 100, ok);
        p.b2 = numberField(o, "b2", 100, ok);
        if (!ok) {
            engine::logError(kTag, file, " preset \"", p.name,
                             "\": a field is not a number; left out");
            continue;
        }
        list.push_back(std::move(p));
    }
    presets().list = std::move(list);
    presets().loaded = true;
    return static_cast<int>(presets().list.size());
}

const Particle_Preset* Get_Particle(const std::string& name) {
    ensureLoaded();
    for (const auto& p : presets().list) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

engine::Ref<engine::Node> Create_Particle(const std::string& name, ParticleCallback onSpawn,
                                          ParticleCallback onUpdate, std::optional<double> fade,
                                          std::optional<double> lifetime) {
    engine::Ref<engine::Node> node = engine::Node::create();
    if (g_level == 0) return node;
    const Particle_Preset* preset = Get_Particle(name);
    if (!preset) {
        cclog("error:然而名为" + name + "的粒子特效并不存在");
        return nullptr;
    }
    auto e = std::make_shared<Emitter>();
    e->node = node;
    e->preset = *preset;
    e->fade = fade.value_or(0.2);
    e->spawnLeft = lifetime.value_or(99999999);
    e->onSpawn = std::move(onSpawn);
    e->onUpdate = std::move(onUpdate);
    const Particle_Preset& p = e->preset;
    const bool plainStart = p.r == 100 && p.g == 100 && p.b == 100;
    const bool plainEnd = p.r2 == 100 && p.g2 == 100 && p.b2 == 100;
    e->tintAtSpawn = !plainStart;
    e->colourOverLife = !(plainStart && plainEnd);
    const int initial = g_level == 2 ? p.initsize : p.initsize / 2;
    for (int i = 0; i < initial; ++i) spawn(*e);
    e->timer = Timer_Create([e](double dt) { return tick(*e, dt); }, "粒子：" + name);
    return node;
}

void Particle_SetLevel(double level) {
    if (!std::isfinite(level) || level < 0 || level > 2) return;
    g_level = static_cast<int>(std::floor(level));
}

int Particle_GetLevel() { return g_level; }

}  // namespace client
