/*
 * Runs particle emitters from presets read out of JSON. Creation looks a preset up by name, copies
 * it into an emitter that a frame timer holds, and spawns the first particles. From then on a tick
 * ages, moves, colours and fades the particles, spawns more out of a fractional budget, and closes
 * the emitter when nothing is left to do. The preset list, the effect level and the random
 * generator sit in one shared module state. A lookup loads the default file unless a list was
 * loaded before, so callers need no set-up call.
 */
#include "client/effects/Particles.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "client/effects/ResourceNames.h"
#include "client/frame/DebugLog.h"
#include "client/frame/ReadOnce.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/ui/Layout.h"

namespace client {
namespace {

constexpr const char* kTag = "effects";
constexpr const char* kPresetFile = "res/Particle/Particle.json";
constexpr int kMaxSpawnPerTick = 20;
constexpr double kLongestTick = 0.5;
constexpr double kSpawnUnitMs = 16.67;
constexpr double kDefaultFade = 0.2;
constexpr double kEndlessSpawning = 99999999;
// The depth variant's eye, and the nearest depth it still draws.
constexpr double kEyeDepth = 500;
constexpr double kNearest = 100;
constexpr int kWorldPlaceMode = 2;

struct Presets {
    bool loaded = false;
    // Shared with the read-once store while it keeps the file's presets.
    std::shared_ptr<const std::vector<Particle_Preset>> list =
        std::make_shared<const std::vector<Particle_Preset>>();
};

struct Module {
    Presets presets;
    int level = 2;
    engine::Random random{static_cast<uint64_t>(engine::clock().epochSeconds())};
};

Module& module() {
    static Module m;
    return m;
}

void ensureLoaded() {
    Presets& p = module().presets;
    if (p.loaded) return;
    // Set before the read, so a missing or malformed file is tried and logged once, not at every
    // lookup; resetParticles clears it for a new attempt.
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
    // A copy, so that loading another preset list cannot change or free what a running emitter
    // reads.
    Particle_Preset preset;
    // A sprite of the preset's image as the texture cache gave it when the emitter was made,
    // never drawn: each particle is a copy of it, so the image is looked up once an emitter.
    // Null when the image is missing.
    engine::Ref<engine::Sprite> look;
    // Each Sender is a plain pointer to a sprite that the node owns as its child, so the sprite is
    // taken off the node before its unit is dropped.
    std::vector<Particle_Unit> units;
    // Particles owed, with the fraction carried over: at 0.48 a tick the third tick reaches 1.44,
    // spawns one and keeps 0.44.
    double budget = 0;
    double spawnLeft = 0;
    // Seconds between spawnings (0: every tick) and since the last one.
    double interval = 0;
    double sinceSpawn = 0;
    double fade = kDefaultFade;
    bool tintAtSpawn = false;
    bool colourOverLife = false;
    bool depth = false;
    int depthMode = 0;
    ParticleCallback onSpawn, onUpdate;
};

// A colour percentage as a channel value, 100 giving 255.
uint8_t channel(double percent) {
    return static_cast<uint8_t>(std::lround(std::clamp(percent * 2.55, 0.0, 255.0)));
}

// Rolls a new particle from the preset's ranges and puts its sprite on the node. onSpawn runs
// before the unit is stored, so what it changes stays with the particle; a changed position shows
// once a tick draws it.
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
    if (e.depth) {
        u.PosZ = static_cast<double>(Rnd(p.initposz, p.initposz2));
        u.speedZ = static_cast<double>(Rnd(p.initspeedz, p.initspeedz2));
        u.PowerZ = static_cast<double>(Rnd(p.powerz, p.powerz2));
    }
    // A missing image gives a sprite that draws nothing: the particle still lives its life.
    engine::Ref<engine::Sprite> sprite =
        e.look ? engine::Ref<engine::Sprite>(e.look->clone()) : engine::Sprite::create();
    if (p.rendermode == 1) sprite->setBlendFunc(engine::BlendFunc::additive());
    // The unit holds no reference of its own; the local one keeps the sprite alive until addChild
    // below hands it to the node.
    u.Sender = sprite.get();
    u.nowr = p.r, u.nowg = p.g, u.nowb = p.b;
    if (e.tintAtSpawn) sprite->setColor({channel(p.r), channel(p.g), channel(p.b)});
    sprite->setPosition(static_cast<float>(u.PosX), static_cast<float>(u.PosY));
    sprite->setOpacity(0);
    if (e.onSpawn) e.onSpawn(u);
    e.units.push_back(std::move(u));
    e.node->addChild(sprite.get());
}

// Takes the sprites off before dropping the units that point to them. The null node left behind
// tells the timer callback that there is nothing more to run.
void close(Emitter& e) {
    for (auto& u : e.units) {
        if (u.Sender) u.Sender->removeFromParent();
    }
    e.units.clear();
    if (e.node) e.node->removeFromParent();
    e.node.reset();
    cclog(e.depth ? "[tips:]粒子（3D）关闭" : "[tips:]粒子关闭");
}

// The pull of the attraction points on a particle, in pixels per second squared.
engine::Vec2 pull(const Particle_Unit& u) {
    double px = 0, py = 0;
    for (const Particle_Gravity& point : u.Gravity) {
        const double dx = u.PosX - point.x;
        const double dy = u.PosY - point.y;
        const double distance = std::sqrt(dx * dx + dy * dy);
        if (distance == 0) continue;  // on the point itself: no direction to pull in
        const double f = point.g / distance;
        if (dx == 0) {
            py += dy > 0 ? -f : f;
            continue;
        }
        const double theta = std::atan(dy / dx);
        // atan loses the side the particle is on, so the sizes are taken by fabs and the signs put
        // back from dx and dy. With g 10, dx 3 and dy 4, distance is 5 and f is 2: across 1.2 and
        // up 1.6, both subtracted, lead back to the point.
        const double across = std::fabs(f * std::cos(theta));
        const double up = std::fabs(f * std::sin(theta));
        px += dx >= 0 ? -across : across;
        py += dy >= 0 ? -up : up;
    }
    return {static_cast<float>(px), static_cast<float>(py)};
}

// Moves the sprite to where its unit now is. In the depth variant place and size are scaled by the
// eye depth over the distance left to the eye: PosZ 250 leaves 250 of 500 and doubles them, PosZ
// -500 halves them, PosZ 400 gives five times, and beyond that the sprite is hidden.
void draw(const Emitter& e, const Particle_Unit& u, engine::Vec2 world) {
    engine::Sprite* s = u.Sender;
    if (!e.depth) {
        s->setPosition(static_cast<float>(u.PosX), static_cast<float>(u.PosY));
        return;
    }
    const double distance = kEyeDepth - u.PosZ;
    s->setVisible(distance >= kNearest);
    if (distance < kNearest) return;
    const double k = kEyeDepth / distance;
    s->setPosition(static_cast<float>((u.PosX + world.x) * k),
                   static_cast<float>((u.PosY + world.y) * k));
    s->setScale(static_cast<float>(k));
    s->setLocalZOrder(static_cast<int>(std::clamp(u.PosZ, double(INT_MIN), double(INT_MAX))));
}

// One frame of the emitter; false once it has closed.
bool tick(Emitter& e, double dt) {
    if (dt > kLongestTick) dt = kLongestTick;
    if (!e.node || !e.node->getParent() || !e.node->isRunning()) {
        close(e);
        return false;
    }
    e.spawnLeft -= dt;
    // Ages and the spawn rate count whole milliseconds, cut down (1/60 s counts as 16), while
    // speeds and places use dt itself.
    const double ms = std::floor(dt * 1000);
    const engine::Vec2 world = e.depth && e.depthMode == kWorldPlaceMode
                                   ? e.node->convertToWorldSpace({0, 0})
                                   : engine::Vec2{0, 0};
    bool alive = false;
    for (size_t i = 0; i < e.units.size();) {
        Particle_Unit& u = e.units[i];
        u.ageLeft -= ms;
        if (u.ageLeft <= 0) {
            if (u.Sender) u.Sender->removeFromParent();
            // The order of the particles does not matter: the last one takes this place.
            if (i + 1 != e.units.size()) u = std::move(e.units.back());
            // i stays where it is: the unit moved here has not been aged yet in this tick, and
            // stepping on would leave it a frame behind.
            e.units.pop_back();
            continue;
        }
        alive = true;
        // Runs before the forces are read, so gravity points, power or speed changed here already
        // act in this tick.
        if (e.onUpdate) e.onUpdate(u);
        const engine::Vec2 g = e.depth ? engine::Vec2{0, 0} : pull(u);
        u.speedX += (u.PowerX + g.x) * dt;
        u.speedY += (u.PowerY + g.y) * dt;
        u.PosX += u.speedX * dt;
        u.PosY += u.speedY * dt;
        if (e.depth) {
            u.speedZ += u.PowerZ * dt;
            u.PosZ += u.speedZ * dt;
        }
        // The share of its life the particle has spent: 1000 ms with 750 left gives 0.25. A maxage
        // of 0, which a callback can set, counts as the end instead of dividing by zero.
        const double p = u.maxage > 0 ? (u.maxage - u.ageLeft) / u.maxage : 1;
        if (e.colourOverLife && u.Sender) {
            const Particle_Preset& c = e.preset;
            u.Sender->setColor({channel(p * c.r2 + (1 - p) * c.r),
                                channel(p * c.g2 + (1 - p) * c.g),
                                channel(p * c.b2 + (1 - p) * c.b)});
        }
        // Full in mid-life, with a ramp at each end: at fade 0.2, p 0.1 gives 127.5, cut to 127
        // when set. With p between 0 and 1 a fade of 0 takes neither ramp, so nothing is divided
        // by it; above 0.5 the ramps overlap and the fade-in wins.
        double opacity = 255;
        if (p < e.fade) {
            opacity = 255 * p / e.fade;
        } else if (1 - p < e.fade) {
            opacity = 255 * (1 - p) / e.fade;
        }
        if (u.Sender) {
            u.Sender->setOpacity(static_cast<int>(std::clamp(opacity, 0.0, 255.0)));
            draw(e, u, world);
        }
        ++i;
    }
    // A createspeed of 0.5 in a 16 ms tick adds 0.5 * 16 / 16.67, about 0.48. The level is read at
    // each tick, so a switch to half reaches emitters already running.
    double add = e.preset.createspeed * ms / kSpawnUnitMs;
    if (module().level == 1) add /= 2;
    e.budget += add;
    // The frame times' sum may fall short of the interval by rounding: a microsecond is let go.
    e.sinceSpawn += dt;
    if (e.sinceSpawn + 1e-6 >= e.interval) {
        // Time past the interval is carried over to keep the average pace: an interval of 0.05
        // with ticks of 0.02 fires at 0.06 and keeps 0.01. The max absorbs the microsecond allowed
        // above, which could leave a value just below zero.
        e.sinceSpawn = e.interval > 0 ? std::max(0.0, e.sinceSpawn - e.interval) : 0;
        for (int n = 0; n < kMaxSpawnPerTick && e.budget >= 1; ++n) {
            e.budget -= 1;
            if (e.spawnLeft >= 0) spawn(e);
        }
    }
    if (e.depth) alive = !e.units.empty();
    // Without a rate the emitter lasts as long as its initial burst; with one it waits for its
    // spawn time to run out, even while it has no particles.
    if (!alive && (e.preset.createspeed == 0 || e.spawnLeft < 0)) {
        close(e);
        return false;
    }
    return true;
}

engine::Ref<engine::Node> create(bool depth, const std::string& name, ParticleCallback onSpawn,
                                 ParticleCallback onUpdate, std::optional<double> fade,
                                 std::optional<int> depthMode, std::optional<double> lifetime,
                                 std::optional<double> interval = std::nullopt) {
    engine::Ref<engine::Layout> node = engine::Layout::create();
    node->setTouchEnabled(false);
    // The particles are plain sprites that change every frame: drawn together.
    node->setBatchedChildren(true);
    const int level = module().level;
    // Comes before the lookup: at level 0 even an unknown name gives an empty node, not null, and
    // no presets are read.
    if (level == 0) return node;
    const Particle_Preset* preset = Get_Particle(name);
    if (!preset) {
        cclog("error:然而名为" + name + "的粒子特效并不存在");
        return nullptr;
    }
    auto e = std::make_shared<Emitter>();
    e->node = node;
    e->preset = *preset;
    e->look = resourceSprite(preset->img, "particle image");
    e->fade = fade.value_or(kDefaultFade);
    e->spawnLeft = lifetime.value_or(kEndlessSpawning);
    e->interval = std::max(0.0, interval.value_or(0));
    e->depth = depth;
    e->depthMode = depthMode.value_or(0);
    e->onSpawn = std::move(onSpawn);
    e->onUpdate = std::move(onUpdate);
    const Particle_Preset& p = e->preset;
    const bool plainStart = p.r == 100 && p.g == 100 && p.b == 100;
    const bool plainEnd = p.r2 == 100 && p.g2 == 100 && p.b2 == 100;
    e->tintAtSpawn = !plainStart;
    // A plain start with a coloured end must still change over life. With both ends at 100 no tick
    // touches the colour, so a tint set by a callback stays.
    e->colourOverLife = !(plainStart && plainEnd);
    const int initial = level == 2 ? p.initsize : p.initsize / 2;
    for (int i = 0; i < initial; ++i) spawn(*e);
    // The callback's shared pointer keeps the emitter alive, and the emitter in turn holds the
    // node until close lets it go.
    Timer_Create([e](double dt) { return e->node && tick(*e, dt); },
                 (depth ? "粒子（3D）：" : "粒子：") + name);
    return node;
}

// An absent field is 0. A bad one clears ok, which is never set back, so one flag gathers the
// result of a whole preset.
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
    if (!o[name].is_number() || !std::isfinite(o[name].get<double>())) {
        ok = false;
        return fallback;
    }
    return o[name].get<double>();
}

}  // namespace

engine::Random& particleRandom() { return module().random; }

void seedParticleRandom(uint64_t seed) { module().random.seed(seed); }

int64_t Rnd(int64_t a, int64_t b) {
    if (b < a) std::swap(a, b);
    if (a == b) return a;
    // Rnd(3, 7) and Rnd(7, 3) both give 4 to 7. For bounds from int fields the 64-bit difference
    // cannot overflow.
    return a + particleRandom().uniformInt(1, b - a);
}

namespace {

// What a presets file reads to: the presets taken, in the file's order (none when it is not
// an array). What is left out is logged as it reads, and logged again when the read-once store
// hands a kept result out, so that the log is the same either way.
struct ReadPresets {
    // False, with a null list, for text that is not a JSON array; loadParticlePresets then returns
    // -1 and keeps the presets it had.
    bool whole = false;
    std::shared_ptr<const std::vector<Particle_Preset>> list;
};

// The presets of the texts read before, while read-once data is kept.
constexpr readonce::Kind kKeptPresets{"particle preset texts", 8};

void leftOut(const std::string& line) { engine::logLine(engine::LogLevel::Error, kTag, line); }

ReadPresets readPresets(const std::string& text, const std::string& file) {
    ReadPresets out;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        leftOut(engine::concat(file, " is not a JSON array of particle presets"));
        return out;
    }
    std::vector<Particle_Preset> list;
    for (size_t i = 0; i < doc.size(); ++i) {
        const nlohmann::json& o = doc[i];
        bool ok = o.is_object() && o.contains("name") && o["name"].is_string() &&
                  o.contains("img") && o["img"].is_string();
        if (!ok) {
            leftOut(engine::concat(file, " preset ", i + 1, ": no name or image; left out"));
            continue;
        }
        Particle_Preset p;
        p.name = o["name"].get<std::string>();
        p.img = o["img"].get<std::string>();
        struct IntField {
            const char* name;
            int Particle_Preset::*field;
        };
        static constexpr IntField kInts[] = {
            {"rendermode", &Particle_Preset::rendermode},
            {"initsize", &Particle_Preset::initsize},
            {"lifemin", &Particle_Preset::lifemin},
            {"lifemax", &Particle_Preset::lifemax},
            {"initposx", &Particle_Preset::initposx},
            {"initposx2", &Particle_Preset::initposx2},
            {"initposy", &Particle_Preset::initposy},
            {"initposy2", &Particle_Preset::initposy2},
            {"initspeedx", &Particle_Preset::initspeedx},
            {"initspeedx2", &Particle_Preset::initspeedx2},
            {"initspeedy", &Particle_Preset::initspeedy},
            {"initspeedy2", &Particle_Preset::initspeedy2},
            {"powerx", &Particle_Preset::powerx},
            {"powerx2", &Particle_Preset::powerx2},
            {"powery", &Particle_Preset::powery},
            {"powery2", &Particle_Preset::powery2},
            {"initposz", &Particle_Preset::initposz},
            {"initposz2", &Particle_Preset::initposz2},
            {"initspeedz", &Particle_Preset::initspeedz},
            {"initspeedz2", &Particle_Preset::initspeedz2},
            {"powerz", &Particle_Preset::powerz},
            {"powerz2", &Particle_Preset::powerz2},
        };
        // Reads the whole-number fields through pairs of JSON name and member, so a new one needs
        // a line in the table. ok is checked after the last field: a single bad one drops the
        // preset.
        for (const IntField& f : kInts) p.*f.field = intField(o, f.name, ok);
        struct ColourField {
            const char* name;
            double Particle_Preset::*field;
        };
        static constexpr ColourField kColours[] = {
            {"r", &Particle_Preset::r},   {"g", &Particle_Preset::g},
            {"b", &Particle_Preset::b},   {"r2", &Particle_Preset::r2},
            {"g2", &Particle_Preset::g2}, {"b2", &Particle_Preset::b2},
        };
        for (const ColourField& f : kColours) p.*f.field = numberField(o, f.name, 100, ok);
        p.createspeed = numberField(o, "createspeed", 0, ok);
        if (!ok) {
            leftOut(engine::concat(file, " preset \"", p.name,
                                   "\": a field is not a number; left out"));
            continue;
        }
        list.push_back(std::move(p));
    }
    out.whole = true;
    out.list = std::make_shared<const std::vector<Particle_Preset>>(std::move(list));
    return out;
}

}  // namespace

int loadParticlePresets(const std::string& text, const std::string& file) {
    std::shared_ptr<const ReadPresets> read = readonce::once<ReadPresets>(
        kKeptPresets, readonce::Inputs(file).text(text),
        [&] { return std::make_shared<const ReadPresets>(readPresets(text, file)); });
    if (!read->whole) return -1;
    // Replaces the list whole. Pointers from Get_Particle point into the old one, so they must not
    // be kept across a load or a reset.
    module().presets.list = read->list;
    // Also stops ensureLoaded from later putting the default file's presets over these.
    module().presets.loaded = true;
    return static_cast<int>(read->list->size());
}

const Particle_Preset* Get_Particle(const std::string& name) {
    ensureLoaded();
    for (const auto& p : *module().presets.list) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

engine::Ref<engine::Node> Create_Particle(const std::string& name, ParticleCallback onSpawn,
                                          ParticleCallback onUpdate, std::optional<double> fade,
                                          std::optional<int> depthMode,
                                          std::optional<double> lifetime,
                                          std::optional<double> interval) {
    if (depthMode) {
        return Create_3DParticle(name, std::move(onSpawn), std::move(onUpdate), fade, depthMode,
                                 lifetime);
    }
    return create(false, name, std::move(onSpawn), std::move(onUpdate), fade, depthMode, lifetime,
                  interval);
}

engine::Ref<engine::Node> Create_3DParticle(const std::string& name, ParticleCallback onSpawn,
                                            ParticleCallback onUpdate, std::optional<double> fade,
                                            std::optional<int> depthMode,
                                            std::optional<double> lifetime) {
    return create(true, name, std::move(onSpawn), std::move(onUpdate), fade, depthMode, lifetime);
}

void Particle_SetLevel(double level) {
    // NaN needs the isfinite test, as it would pass both comparisons. 1.7 sets level 1; 2.5
    // changes nothing.
    if (!std::isfinite(level) || level < 0 || level > 2) return;
    module().level = static_cast<int>(std::floor(level));
}

int Particle_GetLevel() { return module().level; }

void resetParticles() {
    Module& m = module();
    // Clears loaded along with the list. Running emitters go on with their own preset copies.
    m.presets = Presets{};
    m.level = 2;
    m.random.seed(static_cast<uint64_t>(engine::clock().epochSeconds()));
}

}  // namespace client
