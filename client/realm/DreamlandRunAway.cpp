// The fight-or-flee dialog ("逃跑提示") of a guarded level: its text and three buttons, each
// running its callback when there is one and then closing the dialog.
#include <functional>
#include <string>

#include "client/frame/ScreenSlot.h"
#include "client/kit/TouchHelpers.h"
#include "client/realm/DreamlandParts.h"
#include "client/realm/DreamlandScreens.h"

namespace client {
namespace {

// Keeps the text and the three callbacks in one static state beside the screen slot, so one dialog
// exists at a time. Opening fills that state and then draws from it, a button goes through press,
// and closing empties the state again.
constexpr const char* kLayout = "逃跑提示";
constexpr int kText = 57501, kFight = 57502, kFlee = 57503, kThird = 57504;
constexpr float kTextWidth = 389;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, dreamlandSlotOptions(kLayout));
    return slot;
}

struct State {
    std::string text;
    std::function<void()> onFight, onFlee, onThird;
};

State& state() {
    static State s;
    return s;
}

// Works on a copy of the callback, because closing the dialog clears the stored one, and a
// callback may itself close the dialog while it runs. The dialog still counts as open during the
// callback, so a call to UI_DreamlandRunAway from there gives null.
void press(std::function<void()> State::*which) {
    const std::function<void()> action = state().*which;
    if (action) action();
    CloseUI_DreamlandRunAway();
}

}  // namespace

engine::Node* UI_DreamlandRunAway(const std::string& text, std::function<void()> onFight,
                                  std::function<void()> onFlee, std::function<void()> onThird) {
    if (page().isOpen() || text.empty()) return nullptr;
    engine::Layout* root = page().open("no fight-or-flee dialog");
    if (!root) return nullptr;
    // Must come before InitUI_DreamlandRunAway, which reads the text from the state.
    state() = State{text, std::move(onFight), std::move(onFlee), std::move(onThird)};
    page().onTap(kFight, [] { press(&State::onFight); });
    page().onTap(kFlee, [] { press(&State::onFlee); });
    page().onTap(kThird, [] { press(&State::onThird); });
    InitUI_DreamlandRunAway();
    return root;
}

void InitUI_DreamlandRunAway() { dreamlandText(page().need(kText), state().text, kTextWidth); }
void UpdateUI_DreamlandRunAway() {}

void CloseUI_DreamlandRunAway() {
    page().close();
    state() = State();
}

void SetVisibleUI_DreamlandRunAway(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_DreamlandRunAway() { return page().visible(); }
void resetDreamlandRunAway() { state() = State(); }

}  // namespace client
