#include "client/hud/Settings.h"

#include <string>

#include "client/frame/Storage.h"

namespace client {
namespace {

bool loaded = false;
BasicSetings flags;

// A stored switch: "false" turns it off; a key never written leaves it on.
bool storedSwitch(const char* key) { return Load_Local_Data(1, key) != "false"; }

}  // namespace

void loadSettingsModule() {
    flags = BasicSetings{};
    flags.music = storedSwitch("BasicSet_Music");
    flags.soundEffect = storedSwitch("BasicSet_SoundEffect");
    loaded = true;
}

bool hasBasicSetings() { return loaded; }

BasicSetings g_GetBasicSetings() { return loaded ? flags : BasicSetings{}; }

BasicSetings& basicSetings() { return flags; }

void resetSettingsModule() {
    loaded = false;
    flags = BasicSetings{};
}

}  // namespace client
