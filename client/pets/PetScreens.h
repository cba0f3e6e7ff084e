// The pet, wing and mount screens as the HUD opens them.
// Least form: none of them is built yet: each constructor opens nothing and takes no on-close.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/node/Node.h"

namespace client {

// The pet list (nothing: the default selection); onClose runs when it closes.
engine::Node* UI_PetMain(std::optional<int64_t> petId, std::function<void()> onClose);
// The wing list; onClose runs when it closes.
engine::Node* UI_WingMain(std::optional<int64_t> wingId, std::function<void()> onClose);
// The mount screen.
engine::Node* UI_Mounts_Main();

}  // namespace client
