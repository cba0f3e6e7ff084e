// The ornaments of an actor that the redraw builds from its record: the two magic weapons that
// circle it (F_FB_ID, S_FB_ID: item template ids), the mount or flying sword under its feet
// (FLY_ID: kind x 100 + grade), which lifts the body and bobs, and the enchant glow of its
// equipment (FM_ID: the total enchant level). Each is rebuilt only when its id differs from
// its Last_ copy.
//
// Mount kinds 1, 5 and 6 are flat swords on a squeezed holder that turn with the facing;
// kinds 2, 3, 4 and 7 float without turning. The picture is "res/img/Ani/zhanqi/<kind>.png",
// its additive glow "<kind>p.png" (hidden at grade 0); grade 2 and above trails flames and
// kind 7 balloons, as particle nodes on the map node named "Particle-" and "SpeParticle-" +
// the actor key. Another kind draws nothing.
//
// All actors' ornaments move in step: one shared orbit of the two magic-weapon slots and one
// shared bob of the mounts, each started on first use and running for the rest of the run.
#pragma once

#include <cstdint>

#include "client/effects/ActorKey.h"

namespace client {

struct Actor_Data;

inline constexpr int kActorFirstFaBaoTag = 27;
inline constexpr int kActorSecondFaBaoTag = 28;
inline constexpr int kActorMountTag = 29;
inline constexpr int kActorEnchantTag = 30;
// The sword's picture inside its holder (the facing turns it).
inline constexpr int kMountSwordPictureTag = 1;

// A place on the shared orbit: x and y around the actor, and the depth (1 behind the body
// while the angle is below 180 degrees, 999 in front).
struct FaBaoOrbit {
    double x = 0;
    double y = 0;
    int depth = 1;
};

// The orbit of slot 0 or 1 (another slot reads slot 1); the slots stand 180 degrees apart.
FaBaoOrbit FB_ANI_POS_Get(int slot);
// The shared mount bob in pixels, -10 to 10.
double ZQ_ANI_POS_Get();

// The outline colour of a magic weapon of the item quality dwMaterialType; 0 for none.
int faBaoOutline(int64_t materialType);

// The redraw's steps: the magic weapons (tags 27, 28), the mount (tag 29) and the enchant
// glow (tag 30).
void Player_UpdateFaBao(Actor_Data& actor);
void Player_UpdateMount(Actor_Data& actor);
void Player_UpdateFuMo(Actor_Data& actor);

// Removes the actor's mount particles from the map node. Only keys that were given particles
// look through the map node's children, so removing an actor costs nothing in a crowd.
void removeMountParticles(const ActorKey& key);

// The shared motions stopped and back to their start (tests, a new run).
void resetActorMounts();

}  // namespace client
