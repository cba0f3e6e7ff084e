/*
 * Draws the weather of the world: falling particles with an overlay, ground splashes around the
 * main role, a drifting cloud layer and an older sprite emitter. Weather_ApplyMap looks a map up
 * in the table and hands its row to Weather_Setting and Map_Particle_Setting; clouds and old
 * particles advance when BaseScene_Render and Particle_Render are called. The parts share one
 * State object, which reaches its nodes through handles, so a node that went away with its layer
 * reads as null. The table module has to load before a map can get weather, and the effect module
 * before there are clouds to switch on.
 */
#include "client/effects/Weather.h"

#include <cmath>
#include <string>
#include <utility>

#include "client/effects/Animation.h"
#include "client/effects/Particles.h"
#include "client/effects/ResourceNames.h"
#include "client/effects/SceneEffects.h"
#include "client/frame/Colors.h"
#include "client/frame/JsonRows.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "engine/ui/Layout.h"

namespace client {

// False until the table has loaded, so a map switch before that clears the weather instead of
// applying it.
bool Able_Weather_Eff = false;
bool Able_PerLoadMap = false;

namespace {

constexpr const char* kTag = "weather";
constexpr const char* kCfgFile = "res/Particle/weather_map_cfg.json";

constexpr const char* kRainPreset = "大雨";
constexpr const char* kSnowPreset = "大雪纷飞";
constexpr double kSnowFade = 0.1;
constexpr float kRainX = 500, kRainY = 360;
// The emitters are laid out for the 960 x 640 design area.
constexpr float kDesignWidth = 960, kDesignHeight = 640;

constexpr const char* kOverlayImage = "res/img/W_Blank.png";
// The overlay image is 96 x 64; both scales take the visible width.
constexpr float kOverlayImageWidth = 96, kOverlayImageHeight = 64;
constexpr int kLightOverlayOpacity = 200;
constexpr int kGreyOverlayOpacity = 204;
constexpr engine::Color3B kGreyOverlayColor{128, 128, 128};

constexpr const char* kSurfaceComment = "场景粒子";
constexpr const char* kSurfacePrefix = "Effect_Action/";
// One draw of 1 to 1000 a frame; a splash at or below this.
constexpr int kSplashChance = 50;
constexpr double kSplashSeconds = 2;
constexpr int kSplashLevel = 1;
constexpr int kSplashOwnerTag = 1;

constexpr int kCloudCount = 99;
constexpr const char* kFirstCloudImage = "res/UIEditor/zerarurezudare/dengru/Ecloud.png";
constexpr const char* kCloudImage = "res/noobs/jq_02.png";
// Visible height divided by this is the focal length: a height of 640 gives about 553.
constexpr double kFocalDivisor = 1.1566;
constexpr int kCloudBelowZOrder = 99;
// A cloud's whole depth is added to this, so nearer clouds get a higher order, and clouds of depth
// 0 or more lie above the rain, snow and overlay.
constexpr int kCloudZOrderBase = 999999;
constexpr int kCloudAnimationPasses = 99999;
constexpr int kCloudAnimationOwner = -1;
// At this busy level or above, a draw of 1 to 100 above the threshold skips the frame.
constexpr int kBusySkipLevel = 2;
constexpr int kBusySkipThreshold = 50;
constexpr int kCellPixels = 64;

constexpr double kOldSpawnStep = 0.02;
constexpr double kOldDriftSpread = 100;

int64_t rnd(int64_t lo, int64_t hi) { return engine::randomSource().uniformInt(lo, hi); }

float visibleWidth() { return visibleSize.width; }
float visibleHeight() { return visibleSize.height; }

// Everything the weather remembers between calls, kept in one object so that resetWeather can
// restore it by assigning a fresh one. Nodes belong to their parents; the handles only find them.
struct State {
    std::map<int, Weather_Cfg> table;
    engine::NodeHandle rain, snow, overlay;
    int surfaceTimer = 0;

    std::vector<Cloud_Data> clouds;
    CloudProjection projection;
    bool cloudsOn = false;
    bool depthLogged = false;

    // The old emitter.
    struct OldParticle {
        engine::NodeHandle sprite;
        // The cell is the main role's at birth or restart, so a particle stays at that spot of the
        // map while the role walks on. Displacement is what the drift has added up since, in
        // pixels.
        engine::Vec2 cell, offset, displacement, drift;
        double life = 0;
    };
    std::vector<OldParticle> old;
    engine::NodeHandle oldLayer;
    engine::ScheduleId oldEntry = 0;
    // The life a particle gets when it restarts. Each particle_Scene call overwrites it, also for
    // particles that an earlier call brought out.
    double oldLife = 0;
};

State& state() {
    static State s;
    return s;
}

// Clears the handle even when the node is already gone, so calling it twice does no harm.
void removeNode(engine::NodeHandle& handle) {
    if (engine::Node* n = handle.get()) n->removeFromParent();
    handle = engine::NodeHandle();
}

// Stretches both axes separately: a visible size of 1200 x 640 gives scales of 1.25 and 1, so the
// proportions of the emitter change with the screen.
void scaleToVisible(engine::Node* node) {
    node->setScaleX(visibleWidth() / kDesignWidth);
    node->setScaleY(visibleHeight() / kDesignHeight);
}

// Callers use the result without a null check; the fallback to an empty sprite is what allows
// that. A name that safeResourceName rejects is never passed on to be loaded.
engine::Ref<engine::Sprite> spriteOrEmpty(const std::string& path, const char* what) {
    engine::Ref<engine::Sprite> s;
    if (safeResourceName(path, what)) s = engine::Sprite::create(path);
    // A missing image gives a sprite that shows nothing, so the layer still exists.
    return s ? s : engine::Sprite::create();
}

// Rounds down, not toward zero: x 130 is cell 2 and x -1 is cell -1. Without a main role the
// answer is cell (0, 0), which callers cannot tell from a real one.
engine::Vec2 mainRoleCell() {
    const std::optional<engine::Vec2> p = weatherWorld().mainRolePoint();
    if (!p) return {};
    return {std::floor(p->x / kCellPixels), std::floor(p->y / kCellPixels)};
}

// Runs at each call of the splash timer. 50 of 1000 draws pass, so about one call in twenty places
// something.
void placeSplash(const std::string& surface) {
    if (rnd(1, 1000) > kSplashChance) return;
    const std::optional<engine::Vec2> role = weatherWorld().mainRolePoint();
    if (!role) return;
    const double w = visibleWidth(), h = visibleHeight();
    // Spreads splashes over one screen centred on the role: with a width of 960 the draw of 1 to
    // 960 less 480 gives -479 to 480 pixels from the role.
    const engine::Vec2 pos{
        static_cast<float>(role->x + static_cast<double>(rnd(1, static_cast<int64_t>(w))) - w / 2),
        static_cast<float>(role->y + static_cast<double>(rnd(1, static_cast<int64_t>(h))) - h / 2)};
    // The scene effect is the carrier: it sets place and lifetime, and the animation is hung under
    // its node. With an empty surface name the carrier is still made but stays empty.
    const SceneEffectPtr effect = Effect_Static_AddScene(pos, kSplashSeconds, kSplashLevel, true);
    if (!effect || !effect->Sender || surface.empty()) return;
    engine::Ref<engine::Node> play = loadAnimation_Plus_s(
        kSurfacePrefix + surface, 0.5, 0.5, 0, {}, AnimationOwner(kSplashOwnerTag));
    if (play) effect->Sender->addChild(play.get());
}

Cloud_Data makeCloud(std::string path) {
    Cloud_Data c;
    c.path = std::move(path);
    return c;
}

// Draws from the random source, so it has to run after seeding for the layout to follow the seed;
// the order of the draws below is part of that layout.
void buildClouds() {
    State& s = state();
    // Nodes go before the records, because clearing the list drops the handles that lead to them.
    for (Cloud_Data& c : s.clouds) removeNode(c.Sender);
    s.clouds.clear();
    s.clouds.reserve(kCloudCount);
    Cloud_Data first = makeCloud(kFirstCloudImage);
    first.sizeX = 10;
    first.sizeY = 10;
    first.x = 2176;
    first.y = 576;
    first.z = 250;
    first.speedx = 0.5;
    s.clouds.push_back(std::move(first));
    // Starts at 2 because the fixed cloud above is the first, which leaves 98 random ones.
    for (int i = 2; i <= kCloudCount; ++i) {
        Cloud_Data c = makeCloud(kCloudImage);
        c.x = static_cast<double>(rnd(1, 5000));
        c.y = static_cast<double>(rnd(1, 5000));
        // Depth 51 to 450. With a visible height below about 520 the focal length falls under 450,
        // and stepCloud then does not draw the deepest clouds.
        c.z = 50 + static_cast<double>(rnd(1, 400));
        // Scales of 6 to 10 across and 3 to 7 down; the speed below comes out as 0.1 to 1 pixel a
        // frame.
        c.sizeX = 5 + static_cast<double>(rnd(1, 5));
        c.sizeY = 2 + static_cast<double>(rnd(1, 5));
        c.speedx = static_cast<double>(rnd(1, 10)) / 10;
        s.clouds.push_back(std::move(c));
    }
}

// Builds the node for the cloud's type and gives it to the layer, which keeps it alive after the
// local reference ends; that is why a plain pointer can be returned.
engine::Node* makeCloudNode(const Cloud_Data& c, engine::Node* layer) {
    engine::Ref<engine::Node> node;
    if (c.types == 2) {
        node = loadAnimation_Plus_s(c.path, 0.5, 0.5, kCloudAnimationPasses, {},
                                    AnimationOwner(kCloudAnimationOwner));
    } else if (c.types == 3) {
        node = Create_Particle(c.path);
    } else {
        engine::Ref<engine::Sprite> sprite = spriteOrEmpty(c.path, "cloud image");
        sprite->setAnchorPoint({0.5f, 0.5f});
        sprite->setScaleX(static_cast<float>(c.sizeX));
        sprite->setScaleY(static_cast<float>(c.sizeY));
        node = sprite;
    }
    // An animation or particle that cannot be made is replaced by an empty node. Otherwise
    // stepCloud would find no node and try to load it again on each frame in view.
    if (!node) node = engine::Node::create();
    // The order is set once, here. A cloud whose depth changes later keeps the order it was made
    // with.
    layer->addChild(node.get(),
                    c.z < 0 ? kCloudBelowZOrder : kCloudZOrderBase + static_cast<int>(c.z));
    return node.get();
}

// One cloud's step: move, project and place when in view, wrap past the map's right edge.
void stepCloud(Cloud_Data& c, engine::Vec2 offset, engine::Node* layer,
               std::optional<int64_t> mapWidth, double w, double h) {
    State& s = state();
    // Movement comes before the view test, so clouds out of view, or without a layer, still
    // travel.
    c.x += c.speedx;
    c.y += c.speedy;
    c.z += c.speedz;
    const double sx = c.x + offset.x, sy = c.y + offset.y;
    const double spanX = c.width * c.sizeX, spanY = c.height * c.sizeY;
    // Tests the position before projection, with a margin of the cloud's own size: a 128 pixel
    // image at scale 10 spans 1280, so on a 960 wide screen it counts as in view from -1280 up to
    // 1600.
    if (sx + spanX >= 0 && sx - spanX / 2 < w && sy + spanY >= 0 && sy - spanY / 2 < h) {
        const CloudProjection& p = s.projection;
        if (c.z >= p.f) {
            // The projection would divide by zero or turn the cloud over: it is not drawn.
            if (!s.depthLogged) {
                // Logged once until the effect module loads again; without this mark the warning
                // would repeat every frame.
                s.depthLogged = true;
                engine::logWarn(kTag, "a cloud at depth ", c.z, " reaches the focal length ", p.f,
                                "; such clouds are not drawn");
            }
        } else {
            // Enlarges the distance from the screen centre by depth. With f about 553 and z 250, k
            // is about 1.82, so a cloud 100 pixels right of the centre is drawn 182 pixels right
            // of it, and its drift looks faster by the same factor.
            const double k = p.f / (p.f - c.z);
            const double px = p.cx - (p.cx - sx) * k, py = p.cy - (p.cy - sy) * k;
            engine::Node* node = c.Sender.get();
            // Nodes are made when a cloud first comes into view, and again when the old one was
            // lost, for example with its layer.
            if (!node && layer) {
                node = makeCloudNode(c, layer);
                c.Sender = engine::NodeHandle(node);
            }
            // Cloud positions count y downward and nodes count it upward, hence the height minus
            // py.
            if (node) node->setPosition(static_cast<float>(px), static_cast<float>(h - py));
        }
    }
    // A cloud past the right edge re-enters one span left of the map: on a map of 100 cells, x
    // above 6400 becomes -1280 for a span of 1280. Without a map width there is no wrap, and the
    // other edges have none.
    if (mapWidth && c.x > static_cast<double>(*mapWidth * kCellPixels)) c.x = -spanX;
}

void seedFromClock() {
    engine::randomSource().seed(weatherSeed(engine::clock().epochSeconds()));
}

// Adds one particle to the old layer, or does nothing when that layer is gone. The sprite is first
// placed without its starting displacement, which shows from the next Particle_Render on.
void oldSpawn(const std::string& image, engine::Vec2 start, engine::Vec2 spread, engine::Vec2 drift,
              float scale, double life) {
    State& s = state();
    engine::Node* layer = s.oldLayer.get();
    if (!layer) return;
    State::OldParticle p;
    p.cell = mainRoleCell();
    p.offset = {static_cast<float>(rnd(static_cast<int64_t>(-spread.x),
                                       static_cast<int64_t>(spread.x))),
                spread.y};
    p.displacement = start;
    // The fraction is drawn per particle, so with drift.y 50 the vertical speeds spread from 50 to
    // 150 pixels a second and the particles do not move as one sheet.
    p.drift = {drift.x,
               static_cast<float>(drift.y + kOldDriftSpread * engine::randomSource().uniformReal())};
    p.life = life;
    engine::Ref<engine::Sprite> sprite = spriteOrEmpty(image, "weather particle image");
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setScale(scale);
    const engine::Vec2 origin = sceneRenderMap();
    sprite->setPosition(origin.x + p.cell.x * kCellPixels + p.offset.x,
                        origin.y + p.cell.y * kCellPixels + p.offset.y);
    layer->addChild(sprite.get(), kOldEmitterZOrder);
    p.sprite = engine::NodeHandle(sprite.get());
    s.old.push_back(p);
}

}  // namespace

// Kept apart from State, so resetWeather leaves the installed hooks in place. The defaults can be
// called before the world has registered.
WeatherWorld& weatherWorld() {
    static WeatherWorld w;
    return w;
}

// ---- The table ------------------------------------------------------------------------------

const std::map<int, Weather_Cfg>& Weather_Cfg_Map() { return state().table; }

int loadWeatherCfgText(const std::string& text, const std::string& file) {
    // Rows gather in a local map and replace the table only when the text was readable as a whole;
    // after a result of -1 the old table still stands.
    std::map<int, Weather_Cfg> rows;
    // The callback returns the name of the field that failed, or null when the row was taken. A
    // later row with the same id replaces the earlier one.
    const int taken = jsonrows::readRows<int>(
        kTag, text, file, "weather rows", [&rows](int id, const auto& row) -> const char* {
            Weather_Cfg cfg;
            if (!jsonrows::textField(row, "Types", cfg.Types)) return "Types";
            if (!jsonrows::wholeField(row, "Bourden", cfg.Bourden)) return "Bourden";
            std::string surface;
            if (!jsonrows::textField(row, "Surface", surface)) return "Surface";
            // An empty text becomes no surface at all, so such a map gets no splash timer.
            if (!surface.empty()) cfg.Surface = std::move(surface);
            if (!jsonrows::textField(row, "beizhu", cfg.beizhu)) return "beizhu";
            rows[id] = std::move(cfg);
            return nullptr;
        });
    if (taken >= 0) state().table = std::move(rows);
    return taken;
}

void loadWeatherCfgModule() {
    std::string text;
    if (!engine::files().readFile(kCfgFile, text)) {
        throw engine::ScriptError(std::string(kCfgFile) + ": missing or unreadable");
    }
    // Only a negative count is a failure; an object without usable rows loads as an empty table.
    if (loadWeatherCfgText(text, kCfgFile) < 0) {
        throw engine::ScriptError(std::string(kCfgFile) + ": not a JSON object of rows");
    }
    // Set last, so a load that throws leaves both flags as they were.
    Able_Weather_Eff = true;
    Able_PerLoadMap = false;
}

// ---- Weather and splashes -------------------------------------------------------------------

void Weather_Setting(const std::string& types, int burden) {
    State& s = state();
    // The old layers go before the check for a world layer, so a call without one still clears the
    // weather.
    removeNode(s.snow);
    removeNode(s.rain);
    removeNode(s.overlay);
    engine::Node* layer = sceneWorldLayer();
    if (!layer) return;
    if (types == "Rain") {
        if (engine::Ref<engine::Node> rain = Create_Particle(kRainPreset)) {
            rain->setPosition(kRainX, kRainY);
            scaleToVisible(rain.get());
            layer->addChild(rain.get(), kWeatherZOrder);
            s.rain = engine::NodeHandle(rain.get());
        }
    } else if (types == "Snow") {
        // Gives a flake a random scale of 0.01 to 1; handed to Create_Particle as a callback, it
        // must cope with a unit that has no node.
        auto randomScale = [](Particle_Unit& unit) {
            if (unit.Sender) unit.Sender->setScale(static_cast<float>(rnd(1, 100)) / 100.0f);
        };
        if (engine::Ref<engine::Node> snow =
                Create_Particle(kSnowPreset, randomScale, nullptr, kSnowFade)) {
            scaleToVisible(snow.get());
            layer->addChild(snow.get(), kWeatherZOrder);
            s.snow = engine::NodeHandle(snow.get());
        }
        // Snow always takes the light overlay, whatever the caller passed, even when its emitter
        // could not be made.
        burden = 1;
    }
    if (burden == 0) return;
    engine::Ref<engine::Sprite> overlay = spriteOrEmpty(kOverlayImage, "weather overlay");
    overlay->setAnchorPoint({0.5f, 0.5f});
    overlay->setBlendFunc(engine::BlendFunc::additive());
    // Dividing the width by both image sides makes a square: at 960 the scales are 10 and 15,
    // giving 960 x 960, which centred covers a 640 high screen.
    overlay->setScaleX(visibleWidth() / kOverlayImageWidth);
    overlay->setScaleY(visibleWidth() / kOverlayImageHeight);
    overlay->setPosition(visibleWidth() / 2, visibleHeight() / 2);
    overlay->setOpacity(kLightOverlayOpacity);
    if (burden != 1) {
        overlay->setColor(kGreyOverlayColor);
        overlay->setOpacity(kGreyOverlayOpacity);
    }
    layer->addChild(overlay.get(), kWeatherZOrder);
    s.overlay = engine::NodeHandle(overlay.get());
}

void Map_Particle_Setting(const std::optional<std::string>& surface) {
    State& s = state();
    // The old timer stops first, so at most one splash timer runs and a change of surface does not
    // double the splashes.
    Timer_Delete(s.surfaceTimer);
    s.surfaceTimer = 0;
    if (!surface) return;
    // A name that leaves the resource folders is missing: its splashes stay empty.
    std::string name = safeResourceName(kSurfacePrefix + *surface, "weather surface")
                           ? *surface
                           : std::string();
    // The timer owns its copy of the name, since the caller's string may be gone by the time it
    // fires.
    s.surfaceTimer = Timer_Create([name = std::move(name)] { placeSplash(name); },
                                  kSurfaceComment);
}

// Both branches set weather and splashes together, so nothing of the previous map remains when the
// new one has no row or weather is switched off.
void Weather_ApplyMap(int mapId) {
    const auto& table = Weather_Cfg_Map();
    auto it = table.find(mapId);
    if (Able_Weather_Eff && it != table.end()) {
        Weather_Setting(it->second.Types, it->second.Bourden);
        Map_Particle_Setting(it->second.Surface);
    } else {
        Map_Particle_Setting(std::nullopt);
        Weather_Setting("none", 0);
    }
}

// The pointers are looked up at the call and are not kept alive by it; use them at once rather
// than storing them.
WeatherLayers weatherLayers() {
    const State& s = state();
    return {s.rain.get(), s.snow.get(), s.overlay.get(), s.surfaceTimer};
}

// ---- Clouds ---------------------------------------------------------------------------------

std::vector<Cloud_Data>& cloudList() { return state().clouds; }

const CloudProjection& cloudProjection() { return state().projection; }

// Reading backwards puts the fastest changing digit first, so neighbouring seconds give distant
// seeds: 1700000123 gives 321000 and 1700000124 gives 421000. Leading zeros vanish: a time ending
// in 000120 gives 21000.
uint64_t weatherSeed(int64_t unixSeconds) {
    std::string digits = std::to_string(unixSeconds);
    std::string reversed(digits.rbegin(), digits.rend());
    // The minimum matters for short numbers: a plain resize to 6 would pad them with null
    // characters.
    reversed.resize(std::min<size_t>(reversed.size(), 6));
    // A sign, read backwards, ends up last; it is not a digit of the number.
    uint64_t seed = 0;
    for (char ch : reversed) {
        if (ch >= '0' && ch <= '9') seed = seed * 10 + static_cast<uint64_t>(ch - '0');
    }
    return seed;
}

// Seeding comes first because buildClouds draws from the source. Loading again builds a new set of
// clouds and leaves the layer off, even if it was on.
void loadWeatherEffectModule() {
    seedFromClock();
    State& s = state();
    buildClouds();
    const double w = visibleWidth(), h = visibleHeight();
    s.projection = {w / 2, h / 2, h / kFocalDivisor};
    s.cloudsOn = false;
    s.depthLogged = false;
}

void loadOldWeatherModule() { seedFromClock(); }

void BaseScene_Render(engine::Vec2 offset) {
    State& s = state();
    if (!s.cloudsOn) return;
    // At busy level 2 or more about half the frames are skipped. Speeds are per frame and nothing
    // catches up, so the clouds then drift at about half pace. The draw stands first and is used
    // up at any level.
    if (rnd(1, 100) > kBusySkipThreshold && System_Busy_Level >= kBusySkipLevel) return;
    engine::Node* layer = sceneWorldLayer();
    const std::optional<int64_t> mapWidth = weatherWorld().mapWidthCells();
    const double w = visibleWidth(), h = visibleHeight();
    for (Cloud_Data& c : s.clouds) stepCloud(c, offset, layer, mapWidth, w, h);
}

// Switching off removes the nodes but keeps the records, so the clouds resume from where they
// stopped; their nodes come back as they are next in view.
void set_CloudEff(bool on) {
    State& s = state();
    s.cloudsOn = on;
    if (on) return;
    for (Cloud_Data& c : s.clouds) removeNode(c.Sender);
}

bool get_CloudEff() { return state().cloudsOn; }

void set_CloudEff_Detel(const std::optional<std::string>& path, std::optional<double> speed,
                        std::optional<int64_t> rangeX, std::optional<int64_t> rangeY) {
    // Draws are made per cloud, so the clouds stay scattered: with speed 2, a draw of 250 gives
    // 0.5 pixels a frame. Only the horizontal speed changes.
    for (Cloud_Data& c : state().clouds) {
        if (path) c.path = *path;
        if (speed) c.speedx = static_cast<double>(rnd(1, 1000)) / 1000 * *speed;
        if (rangeX) c.x = static_cast<double>(rnd(1, *rangeX));
        if (rangeY) c.y = static_cast<double>(rnd(1, *rangeY));
    }
}

// ---- The old sprite emitter -----------------------------------------------------------------

void particle_Scene(std::optional<bool> flag, const std::any&, const std::string& image,
                    engine::Vec2 start, const std::any&, engine::Vec2 spread, engine::Vec2 drift,
                    engine::Node*, float scale, double life, int count) {
    State& s = state();
    // Tests whether a flag was given, not its value: false makes a new layer too. With no flag the
    // particles go on the layer of an earlier call.
    if (flag) {
        if (engine::Node* layer = sceneWorldLayer()) {
            engine::Ref<engine::Layout> box = engine::Layout::create();
            layer->addChild(box.get(), kOldEmitterZOrder);
            s.oldLayer = engine::NodeHandle(box.get());
        }
    }
    s.oldLife = life;
    auto spawned = std::make_shared<int>(0);
    auto sum = std::make_shared<double>(0);
    // The id is known only after schedule returns, but the callback needs it to end itself; the
    // shared pointer lets its copy see the value filled in later.
    auto id = std::make_shared<engine::ScheduleId>(0);
    engine::Scheduler& scheduler = engine::Director::instance().scheduler();
    *id = scheduler.schedule(
        [=](float dt) {
            engine::Scheduler& sch = engine::Director::instance().scheduler();
            // When the layer has gone, its sprites went with it, so the records are dropped and
            // the entry ends.
            if (!state().oldLayer.alive()) {
                Particle_CleanAll();
                sch.unschedule(*id);
                return;
            }
            *sum += dt;
            // The remainder is carried over rather than zeroed. At 0.015 s a frame nothing comes
            // out on the first, one particle on the second at 0.03, and the 0.01 left over brings
            // the next on the third.
            if (*sum >= kOldSpawnStep) {
                *sum -= kOldSpawnStep;
                oldSpawn(image, start, spread, drift, scale, life);
                ++*spawned;
            }
            // Checked after the spawn, so the entry ends in the same tick that brings out the last
            // particle.
            if (*spawned >= count) sch.unschedule(*id);
        },
        0);
    s.oldEntry = *id;
}

void Particle_Render(engine::Vec2 origin, double cellSize, double dt) {
    State& s = state();
    for (State::OldParticle& p : s.old) {
        p.life -= dt;
        p.displacement.x += static_cast<float>(dt * p.drift.x);
        p.displacement.y += static_cast<float>(dt * p.drift.y);
        // A restarted particle keeps its offset and drift but begins with no displacement, not
        // with the starting one. Its sprite stays at the old spot until the next call.
        if (p.life < 0) {
            p.cell = mainRoleCell();
            p.displacement = {};
            p.life = s.oldLife;
            continue;
        }
        if (engine::Node* sprite = p.sprite.get()) {
            // The offset is added but the vertical displacement is subtracted. With origin 0, cell
            // (2, 1) of size 64, offset (10, 20) and displacement (5, 5), the sprite stands at
            // (143, 79).
            sprite->setPosition(
                static_cast<float>(origin.x + p.cell.x * cellSize + p.offset.x + p.displacement.x),
                static_cast<float>(origin.y + p.cell.y * cellSize + p.offset.y - p.displacement.y));
        }
    }
}

// Leaves the layer and the scheduler entry alone, so an emitter that is still running goes on
// adding particles.
void Particle_CleanAll() {
    State& s = state();
    for (State::OldParticle& p : s.old) removeNode(p.sprite);
    s.old.clear();
}

size_t oldEmitterParticleCount() { return state().old.size(); }

void resetWeather() {
    State& s = state();
    // The emitter stops before its particles are cleared, so no later tick can add new ones.
    if (s.oldEntry != 0) engine::Director::instance().scheduler().unschedule(s.oldEntry);
    Particle_CleanAll();
    removeNode(s.oldLayer);
    removeNode(s.rain);
    removeNode(s.snow);
    removeNode(s.overlay);
    Timer_Delete(s.surfaceTimer);
    for (Cloud_Data& c : s.clouds) removeNode(c.Sender);
    // Comes after the removals: overwriting the state drops the handles and the timer id, and the
    // nodes and the timer could then no longer be reached.
    s = State{};
    Able_Weather_Eff = false;
    Able_PerLoadMap = false;
}

}  // namespace client
