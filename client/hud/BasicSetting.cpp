#include "client/hud/BasicSetting.h"

#include "client/frame/Storage.h"
#include "client/hud/Settings.h"
#include "engine/audio/Audio.h"

namespace client {

void g_InitBasicSeting() {
    BasicSetings& s = basicSetings();
    // A switch stored as "false" is off; anything else leaves it as it is.
    auto off = [](int scope, const char* key) { return Load_Local_Data(scope, key) == "false"; };
    if (off(1, "BasicSet_Music")) s.music = false;
    if (off(1, "BasicSet_SoundEffect")) s.soundEffect = false;
    if (off(1, "BasicSet_Wings")) s.wings = false;
    if (off(0, "BasicSet_SpecialEffects")) s.specialEffects = false;
    if (off(1, "BasicSet_ShowPlayer")) s.showPlayer = false;
    if (off(1, "BasicSet_ShowPet")) s.showPet = false;
    if (s.music) {
        engine::audio().resumeMusic();
    } else {
        engine::audio().pauseMusic();
    }
}

}  // namespace client
