// The pet, wing and war-mount screens as the HUD's function menu opens them.
// Least form: none of them opens.
#pragma once

#include "engine/node/Node.h"

namespace client {

engine::Node* UI_PetMain();
engine::Node* UI_WingMain();
engine::Node* UI_Mounts_Main();

}  // namespace client
