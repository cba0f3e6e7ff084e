// The effects layer and the frame modules it runs on back to a fresh state, for the tests
// that drive effects.
#pragma once

#include "client/effects/ActorAnimation.h"
#include "client/effects/Animation.h"
#include "client/effects/CooldownWipe.h"
#include "client/effects/Fades.h"
#include "client/effects/FrameTables.h"
#include "client/effects/Particles.h"
#include "client/effects/ResourceNames.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/ImageCache.h"
#include "client/frame/Timer.h"
#include "client/world/Actors.h"

namespace testsupport {

inline void resetEffects() {
    client::resetTimers();
    client::resetAnimations();
    client::resetActorAnimation();
    client::resetParticles();
    client::resetShaderRegistry();
    client::resetCooldownWipes();
    client::resetTints();
    client::resetImageCache();
    client::resetResourceNames();
    client::clearEffectAniTable();
    client::Player_RemoveAll();
}

}  // namespace testsupport
