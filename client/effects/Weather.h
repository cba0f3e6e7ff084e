// Weather, ground splashes and the cloud layer of the world.
//
// The weather of a map stands in Weather_Cfg_Map (res/Particle/weather_map_cfg.json, rows keyed
// by map id). The map switch applies it: falling rain or snow over the whole screen and a
// light or grey overlay, all on the world layer at order 99999, plus small ground animations
// scattered around the main role. The cloud layer (99 large images drifting over the map with
// a simple perspective, so that nearer clouds move faster) is off unless switched on.
//
//     Weather_Setting("Rain", 2);            // rain with the grey overlay
//     Map_Particle_Setting("rain");          // splashes of "Effect_Action/rain" around the role
//     BaseScene_Render(GameScene_GetRender_Map());   // once a frame: the cloud layer
//
// An older sprite emitter (particle_Scene, Particle_Render, Particle_CleanAll) is kept as it
// was; nothing in play calls it.
//
// Every random draw here comes from the client's one random source, which loading the effect
// module and the old emitter's module seed from the clock (see weatherSeed).
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace client {

// What the weather asks of the world besides the world layer and the map offset, which it
// reads through the scene effects' hooks; the world installs it when it registers. Unset,
// there is no main role and no map grid.
struct WeatherWorld {
    // The main role's PointPos (map pixels, y downward from the map's top-left corner).
    std::function<std::optional<engine::Vec2>()> mainRolePoint = [] {
        return std::optional<engine::Vec2>();
    };
    // The current map's width in cells of 64 pixels.
    std::function<std::optional<int64_t>()> mapWidthCells = [] {
        return std::optional<int64_t>();
    };
};
WeatherWorld& weatherWorld();

// ---- The weather table ----------------------------------------------------------------------

struct Weather_Cfg {
    // "Rain", "Snow", "Sunny"; "Rain_Lightning" and "Snow_Rain" draw no particles.
    std::string Types;
    // 0 no overlay, 1 the light overlay, any other value the grey overlay.
    int Bourden = 0;
    // A ground animation under "Effect_Action/" scattered around the main role.
    std::optional<std::string> Surface;
    // The designers' note; never read.
    std::string beizhu;
};

// Map id to its weather; empty until the module res/Particle/weather_map_cfg loads.
const std::map<int, Weather_Cfg>& Weather_Cfg_Map();
// Reads rows from a JSON object text of map id to row (replacing the table). A row whose id
// or field does not read is logged with the file, the row and the field, and left out.
// Returns how many rows it took, -1 when the text is not a JSON object.
int loadWeatherCfgText(const std::string& text, const std::string& file);
// The module: the table from res/Particle/weather_map_cfg.json and the two flags below.
// Throws engine::ScriptError when the file is missing or not a JSON object.
void loadWeatherCfgModule();

// Whether the map switch applies weather (true from the module on; the HUD's settings change it).
extern bool Able_Weather_Eff;
// Set false by the module; nothing reads it.
extern bool Able_PerLoadMap;

// ---- Weather and splashes -------------------------------------------------------------------

inline constexpr int kWeatherZOrder = 99999;

// Replaces the weather layers: "Rain" the rain emitter, "Snow" the snow emitter (the overlay
// mode then 1), anything else no emitter; then, for a mode other than 0, the overlay.
void Weather_Setting(const std::string& types, int burden);
// Starts the ground splashes of "Effect_Action/" + surface, or stops them (nothing).
// Splashes already placed live out their time.
void Map_Particle_Setting(const std::optional<std::string>& surface);
// What the map switch applies for a map: its entry when weather is on and the map has one,
// else no weather and no splashes.
void Weather_ApplyMap(int mapId);

// The live weather layers, null when absent (tests and debugging).
struct WeatherLayers {
    engine::Node* rain = nullptr;
    engine::Node* snow = nullptr;
    engine::Node* overlay = nullptr;
    // The splash timer's id; 0 when none.
    int surfaceTimer = 0;
};
WeatherLayers weatherLayers();

// ---- Clouds ---------------------------------------------------------------------------------

struct Cloud_Data {
    // Image file (types 1), animation name (2) or particle preset (3).
    std::string path;
    int types = 1;
    double width = 128, height = 128;
    double sizeX = 1, sizeY = 1;
    // Map pixels, y downward; z is the depth, 0 the screen plane, larger nearer the viewer.
    double x = 0, y = 0, z = 0;
    // Pixels per frame.
    double speedx = 0, speedy = 0, speedz = 0;
    // The node once made.
    engine::NodeHandle Sender;
};

// The projection: the screen centre and the focal length, fixed when the module loads.
struct CloudProjection {
    double cx = 480, cy = 320, f = 640 / 1.1566;
};

// The 99 clouds (empty until the module src/Main/Effect loads) and the projection.
std::vector<Cloud_Data>& cloudList();
const CloudProjection& cloudProjection();

// What src/Main/Effect does for the weather when it loads: seeds the random source from the
// clock, builds the 99 clouds, fixes the projection from the visible size, the layer off.
void loadWeatherEffectModule();
// What src/tools/Weather does when it loads: seeds the random source from the clock again.
void loadOldWeatherModule();
// The seed of a Unix time: the number written by the first six characters of its decimal
// form read backwards (its last six digits in reverse order).
uint64_t weatherSeed(int64_t unixSeconds);

// The cloud layer's frame step, with the map offset of this frame (y downward).
void BaseScene_Render(engine::Vec2 offset);
void set_CloudEff(bool on);
bool get_CloudEff();
// Changes all clouds; each argument left empty leaves its property alone: the image (used when
// a node is next made), speedx = (a random 1 to 1000) / 1000 x speed, x a random 1 to rangeX,
// y a random 1 to rangeY.
void set_CloudEff_Detel(const std::optional<std::string>& path, std::optional<double> speed,
                        std::optional<int64_t> rangeX, std::optional<int64_t> rangeY);

// ---- The old sprite emitter -----------------------------------------------------------------

inline constexpr int kOldEmitterZOrder = 10000;

// A flag that is set makes a new layer on the world layer; then, from the next frame, one
// particle every 0.02 s (at most one a frame) until count are out. Each starts at the main
// role's cell with a random offset (-spread.x to spread.x, spread.y), the starting
// displacement and the drift (drift.x, drift.y + 100 x a random fraction), in pixels a second.
// key, the fifth argument and node are not read.
void particle_Scene(std::optional<bool> flag, const std::any& key, const std::string& image,
                    engine::Vec2 start, const std::any& unread5, engine::Vec2 spread,
                    engine::Vec2 drift, engine::Node* node, float scale, double life, int count);
// Ages and moves every particle by dt; one whose life ran out starts again at the main role's
// cell. Placed without turning y upward.
void Particle_Render(engine::Vec2 origin, double cellSize, double dt);
// Removes every particle's sprite.
void Particle_CleanAll();
// How many particles the old emitter holds (tests).
size_t oldEmitterParticleCount();

// No table, no layers, no clouds, no old emitter, flags as before loading (tests).
void resetWeather();

}  // namespace client
