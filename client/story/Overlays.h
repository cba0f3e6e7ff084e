// The prologue's cut-scene overlays, built in code over the world: the opening overlay (two
// clouds over the map, the place caption and the camera pan, with a skip button).
//
//     PushUI(UI_CG_02(New_CG_3));
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace client {

inline constexpr int kCloudLeftTag = 25252525;
inline constexpr int kCloudRightTag = 26262626;
inline constexpr const char* kSkipButtonImage = "res/UIEditor/zerarurezudare/mainUI/tiaoguo.png";
// The place where the prologue begins, the opening overlay's caption.
inline constexpr const char* kOpeningCaption = "南疆·玄天宗";

// The root for PushUI, or null while open.
engine::Node* UI_CG_02(std::function<void()> continuation);
// Removes both clouds, runs and forgets the continuation, then removes the root.
void CloseUI_CG_02();
bool isOpenUI_CG_02();

// The line-up overlay: the guide and his three disciples slide in one after another on their
// flying mounts over a dimmed world; it closes 2 s after the fourth arrives, removes its root,
// then runs the continuation.
engine::Node* UI_CG_09(std::function<void()> continuation);
void CloseUI_CG_09();
bool isOpenUI_CG_09();
inline constexpr int kLineUpDimTag = 99999;
inline constexpr int kLineUpFigures = 4;
// The figures of the line-up, in their order (tests); empty while closed.
std::vector<engine::Node*> lineUpFigures();

// The fly-up overlay: a curtain that fades in, lays the starry setting at full black and fades
// out; it removes the curtain, then runs the continuation.
engine::Node* UI_CG_09_2(std::function<void()> continuation);
void CloseUI_CG_09_2();
bool isOpenUI_CG_09_2();

inline constexpr int kStarryBackdropTag = 9876544;

// The starry setting (map 8500 only): the drifting backdrop on the map layer, the role on its
// stored cell, the guide and the disciples near it facing down, the companion two cells down
// and left of the role.
void ChangeMapJustForJuQing();

// The closing overlay: a curtain and the closing title fading in and out; the continuation
// runs after the root has gone.
engine::Node* UI_CG_11(std::function<void()> continuation);
void CloseUI_CG_11();
bool isOpenUI_CG_11();

// The ground hint of the fire skill; no overlay ever raises it, so hiding it does nothing.
void g_ShowFireTips(bool show);

// A skip button held by its top-right corner at the screen's top-right corner; a tap runs
// onTap (on release, no sound).
engine::Ref<engine::Node> makeSkipButton(std::function<void()> onTap);

void resetOverlays();

}  // namespace client
