// The actor registry of the world: every actor in view (players, NPCs, monsters, pets,
// dropped items) under its actor key, the main role among them. The world's messages fill it;
// entering the game creates the main role ("Player-" and its temporary id), and a re-entry
// after a lost connection rebuilds it under its new key and removes every other actor.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "client/effects/ActorKey.h"

namespace client {

// The key of a player actor: "Player-" and its temporary id.
ActorKey playerActorKey(uint32_t tmpId);

struct Actor_Attribute {
    int Level = 0;
};

// One actor in view.
struct Actor_Data {
    // The display name.
    std::string Name;
    // Animation ids of the worn weapon and clothes; 0 = none.
    int WuQi_Ani_ID = 0;
    int YiFu_Ani_ID = 0;
    // The temporary id by which the server names the actor, as text.
    std::string TmpId;
    int sex = 0;
    int GroupId = 0;
    // Seconds per cell: 1000 / (movespeed + 1).
    double RunSpeed = 0;
    int64_t OnlyID = 0;
    std::string ClanName;
    int ClanID = 0;
    Actor_Attribute Attribute;
    // The cell it stands on and its facing (0 to 7, clockwise from up).
    int PosX = 0;
    int PosY = 0;
    int FaceTo = 0;
    // The redraw copy of the flying-sword or mount layer; -1 forces its redraw.
    int Last_FLY_ID = 0;
};

using ActorRegistry = std::map<ActorKey, Actor_Data>;

// The main role's record, or null while no world exists (update, login, role choice).
const Actor_Data* Player_GetPlayers();
// That actor's record, or null.
const Actor_Data* Player_GetPlayers(const ActorKey& key);
// The same record to change, or null.
Actor_Data* Player_ChangePlayers(const ActorKey& key);
// Every actor in view, the main role included.
const ActorRegistry& Player_GetAllPlayers();
// The main role's key: 1 until one is set.
ActorKey Player_GetMainRole();

// Puts an actor into view (replacing the record under its key); the main role is marked.
void Player_AddPlayer(const ActorKey& key, Actor_Data data, bool mainRole = false);
// Takes an actor out of view; the main role's key is forgotten with it.
void Player_RemovePlayer(const ActorKey& key);
// No actors and no main role (the world is gone, or tests).
void Player_RemoveAll();

// Creates an actor of that sex under the key (a player for a "Player-" key), replacing one
// there; its temporary id is the part of the key after "Player-".
void Player_Create(const ActorKey& key, int sex);
// Places an actor on a cell at once (the camera offset reset when asked). Nothing for an
// unknown key.
void Player_SetPos(const ActorKey& key, int x, int y, bool resetCamera = false);
// Sets the facing 0 to 7; nothing keeps it.
void Player_SetFaceTo(const ActorKey& key, std::optional<int> face);
// Copies the state of an actor (the main role when no source is given) into another, its key
// and temporary id excepted. Nothing when either is missing.
void Player_DataCopy(const ActorKey& toKey, std::optional<ActorKey> fromKey = std::nullopt);
// Makes the actor the main role.
void Player_SetMainRole(const ActorKey& key);
// Removes every actor; the main role stays when keepMain is true.
void Player_InitAll(bool keepMain);

}  // namespace client
