// The attempt item ("幻境06"): how many "沉梦珠" to use for dreamland attempts, chosen with
// -10, -1, +1 and +10 (held, a button repeats its step), and used with 3-63.
#include <algorithm>
#include <array>
#include <string>

#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/realm/DreamlandData.h"
#include "client/realm/DreamlandParts.h"
#include "client/realm/DreamlandScreens.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

// Holds the chosen count, the limit and the two hold timers in one static state that starts anew
// with each opening. The stepper buttons change the count through step, either once on release or
// repeatedly from a timer, and step redraws both count texts. Using the item sends the count and
// closes the dialog, which stops the timers and puts the state back to its defaults.
constexpr const char* kLayout = "幻境06";
constexpr int kTitle = 57901, kEffectText = 57902, kBagCount = 57903, kChosenGold = 57904;
constexpr int kChosenGreen = 57905, kCellHolder = 57906, kClose = 57907;
constexpr int kMinus10 = 57908, kMinus1 = 57909, kPlus1 = 57910, kPlus10 = 57911, kUse = 57912;
constexpr const char* kEffect = "增加1次幻境历险次数";
constexpr int kShortMsg = 9006;
constexpr const char* kShortText = "物品数量不足，请前往商城购买";
constexpr float kTitleWidth = 200, kChosenGoldWidth = 73, kChosenGreenWidth = 250;
// A button must be held for the first time before its steps begin to repeat; the second is the
// pause between repeats.
constexpr double kHoldSeconds = 0.6, kRepeatSeconds = 0.1;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, dreamlandSlotOptions(kLayout));
    return slot;
}

struct State {
    DreamlandSelect select;
    // Both timer ids are 0 while no such timer runs. A timer that ends by itself sets its id back
    // to 0, so stopHold does not ask for the deletion of an old id.
    int holdTimer = 0;
    int repeatTimer = 0;
    // The running hold's repeat reached its limit: the release adds no step.
    bool holdEnded = false;
};

State& state() {
    static State s;
    return s;
}

// One step of the count; false once it has reached its limit.
bool step(int delta) {
    DreamlandSelect& s = state().select;
    bool more = true;
    if (delta > 0) {
        s.itemNum += delta;
        // With none in the bag the limit is 0, yet the count stays at 1, so it never falls below
        // one item.
        const int64_t cap = std::max<int64_t>(1, s.useLimit);
        if (s.itemNum > s.useLimit) {
            s.itemNum = cap;
            pushMsg(kShortMsg, kShortText);
            more = false;
        }
    } else {
        s.itemNum = std::max<int64_t>(1, s.itemNum + delta);
        more = s.itemNum > 1;
    }
    UpdateUI_DreamlandUsingItem();
    return more;
}

void stopHold() {
    page().deleteTimer(state().holdTimer);
    page().deleteTimer(state().repeatTimer);
    state().holdTimer = state().repeatTimer = 0;
}

// Runs in two stages: the first timer waits out the hold time and then starts the repeating one.
// Any earlier hold is stopped first, so two buttons cannot both keep stepping.
void startHold(int delta) {
    stopHold();
    state().holdEnded = false;
    state().holdTimer = page().timer(
        [delta] {
            state().holdTimer = 0;
            state().repeatTimer = page().timer(
                [delta] {
                    if (step(delta)) return true;
                    state().repeatTimer = 0;
                    // Tells the release that the limit was met during the hold; without it the
                    // release would step once more and, going up, show the shortage message a
                    // second time.
                    state().holdEnded = true;
                    return false;
                },
                kRepeatSeconds, std::nullopt, "幻境道具连加");
            return false;
        },
        kHoldSeconds, 0, "幻境道具长按");
}

void bindStepper(int tag, int delta) {
    auto* button = page().need<engine::Widget>(tag);
    if (!button) return;
    button->setTouchEnabled(true);
    // Phase 0 starts the hold, 2 ends it with a step and 3 ends it without one. A short tap
    // therefore gives its single step on release, and a hold that ran five repeats without meeting
    // the limit gives a sixth.
    button->addTouchEventListener([delta](engine::Widget*, int phase) {
        switch (phase) {
            case 0:
                startHold(delta);
                break;
            case 2:
                stopHold();
                if (!state().holdEnded) {
                    playButtonSound();
                    step(delta);
                }
                state().holdEnded = false;
                break;
            case 3:
                stopHold();
                state().holdEnded = false;
                break;
            default:
                break;
        }
    });
}

void use() {
    // The request needs the id of an item actually held, not the model id, so it is looked up at
    // the moment of use. When there is none, the message appears and the dialog stays open.
    const std::optional<int64_t> id = Item_GetItem64ID(kDreamlandAttemptItem);
    if (!id) {
        pushMsg(kShortMsg, kShortText);
        return;
    }
    // The count has to be read before the close, which puts it back to 1.
    sendDreamlandUseItem(*id, state().select.itemNum);
    CloseUI_DreamlandUsingItem();
}

}  // namespace

engine::Node* UI_DreamlandUsingItem() {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("no dreamland attempt item dialog");
    if (!root) return nullptr;
    InitUI_DreamlandUsingItem();
    return root;
}

void InitUI_DreamlandUsingItem() {
    State& s = state();
    s.select = DreamlandSelect();
    // The bag is counted here only; the limit and the bag text keep this number until the dialog
    // is opened or initialised again.
    s.select.useLimit = Item_GetItemNumByModelID(kDreamlandAttemptItem);
    const auto& c = g_rich_color;
    dreamlandText(page().need(kTitle), dreamlandRun(c.Purple, s.select.itemName), kTitleWidth);
    dreamlandText(page().need(kEffectText), dreamlandRun(c.Green, kEffect), kTitleWidth * 2, false);
    dreamlandText(page().need(kBagCount), dreamlandRun(c.Green, std::to_string(s.select.useLimit)),
                  kTitleWidth, false);
    dreamlandCell(page().need(kCellHolder), kDreamlandAttemptItem, std::nullopt, false);
    page().onTap(kClose, CloseUI_DreamlandUsingItem);
    page().onTap(kUse, use);
    bindStepper(kMinus10, -10);
    bindStepper(kMinus1, -1);
    bindStepper(kPlus1, 1);
    bindStepper(kPlus10, 10);
    UpdateUI_DreamlandUsingItem();
}

void UpdateUI_DreamlandUsingItem() {
    if (!page().isOpen()) return;
    const std::string n = std::to_string(state().select.itemNum);
    dreamlandText(page().find(kChosenGold), dreamlandRun(g_rich_color.ShiningGold, n),
                  kChosenGoldWidth);
    dreamlandText(page().find(kChosenGreen), dreamlandRun(g_rich_color.Green, n),
                  kChosenGreenWidth, false);
}

void CloseUI_DreamlandUsingItem() {
    // The timer ids live in the state, so the timers must be stopped before the state is replaced,
    // or their ids would be lost.
    stopHold();
    page().close();
    state() = State();
}

void SetVisibleUI_DreamlandUsingItem(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_DreamlandUsingItem() { return page().visible(); }
// Refers to the live state: the values change with each step and return to the defaults on close.
const DreamlandSelect& dreamlandSelect() { return state().select; }
void resetDreamlandUsingItem() { state() = State(); }

}  // namespace client
