// The window: design pixels in window pixels, SDL's events as the engine's input, closing,
// frame pacing and screenshots.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/Letterbox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"
#include "render/RenderFixture.h"

using namespace engine;
using engine::sdl::Letterbox;

namespace {

class render_window : public rendertest::RenderFixture {
protected:
    void TearDown() override {
        if (spy_) input().removeTouchListener(spy_);
        if (backend) SDL_SetWindowSize(backend->window(), 960, 640);
        RenderFixture::TearDown();
    }
    // Delivers one event through SDL's queue, as the window would.
    void deliver(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.x = x, e.button.y = y;
            e.button.button = button;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        return e;
    }
    SDL_Event key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        return e;
    }
    // Records the phases, ids and design points of every touch on the scene.
    void recordTouches() {
        spy_ = std::make_shared<TouchListener>();
        spy_->onBegan = [this](const Touch& t) {
            touches.push_back({kTouchBegan, t.id, t.location});
            return true;
        };
        spy_->onMoved = [this](const Touch& t) {
            touches.push_back({kTouchMoved, t.id, t.location});
        };
        spy_->onEnded = [this](const Touch& t) {
            touches.push_back({kTouchEnded, t.id, t.location});
        };
        spy_->onCancelled = [this](const Touch& t) {
            touches.push_back({kTouchCancelled, t.id, t.location});
        };
        input().addTouchListener(scene.get(), spy_);
    }

    struct Seen {
        int phase;
        int id;
        Vec2 at;
    };
    std::vector<Seen> touches;

private:
    TouchListenerPtr spy_;
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

}  // namespace

TEST(render_letterbox, FitsTheDesignAreaAndMapsPointsBothWays) {
    struct Case {
        Size design;
        int width, height;
        int x, y, w, h;
        float scale;
    };
    const Case cases[] = {
        {{960, 640}, 960, 640, 0, 0, 960, 640, 1},       // one to one
        {{960, 640}, 1920, 1280, 0, 0, 1920, 1280, 2},   // a HiDPI window of 960 x 640 points
        {{960, 640}, 1280, 640, 160, 0, 960, 640, 1},    // bars left and right
        {{1136, 640}, 1136, 768, 0, 64, 1136, 640, 1},   // bars above and below
        {{1136, 768}, 568, 480, 0, 48, 568, 384, 0.5f},  // smaller than the design
    };
    for (const Case& c : cases) {
        Letterbox box = Letterbox::fit({0, 0, c.design.width, c.design.height}, c.width, c.height);
        EXPECT_EQ(box.x, c.x);
        EXPECT_EQ(box.y, c.y);
        EXPECT_EQ(box.width, c.w);
        EXPECT_EQ(box.height, c.h);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        // The viewport's top-left pixel is the design area's top-left corner, and back.
        expectNear(box.toDesign({static_cast<float>(c.x), static_cast<float>(c.y)}),
                   {0, c.design.height});
        expectNear(box.toPixels({c.design.width / 2, c.design.height / 2}),
                   {c.x + c.w / 2.0f, c.y + c.h / 2.0f});
    }
    EXPECT_EQ(Letterbox::fit({0, 0, 960, 640}, 0, 0).width, 0);
}

TEST(render_pacer, KeepsFramesOneIntervalApartWithoutRushingToCatchUp) {
    sdl::FramePacer pacer;
    const double i = 1.0 / 60;
    VirtualClock clock(100);
    // A quick frame waits out the rest of its interval.
    EXPECT_NEAR(pacer.delayAfterFrame(clock.now(), i), i, 1e-9);
    clock.set(100 + i + 0.004);  // woke at its slot, then took 4 ms
    EXPECT_NEAR(pacer.delayAfterFrame(clock.now(), i), i - 0.004, 1e-9);
    // A frame that overran its slot by a little is followed at once, and the slots hold.
    clock.set(100 + 3 * i + 0.003);
    EXPECT_EQ(pacer.delayAfterFrame(clock.now(), i), 0);
    clock.set(100 + 3 * i + 0.006);
    EXPECT_NEAR(pacer.delayAfterFrame(clock.now(), i), i - 0.006, 1e-9);
    // A long stall starts the slots again from its end.
    clock.set(101);
    EXPECT_EQ(pacer.delayAfterFrame(clock.now(), i), 0);
    clock.set(101.004);
    EXPECT_NEAR(pacer.delayAfterFrame(clock.now(), i), i - 0.004, 1e-9);
    // A clock that went back waits one interval at most.
    clock.set(90);
    EXPECT_NEAR(pacer.delayAfterFrame(clock.now(), i), i, 1e-9);
    EXPECT_EQ(pacer.delayAfterFrame(clock.now(), 0), 0);
}

TEST_F(render_window, MouseAndFingersBecomeTouchesInDesignPixels) {
    // Half the design size: window points are two design pixels each.
    SDL_SetWindowSize(backend->window(), 480, 320);
    ASSERT_EQ(backend->letterbox().width, 480);
    recordTouches();

    deliver(mouse(SDL_MOUSEBUTTONDOWN, 240, 160));
    deliver(mouse(SDL_MOUSEMOTION, 250, 150));
    deliver(mouse(SDL_MOUSEBUTTONUP, 250, 150));
    deliver(mouse(SDL_MOUSEBUTTONDOWN, 240, 160, SDL_BUTTON_RIGHT));  // not a touch
    ASSERT_TRUE(backend->pollInput());
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[0].phase, kTouchBegan);
    expectNear(touches[0].at, {480, 320});
    EXPECT_EQ(touches[1].phase, kTouchMoved);
    expectNear(touches[1].at, {500, 340});
    EXPECT_EQ(touches[2].phase, kTouchEnded);

    // Fingers report fractions of the window; each finger is a touch of its own.
    touches.clear();
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f, finger.tfinger.y = 0.5f;
    deliver(finger);
    finger.tfinger.fingerId = 78;
    finger.tfinger.x = 0.55f;
    deliver(finger);
    finger.type = SDL_FINGERUP;
    deliver(finger);
    ASSERT_TRUE(backend->pollInput());
    ASSERT_EQ(touches.size(), 3u);
    expectNear(touches[0].at, {480, 320});
    EXPECT_NE(touches[0].id, touches[1].id);
    EXPECT_EQ(touches[2].phase, kTouchEnded);
    EXPECT_EQ(touches[2].id, touches[1].id);

    // A press that loses the window is cancelled, and its release never comes.
    touches.clear();
    deliver(mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    focus.window.windowID = SDL_GetWindowID(backend->window());
    deliver(focus);
    deliver(mouse(SDL_MOUSEBUTTONUP, 100, 100));
    ASSERT_TRUE(backend->pollInput());
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, kTouchBegan);
    EXPECT_EQ(touches[1].phase, kTouchCancelled);
}

TEST_F(render_window, TouchesOnALetterboxedWindowMapIntoTheDesignArea) {
    // 1200 x 640 points for a 960 x 640 design: 120-point bars on each side.
    SDL_SetWindowSize(backend->window(), 1200, 640);
    ASSERT_EQ(backend->letterbox().x, 120);
    recordTouches();
    deliver(mouse(SDL_MOUSEBUTTONDOWN, 120, 0));
    deliver(mouse(SDL_MOUSEBUTTONUP, 1079, 639));
    ASSERT_TRUE(backend->pollInput());
    ASSERT_EQ(touches.size(), 2u);
    expectNear(touches[0].at, {0, 640});
    expectNear(touches[1].at, {959, 1});
}

TEST_F(render_window, TypedTextGoesToTheFocusedEditBox) {
    Ref<EditBox> box = EditBox::create({200, 40}, "");
    scene->addChild(box.get());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "ab");
    deliver(text);  // nobody has the focus yet
    ASSERT_TRUE(backend->pollInput());
    EXPECT_EQ(box->getText(), "");
    EXPECT_FALSE(SDL_IsTextInputActive());

    box->openKeyboard();
    ASSERT_TRUE(backend->pollInput());
    EXPECT_TRUE(SDL_IsTextInputActive());  // the input method may now compose
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "登入");
    deliver(text);
    deliver(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "x");
    deliver(text);
    ASSERT_TRUE(backend->pollInput());
    EXPECT_EQ(box->getText(), "登x");

    deliver(key(SDL_KEYDOWN, SDLK_RETURN));  // return ends the editing
    ASSERT_TRUE(backend->pollInput());
    EXPECT_FALSE(box->isEditing());
    ASSERT_TRUE(backend->pollInput());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(render_window, AMinimisedWindowOrAnAppInTheBackgroundPausesTheGame) {
    const struct {
        Uint32 away, back;
        Uint8 awayWindow, backWindow;
    } cases[] = {
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
        {SDL_APP_DIDENTERBACKGROUND, SDL_APP_WILLENTERFOREGROUND, 0, 0},
    };
    for (const auto& c : cases) {
        SDL_Event away{};
        away.type = c.away;
        away.window.event = c.awayWindow;
        deliver(away);
        ASSERT_TRUE(backend->pollInput());
        EXPECT_TRUE(Director::instance().inBackground()) << c.away;
        SDL_Event back{};
        back.type = c.back;
        back.window.event = c.backWindow;
        deliver(back);
        ASSERT_TRUE(backend->pollInput());
        EXPECT_FALSE(Director::instance().inBackground()) << c.back;
    }
}

TEST_F(render_window, EscapeAndTheBackKeyReleaseKeySixAndClosingEndsTheGame) {
    std::vector<int> keys;
    input().addKeyListener(scene.get(), [&](int code) { keys.push_back(code); });
    deliver(key(SDL_KEYUP, SDLK_ESCAPE));
    deliver(key(SDL_KEYUP, SDLK_AC_BACK));
    deliver(key(SDL_KEYUP, SDLK_a));
    ASSERT_TRUE(backend->pollInput());
    EXPECT_EQ(keys, (std::vector<int>{kKeyBack, kKeyBack}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    deliver(quit);
    frames(1);
    EXPECT_TRUE(Director::instance().hasEnded());
}

TEST_F(render_window, FramesDrawThroughTheDirectorAndScreenshotsShowTheWindow) {
    setVisibleSize({480, 320});
    SDL_SetWindowSize(backend->window(), 480, 400);  // bars above and below
    Ref<Layout> back = Layout::create(Size(480, 320));
    back->setBackGroundColorType(Layout::BackGroundColorType::Solid);
    back->setBackGroundColor({200, 30, 30});
    scene->addChild(back.get());
    frames(2);
    EXPECT_EQ(Director::instance().frameCount(), 2u);
    EXPECT_GT(backend->renderer().drawCalls(), 0);

    std::string path = rendertest::scratchFolder() + "/shot.png";
    ASSERT_TRUE(backend->saveScreenshot(path));
    std::optional<rendertest::Image> shot = sdl::loadImage(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 480);
    EXPECT_EQ(shot->height, 400);
    EXPECT_EQ(shot->at(240, 200), (Color4B{200, 30, 30, 255}));
    EXPECT_EQ(shot->at(240, 20), (Color4B{0, 0, 0, 255}));   // the bar above
    EXPECT_EQ(shot->at(240, 380), (Color4B{0, 0, 0, 255}));  // and below
    EXPECT_FALSE(backend->saveScreenshot(rendertest::scratchFolder() + "/no/such/folder/x.png"));
}
