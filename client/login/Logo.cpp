/*
 * Shows the logo screen and drives its fade from one shared Logo record. Opening resets the
 * record, sets the image up and starts the fade, either at once or after a timed splash; a
 * scheduled step then counts three counters down the line until the screen closes and the
 * completion runs. Closing by any other path cancels both timers and drops the completion
 * uncalled.
 */
#include "client/login/Logo.h"

#include <utility>

#include "client/frame/BuildConfig.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "logo";
// The logo image is drawn for a 1136 x 640 screen.
constexpr float kImageWidth = 1136;
constexpr float kImageHeight = 640;
constexpr const char* kSplashImage = "res/ios/flash.jpg";
constexpr const char* kAfterSplashImage = "res/UIEditor/zerarurezudare/dengru/logo2.png";
constexpr float kSplashSeconds = 1.5f;

// The fade-in step must divide 255 evenly, as nothing clamps the result: a step of 4 would end on
// 256. Likewise the fade-out step must divide 128, or the last opacity would be negative.
constexpr int kFadeInStep = 5;
constexpr int kHoldStep = 3;
constexpr int kFadeOutStep = 2;

struct Logo {
    engine::NodeHandle image;
    int fadeIn = 0;
    int hold = 255;
    int fadeOut = 128;
    engine::ScheduleId fade = 0;
    engine::ScheduleId splash = 0;
    std::function<void()> done;
};

Logo& logo() {
    static Logo l;
    return l;
}

ScreenSlot& screen() {
    static ScreenSlot slot(kLogoLayout, {.logTag = kTag});
    return slot;
}

void setImageOpacity(int opacity) {
    // Does nothing when the layout had no image; the counters in fadeStep still run, so the
    // completion still comes.
    if (engine::Node* image = logo().image.get()) image->setOpacity(opacity);
}

// One branch runs per call, so each phase starts on the frame after the previous counter reached
// its end. The first fade-out call takes 128 to 126 and sets opacity 252.
void fadeStep() {
    Logo& l = logo();
    if (l.fadeIn < 255) {
        l.fadeIn += kFadeInStep;
        setImageOpacity(l.fadeIn);
    } else if (l.hold > 0) {
        l.hold -= kHoldStep;
        setImageOpacity(255);
    } else if (l.fadeOut > 0) {
        l.fadeOut -= kFadeOutStep;
        setImageOpacity(2 * l.fadeOut);
    } else {
        // Moved out first because CloseUI_CP_LOGO resets the record and would destroy it. It runs
        // after the close, so it finds the logo gone and can open the next screen.
        std::function<void()> done = std::move(l.done);
        CloseUI_CP_LOGO();
        if (done) done();
    }
}

}  // namespace

engine::Node* UI_CP_LOGO(std::function<void()> done) {
    Logo& l = logo();
    if (screen().isOpen()) return nullptr;
    engine::Node* root = screen().open("the logo is skipped");
    if (!root) {
        if (done) scheduler().scheduleOnce(std::move(done), 0);
        return nullptr;
    }
    // Clears counters and ids left from an earlier run before the image handle is stored.
    l = Logo{};
    auto* image = screen().find<engine::ImageView>(kLogoImageTag);
    if (image) {
        l.image = engine::NodeHandle(image);
        image->setOpacity(0);
        ChangeAnchor(image, 0.5f, 0.5f);
        // Each axis has its own factor, so the image fills the screen without keeping its
        // proportions: 1280 x 720 gives about 1.127 across and 1.125 down.
        image->setScale(visibleSize.width / kImageWidth, visibleSize.height / kImageHeight);
    } else {
        engine::logError(kTag, "the logo image ", kLogoImageTag, " is missing from the layout");
    }
    if (Game_SDK == "安智") {
        if (image) {
            image->loadTexture(kSplashImage);
            image->setOpacity(255);
        }
        l.splash = scheduler().scheduleOnce(
            [done = std::move(done)]() mutable {
                // The one-shot timer has fired; clearing its id keeps CloseUI_CP_LOGO from
                // unscheduling it later.
                logo().splash = 0;
                if (auto* shown = dynamic_cast<engine::ImageView*>(logo().image.get())) {
                    shown->setOpacity(0);
                    shown->loadTexture(kAfterSplashImage);
                }
                InitUI_CP_LOGO(std::move(done));
            },
            kSplashSeconds);
    } else {
        InitUI_CP_LOGO(std::move(done));
    }
    return root;
}

void InitUI_CP_LOGO(std::function<void()> done) {
    Logo& l = logo();
    if (!screen().isOpen()) return;
    // A second call restarts the fade from zero instead of running two steps per frame.
    if (l.fade) scheduler().unschedule(l.fade);
    l.fadeIn = 0;
    l.hold = 255;
    l.fadeOut = 128;
    l.done = std::move(done);
    l.fade = scheduler().schedule([](float) { fadeStep(); }, 0);
}

void UpdateUI_CP_LOGO() {}

void CloseUI_CP_LOGO() {
    Logo& l = logo();
    if (!screen().isOpen()) return;
    if (l.fade) scheduler().unschedule(l.fade);
    if (l.splash) scheduler().unschedule(l.splash);
    // The local reference keeps the root alive while it is emptied and detached.
    engine::Ref<engine::Node> root = screen().take();
    l = Logo{};
    root->removeAllChildren();
    root->removeFromParent();
}

void SetVisibleUI_CP_LOGO(bool shown) { screen().setVisible(shown); }

std::optional<bool> GetVisibleUI_CP_LOGO() { return screen().visible(); }

engine::Node* logoRoot() { return screen().root(); }

}  // namespace client
