// Particle emitters: an emitter node spawns small sprites of a named preset, moves them under
// constant accelerations, tints and fades them over their life, on a frame timer of its own
// that ends when the emitter has nothing more to do or is taken off the scene.
//
// The presets are res/Particle/Particle.json, a JSON array of presets with the fields named
// below (ranges as two fields, either may be the larger), read on first use. A preset whose
// fields do not read is logged and left out.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Node.h"
#include "engine/node/Sprite.h"

namespace client {

struct Particle_Preset {
    std::string name;
    std::string img;
    int rendermode = 0;            // 1: additive blending
    int initsize = 0;              // spawned when the emitter is made
    double createspeed = 0;        // spawned per 16.67 ms afterwards; 0: none
    int lifemin = 0, lifemax = 0;  // milliseconds
    int initposx = 0, initposx2 = 0, initposy = 0, initposy2 = 0;
    int initspeedx = 0, initspeedx2 = 0, initspeedy = 0, initspeedy2 = 0;
    int powerx = 0, powerx2 = 0, powery = 0, powery2 = 0;
    double r = 100, g = 100, b = 100;     // start colour in percent
    double r2 = 100, g2 = 100, b2 = 100;  // end colour in percent
};

// One live particle, as the callbacks see it.
struct Particle_Unit {
    double ageLeft = 0;  // milliseconds
    double maxage = 0;
    double PosX = 0, PosY = 0;
    double speedX = 0, speedY = 0;
    double PowerX = 0, PowerY = 0;
    engine::Sprite* Sender = nullptr;
    double nowr = 100, nowg = 100, nowb = 100;
};

using ParticleCallback = std::function<void(Particle_Unit& unit)>;

// A random whole number between two bounds (swapped when b is below a); a itself never comes
// out unless the bounds are equal.
int64_t Rnd(int64_t a, int64_t b);

// The emitter node of the named preset, for the caller to add to a parent before the next
// frame; nothing, with a debug-log line, for a name no preset has. fade: the fraction of a
// particle's life over which it fades in and out (0.2 when absent); lifetime: seconds during
// which the emitter spawns.
engine::Ref<engine::Node> Create_Particle(const std::string& name,
                                          ParticleCallback onSpawn = nullptr,
                                          ParticleCallback onUpdate = nullptr,
                                          std::optional<double> fade = std::nullopt,
                                          std::optional<double> lifetime = std::nullopt);

// The preset of the name, or null.
const Particle_Preset* Get_Particle(const std::string& name);
// Reads presets from a JSON text (replacing the list); returns how many it took, -1 when the
// text is not a JSON array.
int loadParticlePresets(const std::string& text, const std::string& file);

// The effect level: 0 off, 1 half, 2 full.
void Particle_SetLevel(double level);
int Particle_GetLevel();

}  // namespace client
