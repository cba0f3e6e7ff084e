#include "client/pets/PetScreens.h"

namespace client {

engine::Node* UI_PetMain(std::optional<int64_t>, std::function<void()>) { return nullptr; }

engine::Node* UI_WingMain(std::optional<int64_t>, std::function<void()>) { return nullptr; }

engine::Node* UI_Mounts_Main() { return nullptr; }

}  // namespace client
