/*
 * Asks a yes-or-no question in a dialog and runs the caller's function for the button pressed. The
 * text and both functions wait in one shared state, so there is one question at a time, and
 * closing the dialog clears them.
 */
#include "client/clan/JiaZuSure.h"

#include "client/clan/ClanText.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/TouchHelpers.h"

namespace client {
namespace {

// "帮派界面16".
constexpr int kOk = 73601, kCancel = 73602, kText = 73603;
constexpr float kTextWidth = 387;

ScreenSlot& page() {
    static ScreenSlot slot("帮派界面16", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

struct SureState {
    std::string text;
    std::function<void()> onOk, onCancel;
};
SureState& state() {
    static SureState s;
    return s;
}

// The dialog closes before the function runs, so the function may ask again.
void answer(bool ok) {
    // Copied out first, because CloseUI_JiaZu_SURE empties the state that holds both functions.
    std::function<void()> fn = ok ? state().onOk : state().onCancel;
    CloseUI_JiaZu_SURE();
    // Either function may be empty; that button then only closes the dialog.
    if (fn) fn();
}

}  // namespace

engine::Node* UI_JiaZu_SURE(const std::string& text, std::function<void()> onOk,
                            std::function<void()> onCancel) {
    // A second question while one is open is dropped, and the first keeps its text and functions.
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the clan confirmation does not open");
    if (!root) return nullptr;
    state().text = text;
    state().onOk = std::move(onOk);
    state().onCancel = std::move(onCancel);
    page().onTap(kOk, [] { answer(true); });
    page().onTap(kCancel, [] { answer(false); });
    clanRich(page().need(kText), text, kClanCentred, kTextWidth);
    InitUI_JiaZu_SURE();
    return root;
}

void InitUI_JiaZu_SURE() {}
void UpdateUI_JiaZu_SURE() {}

void CloseUI_JiaZu_SURE() {
    if (!page().isOpen()) return;
    // Closing from outside runs neither function, not even onCancel.
    state() = {};
    page().close();
}

void SetVisibleUI_JiaZu_SURE(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_SURE() { return page().visible(); }

const std::string& jiaZuSureText() { return state().text; }

// Takes the same path as the OK button; with no dialog open it does nothing.
void jiaZuSureConfirm() {
    if (page().isOpen()) answer(true);
}

std::string clanSiegeExitQuestion() { return clanRun("220-169-64-255", 22, "确认退出【王城争霸】活动？"); }

void resetJiaZuSure() { state() = {}; }

}  // namespace client
