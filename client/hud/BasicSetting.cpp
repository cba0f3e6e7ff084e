/*
 * Applies the stored display switches to the shared basicSetings(), runs the two further setting
 * loads, then brings music and weather into line.
 */
#include "client/hud/BasicSetting.h"

#include "client/effects/Weather.h"
#include "client/frame/Storage.h"
#include "client/hud/CapabilitySet.h"
#include "client/hud/PlayInfoSet.h"
#include "client/hud/Settings.h"
#include "engine/audio/Audio.h"

namespace client {

void g_InitBasicSeting() {
    BasicSetings& s = basicSetings();
    // A switch stored as "false" is off; anything else leaves it as it is.
    auto off = [](int scope, const char* key) { return Load_Local_Data(scope, key) == "false"; };
    if (off(kAccountScope, basickey::kMusic)) s.music = false;
    if (off(kAccountScope, basickey::kSoundEffect)) s.soundEffect = false;
    if (off(kAccountScope, basickey::kWings)) s.wings = false;
    if (off(kGlobalScope, basickey::kSpecialEffects)) s.specialEffects = false;
    if (off(kAccountScope, basickey::kShowPlayer)) s.showPlayer = false;
    if (off(kAccountScope, basickey::kShowPet)) s.showPet = false;
    g_InitPlayInfoSeting();
    g_InitCapabilitySet();
    // Has to come after the kMusic load above, since it acts on the flag with the stored value
    // applied. Both cases call the audio engine, so music already playing is paused when the
    // switch is off.
    if (s.music) {
        engine::audio().resumeMusic();
    } else {
        engine::audio().pauseMusic();
    }
    setWeatherEffect(Able_Weather_Eff);
}

}  // namespace client
