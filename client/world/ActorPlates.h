// The overhead plates, titles and target rings of actors: the two steps of the redraw that
// build an actor's name plate, clan plate or pet owner line, realm badge, PK colour, title,
// head icon and the roaming beast's countdown, and the rings under its feet with the outline
// that selection gives to its body. Each plate is rebuilt from scratch when a field it shows
// differs from its Last_ copy; otherwise it stays.
//
// Plates are children of the actor node at depth 10000 (tags 8 name, 7 clan or owner line, 18
// title; 6 the pet's realm badge); rings are tag 16 at depth 1, turned by a per-frame timer
// whose id actorRingTimers() keeps by actor key.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Geometry.h"

namespace client {

struct Actor_Data;

// The redraw's plate step: the plates of a player, an NPC or a monster from its record.
void Player_UpdatePlates(Actor_Data& actor);
// The redraw's ring step: the standing and selection rings and the selection outline (it may
// set the body's outline mode, YiFu_ShaderMode).
void Player_UpdateRings(Actor_Data& actor);

// Child tags of the actor node these steps use beyond those of ActorEffects.h.
inline constexpr int kActorPetRealmTag = 6;
inline constexpr int kActorRingTag = 16;
inline constexpr int kActorSiegePanelTag = 25;
// Inside a roaming beast's name plate: its mark, level bracket and leaving countdown.
inline constexpr int kBeastMarkTag = 30;
inline constexpr int kBeastBracketTag = 31;
inline constexpr int kBeastCountdownTag = 32;
// The names a plate shows in place of a player's, and of a pet owner's, while names are masked.
inline constexpr const char* kMaskedName = "神秘玩家";
inline constexpr const char* kMaskedPetOwner = "神秘玩家的宠物";
// The beast-hunt table, whose rows name the roaming beasts the plates show.
inline constexpr const char* kBeastTable = "mydb_KB_tbl";

// The colour of a player's name by grey time and PK value.
engine::Color3B pkNameColour(int64_t graytime, int64_t pkValue);
// The picture of a realm badge (realm 15 shows the badge of 14).
std::string realmBadgePath(int64_t realm);
// The roaming beast's countdown text for the seconds left: "05分09秒后离开".
std::string beastCountdownText(int64_t secondsLeft);

}  // namespace client
