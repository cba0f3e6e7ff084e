// The settings screen (layout "新设置面板01"): tab 1 the five display switches with the
// name-plate, gift-code and exit buttons, tab 2 the auto-fight panel, tab 3 the performance
// page. Both pages are built at every opening, hidden unless their tab is chosen, and go when
// the screen closes. While it is open the screen counts as full screen. Every close sends the
// auto-fight record back (7-20, once one has arrived in this run).
//
//     PushUI(UI_SystemSet2(2));   // the potion button: the auto-fight tab
//
// A switch saves its flag at once and applies it to the world; the close writes nothing to the
// device.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kSystemSetLayout = "新设置面板01";

namespace systemset {
inline constexpr int kClose = 6494;
inline constexpr int kTabs[] = {42790, 12046, 30834};
inline constexpr int kTabLooks[] = {27472, 5224, 17418};
inline constexpr int kBasicPanel = 39712;
inline constexpr int kPageContainer = 16737;
inline constexpr int kMusic = 15263, kMusicKnob = 65461;
inline constexpr int kSound = 16498, kSoundKnob = 21773;
inline constexpr int kWings = 12450, kWingsKnob = 21894;
inline constexpr int kEffects = 35436, kEffectsKnob = 3477;
inline constexpr int kPlayers = 5505, kPlayersKnob = 26165;
inline constexpr int kNamePlates = 38295, kGiftCode = 26277, kExit = 20746;
inline constexpr float kKnobShift = 65;
inline constexpr const char* kExitQuestion = "是否要真的退出游戏？";
inline constexpr const char* kExitSdk = "易接";
}  // namespace systemset

// The exit question's dialog (layout "退出确认"): its text, OK and cancel.
inline constexpr const char* kExitTipsLayout = "退出确认";
namespace exittips {
inline constexpr int kText = 4601, kOk = 4602, kCancel = 4603;
}  // namespace exittips

// Opens the screen on tab 1, 2 or 3 (tab 2 while auto-fight runs, 1 in cross-server mode);
// its root for PushUI, or null while it is open.
engine::Node* UI_SystemSet2(int tab = 1);
void InitUI_SystemSet2(int tab);
void UpdateUI_SystemSet2();
// Leaves full-screen mode, sends 7-20, closes both pages and removes the root. The name-plate
// screen and the gift-code box stay open.
void CloseUI_SystemSet2();
void SetVisibleUI_SystemSet2(bool visible);
std::optional<bool> GetVisibleUI_SystemSet2();
// Chooses a tab as its button does (anything but 2 and 3 counts as 1); nothing while closed.
void selectSystemSetTab(int tab);
// The tab chosen last on the open screen; nothing while it is closed.
std::optional<int> systemSetTab();

// The two-button question: either button closes it, then OK runs onOk. An open one is closed
// first. Its root for PushUI, or null when the layout is missing.
engine::Node* UI_ExitTips(const std::string& text, std::function<void()> onOk);
void CloseUI_ExitTips();

// The screen and its dialog let go (state reset).
void resetSystemSet();

}  // namespace client
