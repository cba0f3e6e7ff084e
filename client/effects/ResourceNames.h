// Resource names that come from data (animation names and their sheets, particle images,
// texture uniforms) are looked up only inside the shipped resources and the update folder:
// a relative path with no ".." part, no drive and no leading slash. A name that fails is
// treated as missing, with one log line for it in the run.
#pragma once

#include <string_view>

namespace client {

// True for a relative path that stays inside the resource folders. For any other name,
// false, and a warning that names `what` the first time the name is refused.
bool safeResourceName(std::string_view name, std::string_view what);

// Forgets which names were refused (tests).
void resetResourceNames();

}  // namespace client
