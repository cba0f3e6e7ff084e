// The player's display and sound settings: seven switches that the settings module holds for
// the whole run. When the module loads, music and sound effects are read from the account's
// stored switches ("false" is off, a switch never stored is on) and the others start on.
// Until the settings module has loaded there are no settings at all; the sound players then
// count music and sound effects as on.
#pragma once

namespace client {

// The switches in the order the settings module hands them out.
struct BasicSetings {
    bool music = true;           // stored under "BasicSet_Music"
    bool soundEffect = true;     // "BasicSet_SoundEffect"
    bool wings = true;           // other players' wings, "BasicSet_Wings"
    bool specialEffects = true;  // "BasicSet_SpecialEffects"
    bool showPlayer = true;      // other players, "BasicSet_ShowPlayer"
    bool showPet = true;         // other players' pets, "BasicSet_ShowPet"
    bool monsters = true;        // always on
};

// What the settings module does when it loads: the stored sound switches are read, the rest
// start on, the stored performance level sets the player cap, and from then on
// g_GetBasicSetings exists.
void loadSettingsModule();
// The settings module has loaded.
bool hasBasicSetings();
// The seven switches (all on while the settings module has not loaded).
BasicSetings g_GetBasicSetings();
// The switches the settings module holds; the settings screen and the login load change them.
BasicSetings& basicSetings();

// Back to no settings module (tests).
void resetSettingsModule();

}  // namespace client
