// The three parts of the realm subsystem's registration, each in the file of its part.
#pragma once

namespace client {

// The realm model, its screens, trial HUD, stage pages, talents and reincarnation.
void registerRealmLevels();
// The dreamland model, its screens and its instance HUD.
void registerDreamland();
// The martial soul's state, screens and pages.
void registerMartialSoul();

}  // namespace client
