/*
 * Runs three dialogs that exist at most once each, and builds two kinds of node that are handed
 * out and then forgotten. Each single dialog pairs a static ScreenSlot, which holds the open root
 * and finds its controls, with a static struct for its callbacks or animation state. An opening
 * function refuses while its slot is open, then opens the slot, stores the callbacks and binds the
 * taps. Closing takes the callbacks out of the struct before the slot closes. UI_TipsOnceAsk and
 * UI_TipsView touch none of these statics, so their state lives in the listeners bound to their
 * nodes.
 */
#include "client/kit/Dialogs.h"

#include <utility>

#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/RichText.h"
#include "client/kit/Tools.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "dialogs";
constexpr int kDimTag = 99999;

constexpr const char* kNoticeLayout = "通用提示";
constexpr int kNoticeOk = 23470;
constexpr int kNoticeText = 47977;
constexpr float kNoticeWidth = 358;
constexpr int kPlainFontSize = 20;

constexpr const char* kConfirmLayout = "个人副本06";
constexpr int kConfirmOk = 8299;
constexpr int kConfirmCancel = 49733;
constexpr int kConfirmBox = 14261;
constexpr int kConfirmMark = 37910;
constexpr int kConfirmText = 17120;
constexpr float kConfirmWidth = 323;

constexpr const char* kWaitingLayout = "等待中";
constexpr int kWaitingSpinner = 28802;
constexpr float kSpinStep = 2.5f;
constexpr float kFullTurn = 360;

// What the dialogs say of a missing layout, and of a control they do not find.
constexpr const char* kNotShown = "the dialog is not shown";
const ScreenSlot::Options kDialog{.logTag = kTag,
                                  .missing = SlotMissingLine::isMissing("dialog control")};

struct Notice {
    std::function<void()> onOk;
};

struct Confirm {
    std::string text;
    std::function<void(bool)> onOk;
    std::function<void()> onCancel;
    // Keeps its last value after closing; InitUI_TipsOnce clears it at the next opening, and
    // tipsOnceTicked answers nothing in between.
    bool ticked = false;
};

struct Waiting {
    float angle = 0;
    // Id of the turning timer, 0 until InitUI_Waiting first starts one.
    int timer = 0;
};

Notice& notice() {
    static Notice n;
    return n;
}
Confirm& confirm() {
    static Confirm c;
    return c;
}
Waiting& waiting() {
    static Waiting w;
    return w;
}

ScreenSlot& noticeScreen() {
    static ScreenSlot slot(kNoticeLayout, kDialog);
    return slot;
}
ScreenSlot& confirmScreen() {
    static ScreenSlot slot(kConfirmLayout, kDialog);
    return slot;
}
ScreenSlot& waitingScreen() {
    static ScreenSlot slot(kWaitingLayout, kDialog);
    return slot;
}

void tickBox() {
    Confirm& c = confirm();
    if (!confirmScreen().isOpen()) return;
    // The flag flips even when the layout has no mark, so OK still reports the right state.
    c.ticked = !c.ticked;
    if (engine::Node* mark = confirmScreen().find(kConfirmMark)) mark->setVisible(c.ticked);
}

// OK and cancel call back first and close afterwards, unless the callback closed the dialog.
void answer(bool ok) {
    Confirm& c = confirm();
    const engine::Node* open = confirmScreen().root();
    if (!open) return;
    if (ok) {
        // Called through a copy, because the callback may call CloseUI_TipsOnce, which nulls the
        // member; running the member itself would destroy the function during its own call.
        auto onOk = c.onOk;
        if (onOk) onOk(c.ticked);
    } else {
        auto onCancel = c.onCancel;
        if (onCancel) onCancel();
    }
    // The old root may be destroyed by now, so it is only compared, never dereferenced. isOpen()
    // would not tell this dialog from another one that the callback opened.
    if (confirmScreen().root() == open) CloseUI_TipsOnce();
}

}  // namespace

engine::Node* UI_Tips_SingleOK(const std::string& text, std::function<void()> onOk) {
    ScreenSlot& screen = noticeScreen();
    if (screen.isOpen()) return nullptr;
    engine::Node* root = screen.open(kNotShown);
    if (!root) return nullptr;
    // Stored only once the slot has opened, so a refused call leaves the open notice's callback in
    // place.
    notice().onOk = std::move(onOk);
    screen.onTap(kNoticeOk, CloseUI_Tips_SingleOK, {.sound = playButtonSound});
    engine::Node* widget = screen.find(kNoticeText);
    // Without the text widget the notice still stays open with a working OK button; only the text
    // is missing.
    if (!widget) {
        engine::logError(kTag, "layout \"", kNoticeLayout, "\" has no text widget ", kNoticeText);
    } else if (richTextLoaded()) {
        // Hung from the label's top edge, so that the lines fill the label downwards and stay
        // clear of the OK button under it.
        MMR_EditRichText_Plus(widget, text, {}, 0, widget->getContentSize().height,
                              kNoticeWidth);
    } else if (auto* label = dynamic_cast<engine::Text*>(widget)) {
        label->setFontSize(kPlainFontSize);
        label->setString(text);
    }
    return root;
}

void InitUI_Tips_SingleOK() {}

void UpdateUI_Tips_SingleOK() {}

void CloseUI_Tips_SingleOK() {
    if (!noticeScreen().isOpen()) return;
    // Moved to a local and run last, so that onOk finds the slot closed and may open the next
    // notice, whose own callback then lands in the emptied member. The explicit null is needed
    // because a moved-from std::function has an unspecified value.
    std::function<void()> onOk = std::move(notice().onOk);
    notice().onOk = nullptr;
    noticeScreen().close();
    if (onOk) onOk();
}

void SetVisibleUI_Tips_SingleOK(bool visible) { noticeScreen().setVisible(visible); }

std::optional<bool> GetVisibleUI_Tips_SingleOK() { return noticeScreen().visible(); }

engine::Node* UI_TipsOnce(const std::string& text, std::function<void(bool)> onOk,
                          std::function<void()> onCancel) {
    ScreenSlot& screen = confirmScreen();
    if (screen.isOpen()) return nullptr;
    engine::Node* root = screen.open(kNotShown);
    if (!root) return nullptr;
    // Only a warning: answer() checks each callback, so a button without one just closes the
    // dialog.
    if (!onOk || !onCancel) engine::logWarn(kTag, "UI_TipsOnce opened without both callbacks");
    Confirm& c = confirm();
    c.text = text;
    c.onOk = std::move(onOk);
    c.onCancel = std::move(onCancel);
    // Must follow the storing of the text, which the set-up reads from the Confirm struct.
    InitUI_TipsOnce();
    screen.onTap(kConfirmBox, tickBox);
    screen.onTap(kConfirmOk, [] { answer(true); });
    screen.onTap(kConfirmCancel, [] { answer(false); });
    return root;
}

void InitUI_TipsOnce() {
    ScreenSlot& screen = confirmScreen();
    if (!screen.isOpen()) return;
    Confirm& c = confirm();
    c.ticked = false;
    if (engine::Node* mark = screen.find(kConfirmMark)) mark->setVisible(false);
    if (engine::Node* widget = screen.find(kConfirmText)) {
        MMR_EditRichText_Plus(widget, c.text, "居中", std::nullopt, std::nullopt, kConfirmWidth);
    }
}

void UpdateUI_TipsOnce() {}

void CloseUI_TipsOnce() {
    if (!confirmScreen().isOpen()) return;
    confirm().onOk = nullptr;
    confirm().onCancel = nullptr;
    confirmScreen().close();
}

void SetVisibleUI_TipsOnce(bool visible) { confirmScreen().setVisible(visible); }

std::optional<bool> GetVisibleUI_TipsOnce() { return confirmScreen().visible(); }

engine::Ref<engine::Node> UI_TipsOnceAsk(const std::string& text, std::function<void()> onOk,
                                         TipsOnceAskOptions options) {
    engine::Ref<engine::Layout> root = LoadUI(kConfirmLayout);
    if (!root) {
        engine::logError(kTag, "layout \"", kConfirmLayout, "\" is missing; ", kNotShown);
        return nullptr;
    }
    // The listeners capture a handle instead of a Ref, since a Ref held by the root's own
    // listeners would keep the root alive. They test the handle for null, so a question that has
    // already gone is left alone.
    const engine::NodeHandle handle(root.get());
    const auto dismiss = [handle] {
        if (engine::Node* open = handle.get()) open->removeFromParent();
    };
    const ScreenSlot::Tap how{.enableTouch = true, .sound = options.sound ? playButtonSound : nullptr};
    if (engine::Node* box = FindWidByTag(root.get(), kConfirmBox)) {
        box->setVisible(options.box != nullptr);
        // The mark starts hidden and options.box is not asked for the starting state, so the flag
        // the caller keeps has to begin as false to match what is shown.
        if (engine::Node* mark = FindWidByTag(root.get(), kConfirmMark)) mark->setVisible(false);
        auto* touch = dynamic_cast<engine::Widget*>(box);
        if (options.box && touch) {
            ScreenSlot::bindTap(touch, [handle, flip = options.box] {
                // Runs before the handle is read, so the caller's flag changes even if the
                // question goes away during the call.
                const bool ticked = flip();
                if (engine::Node* open = handle.get()) {
                    if (engine::Node* mark = FindWidByTag(open, kConfirmMark)) mark->setVisible(ticked);
                }
            }, {.enableTouch = true});
        }
    }
    if (engine::Node* widget = FindWidByTag(root.get(), kConfirmText)) {
        MMR_EditRichText_Plus(widget, text, options.align, std::nullopt, std::nullopt, kConfirmWidth);
    }
    if (auto* ok = dynamic_cast<engine::Widget*>(FindWidByTag(root.get(), kConfirmOk))) {
        ScreenSlot::bindTap(ok, [onOk = std::move(onOk), dismiss] {
            if (onOk) onOk();
            dismiss();
        }, how);
    }
    if (auto* cancel = dynamic_cast<engine::Widget*>(FindWidByTag(root.get(), kConfirmCancel))) {
        ScreenSlot::bindTap(cancel, [onCancel = std::move(options.onCancel), dismiss] {
            if (onCancel) onCancel();
            dismiss();
        }, how);
    }
    return root;
}

std::optional<bool> tipsOnceTicked() {
    if (!confirmScreen().isOpen()) return std::nullopt;
    return confirm().ticked;
}

engine::Node* UI_Waiting() {
    ScreenSlot& screen = waitingScreen();
    if (screen.isOpen()) return nullptr;
    engine::Node* root = screen.open(kNotShown);
    if (!root) return nullptr;
    // It still covers the scene and takes its touches, without darkening it.
    if (engine::Node* dim = screen.find(kDimTag)) dim->setOpacity(0);
    InitUI_Waiting();
    return root;
}

void InitUI_Waiting() {
    ScreenSlot& screen = waitingScreen();
    if (!screen.isOpen()) return;
    engine::Node* spinner = screen.find(kWaitingSpinner);
    if (!spinner) {
        engine::logError(kTag, "layout \"", kWaitingLayout, "\" has no spinner ", kWaitingSpinner);
        return;
    }
    // Rotation turns a node about its anchor, so without this the image would swing round another
    // point instead of spinning in place.
    ChangeAnchor(spinner, 0.5f, 0.5f);
    Waiting& w = waiting();
    w.angle = 0;
    // Set-up may run again while the spinner is open; a timer left from before would add its own
    // step, turning the image by 5 degrees a frame instead of 2.5.
    screen.deleteTimer(w.timer);
    w.timer = screen.timer(
        [] {
            Waiting& s = waiting();
            s.angle += kSpinStep;
            // Starting from 0, the 143rd step gives 357.5 and the 144th reaches 360, which is
            // stored as 0, so the angle stays below a full turn.
            if (s.angle >= kFullTurn) s.angle = 0;
            // Looked up again on each tick, so no node pointer is kept between frames.
            if (engine::Node* image = waitingScreen().find(kWaitingSpinner)) {
                image->setRotation(s.angle);
            }
        },
        "转圈", ScreenSlot::TimerEnd::NextTick);
}

void UpdateUI_Waiting() {}

// The timer's id stays in the Waiting struct; the next InitUI_Waiting or resetDialogs hands it to
// deleteTimer.
void CloseUI_Waiting() { waitingScreen().close(); }

void SetVisibleUI_Waiting(bool visible) { waitingScreen().setVisible(visible); }

std::optional<bool> GetVisibleUI_Waiting() { return waitingScreen().visible(); }

// Closing does not clear the angle, so the last one can still be read until the next set-up or
// resetDialogs.
float waitingSpinnerAngle() { return waiting().angle; }

engine::Ref<engine::Node> UI_TipsView(const std::string& richText, float width) {
    constexpr float kPadding = 8;
    engine::Ref<engine::Layout> bubble = engine::Layout::create({width + 2 * kPadding, 0});
    bubble->setBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
    bubble->setBackGroundColor({30, 24, 20});
    bubble->setBackGroundColorOpacity(220);
    // Laid out once to learn the text's height, then again from the panel's top.
    const std::optional<RichTextLayout> first =
        MMR_EditRichText_Plus(bubble.get(), richText, {}, kPadding, 0.0f, width);
    // With width 200 and a text 60 high, the panel becomes 216 by 76 and the second pass starts
    // the text at 68, 8 below the top. When the first pass returns nothing, the height is the
    // padding alone, 16.
    const float height = (first ? first->height : 0) + 2 * kPadding;
    bubble->setContentSize({width + 2 * kPadding, height});
    MMR_EditRichText_Plus(bubble.get(), richText, {}, kPadding, height - kPadding, width);
    bubble->setAnchorPoint({0.5f, 0});
    bubble->setTouchEnabled(true);
    bubble->addTouchEventListener([](engine::Widget* sender, int phase) {
        if (phase == 2) sender->removeFromParent();
    });
    return bubble;
}

void resetDialogs() {
    // Dropped first and the slot closed directly, because CloseUI_Tips_SingleOK would run the
    // callback.
    notice().onOk = nullptr;
    noticeScreen().close();
    CloseUI_TipsOnce();
    CloseUI_Waiting();
    // Has to come before the struct is overwritten, which loses the timer's id.
    waitingScreen().deleteTimer(waiting().timer);
    waiting() = Waiting{};
}

}  // namespace client
