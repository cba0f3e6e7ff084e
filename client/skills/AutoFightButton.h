// The skill bar's auto-fight button (26092): shown and touchable only on maps whose
// mydb_mapinfo_tbl row has Botting 1, with the running animation while auto-fight runs. The
// bar's creation, auto-fight's start and stop and every map change refresh it; a tap toggles
// auto-fight (with the wide leash on the maps that ask for it) and tells the instance HUDs.
#pragma once

#include "client/skills/SkillCalls.h"

namespace client {

inline constexpr int kAutoFightAnimationTag = 999999;

// Whether the current map allows the button.
bool autoFightButtonShown();
// The button's release.
void pressAutoFightButton();

}  // namespace client
