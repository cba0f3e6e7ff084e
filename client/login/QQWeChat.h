// The QQ and WeChat login choice of the 腾讯 channel (layout "腾讯登入"): opened over the
// server-select screen when the channel login starts, it hands the player's choice to the
// Android application; the answer arrives through the login verification, which closes the
// screen once the service host confirms a login.
#pragma once

#include <optional>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kTencentLoginLayout = "腾讯登入";
inline constexpr int kTencentQQButton = 7173;
inline constexpr int kTencentWeChatButton = 24877;

// The root to push; nothing when the screen is open already, when Game_SDK is not "腾讯",
// when the server-select screen knows an account already, or when the layout is missing.
engine::Node* UI_TencentLogin();
void InitUI_TencentLogin();
void UpdateUI_TencentLogin();
void CloseUI_TencentLogin();
void SetVisibleUI_TencentLogin(bool visible);
// Nothing while the screen is closed.
std::optional<bool> GetVisibleUI_TencentLogin();

}  // namespace client
