// Decorative builders that callers attach where they like: the enchant aura an actor wears for
// its total enchant level, the bobbing, glowing picture of a mount or flying sword for an
// appearance id, and the guide sparkles whose spawn point runs around a rectangle or a circle.
//
// The mount pictures bob with the world's shared mount motion, which the world installs in
// actorLookHooks() when it registers; unset, the pictures stand still in the middle of their bob.
#pragma once

#include <functional>

#include "engine/node/Node.h"

namespace client {

// The aura's grades: levels 100 to 400, grade floor(level / 100).
inline constexpr int kFuMoLowest = 100;
inline constexpr int kFuMoHighest = 400;

// Tags inside a mount picture: the base on the layer, the picture in the base (swords), the
// glow in the picture (tag 1 for swords, 2 for floating mounts).
inline constexpr int kMountBaseTag = 29;
inline constexpr int kMountPictureTag = 1;
inline constexpr int kSwordGlowTag = 1;
inline constexpr int kFloatGlowTag = 2;

// The aura of the enchant grade: an emitter of preset "附魔" + grade whose particles turn
// less and grow to three times their size over their life. Nothing below 100 or above 400.
engine::Ref<engine::Node> Effect_Get_FuMo(int level);

// The picture of a mount or flying sword for an appearance id (kind = id / 100, step = the
// rest): kinds 1, 5, 6 a flat sword on a squeezed holder, kinds 2, 3, 4, 7 a floating picture;
// a glow from step 1, flames from step 2, balloons for kind 7. The layer is held until the
// first frame at which it has no parent; every frame it bobs and its glow breathes. A kind
// outside 1 to 7 gives an empty layer, with a log line. flag is not read.
engine::Ref<engine::Node> Effect_Get_ZhanQi(int id, int flag = 0);

// Five star emitters whose spawn point runs clockwise around a rectangle of about 350 x 130
// px from its top-left corner, 7 px a frame.
engine::Ref<engine::Node> Get_Particle_NoobsHelp();
// Two star emitters whose spawn point runs clockwise on a circle of radius 35 px, one turn in
// 120 frames. arg is not read.
engine::Ref<engine::Node> Get_Particle_FunctionCanUse(int arg = 0);
// Has nothing to do.
void Get_Particle_FunctionOpen();

// What the builders ask of the world.
struct ActorLookHooks {
    // The shared mount bob in pixels (-10 to 10).
    std::function<double()> mountBob;
};
ActorLookHooks& actorLookHooks();

}  // namespace client
