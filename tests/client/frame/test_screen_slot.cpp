// The screen slot: what it lets go on the frame's reset, when the timers of a screen end, and
// what its tap binding does with its parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/Timer.h"
#include "client/support/FrameFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Widget.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

// This name must equal the key in kLayoutText, and kButton the button record's Tag, since the slot
// opens the layout by name and finds its widgets by tag. No record has the tag in kMissing, which
// is what the missing-widget test relies on.
constexpr const char* kLayout = "槽测试";
constexpr int kButton = 700;
constexpr int kMissing = 701;

// A root and one button in the middle of the design area.
constexpr const char* kLayoutText = R"({"槽测试": {"Mutex": 0, "ShowMode": 1, "StayMmr": 0,
  "SpriteCount": 2, "WithBg": 0, "Sprite": [
  {"Type": 0, "Name": "Root", "Tag": 1, "SingleID": 1, "Parent": 0, "Visible": "True",
   "Enable": "True", "ImgPathA": "a.png", "ImgPathB": "", "ImgPathC": "", "LayoutMode": 0,
   "ListViewMode": 0, "Text": " ", "Width": 960, "Height": 640, "Zorder": 0, "posX": 0,
   "posY": 0},
  {"Type": 2, "Name": "Btn", "Tag": 700, "SingleID": 2, "Parent": 1, "Visible": "True",
   "Enable": "True", "ImgPathA": "b.png", "ImgPathB": "", "ImgPathC": "", "LayoutMode": 0,
   "ListViewMode": 0, "Text": " ", "Width": 100, "Height": 50, "Zorder": 0, "posX": 430,
   "posY": 295}]}})";

// Starts each test with only the small layout loaded, no timers and a running game scene. show()
// needs that scene, because it pushes the opened root onto it.
class ScreenSlotTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        clearLayoutTable();
        resetScreenBuilder();
        resetTimers();
        // This has to come after clearLayoutTable(), which would drop the layout again.
        ASSERT_EQ(loadLayoutText(kLayoutText, "slot.json"), 1);
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
    }
    void TearDown() override {
        native::GameDirector::getInstance().reset();
        resetTimers();
        clearLayoutTable();
        resetScreenBuilder();
        FrameFixture::TearDown();
    }
    // Opens the slot on the game scene.
    static engine::Node* show(ScreenSlot& slot) {
        engine::Node* root = slot.open();
        if (root) native::GameDirector::getInstance().get_game_scene()->pushMessage(root);
        return root;
    }
    // Taps the centre of the button: in layout coordinates 430 + 100 / 2 = 480 and 295 + 50 / 2 =
    // 320. The slot must be open, as the result of find() is used without a null check.
    static void tapButton(const ScreenSlot& slot) {
        const engine::Rect box = slot.find(kButton)->worldBoundingBox();
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
    static bool hasTimer(int id) { return Timer_GetAllInfo().contains(id); }
};

TEST_F(ScreenSlotTest, FramesResetLetsEveryRootAndTimerGoWithoutScreenCode) {
    ScreenSlot built(kLayout);
    ScreenSlot made;
    ASSERT_NE(show(built), nullptr);
    // The temporary reference ends with this statement, so from here on the test itself owns
    // nothing of this root.
    made.hold(engine::Layout::create().get());
    // Taken while both slots still have their roots. The handles must not own the nodes, or
    // alive() could not turn false below.
    const engine::NodeHandle builtRoot(built.root()), madeRoot(made.root());
    int calls = 0;
    const int atClose = built.timer([&calls] { ++calls; }, "关闭");
    const int nextTick =
        made.timer([&calls] { ++calls; }, "下一帧", ScreenSlot::TimerEnd::NextTick);
    int hookRuns = 0;
    const ReleaseHook hook([&hookRuns] { ++hookRuns; });

    releaseScreenSlots();

    EXPECT_FALSE(built.isOpen());
    EXPECT_FALSE(made.isOpen());
    EXPECT_FALSE(builtRoot.alive()) << "the root left the scene and was freed";
    EXPECT_FALSE(madeRoot.alive());
    EXPECT_FALSE(hasTimer(atClose));
    // A NextTick timer outlives a plain close() until the next tick, but the frame's reset removes
    // it at once.
    EXPECT_FALSE(hasTimer(nextTick));
    EXPECT_EQ(hookRuns, 1);
    // Two frames run so that a callback still queued somewhere would show up in the count.
    frames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_NE(show(built), nullptr) << "a released slot opens again";
    built.close();
}

TEST_F(ScreenSlotTest, TimersEndWithTheirOpeningOnTheTickTheirKindSays) {
    struct Case {
        ScreenSlot::TimerEnd end;
        bool inTableAfterClose;
    };
    for (const Case c :
         {Case{ScreenSlot::TimerEnd::AtClose, false}, Case{ScreenSlot::TimerEnd::NextTick, true}}) {
        SCOPED_TRACE(c.inTableAfterClose ? "NextTick" : "AtClose");
        ScreenSlot slot(kLayout);
        ASSERT_NE(show(slot), nullptr);
        int calls = 0;
        const int id = slot.timer([&calls] { ++calls; }, "计时", c.end);
        frames(2);
        EXPECT_EQ(calls, 2) << "it ticks every frame while the screen is open";

        // Closed and opened again before the next tick: the timer belonged to the old opening.
        slot.close();
        // An AtClose timer has already left the table here, while a NextTick timer stays listed
        // until a tick drops it.
        EXPECT_EQ(hasTimer(id), c.inTableAfterClose);
        ASSERT_NE(show(slot), nullptr);
        // The slot is open again during this tick, so a timer that asked only whether its slot is
        // open would run and make the count 3.
        frames(1);
        EXPECT_FALSE(hasTimer(id));
        EXPECT_EQ(calls, 2) << "never called after its screen closed";
        slot.close();
    }
}

TEST_F(ScreenSlotTest, TapActsOnTheEndedPhaseWithItsTouchAndSoundParameters) {
    // Static, so that the lambdas below can use it without a capture; a lambda with a capture
    // could not become the plain function pointer that the sound takes.
    static std::vector<std::string> heard;
    struct Case {
        bool enableTouch;
        bool sound;
        std::vector<std::string> afterTap;
    };
    const std::vector<Case> cases = {
        {false, false, {}},  // a widget the screen never made touchable stays untouchable
        {true, false, {"action"}},
        {true, true, {"sound", "action"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.enableTouch) + std::to_string(c.sound));
        heard.clear();
        ScreenSlot slot(kLayout);
        ASSERT_NE(show(slot), nullptr);
        auto* button = slot.find<engine::Widget>(kButton);
        ASSERT_NE(button, nullptr);
        // Touch is switched off first, so the state checked after onTap comes from enableTouch
        // alone.
        button->setTouchEnabled(false);
        // The unary plus turns the lambda into a function pointer, which gives both branches of
        // the conditional a common type.
        const ScreenSlot::Tap how{.enableTouch = c.enableTouch,
                                  .sound = c.sound ? +[] { heard.push_back("sound"); } : nullptr};
        // Binding succeeds even when enableTouch is false: the result tells that the widget was
        // found, not that it can be tapped.
        ASSERT_TRUE(slot.onTap(
            kButton, [] { heard.push_back("action"); }, how));
        EXPECT_EQ(button->isTouchEnabled(), c.enableTouch);
        tapButton(slot);
        // The order counts too: the sound plays before the action.
        EXPECT_EQ(heard, c.afterTap);
        slot.close();
    }
}

TEST_F(ScreenSlotTest, MissingWidgetSaysTheScreensLineAndNamedLookupsKeepTheHint) {
    // The expected line is put together from these parts: logTag "login", a colon and a space,
    // then before, the tag 701 and after.
    ScreenSlot warned(kLayout, {.logTag = "login",
                                .namedLookups = true,
                                .missing = {.level = engine::LogLevel::Warn,
                                            .before = "login screen: widget ",
                                            .after = " is missing"}});
    ASSERT_NE(show(warned), nullptr);
    log.clear();
    EXPECT_FALSE(warned.onTap(kMissing, [] {}));
    EXPECT_EQ(log.count("login: login screen: widget 701 is missing"), 1);
    // The hint is set although the lookup found no widget.
    EXPECT_EQ(findHint(), std::optional<std::string>(kLayout)) << "the lookup named the layout";
    warned.close();

    ScreenSlot silent(kLayout);
    ASSERT_NE(show(silent), nullptr);
    log.clear();
    EXPECT_FALSE(silent.onTap(kMissing, [] {}));
    EXPECT_EQ(log.count("is missing"), 0) << "a screen that said nothing still says nothing";
    silent.close();
}

}  // namespace
