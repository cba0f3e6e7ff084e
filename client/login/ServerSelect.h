// The server-select screen (layout "服务器选择03"), the first screen of the channels that log
// in through their own SDK: it opens with its enter-game controls hidden, and the channel's
// login shows them once it reports an account.
//
// The server list, the enter action and the screen's widgets grow here with the login; so far
// the screen is built, and keeps the account and whether its enter controls are shown.
#pragma once

#include <string>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kServerSelectLayout = "服务器选择03";

// Opens the screen and returns its root for PushUI; nothing when it is open already or its
// layout is missing (logged).
engine::Node* UI_SererListUi();
void CloseUI_SererListUi();
// The root of the open screen, or null.
engine::Node* serverSelectRoot();

// Shows or hides the enter-game controls; once an account is known they stay shown. Nothing
// while the screen is closed.
void setServerUiVisible(bool visible);
// Whether the enter-game controls are shown (false while the screen is closed).
bool serverUiVisible();

// The account the channel login reported.
void setAccout(const std::string& account);
const std::string& getAccout();

// The screen closed, no account (tests).
void resetServerSelect();

}  // namespace client
