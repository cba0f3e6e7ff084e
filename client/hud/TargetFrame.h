// The target frame: the HUD panel of the actor the main role has selected (portrait, name
// coloured by kind and PK state, level, an HP bar that slides towards new values, the target's
// buff strip), and the main role's low-HP warning over the whole screen. Built once with the
// HUD, refreshed every 0.05 s for the rest of the run; each text, picture and colour is
// written only when its source changed.
//
//     PushUI(UI_Main_SelectedTarget());          // nothing when it exists already
//     SetVisibleUI_Main_SelectedTarget(false);   // a slide-out menu is open
#pragma once

#include <optional>

#include "client/frame/Colors.h"
#include "engine/node/Node.h"

namespace client {

class CBuffView;

inline constexpr const char* kTargetFrameLayout = "主界面_怪物头像";
inline constexpr int kTargetBodyTag = 14257;
inline constexpr int kTargetPortraitTag = 49579;
inline constexpr int kTargetNameTag = 57646;
inline constexpr int kTargetLevelTag = 49702;
inline constexpr int kTargetHpFillTag = 15643;
inline constexpr int kTargetHpEdgeTag = 61953;
inline constexpr int kTargetPortraitTapTag = 19323;
inline constexpr int kTargetBuffAnchorTag = 23755;
inline constexpr int kLowHpWarningTag = 30871;
inline constexpr double kTargetRefreshSeconds = 0.05;
// Shown to a portrait tap while other players' names are masked.
inline constexpr int kMaskedNameMsg = 380152;

engine::Node* UI_Main_SelectedTarget();
void InitUI_Main_SelectedTarget();
void UpdateUI_Main_SelectedTarget(double elapsed);
void SetVisibleUI_Main_SelectedTarget(bool visible);
std::optional<bool> GetVisibleUI_Main_SelectedTarget();
void CloseUI_Main_SelectedTarget();
// The target's buff strip; null while the frame does not exist.
CBuffView* selectedTargetBuffView();

// The name colour of a player with this PK value and grey time.
engine::Color3B pkNameColor(int64_t pkValue, int64_t grayTime);
// The warning picture's opacity for the main role's HP fraction; nothing: hidden.
std::optional<int> lowHpWarningOpacity(double fraction);

}  // namespace client
