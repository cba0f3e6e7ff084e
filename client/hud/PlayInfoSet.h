// The name-plate settings: five switches choosing which plates of other players and of their
// pets are drawn, kept per account on the device and loaded after login. The name-plate
// screen (layout "新设置面板05"), pushed over the settings screen, edits a working copy; its
// OK takes the copy, applies it to the actors in the scene and saves all five keys, its cancel
// changes nothing. Actors that arrive later, and plates the world rebuilds, are drawn in full.
#pragma once

#include <optional>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kPlayInfoSetLayout = "新设置面板05";

namespace playinfoset {
inline constexpr int kBasicInfo = 44037, kClanInfo = 7041, kPetOwner = 25243, kPetInfo = 10352,
                     kTitle = 3463;
inline constexpr int kOk = 19365, kCancel = 12136;
}  // namespace playinfoset

// The five switches in the order g_GetPlayInfoSetings hands them out.
struct PlayInfoSetings {
    bool basicInfo = true;    // other players' name plate (layer 8), "BasicSet_bBasicInfo"
    bool clanInfo = true;     // other players' clan plate (layer 7), "BasicSet_bJiaZuInfo"
    bool petBelong = true;    // other players' pets' owner plate (layer 7), "BasicSet_bPetBelong"
    bool petInfo = true;      // other players' pets' name plate (layer 8), "BasicSet_bPetInfo"
    bool playerTitle = true;  // other players' title image (layer 18), "BasicSet_bPlayerTitle"
    bool operator==(const PlayInfoSetings&) const = default;
};

// The login load: each key stored as "false" turns its switch off.
void g_InitPlayInfoSeting();
PlayInfoSetings g_GetPlayInfoSetings();

// The name-plate screen: its root for PushUI, or null while it is open.
engine::Node* UI_PlayInfoSet();
void InitUI_PlayInfoSet();
void UpdateUI_PlayInfoSet();
void CloseUI_PlayInfoSet();
void SetVisibleUI_PlayInfoSet(bool visible);
std::optional<bool> GetVisibleUI_PlayInfoSet();
// The open screen's working copy; nothing while it is closed.
std::optional<PlayInfoSetings> playInfoWorkingCopy();

// The switches on the actors in the scene now.
void applyPlayInfoSetings(const PlayInfoSetings& s);

// Switches back to on and the screen closed (state reset).
void resetPlayInfoSet();

}  // namespace client
