// Touch, click and sound helpers: the raw listener that does not swallow, the long press of
// item cells on frame timers, the click throttle on the server clock, and music and effects
// obeying the sound settings (on until the settings module exists).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/frame/Storage.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"
#include "client/hud/Settings.h"
#include "client/kit/TouchHelpers.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace client;
namespace fs = std::filesystem;

namespace {

// Runs the helpers on real engine nodes, input and frames, while the null audio records sound
// calls as text instead of playing them. Setup resets the timers, the helpers' own state and the
// settings module, then points the resource root and the key-value store into a temporary folder.
// Frames move the long-press timers, synced server seconds move the click throttle, and calls()
// shows what reached the audio. The settings module starts out unloaded, so a test that needs the
// sound switches loads it itself.
class TouchHelpersTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        resetTimers();
        loadTimerFacility();
        loadTimeModule();
        resetTouchHelpers();
        resetSettingsModule();
        // Without an audio object of its own the engine falls back to the null audio. Its call
        // list outlives a test, so it is emptied here.
        engine::setAudio(nullptr);
        engine::nullAudio().clearCalls();
        // Process id and test name keep parallel runs apart, and a folder left behind under the
        // same name is removed before use.
        dir_ = fs::temp_directory_path() /
               ("touch-test-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "sound");
        // The files hold plain text, since the helpers only need to find them; nothing decodes
        // them.
        for (const char* f : {"op1.mp3", "map1.mp3", "map2.mp3", "button.wav"}) {
            std::ofstream(dir_ / "sound" / f) << "sound";
        }
        // The resource root and the store path belong to the whole process, so the old values are
        // kept for TearDown.
        previousRoot_ = engine::files().resourceRoot();
        engine::files().setResourceRoot(dir_.string());
        previousStore_ = engine::keyValueStore().path();
        engine::keyValueStore().setPath((dir_ / "device.sqlite").string());
    }
    void TearDown() override {
        resetTouchHelpers();
        resetSettingsModule();
        resetTimers();
        // Both paths go back before the folder is deleted, so that neither is left pointing into a
        // removed directory.
        engine::keyValueStore().setPath(previousStore_);
        engine::files().setResourceRoot(previousRoot_);
        fs::remove_all(dir_);
        EngineFixture::TearDown();
    }
    // The path the audio is expected to receive: "res/sound/op1.mp3" resolves to sound/op1.mp3
    // under the temporary root, without the "res".
    std::string full(const std::string& name) const { return (dir_ / "sound" / name).string(); }
    const std::vector<std::string>& calls() const { return engine::nullAudio().calls(); }

    testsupport::LogCapture log;
    fs::path dir_;
    std::string previousRoot_;
    std::string previousStore_;
};

TEST_F(TouchHelpersTest, TheRawListenerLetsTheTouchThroughToWhatIsBelow) {
    auto below = engine::Button::create();
    below->setContentSize({100, 100});
    int taps = 0;
    // Phase 2 is the end of a touch, so one full tap adds exactly one.
    below->addTouchEventListener([&](engine::Widget*, int phase) { taps += phase == 2; });
    scene->addChild(below.get());
    // Added later with the same size and place, this node lies above the button, and the tap at
    // (50, 50) falls on both.
    auto over = engine::Node::create();
    over->setContentSize({100, 100});
    scene->addChild(over.get());

    std::vector<std::string> seen;
    AddSingleEvent(
        over.get(),
        [&](const engine::Touch&) {
            // Returning true claims the touch, which is what brings the "ended" call later. The
            // button still gets its tap because the listener does not swallow.
            seen.push_back("began");
            return true;
        },
        nullptr, [&](const engine::Touch&) { seen.push_back("ended"); });
    engine::input().tap({50, 50});
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "ended"}));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(AddSingleEvent(nullptr, [](const engine::Touch&) { return true; }), nullptr);
}

// At 60 frames a second the wait of 0.65 s is 39 frames. The phases passed in are 0 for press, 1
// for move, 2 for lift and 3 for cancel.
TEST_F(TouchHelpersTest, AHeldPressRunsItsActionOnceAfterSixtyFiveHundredths) {
    auto cell = engine::Node::create();
    auto other = engine::Node::create();
    int fired = 0, otherFired = 0;
    auto action = [&] { ++fired; };

    // Lifted at 0.6 s: never.
    FTouch_Event(cell.get(), 0, action);
    frames(36);
    FTouch_Event(cell.get(), 1, action);
    FTouch_Event(cell.get(), 2, action);
    // Runs well past the 39th frame, to show that the lift dropped the timer.
    frames(60);
    EXPECT_EQ(fired, 0);

    // Held, moving the finger: once, and lifting afterwards adds nothing.
    FTouch_Event(cell.get(), 0, action);
    FTouch_Event(other.get(), 0, [&] { ++otherFired; });
    frames(20);
    // The move must not restart the wait: 20 frames before it and 20 after make 40, just enough to
    // fire.
    FTouch_Event(cell.get(), 1, action);
    EXPECT_EQ(pendingLongPressCount(), 2u);
    frames(20);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(otherFired, 1) << "two cells keep two timers";
    FTouch_Event(cell.get(), 2, action);
    frames(60);
    EXPECT_EQ(fired, 1);

    // A new press replaces the pending one; a cancel ends it.
    FTouch_Event(cell.get(), 0, action);
    frames(20);
    FTouch_Event(cell.get(), 0, action);
    // By now 50 frames have passed since the first press but 30 since the second, so a surviving
    // first timer would have raised the count to 2.
    frames(30);
    EXPECT_EQ(fired, 1) << "the second press started the wait again";
    FTouch_Event(cell.get(), 3, action);
    frames(60);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(pendingLongPressCount(), 0u);

    // Without a cell or without an action no timer is started.
    FTouch_Event(nullptr, 0, action);
    FTouch_Event(cell.get(), 0, nullptr);
    EXPECT_EQ(pendingLongPressCount(), 0u);
}

TEST_F(TouchHelpersTest, TheSameButtonPassesOncePerServerSecond) {
    auto a = engine::Button::create();
    a->setTag(11);
    auto b = engine::Button::create();
    b->setTag(22);
    // The throttle keeps the last tag and the second of the last timed pass. The first click
    // passes on its new tag and records no time; the second passes the time check and records
    // 5000, so the third is refused.
    TimeManager.SynServerTimeSeconds(5000);
    EXPECT_TRUE(CheckBtnClickCD(a.get())) << "another tag";
    EXPECT_TRUE(CheckBtnClickCD(a.get())) << "the first timed pass";
    EXPECT_FALSE(CheckBtnClickCD(a.get()));
    EXPECT_TRUE(CheckBtnClickCD(b.get()));
    EXPECT_TRUE(CheckBtnClickCD(a.get())) << "a tag change always passes";
    EXPECT_FALSE(CheckBtnClickCD(a.get())) << "the tag change did not move the timed pass";
    // One whole second after the recorded 5000 is enough, although other passes came in between.
    TimeManager.SynServerTimeSeconds(5001);
    EXPECT_TRUE(CheckBtnClickCD(a.get()));
    EXPECT_FALSE(CheckBtnClickCD(a.get()));
}

TEST_F(TouchHelpersTest, MusicPlaysOncePerPathAndStartsPausedWhenOff) {
    playMusic("res/sound/op1.mp3");
    playMusic("res/sound/op1.mp3");
    EXPECT_EQ(calls(), (std::vector<std::string>{"playMusic " + full("op1.mp3") + " loop"}))
        << "without settings music counts as on";

    loadSettingsModule();
    basicSetings().music = false;
    engine::nullAudio().clearCalls();
    // A different path is needed here, because a repeat of op1.mp3 would be dropped before the
    // switch mattered.
    playMusic("res/sound/map1.mp3");
    // With music off the track is still started, looping, and paused right after; the order of the
    // two calls matters.
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"playMusic " + full("map1.mp3") + " loop", "pauseMusic"}));

    engine::nullAudio().clearCalls();
    // The file is looked up before the audio is touched, so not even the pause is sent.
    playMusic("res/sound/missing.mp3");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(log.count("music \"res/sound/missing.mp3\" not found"), 1);
    EXPECT_EQ(log.countAtLeast(engine::LogLevel::Info, "not found"), 0)
        << "a sample without music is no fault of the run";
}

TEST_F(TouchHelpersTest, EffectsPlayUnderResUnlessSwitchedOff) {
    // Unlike playMusic, this takes a path without "res/" and puts it in front itself.
    std::optional<int> id = playEffect("sound/button.wav");
    ASSERT_TRUE(id);
    ASSERT_EQ(calls().size(), 1u);
    // The id returned to the caller is the one the audio used for this sound.
    EXPECT_EQ(calls()[0], "playEffect " + full("button.wav") + " " + std::to_string(*id));

    loadSettingsModule();
    basicSetings().soundEffect = false;
    engine::nullAudio().clearCalls();
    // A switched-off effect is not started at all, unlike music, and the empty result says so.
    EXPECT_FALSE(playEffect("sound/button.wav"));
    EXPECT_TRUE(calls().empty());

    basicSetings().soundEffect = true;
    EXPECT_FALSE(playEffect("sound/none.wav"));
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(log.count("sound effect \"res/sound/none.wav\" not found"), 1);
}

TEST_F(TouchHelpersTest, TheSettingsModuleReadsTheAccountsStoredSoundSwitches) {
    // The account is set before the switches are saved, because they are stored for the current
    // account.
    engine::keyValueStore().setString("account", "u123");
    Save_Local_Data(1, "BasicSet_Music", "false");
    Save_Local_Data(1, "BasicSet_SoundEffect", "false");
    // The stored "false" has no effect until the module is loaded and reads it.
    EXPECT_TRUE(playEffect("sound/button.wav")) << "no settings module yet: on";

    loadSettingsModule();
    engine::nullAudio().clearCalls();
    EXPECT_FALSE(playEffect("sound/button.wav"));
    playMusic("res/sound/op1.mp3");
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"playMusic " + full("op1.mp3") + " loop", "pauseMusic"}));

    // Another account that never stored its switches has them on.
    engine::keyValueStore().setString("account", "u456");
    // Loading again reads the switches of the account now in the store; missing entries count as
    // on.
    loadSettingsModule();
    EXPECT_TRUE(g_GetBasicSetings().music);
    EXPECT_TRUE(playEffect("sound/button.wav"));
}

}  // namespace
