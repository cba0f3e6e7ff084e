/*
 * Keeps the month's make-up counts and shows the dialog that spends yuanbao on missed days.
 * g_updateBackSign stores new counts and redraws an open dialog; a tap compares the price with the
 * role's yuanbao and either sends the sign request or opens the tip for too little yuanbao. Both
 * the texts and the price of "all" come from the same counts, through left().
 */
#include "client/activities/SignMakeUp.h"

#include <string>

#include "client/activities/WelfareCells.h"
#include "client/activities/WelfareState.h"
#include "client/duels/DuelCalls.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichText.h"
#include "client/world/Actors.h"

namespace client {
namespace {

constexpr const char* kLayout = "签到05";
constexpr int kText = 2, kOneCost = 3, kAllCost = 4, kClose = 5, kOne = 6, kAll = 7;
constexpr float kTextWidth = 398;

ScreenSlot& dialog() {
    static ScreenSlot slot(kLayout, {.logTag = "welfare", .missing = SlotMissingLine::isMissing("make-up widget")});
    return slot;
}

BackSignCounts g_backSign;

// With 5 allowed and 2 used, 3 are left, and making up all of them costs 3 * 99 = 297.
int64_t left() { return g_backSign.max - g_backSign.used; }

int64_t yuanbao() {
    const Actor_Data* role = Player_GetPlayers();
    // Without a role the balance counts as 0, so a price above 0 leads to the tip.
    return role ? role->yb : 0;
}

// signType goes into the request unchanged: 1 from the single button, 2 from the button for all.
void makeUp(int64_t cost, int signType) {
    if (yuanbao() >= cost) {
        send_Sign(signType);
    } else {
        PushUI(UI_DaoHu_BuyTips_NoYb());
    }
}

}  // namespace

void g_updateBackSign(int64_t used, int64_t max) {
    // Stored before the redraw, which reads the counts; with the dialog closed the redraw returns
    // at once.
    g_backSign = {used, max};
    InitUI_Encouragement_SignIn2();
}
const BackSignCounts& backSignCounts() { return g_backSign; }

engine::Node* UI_Encouragement_SignIn2() {
    if (dialog().isOpen()) return nullptr;
    engine::Layout* root = dialog().open("the make-up dialog does not open");
    if (!root) return nullptr;
    dialog().onTap(kClose, CloseUI_Encouragement_SignIn2, {.enableTouch = true});
    dialog().onTap(kOne, [] { makeUp(kMakeUpCost, 1); }, {.enableTouch = true});
    // The price is worked out at the tap, so counts that arrive while the dialog is open are taken
    // into account.
    dialog().onTap(kAll, [] { makeUp(kMakeUpCost * left(), 2); }, {.enableTouch = true});
    InitUI_Encouragement_SignIn2();
    return root;
}

void InitUI_Encouragement_SignIn2() {
    if (!dialog().isOpen()) return;
    const std::string text = run(kLabelColour, "还可以补签") + run(kValueColour, std::to_string(left())) +
                             run(kLabelColour, "次,本月已补签") + run(kValueColour, std::to_string(g_backSign.used)) +
                             run(kLabelColour, "/") + run(kValueColour, std::to_string(g_backSign.max)) +
                             run(kLabelColour, "次.");
    MMR_EditRichText_Plus(dialog().need(kText), text, "居中", std::nullopt, std::nullopt, kTextWidth);
    setText(dialog().need(kOneCost), std::to_string(kMakeUpCost));
    setText(dialog().need(kAllCost), std::to_string(kMakeUpCost * left()));
}

void UpdateUI_Encouragement_SignIn2() {}
void CloseUI_Encouragement_SignIn2() { dialog().close(); }
void SetVisibleUI_Encouragement_SignIn2(bool visible) { dialog().setVisible(visible); }
std::optional<bool> GetVisibleUI_Encouragement_SignIn2() { return dialog().visible(); }

void resetBackSign() { g_backSign = {}; }

}  // namespace client
