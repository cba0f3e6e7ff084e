// The screens of the auto-fight settings: the auto-fight panel that the settings screen shows
// on its auto-fight tab (potion lines, order, instant-heal potion chooser, buying, reviving,
// the master pick-up switch and the start button), the pick-up screen pushed over it, and the
// potion-line tip that the HUD's potion button shows while held. They read and change the
// live settings of AutoState.h in place.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kAutoFightPanelLayout = "新设置面板02";
inline constexpr const char* kPickupSetLayout = "新设置面板03";
inline constexpr const char* kPotionTipLayout = "NEED";
inline constexpr const char* kCheckTickImage = "res/UIEditor/zerarurezudare/set/st_05.png";

// Widget tags of the auto-fight panel.
namespace afpanel {
inline constexpr int kHpDown = 17026, kHpUp = 63217, kMpDown = 28582, kMpUp = 15169;
inline constexpr int kSpeedyDown = 21690, kSpeedyUp = 5248;
inline constexpr int kCheckBlood = 56609, kCheckMagic = 46527, kCheckSpeedy = 65000,
                     kCheckBuyDrug = 65273, kCheckRelive = 36998, kCheckPickup = 57667;
inline constexpr int kHpOrder = 7727, kHpOrder2 = 64641, kHpOrderLabel = 31919;
inline constexpr int kMpOrder = 65288, kMpOrder2 = 32166, kMpOrderLabel = 17724;
inline constexpr int kPotionChooser = 40835, kPotionChooser2 = 12482;
inline constexpr int kPickupButton = 39305, kStartButton = 17997;
inline constexpr int kHpLine = 30600, kMpLine = 6146, kSpeedyLine = 25637;
inline constexpr int kPotionName = 33652, kVipLabel = 4285, kVipOnly = 32651;
inline constexpr int kStartLabel = 23150, kStopLabel = 2440;
}  // namespace afpanel

// Widget tags of the pick-up screen.
namespace pickupset {
inline constexpr int kPotions = 44037, kGold = 29658, kMaterials = 7041, kOthers = 25243;
inline constexpr int kConfirm = 19365, kCancel = 12136;
inline constexpr int kTickTag = 1;
}  // namespace pickupset

// Widget tags of the potion-line tip.
namespace potiontip {
inline constexpr int kHpLine = 20047, kHpValue = 26268, kHpOff = 26358;
inline constexpr int kMpLine = 6078, kMpValue = 36863, kMpOff = 3461;
}  // namespace potiontip

// The auto-fight panel: its root, or null when it is open already.
engine::Node* UI_AutoFightSet2();
void InitUI_AutoFightSet2();
void UpdateUI_AutoFightSet2();
void CloseUI_AutoFightSet2();
void SetVisibleUI_AutoFightSet2(bool visible);
std::optional<bool> GetVisibleUI_AutoFightSet2();
// The panel's VIP-dependent controls (label 4285, check box 65273, widget 32651).
void AutoFight_VIPSet();
// Label 33652 shows the preferred instant-heal potion's name, when the panel is open (the
// potion timer tells it when it changes the preferred one).
void showAutoFightPotionName();
// The instant-heal potions the chooser offers (nRecoType 3, nAttrType 4 or 6).
std::vector<int64_t> instantPotionChoices();
// Whether the chooser is open; opening and closing it (buttons 40835 and 12482, its catcher).
bool autoFightChooserOpen();
void openAutoFightChooser();
void closeAutoFightChooser();
// Taps row index (from 1) of the open chooser: that row's potion becomes the preferred one.
void chooseAutoFightPotion(int index);

// The pick-up screen: its root, or null when it is open.
engine::Node* UI_PickupSet();
void InitUI_PickupSet();
void UpdateUI_PickupSet();
void CloseUI_PickupSet();
void SetVisibleUI_PickupSet(bool visible);
std::optional<bool> GetVisibleUI_PickupSet();

// The potion-line tip: its root, or null when it is open.
engine::Node* UI_AutoFight_BMTips();
void InitUI_AutoFight_BMTips();
void UpdateUI_AutoFight_BMTips();
void CloseUI_AutoFight_BMTips();
void SetVisibleUI_AutoFight_BMTips(bool visible);
std::optional<bool> GetVisibleUI_AutoFight_BMTips();

// A check box of the settings screens: the tick image as its child, anchored at its lower left
// corner at `at`, when on; no children when off.
void showCheckTick(engine::Node* box, bool on, engine::Vec2 at, int tickTag = -1);

// A line as the panel and the tip show it: the number and "%", red below 30, orange below 70,
// green up to 100.
engine::Color3B lineColour(int line);

// The panels closed and their chooser list let go (state reset).
void resetAutoFightPanels();

}  // namespace client
