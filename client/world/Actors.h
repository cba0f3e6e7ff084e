// The actor registry of the world: every actor in view (players, NPCs, monsters, pets,
// dropped items) under its actor key, the main role among them. The world's messages fill it;
// the frame reads the main role's name and the worn animation ids.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace client {

// One actor in view.
struct Actor_Data {
    // The display name.
    std::string Name;
    // Animation ids of the worn weapon and clothes; 0 = none.
    int WuQi_Ani_ID = 0;
    int YiFu_Ani_ID = 0;
};

using ActorKey = int64_t;
using ActorRegistry = std::map<ActorKey, Actor_Data>;

// The hidden debug mode: false when the world module loads, set when the world is created
// while the stored key "Cheat" (scope 0) is "True"; never cleared.
extern bool Is_Debug_Mode;

// The main role's record, or null while no world exists (update, login, role choice).
const Actor_Data* Player_GetPlayers();
// That actor's record, or null.
const Actor_Data* Player_GetPlayers(ActorKey key);
// Every actor in view, the main role included.
const ActorRegistry& Player_GetAllPlayers();

// Puts an actor into view (replacing the record under its key); the main role is marked.
void Player_AddPlayer(ActorKey key, Actor_Data data, bool mainRole = false);
// Takes an actor out of view; the main role's key is forgotten with it.
void Player_RemovePlayer(ActorKey key);
// No actors and no main role (the world is gone, or tests).
void Player_RemoveAll();

}  // namespace client
