// The older screen of HUD function buttons on the layout "主界面_功能ICON". Its module is
// loaded but nothing creates the screen, so its root never exists; the three functions that
// others still call act without it.
#pragma once

#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kMainFunctionLayout = "主界面_功能ICON";
// The system message that shows a chat line of a type chat handles in no other way.
inline constexpr int kMainFunctionMsg = 345003;
inline constexpr int kMainFunctionToggleTag = 34913;
inline constexpr int kMainFunctionBagCountTag = 28706;
inline constexpr int kMainFunctionBagTag = 6380;

// Shows or hides the root; nothing without it.
void SetVisibleUI_Main_Function(bool visible);
std::optional<bool> GetVisibleUI_Main_Function();
// The screen's root, that is null.
engine::Node* getMainFunctionNode();
// System message 345003 with its text formatted with text.
void ShowMsg_UI_Main_Function(const std::string& text);

// The screen itself (nothing when it exists already); nothing calls it.
engine::Node* UI_Main_Function();
void InitUI_Main_Function();
// The bag counter: shown with fewer than 6 free cells, "满" when full.
void UpdateUI_Main_Function();
void CloseUI_Main_Function();
// The button groups' state: false as built (A and C home), true after a toggle (tests).
bool mainFunctionSwapped();

}  // namespace client
