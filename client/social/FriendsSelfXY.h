// The signature editor ("好友界面04") of the friends window's own row: a preview of the
// signature over a transparent input box, and OK sending the change (10-51), which takes
// effect when the server accepts it.
#pragma once

#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

constexpr const char* kFriendsSelfXYLayout = "好友界面04";
constexpr int kFriendsSelfXYClose = 90451, kFriendsSelfXYInput = 90452, kFriendsSelfXYPreview = 90453,
              kFriendsSelfXYOk = 90454;

// Opens the editor on the signature; nothing when it is open.
engine::Node* UI_Friends_SelfXY(const std::string& signature);
void InitUI_Friends_SelfXY();
void UpdateUI_Friends_SelfXY();
void CloseUI_Friends_SelfXY();
void SetVisibleUI_Friends_SelfXY(bool visible);
std::optional<bool> GetVisibleUI_Friends_SelfXY();
// The input as the last poll took it.
const std::string& friendsSelfXYPending();
void resetFriendsSelfXY();

}  // namespace client
