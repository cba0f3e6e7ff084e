// Screen tweens on the virtual clock: the fades' values frame by frame and the backdrop they
// spare, the zooms' scales and callbacks per child, the open and close modes, the shared pulse
// phase, the zoom over elapsed time, the button lock, steps that would never end, and panels
// that leave the scene halfway.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "client/effects/EffectsFixture.h"
#include "client/effects/ScreenTweens.h"
#include "client/kit/Tools.h"
#include "engine/ui/Widget.h"

using namespace client;

namespace {

// Puts a panel with a tagged backdrop and three parts on the scene, starts tweens on it, and steps
// the fixture's clock by hand so that each expected value can be worked out per frame. Results
// reach the tests in two ways: through the nodes' own opacity, scale and touch state, and through
// callbacks that count calls or note the frame they ran in. The backdrop's tag matters to both
// kinds of tween: fades hold the backdrop to its own limit and zooms pass it over. Several tests
// end by counting timers, since a finished or abandoned tween must not keep one.
constexpr int kBackdrop = 99999;

// The fixture keeps its own references to the panel, backdrop and parts, so a panel taken off the
// scene stays alive and can still be examined.
class ScreenTweens : public effectstest::EffectsFixture {
protected:
    // A panel on the scene with a backdrop at the builder's opacity and three parts.
    void SetUp() override {
        // Runs first because the lines below use the fixture's scene.
        EffectsFixture::SetUp();
        panel = engine::Node::create();
        scene->addChild(panel.get());
        backdrop = engine::Node::create();
        backdrop->setTag(kBackdrop);
        // 204 is 80% of 255 and lies above 128, the most a fade gives the backdrop, so a fade-out
        // that touches it too early can be seen.
        backdrop->setOpacity(204);
        panel->addChild(backdrop.get());
        for (int i = 0; i < 3; ++i) {
            engine::Ref<engine::Node> part = engine::Node::create();
            part->setContentSize({40, 20});
            // The parts stand at x 10, 60 and 110; the anchor test relies on the second one's 60.
            part->setPosition(10.0f + 50 * i, 30);
            panel->addChild(part.get());
            parts.push_back(part);
        }
    }
    // The first part's scale after each of n frames.
    std::vector<double> scales(int n) {
        std::vector<double> out;
        for (int i = 0; i < n; ++i) {
            frames60(1);
            out.push_back(parts[0]->getScale());
        }
        return out;
    }
    static void expectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
        // A failed ASSERT leaves only this helper, not the test, but it keeps the loop from
        // reading past the shorter list.
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i], expected[i], 1e-6) << "frame " << i + 1;
        }
    }
    // Counts timers of every name, where timers() looks for one name, so a leftover of an
    // unexpected kind is found too.
    int liveTimers() const { return static_cast<int>(Timer_GetAllInfo().size()); }

    engine::Ref<engine::Node> panel;
    engine::Ref<engine::Node> backdrop;
    std::vector<engine::Ref<engine::Node>> parts;
};

// A fade ends in the frame whose next value would reach the end, and that end is not applied. In
// by 10 shows 0, 10 ... 250 on frames 1 to 26, as 260 would pass 255; out by 5 shows 255, 250 ...
// 5 on 51 frames, as the next value is 0. Fading in, the backdrop stops at the last value not
// above 128, which is 120 for steps of both 10 and 30.
TEST_F(ScreenTweens, FadesApplyEveryValueButTheEndAndKeepTheBackdropAtOrBelowHalf) {
    struct Case {
        bool in;
        int step;
        int doneOnFrame;
        int lastValue;
        int backdropValue;
    };
    const Case cases[] = {
        {true, 10, 26, 250, 120},
        {true, 30, 9, 240, 120},
        {false, 10, 26, 5, 5},
        {false, 5, 51, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.in ? "in by " : "out by ") + std::to_string(c.step));
        // The case before leaves the tree at its last value, such as 250 or 5, so both opacities
        // are set again before the next fade.
        setOpacity(panel.get(), 255, kBackdrop, true);
        backdrop->setOpacity(204);
        int doneOn = 0, frame = 0;
        std::vector<int> backdropSeen;
        auto fn = c.in ? UI_FadeIn : UI_FadeOut;
        EXPECT_GT(fn(panel.get(), c.step, [&] { doneOn = frame; }), 0);
        // The limit of 100 frames, above the longest case of 51, turns a callback that never comes
        // into a failed check instead of a hang.
        while (doneOn == 0 && frame < 100) {
            // Counted before the frame runs, so a callback inside the first frame records 1 and 0
            // can mean "not yet".
            ++frame;
            frames60(1);
            backdropSeen.push_back(backdrop->getOpacity());
        }
        EXPECT_EQ(doneOn, c.doneOnFrame);
        EXPECT_EQ(panel->getOpacity(), c.lastValue);
        EXPECT_EQ(parts[2]->getOpacity(), c.lastValue);
        EXPECT_EQ(backdrop->getOpacity(), c.backdropValue);
        // 204 means a fade-out has not reached the backdrop yet; anything from 129 up, other than
        // that, means the limit was broken.
        for (int seen : backdropSeen) {
            EXPECT_TRUE(seen <= 128 || seen == 204) << seen;
        }
        EXPECT_EQ(timers(c.in ? "FadeIn" : "FadeOut"), 0);
    }
}

// The zero opacity is there before any frame has run, so the panel cannot flash at full opacity;
// the first frame then applies 0 once more.
TEST_F(ScreenTweens, AFadeInStartsTheWholeTreeTransparentAndStepsEachFrame) {
    setOpacity(panel.get(), 255, std::nullopt, true);
    UI_FadeIn(panel.get(), 10);
    EXPECT_EQ(parts[0]->getOpacity(), 0);
    EXPECT_EQ(backdrop->getOpacity(), 0);
    frames60(3);  // 0, 10, 20
    EXPECT_EQ(parts[0]->getOpacity(), 20);
    EXPECT_EQ(backdrop->getOpacity(), 20);
}

// A step of 0 would never get to the end and a negative one would move away from it, so the end is
// set and the callback made inside the call. The fades return 0, as no timer was started, while
// the zooms still return true.
TEST_F(ScreenTweens, StepsOfZeroOrLessFinishAtOnce) {
    for (int step : {0, -4}) {
        SCOPED_TRACE(step);
        int done = 0;
        EXPECT_EQ(UI_FadeIn(panel.get(), step, [&] { ++done; }), 0);
        EXPECT_EQ(parts[1]->getOpacity(), 255);
        EXPECT_EQ(backdrop->getOpacity(), 128);
        EXPECT_EQ(UI_FadeOut(panel.get(), step, [&] { ++done; }), 0);
        EXPECT_EQ(parts[1]->getOpacity(), 0);
        EXPECT_EQ(backdrop->getOpacity(), 0);
        EXPECT_EQ(done, 2);

        struct Zoom {
            bool (*fn)(engine::Node*, double, std::function<void()>);
            double end;
        };
        // The three zooms run one after another on the same parts, so each has to set its own end
        // scale whatever the one before left.
        for (const Zoom& z : {Zoom{UI_Zoom, 1}, Zoom{UI_Zoom_Out, 0.4}, Zoom{UI_Min, 0}}) {
            done = 0;
            EXPECT_TRUE(z.fn(panel.get(), step, [&] { ++done; }));
            EXPECT_EQ(done, 3) << "one call per part";
            for (const auto& part : parts) EXPECT_FLOAT_EQ(part->getScale(), z.end);
            EXPECT_FLOAT_EQ(backdrop->getScale(), 1);
        }
        EXPECT_EQ(liveTimers(), 0);
    }
}

// Callbacks come once per part and not once per panel, so a caller that wants a single call has to
// count them.
TEST_F(ScreenTweens, ZoomsStepTheirScalesFrameByFrameAndCallBackPerPart) {
    struct Case {
        const char* name;
        bool (*fn)(engine::Node*, double, std::function<void()>);
        double step;
        std::vector<double> scales;  // after each frame, the end included
    };
    // The pop-in grows by 1.5 times the step, 0.075 for 0.05, up to 1.225, then comes back by the
    // plain step and settles on exactly 1: 12 + 5 = 17 frames. With a step of 0.3 it grows by 0.45
    // and shows 0.4, 0.85, 1.3, 1.
    std::vector<double> popIn;
    for (int k = 0; k < 12; ++k) popIn.push_back(0.4 + 0.075 * k);
    for (double s : {1.225, 1.175, 1.125, 1.075, 1.0}) popIn.push_back(s);
    // The zoom-out swells by the plain step to 1.2, shows that peak twice, then shrinks by 0.075
    // to 0.525 and ends on 0.4: 5 + 10 + 1 = 16 frames.
    std::vector<double> zoomOut = {1, 1.05, 1.1, 1.15, 1.2};
    for (int k = 0; k < 10; ++k) zoomOut.push_back(1.2 - 0.075 * k);
    zoomOut.push_back(0.4);
    const Case cases[] = {
        {"pop-in by 0.05", UI_Zoom, 0.05, popIn},
        {"pop-in by 0.3", UI_Zoom, 0.3, {0.4, 0.85, 1.3, 1}},
        {"zoom-out by 0.05", UI_Zoom_Out, 0.05, zoomOut},
        {"shrink by 0.25", UI_Min, 0.25, {1, 0.75, 0.5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The zoom-out leaves the parts at 0.4, so each case is given the same starting scale.
        for (const auto& part : parts) part->setScale(1);
        int calls = 0;
        ASSERT_TRUE(c.fn(panel.get(), c.step, [&] { ++calls; }));
        std::vector<int> doneOn;  // the frame of each call
        std::vector<double> seen;
        // Three frames more than the tween needs, so that a late or repeated callback would land
        // in doneOn.
        for (int frame = 1; frame <= static_cast<int>(c.scales.size()) + 3; ++frame) {
            const int before = calls;
            frames60(1);
            seen.push_back(parts[0]->getScale());
            for (int d = before; d < calls; ++d) doneOn.push_back(frame);
        }
        seen.resize(c.scales.size());
        expectNear(seen, c.scales);
        const int last = static_cast<int>(c.scales.size());
        EXPECT_EQ(doneOn, (std::vector<int>{last, last, last}));
        EXPECT_FLOAT_EQ(backdrop->getScale(), 1) << "the backdrop keeps its size";
        EXPECT_EQ(liveTimers(), 0);
    }
}

// No frame is run, so the shift happens in the call itself. With the anchor at the centre the
// position has to move by half the size, 20 and 10, or the part would jump.
TEST_F(ScreenTweens, AZoomMovesTheAnchorToTheCentreWithoutMovingThePart) {
    // The second part: 40 x 20 at (60, 30) from its lower-left corner, so its centre is (80, 40).
    UI_Zoom(panel.get(), 0.05);
    EXPECT_FLOAT_EQ(parts[1]->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(parts[1]->getAnchorPoint().y, 0.5f);
    EXPECT_FLOAT_EQ(parts[1]->getPositionX(), 80);
    EXPECT_FLOAT_EQ(parts[1]->getPositionY(), 40);
}

// None of the four can finish in the seven frames run here: the shortest, the pop-in, needs 17. A
// callback could therefore only come from the panel's leaving.
TEST_F(ScreenTweens, APanelThatLeavesHalfwayEndsItsTweensWithoutCallbacks) {
    int done = 0;
    UI_Zoom(panel.get(), 0.05, [&] { ++done; });
    UI_FadeIn(panel.get(), 10, [&] { ++done; });
    UI_ZoomTo(panel.get(), 1, 3, [&] { ++done; });
    UI_Min(panel.get(), 0.01, [&] { ++done; });
    frames60(5);
    panel->removeFromParent();
    // Read after the removal, so the scene's reference is already gone and any further drop comes
    // from the tweens.
    const int refs = panel->referenceCount();
    frames60(2);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(liveTimers(), 0);
    EXPECT_LT(panel->referenceCount(), refs) << "the tweens let go of the panel";
}

// The two tweens differ in length, 17 against 26 frames on opening and 16 against 26 on closing,
// so the modes have to leave the longer one running when the shorter ends.
TEST_F(ScreenTweens, OpenAndCloseModesRunAFadeAndAZoomTogether) {
    UI_ShowMode_1(panel.get());
    frames60(17);
    EXPECT_FLOAT_EQ(parts[0]->getScale(), 1) << "settled on the 17th frame";
    EXPECT_EQ(timers("Zoom"), 0);
    EXPECT_EQ(timers("FadeIn"), 1);
    frames60(9);
    EXPECT_EQ(timers("FadeIn"), 0) << "the fade ends on the 26th";
    EXPECT_EQ(parts[0]->getOpacity(), 250);
    EXPECT_EQ(backdrop->getOpacity(), 120);

    int closed = 0;
    // The callback belongs to the fade: it is silent through frame 25, though the zoom was done on
    // 16, and comes once on frame 26.
    UI_HideMode_1(panel.get(), [&] { ++closed; });
    frames60(16);
    EXPECT_FLOAT_EQ(parts[2]->getScale(), 0.4f);
    frames60(9);
    EXPECT_EQ(closed, 0);
    frames60(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(parts[2]->getScale(), 0.4f);
    EXPECT_EQ(parts[2]->getOpacity(), 5);
    EXPECT_FALSE(UI_Zoom(nullptr, 0.05));
    EXPECT_EQ(UI_FadeIn(nullptr, 10), 0);
    UI_ShowMode_1(nullptr);
    // Without a panel the callback is not made, so closed stays at 1.
    UI_HideMode_1(nullptr, [&] { ++closed; });
    EXPECT_EQ(closed, 1);
}

// Each tick of a pulse adds 0.05 to the one phase and sets the opacity to 127 * (sin(phase) + 1),
// cut to a whole number between 0 and 254.
TEST_F(ScreenTweens, PulsesShareOnePhase) {
    engine::Node* icon = parts[0].get();
    ASSERT_TRUE(UI_Shine(icon));
    for (int k = 1; k <= 3; ++k) {
        frames60(1);
        EXPECT_EQ(icon->getOpacity(), static_cast<int>(127 * (std::sin(0.05 * k) + 1)));
    }
    EXPECT_EQ(backdrop->getOpacity(), 204) << "the pulse sets the node's own opacity only";
    UI_Shine_Close(icon);
    // Puts the phase back to 0; without it the next pulse would go on from 0.15 and the values
    // below would not fit.
    resetScreenTweens();

    // Two icons: every pulse advances the phase, so each runs twice as fast.
    ASSERT_TRUE(UI_Shine(icon));
    ASSERT_TRUE(UI_Shine(parts[1].get()));
    frames60(1);
    EXPECT_EQ(icon->getOpacity(), static_cast<int>(127 * (std::sin(0.05) + 1)));
    EXPECT_EQ(parts[1]->getOpacity(), static_cast<int>(127 * (std::sin(0.10) + 1)));
    const int start = icon->getOpacity();
    // The icon's phase is 0.05 on the first frame and gains 0.10 on each later one: 0.05 + 15 *
    // 0.10 = 1.55, close to pi / 2.
    frames60(15);  // frame 16: the phase at 1.55, the top of the pulse (one pulse alone: 0.8)
    EXPECT_GE(icon->getOpacity(), 250);
    frames60(48);  // frame 64: 2 pi further, a whole pulse in 63 frames instead of 126
    EXPECT_NEAR(icon->getOpacity(), start, 3);

    // Closed: the node keeps its opacity; hidden: the pulse ends for good.
    UI_Shine_Close(icon);
    const int kept = icon->getOpacity();
    // One frame while hidden is enough to end the pulse; showing the node again does not bring it
    // back.
    parts[1]->setVisible(false);
    frames60(1);
    parts[1]->setVisible(true);
    const int hiddenAt = parts[1]->getOpacity();
    frames60(5);
    EXPECT_EQ(icon->getOpacity(), kept);
    EXPECT_EQ(parts[1]->getOpacity(), hiddenAt);
    EXPECT_EQ(timers("UI_Shine"), 0);
    EXPECT_FALSE(UI_Shine(nullptr));
    EXPECT_FALSE(UI_Shine_Close(nullptr));
}

// The target alone decides the direction and the speed counts by its size: -1 towards 1.5 behaves
// as 1 does. A speed of 0 would never arrive, so it goes to the target inside the call.
TEST_F(ScreenTweens, ZoomToFollowsElapsedTimeInEitherDirection) {
    struct Case {
        double speed;
        double target;
        int doneOnFrame;
    };
    // Frames of 1/8 s: 1 scale per second takes four frames to go half a scale.
    const Case cases[] = {{1, 1.5, 4}, {-1, 1.5, 4}, {1, 0.5, 4}, {2, 0.5, 2}, {0, 0.5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " to " + std::to_string(c.target));
        panel->setScale(1);
        // Starts at -1 because 0 is a real result here: the call with speed 0 finishes before any
        // frame.
        int doneOn = -1, frame = 0;
        ASSERT_TRUE(UI_ZoomTo(panel.get(), c.speed, c.target, [&] { doneOn = frame; }));
        while (doneOn < 0 && frame < 20) {
            ++frame;
            frames(1, 0.125f);
            if (doneOn < 0) {
                // Until the end the scale shown is one frame behind: at speed 1 towards 1.5 the
                // frames show 1, 1.125, 1.25 and then the target itself.
                EXPECT_FLOAT_EQ(panel->getScale(),
                                static_cast<float>(1 + (c.target > 1 ? 1 : -1) *
                                                           std::fabs(c.speed) * 0.125 * (frame - 1)));
            }
        }
        EXPECT_EQ(doneOn, c.doneOnFrame);
        EXPECT_FLOAT_EQ(panel->getScale(), static_cast<float>(c.target));
    }
    EXPECT_FALSE(UI_ZoomTo(nullptr, 1, 2));
}

// The checks at 0.4 s and 0.6 s lie on both sides of the half second, so rounding in the added
// frame times cannot decide the result.
TEST_F(ScreenTweens, ALockedButtonTakesTouchesAgainAfterHalfASecond) {
    engine::Ref<engine::Widget> button = engine::Widget::create();
    button->setTouchEnabled(true);
    scene->addChild(button.get());
    UI_LockBtn(button.get());
    EXPECT_FALSE(button->isTouchEnabled());
    frames(4, 0.1f);
    EXPECT_FALSE(button->isTouchEnabled());
    frames(2, 0.1f);
    EXPECT_TRUE(button->isTouchEnabled());

    // A button gone before its lock ends is left alone.
    UI_LockBtn(button.get());
    // Both the scene's and the test's references go, so the lock's timer has to run out without
    // the button.
    button->removeFromParent();
    button = nullptr;
    frames(6, 0.1f);
    EXPECT_EQ(liveTimers(), 0);
    UI_LockBtn(nullptr);
}

}  // namespace
