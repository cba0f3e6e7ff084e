// The performance settings and their page (layout "新设置面板06", tab 3 of the settings
// screen): the cap of other players kept in the scene (choice 1, 2, 3 for 5, 15, 25), the
// particle level (0 to 2) and force move, kept per account on the device and loaded after
// login, and three switches the player cannot change (scene effects, weather, high
// resolution). The settings screen builds the page at every opening, which applies and saves
// both choices again.
#pragma once

#include <optional>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kCapabilitySetLayout = "新设置面板06";

namespace capabilityset {
inline constexpr int kPlayers5 = 38511, kPlayers15 = 16046, kPlayers25 = 53835;
inline constexpr int kParticleLow = 11502, kParticleMiddle = 15982, kParticleHigh = 33469;
inline constexpr int kSceneEffects = 60893, kSceneEffectsKnob = 23774;
inline constexpr int kWeather = 16732, kWeatherKnob = 51729;
inline constexpr int kHighRes = 63514, kHighResKnob = 54358;
inline constexpr int kForceMove = 40999, kForceMoveKnob = 3217;
// Given the grey look at each opening.
inline constexpr int kGreyed[] = {23774, 44409, 54358, 30873};
inline constexpr float kKnobShift = 65;
inline constexpr int kSceneEffectsMsg = 380157;
inline constexpr int kHighResMsg = 380158;
}  // namespace capabilityset

inline constexpr const char* kEffectQualityKey = "CapabilitySet_EffectQuality";
inline constexpr const char* kWeatherEffectsKey = "CapabilitySet_WeatherEffects";
inline constexpr const char* kTouchScreenKey = "CapabilitySet_TouchSreen";

struct CapabilitySettings {
    int playersChoice = 2;  // 1, 2, 3
    int particleLevel = 1;  // 0, 1, 2
    bool forceMove = false;
    bool sceneEffects = false;  // shown only; true after the login load
    bool highResolution = false;
};
const CapabilitySettings& capabilitySettings();

// The login load: the two choices when their keys read as numbers, the weather flag (only a
// stored "true" is on), force move on for a stored "true", the shown-only switches on; then
// all of them applied.
void g_InitCapabilitySet();

// The page: its root, added by the settings screen to its page container; null while it
// exists.
engine::Node* UI_CapabilitySet();
void InitUI_CapabilitySet();
void UpdateUI_CapabilitySet();
void CloseUI_CapabilitySet();
void SetVisibleUI_CapabilitySet(bool visible);
std::optional<bool> GetVisibleUI_CapabilitySet();

// Selecting a visible-players choice (1, 2, 3) or a particle level (0, 1, 2) as the page's
// buttons do; forced, it applies and saves even the current one. Choices need the page.
void selectPlayersChoice(int choice, bool forced = false);
void selectParticleLevel(int level, bool forced = false);

// Settings back to their values at load and the page let go (state reset).
void resetCapabilitySet();

}  // namespace client
