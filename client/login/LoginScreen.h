// The login screen (layout "登入"): the first screen of the Windows build and of the channels
// without a login of their own. Its module is requested by the loader's step 13; from then on
// getLoginMainNode tells whether the screen is open.
//
// What the screen does (account box, server picker, the login exchange) grows here with the
// login; so far it is built, shown and closed.
#pragma once

#include <string>

#include "engine/node/Node.h"

namespace client {

// The module of the login screen in the module registry.
inline constexpr const char* kLoginScreenModule = "res/UIEditor/Code/UI_Login";
inline constexpr const char* kLoginLayout = "登入";

// Opens the login screen and returns its root for SetMainUI; an open login screen is closed
// and rebuilt. Null, with a log line, when the layout is missing.
engine::Node* UI_Login();
void CloseUI_Login();
// The root of the open login screen, or null while it is closed.
engine::Node* getLoginMainNode();

// The sub-channel that the phone login 1-53 carries; empty until a channel sets it.
void set_Sub_Channel(const std::string& text);
const std::string& Sub_Channel();

// The screen closed and no sub-channel (tests).
void resetLoginScreen();

}  // namespace client
