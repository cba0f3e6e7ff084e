// Showing built screens: as the main screen of the game scene (SetMainUI), pushed above the
// screens already shown (PushUI; a pushed screen stays until it removes itself, there is no
// pop), or on the top layer (PushTopUI), the permanent layer above every screen that holds
// the message boxes, tips and the scrolling notice. The screens are direct children of the
// game scene; the frame keeps no list of them.
//
// Also here: the frame's global error handler __G__TRACKBACK__, which prints every error that
// reached the engine's error boundary and sends one crash report per run to the service host.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

// Makes node the main screen of the game scene; nothing when node is null.
void SetMainUI(engine::Node* node, int zOrder = 0);

// Shows node above the current screens; nothing when node is null. With snapshot true and a
// direct child tagged 99999 (the dimming layer), a frozen half-transparent picture of the
// whole running scene goes into that child first, so the screen shows what was behind it.
void PushUI(engine::Node* node, bool snapshot = false);
// Any other second value (a number, a function) takes no snapshot.
template <class T>
requires(!std::same_as<T, bool>) void PushUI(engine::Node* node, const T&) { PushUI(node, false); }

// Adds node to the top layer, creating and showing the layer first when needed; nothing when
// node is null. Nodes keep their own drawing order on the layer.
void PushTopUI(engine::Node* node);

// The top layer's screen functions. UI_Spc_Msg builds the layer from layout "abc" and returns
// its root, or nothing when the layer exists already.
engine::Node* UI_Spc_Msg();
// Sets the layer's local drawing order to 99999 (nothing without a layer).
void InitUI_Spc_Msg();
// Removes every child of the layer, takes the layer off the scene and forgets it.
void CloseUI_Spc_Msg();
void SetVisibleUI_Spc_Msg(bool shown);
// Whether the layer is shown; nothing without a layer.
std::optional<bool> GetVisibleUI_Spc_Msg();
// Does nothing: the layer has nothing to refresh.
void UpdateUI_Spc_Msg();
// The layer, or null while it does not exist.
engine::Node* topLayer();

// The global error handler: prints the error with its stack trace on the console; then, off
// the windows platform and once per run, posts the crash report to "GetIp.php" on the service
// host: a form body "RoleName=" + the percent-encoded text "[" + role name + "]:" + message +
// "\n" + trace. Before the main role exists the role name is "未登入游戏就挂了".
void __G__TRACKBACK__(const std::string& message, const std::string& trace);
// Installs __G__TRACKBACK__ as the handler behind the engine's error boundary.
void installErrorHandler();

// The service host that receives the crash report (a build setting), ending with '/'.
const std::string& serviceHost();
void setServiceHost(const std::string& host);
// The crash report of this run has been sent.
bool crashReportSent();

// The form encoding of a value: letters, digits and "-_.~" as they are, every other byte as
// "%XX".
std::string formEncode(const std::string& value);

// The crash breadcrumb of the iOS build: leaves a text with the iOS application controller.
// It starts as the early form (the whole text as one breadcrumb); the main module replaces it
// with its own form when it loads.
extern std::function<void(const std::string& text)> _ios_bug_report;
void iosBugReportEarly(const std::string& text);

// Back to no top layer, no report sent, the built-in service host and the early breadcrumbs
// (tests).
void resetScreenStack();

}  // namespace client
