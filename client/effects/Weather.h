// Weather, map particles, the cloud layer and the NPC chatter check, as the world's map switch
// and frame loop reach them.
// Least form: no weather table, particles, clouds or chatter yet: every map has no weather
// entry, the settings are only kept, and the cloud pass and the chatter check do nothing.
#pragma once

#include <optional>
#include <string>

#include "engine/math/Geometry.h"

namespace client {

// Whether weather effects are on (the settings may switch them off); true at start.
extern bool Able_Weather_Eff;

// A map's weather: its kind, its strength and the surface particles of the map.
struct Weather_Cfg_Entry {
    std::string Types;
    int Bourden = 0;
    std::string Surface;
};
// The weather entry of a map, or nothing.
std::optional<Weather_Cfg_Entry> Weather_Cfg_Map(int mapId);

// Starts the weather of a kind ("none": no weather) at a strength.
void Weather_Setting(const std::string& types, int bourden);
// Starts the map's surface particles (nothing: none).
void Map_Particle_Setting(std::optional<std::string> surface);
// The weather and surface last set ("none", 0, nothing at start).
const std::string& Weather_Current();
std::optional<std::string> Map_Particle_Current();

// Restarts the NPC chatter check of the current map.
void startTimerEasterEgg();
// The cloud layer's pass of a frame; origin is the map offset.
void BaseScene_Render(engine::Vec2 origin);

// As at start.
void resetWeather();

}  // namespace client
