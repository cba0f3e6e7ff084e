// The teleport cost question "传送花费": a check box (its mark 33783 is also its touch area),
// cancel (25312) and confirm (57073). Confirm remembers whether the box was ticked and hands
// over to the quest tracker's teleport of the first tracked quest; the dialog sends nothing
// itself. One dialog at a time; nothing in the client opens it.
#pragma once

namespace engine {
class Node;
}

namespace client {

inline constexpr const char* kFlyToTipsLayout = "传送花费";
inline constexpr int kFlyToTipsCheckTag = 33783;
inline constexpr int kFlyToTipsCancelTag = 25312;
inline constexpr int kFlyToTipsConfirmTag = 57073;

// The dialog's root for PushUI, an open one closed first, with the box not ticked; null when
// the layout is missing.
engine::Node* UI_FlyTo_Tips();
void InitUI_FlyTo_Tips();
void UpdateUI_FlyTo_Tips();
void CloseUI_FlyTo_Tips();
// The choice at the last confirm: 1 ticked, -1 not ticked (also before any confirm).
int getFlyToTips();
// The open dialog's root, or null.
engine::Node* FlyToTips_Root();

// The remembered choice back to -1 and the dialog closed (the world's reset).
void resetFlyToTips();

}  // namespace client
