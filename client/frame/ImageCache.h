// The image cache of the animation sheets ("res/NewEffect/<animation>/ALL.png"). A sprite asks
// Load_Img for its sheet: a sheet already loaded is applied at once; any other is loaded by the
// engine in the background, one sheet at a time from a waiting queue, and applied to every
// sprite waiting for it. Urgent requests (the main role's) skip the memory checks and go ahead
// of the others. The same module gives the two ways out of the game and the upward flight of
// a widget to a target.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace client {

// At or above this texture memory (MB) a normal request first purges unused textures.
inline constexpr int kImagePurgeMegabytes = 210;
// Without a memory figure, normal requests are refused while more sheets than this are loaded.
inline constexpr size_t kImageMaxPathsWithoutProbe = 250;

// Loaded sheet path -> number of sprites given that sheet since it was loaded.
using SavedImages = std::unordered_map<std::string, int>;

// Gives the sprite the sheet at path, now or once it has loaded, with the texture rectangle
// rect when given and additive blending when asked. The request holds the sprite while it
// waits; a sprite that has left its parent by the next completion is released unserved. A
// second request for a sprite that waits replaces its request, unless that one is next in line.
// A sheet that fails to load releases its sprites, which keep what they showed; it is not
// entered as loaded, so a later request tries it again.
void Load_Img(engine::Sprite* sprite, const std::string& path,
              std::optional<engine::Rect> rect = std::nullopt, bool additive = false,
              bool urgent = false);
// The loader timer's work, every frame: starts loading the next waiting sheet unless one is
// loading already.
void Loading_IMG_Thread();
// The loaded-sheet table.
const SavedImages& get_saved_img_data();
// Forgets every loaded sheet and drops every cached texture that no node holds (map change).
void Clean_UnUse_Texture();
// Drops every loaded sheet whose path holds one of the texts, from the table and from the
// texture cache (the world drops a leaving actor's animations this way). Sprites that show
// such a sheet keep showing it.
void dropSheetsNaming(const std::vector<std::string>& ids);

// Leaves the game after the player confirmed it: on iOS the channel's logout, elsewhere the
// running scene is left.
void WaitExitGame();
// Leaves the game at the channel's request: on iOS the channel's logout, then the channel's
// exit for channel "39", then the running scene is left.
void ExitGame();

// Flies the widget 25 units a frame in a straight line from where it stands to 35 right and
// 10 above the target's world position, and calls done once the widget is at or above the
// goal's height or has covered the whole way (at once when it already stands at the goal).
// The widget is held during the flight.
void Tools_MoveWidToWid_REV(engine::Node* widget, engine::Node* target, std::function<void()> done);
// Both widget flights' step a frame (this one and Tools.h's Tools_MoveWidToWid).
inline constexpr float kFlightStep = 25;

// Back to an empty cache, queue and table, no loader timer, the probe usable (tests).
void resetImageCache();

}  // namespace client
