#include "client/hud/Settings.h"

namespace client {
namespace {

bool loaded = false;
BasicSetings flags;

}  // namespace

void loadSettingsModule() {
    flags = BasicSetings{};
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
