#include "client/hud/Settings.h"

#include <string>

#include "client/frame/Storage.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {
namespace {

bool loaded = false;
BasicSetings flags;

// A stored switch: "false" turns it off; a key never written leaves it on.
bool storedSwitch(const char* key) { return Load_Local_Data(1, key) != "false"; }

// The stored performance level (2 when none is stored) sets the player cap.
void applyStoredPlayerCap() {
    const std::string stored = Load_Local_Data(1, kMaxCountPlayerKey);
    int64_t level = 2;
    if (!stored.empty()) {
        try {
            size_t used = 0;
            level = std::stoll(stored, &used);
            if (used != stored.size()) level = 0;
        } catch (const std::exception&) {
            level = 0;
        }
        if (level < 1 || level > 3)
            engine::logWarn("hud", "stored performance level \"", stored, "\" is not 1 to 3");
    }
    Player_SetMaxCount(playerCapOfLevel(level));
}

}  // namespace

void loadSettingsModule() {
    flags = BasicSetings{};
    flags.music = storedSwitch("BasicSet_Music");
    flags.soundEffect = storedSwitch("BasicSet_SoundEffect");
    applyStoredPlayerCap();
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
