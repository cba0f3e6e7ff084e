// Particle emitters: an emitter node spawns small sprites of a named preset, moves them under
// constant accelerations and attraction points, tints and fades them over their life, on a
// frame timer of its own that ends when the emitter has nothing more to do or is taken off
// the scene. One effect level (0 off, 1 half, 2 full) thins every emitter out.
//
// The presets are res/Particle/Particle.json, a JSON array of presets with the fields named
// below (ranges as two fields, either may be the larger), read on first use. A preset whose
// fields do not read is logged and left out.
//
// An emitter looks its preset's image up once, when it is made, and its particles are copies of
// that sprite. An image found missing is not asked for again in the same frame, so a burst of
// emitters of one missing image costs one look at the file system.
//
// The emitters draw their random numbers from a generator of their own, seeded once from the
// clock (tests seed it), so they never disturb the draws of the rest of the client.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Node.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Random.h"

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
    // The depth variant's ranges.
    int initposz = 0, initposz2 = 0, initspeedz = 0, initspeedz2 = 0, powerz = 0, powerz2 = 0;
};

// A point that pulls particles toward it with a strength of g / distance.
struct Particle_Gravity {
    double x = 0, y = 0;  // in the emitter node
    double g = 0;
};

// One live particle, as the callbacks see it; they may change any field.
struct Particle_Unit {
    double ageLeft = 0;  // milliseconds
    double maxage = 0;
    double PosX = 0, PosY = 0;
    double speedX = 0, speedY = 0;
    double PowerX = 0, PowerY = 0;
    double baseSpeed = 0;
    engine::Sprite* Sender = nullptr;
    std::vector<Particle_Gravity> Gravity;
    double nowr = 100, nowg = 100, nowb = 100;
    // The depth variant only.
    double PosZ = 0, speedZ = 0, PowerZ = 0;
};

using ParticleCallback = std::function<void(Particle_Unit& unit)>;

// The emitters' random source.
engine::Random& particleRandom();
// A fixed sequence from here on (tests).
void seedParticleRandom(uint64_t seed);

// A random whole number between two bounds (swapped when b is below a): a plus a uniform whole
// number from 1 to b - a, so a itself never comes out unless the bounds are equal.
int64_t Rnd(int64_t a, int64_t b);

// The emitter node of the named preset, for the caller to add to a parent before the next
// frame. At level 0 an empty node and nothing runs; nothing, with a debug line, for a name no
// preset has. onSpawn sees each new particle; onUpdate each living one at every tick before it
// moves. fade: the fraction of a particle's life over which it fades in and out (0.2 when
// absent); depthMode: the depth variant instead; lifetime: seconds during which the emitter
// spawns (without end when absent); interval: seconds between spawnings, each bringing what
// the rate gathered since the last (every tick when absent or not above 0).
engine::Ref<engine::Node> Create_Particle(const std::string& name,
                                          ParticleCallback onSpawn = nullptr,
                                          ParticleCallback onUpdate = nullptr,
                                          std::optional<double> fade = std::nullopt,
                                          std::optional<int> depthMode = std::nullopt,
                                          std::optional<double> lifetime = std::nullopt,
                                          std::optional<double> interval = std::nullopt);
// The depth variant: particles also move in depth and are drawn in perspective from an eye at
// depth 500 (scaled, ordered by depth, hidden when closer than 100); no attraction points. In
// depth mode 2 the emitter's world position is added to each particle's place when drawn.
engine::Ref<engine::Node> Create_3DParticle(const std::string& name,
                                            ParticleCallback onSpawn = nullptr,
                                            ParticleCallback onUpdate = nullptr,
                                            std::optional<double> fade = std::nullopt,
                                            std::optional<int> depthMode = std::nullopt,
                                            std::optional<double> lifetime = std::nullopt);

// The preset of the name (first match), or null.
const Particle_Preset* Get_Particle(const std::string& name);
// Reads presets from a JSON text (replacing the list); returns how many it took, -1 when the
// text is not a JSON array.
int loadParticlePresets(const std::string& text, const std::string& file);

// The effect level: 0 off, 1 half, 2 full. Anything outside 0 to 2 is ignored; fractions are
// cut.
void Particle_SetLevel(double level);
int Particle_GetLevel();

// Level 2, the presets read afresh at next use, the generator seeded from the clock (tests).
void resetParticles();

}  // namespace client
