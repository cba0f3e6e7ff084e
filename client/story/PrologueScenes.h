// The prologue's scenes: each a function named after its scene that sets the scene number
// first and then runs its script of steps (waits, story lines, polled conditions); the last
// step starts the next scene or reaches a save point.
//
// Scenes 1 to 6: the opening picture, the pan over the besieged sect, the hero's resolve, the
// walk to the first fight, the two training waves (save point 1), and the walk to the wounded
// companion.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "client/effects/ActorKey.h"
#include "engine/node/Node.h"

namespace client {

void CG_1();
void CG_2();
void New_CG_3();
void CG_4();
void New_CG_5();
void CG_6();
void CG_7();
void CG_8();
void CG_9();
void CG_10(std::optional<bool> skipped = std::nullopt);
void CG_11();

// The single direction arrow over the main role (the multiplayer copies' fight screen shares
// it); empty when none.
engine::NodeHandle& goIcon();

// The guide's personal name, wherever he speaks or is named.
inline constexpr const char* kGuideName = "紫霄真人";
inline constexpr const char* kCompanionName = "芙蓉魔女";

// The building blocks the scenes share.
// A story line of a speaker, pushed on top; the continuation runs 0.2 s after it closes.
void storyLine(int portrait, const std::string& name, const std::string& text,
               std::function<void()> next);
// The hero's portrait by sex, and its shown name (the part after the server prefix "...]").
int heroPortrait();
std::string heroName();
// The way-point arrow over the main role (tag 456123), and the bobbing target marker on the
// map node at a cell.
engine::Ref<engine::Node> makeWayArrow(int z);
engine::Ref<engine::Node> makeTargetMarker(int x, int y);
// Turns the arrow towards the cell's pixel corner from the role's pixel position.
void turnWayArrow(engine::Node* arrow, int x, int y);
// The role's straight-line distance in cells to the cell.
double roleDistance(int x, int y);
// Creates the wave's monsters (model 2600) at their cells, drops them in, and lets each shout
// with chance one half.
struct WaveMember {
    const char* key;
    int x, y;
};
void spawnWave(const WaveMember* members, int count, int64_t model);
// Polls every period until no member lives, then runs next.
void checkKill(const WaveMember* members, int count, double period, const std::string& comment,
               std::function<void()> next);

inline constexpr int kWayArrowTag = 456123;

// The skip overlay of scenes 7 and 9: a full-screen holder, not touchable, with the skip
// button at the top-right corner; touches elsewhere pass through.
void pushSkipOverlay(std::function<void()> onSkip);
// The companion follows the role every second while the pet-follow flag is on.
void startPetFollowing();
// Scene 9's guide and disciples deleted; with them every chief and follower of its hosts.
void deleteScene9Cast();
void deleteScene9Actors();
// The camera hold of the departure and of scene 10: every frame on map 8500 the camera stays
// on the map pixel (2368, 1024).
void startCameraHold();
// The weapon-switch hint of scene 10: the replica of the switch button shows 0.5 s after it
// starts, with the sword skills learned; pressing it switches the weapon and starts the duel.
void weaponSwitchHint();

void resetPrologueScenes();

}  // namespace client
