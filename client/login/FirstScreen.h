// The login road's part of the start: the first screen after the loader's last step, chosen by
// platform and channel, with the notice over it; the iOS channel logins that the first screen
// starts and their answers; and the native layer's way back to the start screen.
#pragma once

#include "client/frame/PlatformBridge.h"

namespace client {

// The first screen by platform and Game_SDK: the login screen, or the server-select screen
// (its enter controls hidden until a channel login reports an account) with the channel's own
// login; then, except on iOS, the notice. A channel entry without a registrar is logged and
// skipped.
void showFirstScreen();

// The iOS channel logins of the first screen: each calls the application controller's
// gameLogin; its answer reaches callbackGGodSdk or callbackYiJieSdk.
void iosChannelLoginGGod();
void iosChannelLoginYiJie();
// GGOD's answer {info, idfa, channel}: the account, the device id and the channel; shows the
// enter controls and (outside store review) the notice; posts the device id to the iOS
// service host, whose answer becomes the sub-channel.
void callbackGGodSdk(const BridgeRecord& answer);
// 易接's answer {info, channel, ...}: on "success" the channel, then the login check.
void callbackYiJieSdk(const BridgeRecord& answer);
// Where GGOD posts the device id, under the iOS service host.
inline constexpr const char* kDeviceIdPath = "apple_apiln/appidfa.php";

// The native layer's way back to the start screen: the world is deleted and the login screen,
// for the server chosen last (the engine's "ServerChoice", 5 when none), becomes the main
// screen.
void ReloadingGame();
// The server ReloadingGame chose last (0 before any reload).
int reloadServerChoice();

}  // namespace client
