/*
 * Opens and closes five guide dialogs, each held by its own screen slot that is built on first
 * use. The server's 2-90 pushes the first-guide popup, whose button and timer both end in
 * CloseUI_TipsForFish; that presses the quest tracker's row before the slot closes. The companion
 * tip adds a stored callback that its close runs once. The other three dialogs only open and close
 * their slot.
 */
#include "client/story/GuideDialogs.h"

#include <utility>

#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/quests/QuestCalls.h"
#include "client/story/StoryScreens.h"

namespace client {
namespace {

ScreenSlot& fish() {
    static ScreenSlot slot(kTipsForFishLayout,
                           {.logTag = "guide", .missing = SlotMissingLine::isMissing("button"),
                            .tap = {.enableTouch = true}});
    return slot;
}

ScreenSlot& dialogLeft() {
    static ScreenSlot slot("新手引导对话框02", {.logTag = "guide"});
    return slot;
}

ScreenSlot& dialogRight() {
    static ScreenSlot slot("新手引导对话框03", {.logTag = "guide"});
    return slot;
}

ScreenSlot& xiaoHua() {
    static ScreenSlot slot("新手引导对话框04", {.logTag = "guide"});
    return slot;
}

ScreenSlot& loginAward() {
    static ScreenSlot slot("新手引导对话框07", {.logTag = "guide"});
    return slot;
}

std::function<void()>& xiaoHuaOnClose() {
    static std::function<void()> onClose;
    return onClose;
}

}  // namespace

void CallBack_2_90() { PushUI(UI_TipsForFish()); }

engine::Node* UI_TipsForFish() {
    if (fish().isOpen()) return nullptr;
    engine::Node* root = fish().open("no first-guide popup");
    if (!root) return nullptr;
    fish().onTap(kTipsForFishClose, CloseUI_TipsForFish);
    fish().timer(
        [](double) {
            // Takes the same path as the close button, so a popup left alone for 7 s presses the
            // tracker row too.
            CloseUI_TipsForFish();
            return false;
        },
        kTipsForFishSeconds, 0, "first-guide popup");
    InitUI_TipsForFish();
    return root;
}

void InitUI_TipsForFish() {}
void UpdateUI_TipsForFish() {}

void CloseUI_TipsForFish() {
    // Without this check a second close would press the tracker row again with no popup on screen.
    if (!fish().isOpen()) return;
    Click_42561_Btns();
    fish().close();
}

// Skips the tracker press, so a change of map removes the popup without sending the role walking.
void CloseUI_TipsForFish_JustClose() { fish().close(); }

void SetVisibleUI_TipsForFish(bool visible) { fish().setVisible(visible); }
std::optional<bool> GetVisibleUI_TipsForFish() { return fish().visible(); }

engine::Node* UI_NoobsDLG_L() { return dialogLeft().open("no speaker dialogue"); }
void CloseUI_NoobsDLG_L() { dialogLeft().close(); }
engine::Node* UI_NoobsDLG_R() { return dialogRight().open("no speaker dialogue"); }
void CloseUI_NoobsDLG_R() { dialogRight().close(); }

engine::Node* UI_XiaoHuaTips(std::function<void()> onClose) {
    engine::Node* root = xiaoHua().open("no companion tip");
    // Stored only when the tip opened; otherwise the new callback is dropped and the one held
    // before stays.
    if (root) xiaoHuaOnClose() = std::move(onClose);
    return root;
}

void CloseUI_XiaoHuaTips() {
    if (!xiaoHua().isOpen()) return;
    xiaoHua().close();
    // Taken out first: the callback may open the tip again.
    std::function<void()> onClose = std::exchange(xiaoHuaOnClose(), nullptr);
    if (onClose) onClose();
}

engine::Node* UI_LoginAwardTips() { return loginAward().open("no login reward tip"); }
void CloseUI_LoginAwardTips() { loginAward().close(); }

void loadTipsForFishModule() { registerHandler("CallBack_2_90", CallBack_2_90); }

// Drops the pending callback without running it.
void resetGuideDialogs() { xiaoHuaOnClose() = nullptr; }

}  // namespace client
