// Small effects on the actors of the registry: afterimages that trail an actor during dashes,
// pushes and special skills; the reset of an actor that lives again; the request for the
// level-up effect; the floating numbers of experience the main role gains; and the masking of
// other players' names on the world-battle maps.
#pragma once

#include <cstdint>
#include <optional>

#include "client/effects/ActorKey.h"

namespace client {

// Child tags of an actor's node that these effects read: the body, the wings and the weapon
// layers (each holding its current frame sprite as child tag 1), the HP bar, the clan plate of
// a player or owner line of a pet, the name plate and the title.
inline constexpr int kActorBodyTag = 1;
inline constexpr int kActorHpBarTag = 3;
inline constexpr int kActorClanPlateTag = 7;
inline constexpr int kActorNamePlateTag = 8;
inline constexpr int kActorLeftWingTag = 11;
inline constexpr int kActorWeaponTag = 12;
inline constexpr int kActorTitleTag = 18;
inline constexpr int kActorRightWingTag = 19;
inline constexpr int kLayerFrameTag = 1;

// Afterimages of the actor (nothing: the main role) every interval seconds (nothing or 0:
// every frame) for duration seconds, each living ghostLife seconds; a new run for the actor
// replaces the old one.
void Player_Effect_Shadow(const std::optional<ActorKey>& id, double duration, double ghostLife,
                          std::optional<double> interval = std::nullopt);
// Ends the actor's afterimages (nothing: the main role).
void Player_Effect_Shadow_Stop(const std::optional<ActorKey>& id = std::nullopt);
// Whether an afterimage run of the actor goes on (tests).
bool hasShadowRun(const ActorKey& id);

// The actor (nothing: the main role) lives again: HP at least 1, standing, joystick unlocked.
void Player_ReLife(const std::optional<ActorKey>& id = std::nullopt);
// Asks the HUD's toast queue for the level-up effect on the main role.
void Player_LevelUP_Ani();

// Shows an experience gain over the main role; gains are summed into at most one label per
// 0.3 s, and nothing is shown for 0 or less.
void g_AddExpLabel(int64_t amount);
// Drops the gains not yet shown (every map switch).
void g_ClearExpLabel();
// The tag of an experience label on the main role's node.
inline constexpr int kExpLabelZOrder = 10001;

// Masks (on) or shows other players' names; the flag, false at start.
void g_MaskPlayerName(bool on);
bool g_GetMaskName();

// The afterimage runs, the experience queue and accumulator and the mask flag as at start.
void resetActorEffects();

}  // namespace client
