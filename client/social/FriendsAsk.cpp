/*
 * Shows one confirmation at a time and runs the caller's action when it is confirmed.
 * UI_Friends_Ask keeps the question's kind and action in state(), where the button handlers find
 * them, and the flags there outlast the dialog. A kind whose flag is on gets no dialog: its action
 * runs straight away.
 */
#include "client/social/FriendsAsk.h"

#include <map>

#include "client/frame/ScreenSlot.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"

namespace client {
namespace {

constexpr const char* kLayout = kFriendsAskLayout;
constexpr int kText = kFriendsAskText, kBox = kFriendsAskBox, kTick = kFriendsAskTick, kOk = kFriendsAskOk,
              kCancel = kFriendsAskCancel;
constexpr float kWrap = 305;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = "social"});
    return slot;
}

struct AskState {
    std::map<FriendsAskKind, bool> flags;
    FriendsAskKind kind;
    std::function<void()> onOk;
};

AskState& state() {
    static AskState s;
    return s;
}

}  // namespace

engine::Node* UI_Friends_Ask(const std::string& richText, std::function<void()> onOk, const FriendsAskKind& kind) {
    if (page().isOpen()) return nullptr;
    // The action runs inside this call, before it returns null, so a caller must have everything
    // the action needs ready beforehand.
    if (friendsAskSkips(kind)) {
        if (onOk) onOk();
        return nullptr;
    }
    state().flags[kind] = false;
    engine::Layout* root = page().open("the confirmation does not open");
    if (!root) return nullptr;
    state().kind = kind;
    state().onOk = std::move(onOk);
    const ScreenSlot::Tap sound{.enableTouch = true, .sound = playButtonSound};
    if (auto* text = page().find(kText)) MMR_EditRichText_Plus(text, richText, "居中", std::nullopt, std::nullopt, kWrap);
    if (auto* tick = page().find(kTick)) tick->setVisible(false);
    page().onTap(kBox,
                 [] {
                     AskState& s = state();
                     const bool on = !s.flags[s.kind];
                     // The flag changes with the tap on the box and does not wait for the confirm
                     // button.
                     s.flags[s.kind] = on;
                     if (auto* tick = page().find(kTick)) tick->setVisible(on);
                 },
                 sound);
    page().onTap(kOk,
                 [] {
                     // Copied first so that the function being run stays alive even if the action
                     // closes the dialog, which clears state().onOk.
                     std::function<void()> ok = state().onOk;
                     if (ok) ok();
                     CloseUI_Friends_Ask();
                 },
                 sound);
    page().onTap(kCancel, CloseUI_Friends_Ask, sound);
    return root;
}

void CloseUI_Friends_Ask() {
    page().close();
    state().onOk = nullptr;
}

void InitUI_Friends_Ask() {}
void UpdateUI_Friends_Ask() {}
void SetVisibleUI_Friends_Ask(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Friends_Ask() { return page().visible(); }

bool friendsAskSkips(const FriendsAskKind& kind) {
    auto it = state().flags.find(kind);
    return it != state().flags.end() && it->second;
}

void resetFriendsAsk() { state() = AskState(); }

}  // namespace client
