#include "client/kit/Dialogs.h"

#include <utility>

#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/kit/RichText.h"
#include "client/kit/Tools.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "dialogs";
constexpr const char* kButtonSound = "sound/button.wav";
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

struct Notice {
    engine::Ref<engine::Node> root;
    std::function<void()> onOk;
};

struct Confirm {
    engine::Ref<engine::Node> root;
    std::string text;
    std::function<void(bool)> onOk;
    std::function<void()> onCancel;
    bool ticked = false;
};

struct Waiting {
    engine::Ref<engine::Node> root;
    float angle = 0;
    int timer = 0;
};

// Never destroyed: the roots may outlive the program's statics at exit.
Notice& notice() {
    static Notice& n = *new Notice;
    return n;
}
Confirm& confirm() {
    static Confirm& c = *new Confirm;
    return c;
}
Waiting& waiting() {
    static Waiting& w = *new Waiting;
    return w;
}

engine::Ref<engine::Node> build(const char* layout) {
    engine::Ref<engine::Layout> root = LoadUI(layout);
    if (!root)
        engine::logError(kTag, "layout \"", layout, "\" is missing; the dialog is not shown");
    return root;
}

void onEnded(engine::Node* root, int tag, std::function<void()> action) {
    auto* widget = dynamic_cast<engine::Widget*>(FindWidByTag(root, tag));
    if (!widget) {
        engine::logError(kTag, "dialog control ", tag, " is missing");
        return;
    }
    widget->addTouchEventListener([action = std::move(action)](engine::Widget*, int phase) {
        if (phase == engine::kTouchEnded) action();
    });
}

void setVisible(engine::Node* root, bool visible) {
    if (root) root->setVisible(visible);
}

std::optional<bool> visibility(const engine::Node* root) {
    if (!root) return std::nullopt;
    return root->isVisible();
}

// Removes the root from its parent; the caller has already taken it out of its record.
void removeRoot(engine::Ref<engine::Node> root) {
    if (root) root->removeFromParent();
}

void tickBox() {
    Confirm& c = confirm();
    if (!c.root) return;
    c.ticked = !c.ticked;
    if (engine::Node* mark = FindWidByTag(c.root.get(), kConfirmMark)) mark->setVisible(c.ticked);
}

// OK and cancel call back first and close afterwards, unless the callback closed the dialog.
void answer(bool ok) {
    Confirm& c = confirm();
    if (!c.root) return;
    const engine::Node* open = c.root.get();
    if (ok) {
        auto onOk = c.onOk;
        if (onOk) onOk(c.ticked);
    } else {
        auto onCancel = c.onCancel;
        if (onCancel) onCancel();
    }
    if (confirm().root.get() == open) CloseUI_TipsOnce();
}

}  // namespace

engine::Node* UI_Tips_SingleOK(const std::string& text, std::function<void()> onOk) {
    Notice& n = notice();
    if (n.root) return nullptr;
    engine::Ref<engine::Node> root = build(kNoticeLayout);
    if (!root) return nullptr;
    n.root = root;
    n.onOk = std::move(onOk);
    onEnded(root.get(), kNoticeOk, [] {
        playEffect(kButtonSound);
        CloseUI_Tips_SingleOK();
    });
    engine::Node* widget = FindWidByTag(root.get(), kNoticeText);
    if (!widget) {
        engine::logError(kTag, "layout \"", kNoticeLayout, "\" has no text widget ", kNoticeText);
    } else if (richTextLoaded()) {
        MMR_EditRichText_Plus(widget, text, {}, std::nullopt, std::nullopt, kNoticeWidth);
    } else if (auto* label = dynamic_cast<engine::Text*>(widget)) {
        label->setFontSize(kPlainFontSize);
        label->setString(text);
    }
    return root.get();
}

void InitUI_Tips_SingleOK() {}

void UpdateUI_Tips_SingleOK() {}

void CloseUI_Tips_SingleOK() {
    Notice& n = notice();
    if (!n.root) return;
    std::function<void()> onOk = std::move(n.onOk);
    n.onOk = nullptr;
    removeRoot(std::move(n.root));
    if (onOk) onOk();
}

void SetVisibleUI_Tips_SingleOK(bool visible) { setVisible(notice().root.get(), visible); }

std::optional<bool> GetVisibleUI_Tips_SingleOK() { return visibility(notice().root.get()); }

engine::Node* UI_TipsOnce(const std::string& text, std::function<void(bool)> onOk,
                          std::function<void()> onCancel) {
    Confirm& c = confirm();
    if (c.root) return nullptr;
    engine::Ref<engine::Node> root = build(kConfirmLayout);
    if (!root) return nullptr;
    if (!onOk || !onCancel) engine::logWarn(kTag, "UI_TipsOnce opened without both callbacks");
    c.root = root;
    c.text = text;
    c.onOk = std::move(onOk);
    c.onCancel = std::move(onCancel);
    InitUI_TipsOnce();
    onEnded(root.get(), kConfirmBox, tickBox);
    onEnded(root.get(), kConfirmOk, [] { answer(true); });
    onEnded(root.get(), kConfirmCancel, [] { answer(false); });
    return root.get();
}

void InitUI_TipsOnce() {
    Confirm& c = confirm();
    if (!c.root) return;
    c.ticked = false;
    if (engine::Node* mark = FindWidByTag(c.root.get(), kConfirmMark)) mark->setVisible(false);
    if (engine::Node* widget = FindWidByTag(c.root.get(), kConfirmText)) {
        MMR_EditRichText_Plus(widget, c.text, "居中", std::nullopt, std::nullopt, kConfirmWidth);
    }
}

void UpdateUI_TipsOnce() {}

void CloseUI_TipsOnce() {
    Confirm& c = confirm();
    if (!c.root) return;
    c.onOk = nullptr;
    c.onCancel = nullptr;
    removeRoot(std::move(c.root));
}

void SetVisibleUI_TipsOnce(bool visible) { setVisible(confirm().root.get(), visible); }

std::optional<bool> GetVisibleUI_TipsOnce() { return visibility(confirm().root.get()); }

std::optional<bool> tipsOnceTicked() {
    if (!confirm().root) return std::nullopt;
    return confirm().ticked;
}

engine::Node* UI_Waiting() {
    Waiting& w = waiting();
    if (w.root) return nullptr;
    engine::Ref<engine::Node> root = build(kWaitingLayout);
    if (!root) return nullptr;
    w.root = root;
    // It still covers the scene and takes its touches, without darkening it.
    if (engine::Node* dim = FindWidByTag(root.get(), kDimTag)) dim->setOpacity(0);
    InitUI_Waiting();
    return root.get();
}

void InitUI_Waiting() {
    Waiting& w = waiting();
    if (!w.root) return;
    engine::Node* spinner = FindWidByTag(w.root.get(), kWaitingSpinner);
    if (!spinner) {
        engine::logError(kTag, "layout \"", kWaitingLayout, "\" has no spinner ", kWaitingSpinner);
        return;
    }
    ChangeAnchor(spinner, 0.5f, 0.5f);
    w.angle = 0;
    Timer_Delete(w.timer);
    const engine::NodeHandle open(w.root.get());
    w.timer = Timer_Create(
        [open]() -> bool {
            Waiting& s = waiting();
            if (!s.root || s.root.get() != open.get()) return false;
            s.angle += kSpinStep;
            if (s.angle >= kFullTurn) s.angle = 0;
            if (engine::Node* image = FindWidByTag(s.root.get(), kWaitingSpinner)) {
                image->setRotation(s.angle);
            }
            return true;
        },
        "转圈");
}

void UpdateUI_Waiting() {}

void CloseUI_Waiting() {
    Waiting& w = waiting();
    if (!w.root) return;
    removeRoot(std::move(w.root));
}

void SetVisibleUI_Waiting(bool visible) { setVisible(waiting().root.get(), visible); }

std::optional<bool> GetVisibleUI_Waiting() { return visibility(waiting().root.get()); }

float waitingSpinnerAngle() { return waiting().angle; }

void resetDialogs() {
    Notice& n = notice();
    n.onOk = nullptr;
    removeRoot(std::move(n.root));
    CloseUI_TipsOnce();
    CloseUI_Waiting();
    Timer_Delete(waiting().timer);
    waiting() = Waiting{};
}

}  // namespace client
