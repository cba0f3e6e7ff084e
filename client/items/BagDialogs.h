// The bag's dialogs as the item replies reach them: the staged gift box, the compose dialog
// and the older role-and-bag screen's item side. Each update function redraws its dialog when
// it is open and does nothing otherwise.
// Least form: none of these dialogs is built yet: nothing is ever open, the constructor returns
// null, and no compose source is remembered.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace client {

// The staged gift box of a gift template with its claimed-stage mask and progress, for PushUI.
engine::Node* UI_GetGiftView(int64_t giftTemplateId, int64_t claimedMask, int64_t progress);
// The stage just claimed.
void UpdateUI_GetGiftView(int64_t stage);
// The compose dialog with the new remaining count.
void UpdateUI_composeView(int64_t remaining);
// The source template of the last compose request; nothing when none was sent.
std::optional<int64_t> g_getComposeItemId();
// The item side of the older role-and-bag screen.
void UpdateUI_BagView_Right();

}  // namespace client
