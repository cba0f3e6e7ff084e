// Resource names that come from data (animation names and their sheets, particle images,
// texture uniforms) are looked up only inside the shipped resources and the update folder:
// a relative path with no ".." part, no drive and no leading slash. A name that fails is
// treated as missing, with one log line for it in the run.
#pragma once

#include <string>
#include <string_view>

#include "engine/node/Sprite.h"

namespace client {

// True for a relative path that stays inside the resource folders. For any other name,
// false, and a warning that names `what` the first time the name is refused.
bool safeResourceName(std::string_view name, std::string_view what);

// A fresh sprite of the image at the resource name; null when the name is refused (above) or
// the image is missing. An image found missing is not asked for again in the same frame while
// the resource folders stay as they are, so a burst of effects of one missing image costs one
// look at the file system; a later frame asks again.
engine::Ref<engine::Sprite> resourceSprite(const std::string& name, std::string_view what);

// Forgets which names were refused and which images were found missing (tests).
void resetResourceNames();

}  // namespace client
