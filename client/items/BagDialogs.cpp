#include "client/items/BagDialogs.h"

namespace client {

engine::Node* UI_GetGiftView(int64_t, int64_t, int64_t) { return nullptr; }
void UpdateUI_GetGiftView(int64_t) {}
void UpdateUI_composeView(int64_t) {}
std::optional<int64_t> g_getComposeItemId() { return std::nullopt; }
void UpdateUI_BagView_Right() {}

}  // namespace client
