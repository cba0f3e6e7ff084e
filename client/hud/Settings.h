// The player's display and sound settings: seven switches that the settings module holds for
// the whole run. When the module loads, music and sound effects are read from the account's
// stored switches ("false" is off, a switch never stored is on) and the others start on.
// Until the settings module has loaded there are no settings at all; the sound players then
// count music and sound effects as on.
//
// The device keys of the settings screens, with the scope each is stored in (0 for the whole
// device, 1 for the account that logged in last):
//
//     BasicSet_Music, _SoundEffect, _Wings, _ShowPlayer   1  "true"/"false"; else on
//     BasicSet_SpecialEffects                             0  "true"/"false"; else on
//     BasicSet_ShowPet                                    1  read only; else on
//     BasicSet_bBasicInfo, _bJiaZuInfo, _bPetBelong,
//             _bPetInfo, _bPlayerTitle                    1  "true"/"false"; else on
//     CapabilitySet_MaxCount_Player                       1  "1", "2", "3"; not a number: 2
//     CapabilitySet_EffectQuality                         1  "0", "1", "2"; not a number: 1
//     CapabilitySet_WeatherEffects                        1  read only; only "true" is on
//     CapabilitySet_TouchSreen                            1  "true"/"false"; only "true" is on
#pragma once

#include <cstdint>
#include <optional>

namespace client {

struct Actor_Data;

inline constexpr int kGlobalScope = 0;
inline constexpr int kAccountScope = 1;

// The keys of the seven display flags (flag 7, monsters, has none and is never read).
namespace basickey {
inline constexpr const char* kMusic = "BasicSet_Music";
inline constexpr const char* kSoundEffect = "BasicSet_SoundEffect";
inline constexpr const char* kWings = "BasicSet_Wings";
inline constexpr const char* kSpecialEffects = "BasicSet_SpecialEffects";  // global scope
inline constexpr const char* kShowPlayer = "BasicSet_ShowPlayer";
inline constexpr const char* kShowPet = "BasicSet_ShowPet";
}  // namespace basickey

// A stored key read as a whole decimal number; nothing when it is empty or not a number.
std::optional<int64_t> storedNumber(int scope, const char* key);

// "true" or "false", as every switch key stores its value.
inline const char* storedBool(bool on) { return on ? "true" : "false"; }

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

// Applying a flag to the world at once. Wings: layers 11 and 19 of every actor but the main
// role. Special effects: the node of every ground effect still alive, then the buff layers 15
// and 4 of every actor. Pets: layers 1 to 25 of every pet of another player, then its shadow
// (layer 24) shown again. Weather: the current map's weather and ground particles from the
// weather table, or none.
void setWingVisible(bool on);
void setSpecialEffects(bool on);
void setShowPet(bool on);
void setWeatherEffect(bool on);
// A child layer of an actor's node shown or hidden, where present.
void showActorLayer(const Actor_Data& actor, int tag, bool on);
// Another player's pet: kind 3 with an owner that is neither empty nor the main role.
bool isOthersPet(const Actor_Data& actor);

// Flags 3 and 4, and flag 4 set without applying it.
bool getbWing();
bool getbSpecialEffects();
void setbSpecialEffects(bool on);

// The boss-map rule after a map switch or a new player: on a map of nSpecialMark 45 with more
// than two players (the main role counted) other players' wings and pets are hidden without
// saving; leaving the boss map gives the wings back as stored and shows the pets again.
void Boss_optimize(int mapId);
// Whether the current map is a boss map by the rule.
bool onBossMap();

// Back to no settings module (tests).
void resetSettingsModule();

}  // namespace client
