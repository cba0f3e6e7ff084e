/*
 * Keeps the performance choices in g_settings, applies them to the game and mirrors them to
 * account storage. g_InitCapabilitySet loads and applies them without any page. The page's buttons
 * go through selectPlayersChoice, selectParticleLevel and toggleForceMove, which update the look,
 * the game, the settings and the stored value together. Opening the page runs the same select
 * functions, forced, to mark the current choices.
 */
#include "client/hud/CapabilitySet.h"

#include <string>

#include "client/effects/NodeLooks.h"
#include "client/effects/Particles.h"
#include "client/effects/Weather.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/Storage.h"
#include "client/hud/Settings.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "client/world/TapInput.h"

namespace client {
namespace {

using namespace capabilityset;

constexpr int kPlayerButtons[] = {kPlayers5, kPlayers15, kPlayers25};
constexpr int kParticleButtons[] = {kParticleLow, kParticleMiddle, kParticleHigh};

// The weather flag is not in here; it lives in Able_Weather_Eff, which the load sets and the page
// reads.
CapabilitySettings g_settings;

ScreenSlot& page() {
    static ScreenSlot slot(kCapabilitySetLayout,
                           {.logTag = "settings",
                            .missing = SlotMissingLine::layoutHasNo(kCapabilitySetLayout, "widget"),
                            .tap = {.enableTouch = true}});
    return slot;
}

// Grey for all of a group, the normal look for the chosen one.
void markChosen(const int (&buttons)[3], int chosen) {
    // The whole group turns grey first, the chosen button included, so the clearing has to come
    // second.
    for (int tag : buttons) FUN_Shader_Paint(page().find(tag));
    FUN_Shader_Close(page().find(chosen));
}

void shiftKnob(int tag, float dx) {
    // A relative move: each call has to match one change of state, or the knob ends up a step away
    // from its switch.
    if (engine::Node* knob = page().find(tag)) knob->setPositionX(knob->getPositionX() + dx);
}

void toggleForceMove() {
    // Reads the value before it flips. From off, the knob moves by -65 and the flag turns true;
    // from on, it moves back by 65. This matches InitUI_CapabilitySet, where the layout position
    // means off.
    shiftKnob(kForceMoveKnob, g_settings.forceMove ? kKnobShift : -kKnobShift);
    g_settings.forceMove = !g_settings.forceMove;
    Save_Local_Data(kAccountScope, kTouchScreenKey, storedBool(g_settings.forceMove));
    game_SetForceMove(g_settings.forceMove);
}

void applyAll() {
    setWeatherEffect(Able_Weather_Eff);
    game_SetForceMove(g_settings.forceMove);
    Player_SetMaxCount(playerCapOfLevel(g_settings.playersChoice));
    Particle_SetLevel(g_settings.particleLevel);
}

}  // namespace

const CapabilitySettings& capabilitySettings() { return g_settings; }

void g_InitCapabilitySet() {
    // A key that gives no number leaves the value as it was, which on a first load is the default:
    // choice 2 and particle level 1.
    if (auto n = storedNumber(kAccountScope, kMaxCountPlayerKey)) g_settings.playersChoice = static_cast<int>(*n);
    if (auto n = storedNumber(kAccountScope, kEffectQualityKey)) g_settings.particleLevel = static_cast<int>(*n);
    Able_Weather_Eff = Load_Local_Data(kAccountScope, kWeatherEffectsKey) == "true";
    if (Load_Local_Data(kAccountScope, kTouchScreenKey) == "true") g_settings.forceMove = true;
    g_settings.sceneEffects = true;
    g_settings.highResolution = true;
    applyAll();
}

engine::Node* UI_CapabilitySet() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("no performance page");
    if (!root) return nullptr;
    page().onTap(kPlayers5, [] { selectPlayersChoice(1); });
    page().onTap(kPlayers15, [] { selectPlayersChoice(2); });
    page().onTap(kPlayers25, [] { selectPlayersChoice(3); });
    page().onTap(kParticleLow, [] { selectParticleLevel(0); });
    page().onTap(kParticleMiddle, [] { selectParticleLevel(1); });
    page().onTap(kParticleHigh, [] { selectParticleLevel(2); });
    // These three switches show a message and change nothing; scene effects and weather share the
    // same one.
    page().onTap(kSceneEffects, [] { pushMsg(kSceneEffectsMsg); });
    page().onTap(kWeather, [] { pushMsg(kSceneEffectsMsg); });
    page().onTap(kHighRes, [] { pushMsg(kHighResMsg); });
    page().onTap(kForceMove, toggleForceMove);
    InitUI_CapabilitySet();
    return root;
}

void InitUI_CapabilitySet() {
    if (!page().isOpen()) return;
    for (int tag : kGreyed) FUN_Shader_Paint(page().find(tag));
    // Forced, because the value equals the current one and the call would otherwise return before
    // marking a button.
    selectPlayersChoice(g_settings.playersChoice, true);
    selectParticleLevel(g_settings.particleLevel, true);
    const std::pair<int, bool> knobs[] = {{kSceneEffectsKnob, g_settings.sceneEffects},
                                          {kWeatherKnob, Able_Weather_Eff},
                                          {kHighResKnob, g_settings.highResolution},
                                          {kForceMoveKnob, g_settings.forceMove}};
    for (const auto& [knob, on] : knobs) {
        // Assumes knobs still at their layout positions, so this runs once for each page opened; a
        // second run would move the lit ones another 65.
        if (on) shiftKnob(knob, -kKnobShift);
    }
}

void UpdateUI_CapabilitySet() {}

void CloseUI_CapabilitySet() { page().close(); }

void SetVisibleUI_CapabilitySet(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_CapabilitySet() { return page().visible(); }

void selectPlayersChoice(int choice, bool forced) {
    if (!page().isOpen()) return;
    if (choice == g_settings.playersChoice && !forced) return;
    // The range test keeps the index within 0 to 2. Another choice marks the 15 button, while the
    // number itself is still passed on and saved.
    markChosen(kPlayerButtons, choice >= 1 && choice <= 3 ? kPlayerButtons[choice - 1] : kPlayers15);
    Player_SetMaxCount(playerCapOfLevel(choice));
    g_settings.playersChoice = choice;
    Save_Local_Data(kAccountScope, kMaxCountPlayerKey, std::to_string(choice));
}

void selectParticleLevel(int level, bool forced) {
    if (level == g_settings.particleLevel && !forced) return;
    const bool known = level >= 0 && level <= 2;
    // Unlike the player choice, this works without the page and then skips only the marking. A
    // level of 5 marks the high button and applies 2, but 5 is what gets remembered and saved.
    if (page().isOpen()) markChosen(kParticleButtons, known ? kParticleButtons[level] : kParticleHigh);
    Particle_SetLevel(known ? level : 2);
    g_settings.particleLevel = level;
    Save_Local_Data(kAccountScope, kEffectQualityKey, std::to_string(level));
}

void resetCapabilitySet() {
    page().release();
    // Only the values in memory go back to their defaults: nothing is applied to the game or
    // saved, and Able_Weather_Eff keeps its value.
    g_settings = {};
}

}  // namespace client
