// The redraw of an actor from its record. Each drawn field has a Last_ copy holding what is on
// screen; a pass rebuilds only the children of the actor's node whose field and copy differ,
// then stores the field in the copy, so a pass over an unchanged actor touches nothing.
//
// The actor node's children are told apart by fixed tags (below), one kind of child per tag;
// other subsystems show, hide, add and remove children by them. Each animation layer (body,
// weapon, wings) holds its frame sprite as its own child of tag 1; outlines and tints go on
// that sprite.
//
// The animation of a layer is "Role_Action/<model>/<model><suffix>/A<facing>" with the suffix
// of the action: 1 "_die" (once, the last frame held), 2 "_fight_gongji", 3 "_fight_qingkan",
// 4 "_magic_cetui", 5 "_magic_hengtui" (once, then the actor stands), 6 "_run", 7 "_stand"
// (endless). A mounted actor shows its run as the stand.
#pragma once

#include <optional>
#include <string>

#include "client/effects/ActorKey.h"
#include "client/world/ActorEffects.h"

namespace client {

struct Actor_Data;

// Tags of the actor node's children besides the layers' (kActorBodyTag, kActorWeaponTag,
// kActorLeftWingTag, kActorRightWingTag and their frame sprite kLayerFrameTag, ActorEffects.h).
inline constexpr int kActorMarkerTag = 16;
inline constexpr int kActorShadowTag = 24;

// The actions of ActionLevel.
inline constexpr int kActionDie = 1;
inline constexpr int kActionRun = 6;
inline constexpr int kActionStand = 7;

// The largest outline mode a layer draws (0 none, 1 to 5 steady, 6 to 10 pulsing).
inline constexpr int kLastOutlineMode = 10;

// Redraws the actor (nothing: the main role); a key without actor, or a dropped item, draws
// nothing.
void Player_Update(const std::optional<ActorKey>& key = std::nullopt);

// The animation name of a layer: model, action 1 to 7 and facing 0 to 7; empty for an action
// outside 1 to 7.
std::string actorAnimationName(int64_t model, int action, int facing);
// The depth of a layer (tag 1, 11, 12 or 19) at a facing; sword: the active weapon is the
// sword (the weapon stands in front at facings 3 and 5).
int actorLayerDepth(int tag, int facing, bool sword);

// How often a redraw of the key was asked for since the last reset (tests).
int playerUpdateCount(const ActorKey& key);
void resetPlayerUpdates();

}  // namespace client
