// The revive dialog after the main role's death (layout "复活框2"), the place rules that decide
// whether it opens at all, the revive requests (7-13) and the auto-revive step of auto-fight.
//
//     PushUI(UI_ReviveViewNew(record));   // what the world's 2-106 does
//     AutoFight_RelifeNew();              // auto-fight's revive step, every 0.1 s while dead
//
// The dialog counts down on the server clock under the entry "closeWND" and sends its request
// (town, or the map's revive point) at its last tick. The older dialog "复活框" is kept with its
// functions; nothing opens it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/copies/CopyScreens.h"
#include "client/world/HudHooks.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kReviveLayout = "复活框2";
inline constexpr const char* kOldReviveLayout = "复活框";
inline constexpr const char* kReviveTickName = "closeWND";

// Widget tags of "复活框2" (the older layout uses the same ones).
inline constexpr int kReviveKillLineTag = 26860;
inline constexpr int kReviveCountdownTag = 20309;
inline constexpr int kRevivePriceLineTag = 12782;
inline constexpr int kReviveEquipLineTag = 15948;
inline constexpr int kReviveHereTag = 12952;
inline constexpr int kReviveTownTag = 42639;
inline constexpr int kReviveSiegeHidden1Tag = 57531;
inline constexpr int kReviveSiegeHidden2Tag = 1194;
inline constexpr int kReviveSiegeShown1Tag = 61003;
inline constexpr int kReviveSiegeShown2Tag = 55577;
inline constexpr int kReviveMaskHiddenTag = 14042;
inline constexpr int kReviveMaskShownTag = 43084;

// Revive request kinds of 7-13.
inline constexpr int kReviveHere = 0;
inline constexpr int kReviveTown = 1;
inline constexpr int kRevivePoint = 2;

// Countdowns in seconds, the on-the-spot price and the level below which it is free.
inline constexpr int kReviveCountdown = 30;
inline constexpr int kReviveCountdownSiege = 5;
inline constexpr int kReviveCountdownNewCopy = 10;
inline constexpr int kReviveCountdownMasked = 5;
inline constexpr int kRevivePrice = 20;
inline constexpr int64_t kReviveFreeBelowLevel = 60;
// The x of the on-the-spot button on the new multiplayer copies' maps (kNewCopyMapMark).
inline constexpr float kNewCopyHereButtonX = 153;
// The forbidden-area floors and the old multiplayer copy's map.
inline constexpr int kForbiddenFloorFirst = 8200;
inline constexpr int kForbiddenFloorLast = 8213;
inline constexpr int kOldCopyMap = 6041;
// System messages: the revive wait, and a map that refuses reviving on the spot.
inline constexpr int kReviveWaitMsg = 200022;
inline constexpr int kReviveRefusedMsg = 200026;

// The instance the main role stands in, as the instances tell it.
struct ReviveInstance {
    bool personal = false;
    int64_t secondsLeft = 0;
};

// The places the dialog asks about that other subsystems own, installed by the client's wiring
// (hud/Register.cpp, app/Wiring.cpp); each says "not there" before it is installed.
struct RevivePlaces {
    std::function<std::optional<ReviveInstance>()> instance = [] {
        return std::optional<ReviveInstance>();
    };
    std::function<bool()> realmTrial = [] { return false; };
    std::function<bool()> dreamland = [] { return false; };
    std::function<bool()> clanBoss = [] { return false; };
    std::function<bool()> marsTower = [] { return false; };
    // The forbidden-area fight panel is open.
    std::function<bool()> forbiddenAreaPanel = [] { return false; };
    // The old multiplayer copy's own death popup for the killer's name.
    std::function<void(const std::string& killer)> oldCopyDeathTips = [](const std::string&) {};
};
RevivePlaces& revivePlaces();
// Keeps the places installed now as the ones the state reset brings back (the wiring calls it
// once it has installed them; a test's own places last until the reset).
void keepWiredRevivePlaces();

// The dialog for a death record: its root for PushUI, or null when the place revives at once,
// does nothing, or hands over to another screen.
engine::Node* UI_ReviveViewNew(const PlayerDieRecord& record);
void InitUI_ReviveViewNew();
void UpdateUI_ReviveViewNew();
void CloseUI_ReviveViewNew();
// The auto-revive step: nothing while the dialog is closed or when it revived at the revive
// point, false when reviving on the spot is not possible now, true when it revived on the spot.
std::optional<bool> AutoFight_RelifeNew();
void UI_ReviveView_MaskNew();
void CloseUI_ReviveView_MaskNew();
// The world's 2-70 for the main role come back to life: the dialog closes without a request.
void ReviveView_MainRoleAlive();

// The older dialog on "复活框"; nothing opens it.
engine::Node* UI_ReviveView(const PlayerDieRecord& record);
void InitUI_ReviveView();
void UpdateUI_ReviveView();
void CloseUI_ReviveView();
void UI_ReviveView_Mask();
void CloseUI_ReviveView_Mask();
std::optional<bool> AutoFight_Relife();

// What the open dialog shows (tests and the demo's log): the kept record (nothing while
// closed), the countdown, the price, and whether it is the older dialog.
engine::Node* reviveViewRoot();
std::optional<PlayerDieRecord> reviveViewRecord();
int reviveCountdown();
int revivePrice();
int reviveMaskCloses();

void resetRevive();

}  // namespace client
