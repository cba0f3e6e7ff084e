// The guide dialogs: the first-guide popup that the server opens with 2-90 and that closes
// onto the quest tracker's single row (the main role starts walking to the first tracked
// quest), and four dialogs that nothing in play opens: the speaker dialogue and its mirror,
// the companion tip (whose close the end of the single-mode prologue calls) and the seven-day
// login reward tip.
//
//     PushUI(UI_TipsForFish());            // CallBack_2_90; nothing while one is open
//     CloseUI_TipsForFish_JustClose();     // the world, on every change of map (StoryScreens.h)
#pragma once

#include <functional>
#include <optional>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kTipsForFishLayout = "新手引导对话框05";
inline constexpr int kTipsForFishClose = 8114;
inline constexpr double kTipsForFishSeconds = 7;

// 2-90 stFirstGuide: no field is read.
void CallBack_2_90();

// The first-guide popup; its root, or null when one is open. Its close button and a one-shot
// 7 s timer both close it through CloseUI_TipsForFish.
engine::Node* UI_TipsForFish();
void InitUI_TipsForFish();
void UpdateUI_TipsForFish();
// Presses the tracker's single row as a release, then removes the popup; nothing when closed.
void CloseUI_TipsForFish();
void SetVisibleUI_TipsForFish(bool visible);
std::optional<bool> GetVisibleUI_TipsForFish();

// The speaker dialogue ("新手引导对话框02") and its mirror image ("新手引导对话框03").
engine::Node* UI_NoobsDLG_L();
void CloseUI_NoobsDLG_L();
engine::Node* UI_NoobsDLG_R();
void CloseUI_NoobsDLG_R();
// The companion tip ("新手引导对话框04"); it keeps the close callback it is given.
engine::Node* UI_XiaoHuaTips(std::function<void()> onClose);
// Removes the companion tip when it is open, then runs its close callback; nothing when closed.
void CloseUI_XiaoHuaTips();
// The seven-day login reward tip ("新手引导对话框07").
engine::Node* UI_LoginAwardTips();
void CloseUI_LoginAwardTips();

// What the popup's module does when it loads: registers CallBack_2_90 for the route table.
void loadTipsForFishModule();
void resetGuideDialogs();

}  // namespace client
