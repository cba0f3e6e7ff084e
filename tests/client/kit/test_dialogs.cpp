// The common dialogs: the one-button notice (before and after the kit has loaded), the
// confirm dialog with its box, and the waiting spinner, driven by taps and frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "client/support/FrameFixture.h"
#include "client/frame/Layout.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Startup.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/kit/Dialogs.h"
#include "client/kit/Tools.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

const std::string kLayouts = std::string(CLIENT_SOURCE_DIR) + "/res/layout/";

// The three layouts must load before a test opens a dialog. The game director is one instance for
// the whole process, so it is reset on both sides of a test and each test starts with a game scene
// of its own.
class DialogsTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(kLayouts + "startup/notice.json"), 1);
        ASSERT_EQ(loadLayoutFile(kLayouts + "main/confirm_once.json"), 1);
        ASSERT_EQ(loadLayoutFile(kLayouts + "main/waiting.json"), 1);
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
    }
    void TearDown() override {
        // Undoes the resource root that OnlyTheNoticesOkButtonClicks points at its own directory;
        // in the other tests here this changes nothing they rely on.
        engine::files().setResourceRoot("");
        resetClientState();
        native::GameDirector::getInstance().reset();
        FrameFixture::TearDown();
    }

    // Sends a real tap to the centre of the widget's world box, so the input path is tested along
    // with the handler. A missing widget fails the test, but the assertion returns from this
    // helper alone and the test body goes on.
    static void tap(engine::Node* root, int tag) {
        engine::Node* node = FindWidByTag(root, tag);
        ASSERT_NE(node, nullptr) << "no widget " << tag;
        const engine::Rect box = node->worldBoundingBox();
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
};

TEST_F(DialogsTest, NoticeKeepsTheFirstOpenerAndRunsItsActionOnOk) {
    std::vector<std::string> ran;
    engine::Node* first = UI_Tips_SingleOK("第一", [&] { ran.push_back("first"); });
    ASSERT_NE(first, nullptr);
    PushUI(first);
    // While a notice is open a second one is refused with a null root and its action is dropped:
    // after the tap below, ran holds "first" and nothing else.
    EXPECT_EQ(UI_Tips_SingleOK("第二", [&] { ran.push_back("second"); }), nullptr);
    // The getter has three answers: true or false while a notice exists, shown or hidden, and
    // nullopt once it is closed. Hiding is therefore not closing, and the hidden notice can be
    // shown again.
    EXPECT_EQ(GetVisibleUI_Tips_SingleOK(), true);
    SetVisibleUI_Tips_SingleOK(false);
    EXPECT_EQ(GetVisibleUI_Tips_SingleOK(), false);
    SetVisibleUI_Tips_SingleOK(true);

    // Taken before the tap because the tap destroys the node. From then on the raw pointer
    // dangles, and the handle can still be asked whether the node lives.
    const engine::NodeHandle handle(first);
    tap(first, 23470);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    EXPECT_FALSE(handle.alive());
    EXPECT_EQ(GetVisibleUI_Tips_SingleOK(), std::nullopt);

    CloseUI_Tips_SingleOK();  // closed: runs nothing
    EXPECT_EQ(ran.size(), 1u);
}

// Closing the notice by code counts as an answer and runs the action once. The confirm dialog
// behaves the other way: see ConfirmClosedByCodeCallsNothing.
TEST_F(DialogsTest, NoticeClosedByCodeRunsItsAction) {
    int confirmed = 0;
    PushUI(UI_Tips_SingleOK("提示", [&] { ++confirmed; }));
    CloseUI_Tips_SingleOK();
    EXPECT_EQ(confirmed, 1);
    // Without an action the notice just closes.
    PushUI(UI_Tips_SingleOK("提示"));
    CloseUI_Tips_SingleOK();
    EXPECT_EQ(GetVisibleUI_Tips_SingleOK(), std::nullopt);
    // Still 1: the first notice's action was let go with it and does not run again for a later
    // notice that has none.
    EXPECT_EQ(confirmed, 1);
}

TEST_F(DialogsTest, NoticeTextIsPlainUntilTheKitHasLoaded) {
    const std::string text = "</F0,22,246-208-162-255,noneF/>客户端版本过低！";
    engine::Node* early = UI_Tips_SingleOK(text);
    ASSERT_NE(early, nullptr);
    auto* label = dynamic_cast<engine::Text*>(FindWidByTag(early, 47977));
    ASSERT_NE(label, nullptr);
    // Before the tools module is loaded the markup is not interpreted: the whole string, tag
    // included, is the label's text at size 20, and there is no child 1001, the container that
    // holds laid-out rich text.
    EXPECT_EQ(label->getString(), text);
    EXPECT_EQ(label->getFontSize(), 20);
    EXPECT_EQ(label->getChildByTag(1001), nullptr);
    // The first notice has to go before the second is asked for, or that call would return null.
    // It was never pushed, so closing must also work on a notice that was just built.
    CloseUI_Tips_SingleOK();

    // The module is defined first and then required. From here richTextLoaded() is true and the
    // same call with the same text takes the rich text path.
    defineSystemToolsModule();
    ASSERT_TRUE(require("src/tools/SystemTools"));
    ASSERT_TRUE(richTextLoaded());
    engine::Node* late = UI_Tips_SingleOK(text);
    ASSERT_NE(late, nullptr);
    label = dynamic_cast<engine::Text*>(FindWidByTag(late, 47977));
    ASSERT_NE(label, nullptr);
    // The label's own string is empty now; the text sits in the pieces under child 1001.
    EXPECT_EQ(label->getString(), "");
    EXPECT_NE(label->getChildByTag(1001), nullptr) << "laid out as rich text";
}

// The notice's lines fill its text label from the label's top edge down and stay clear of the
// OK button under it: the connection-failure text (two lines of size 22) and the version
// gate's (two lines) alike.
TEST_F(DialogsTest, NoticeTextHangsInsideItsLabelAboveTheOkButton) {
    defineSystemToolsModule();
    ASSERT_TRUE(require("src/tools/SystemTools"));
    for (const char* text : {kNetErrorText, kVersionGateText}) {
        SCOPED_TRACE(text);
        engine::Node* root = UI_Tips_SingleOK(text);
        ASSERT_NE(root, nullptr);
        PushUI(root);
        engine::Node* label = FindWidByTag(root, 47977);
        ASSERT_NE(label, nullptr);
        engine::Node* lines = label->getChildByTag(1001);
        ASSERT_NE(lines, nullptr);
        // Each text has two lines, so fewer than two pieces would mean that part of it was not
        // laid out.
        ASSERT_GE(lines->getChildrenCount(), 2u);
        // The start values lie far outside the screen, so the first piece replaces both. After the
        // loop top and bottom span the whole text, however many pieces a line was split into.
        float top = -1e9f, bottom = 1e9f;
        for (const auto& piece : lines->getChildren()) {
            const engine::Rect box = piece->worldBoundingBox();
            top = std::max(top, box.maxY());
            bottom = std::min(bottom, box.minY());
        }
        const engine::Rect labelBox = label->worldBoundingBox();
        const engine::Rect button = FindWidByTag(root, 23470)->worldBoundingBox();
        // World y grows upward, so the text's highest edge is compared with the label's maxY. The
        // half unit allows for rounding in the layout; the check against the button below has no
        // such allowance.
        EXPECT_LE(top, labelBox.maxY() + 0.5f) << "the text rises out of its label";
        EXPECT_GE(bottom, labelBox.minY() - 0.5f) << "the text hangs below its label";
        EXPECT_GT(bottom, button.maxY()) << "the text lies over the OK button";
        CloseUI_Tips_SingleOK();
    }
}

TEST_F(DialogsTest, OnlyTheNoticesOkButtonClicks) {
    // The click sound, so that playing it can be seen.
    std::filesystem::create_directories(dir_ / "sound");
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before anything looks for it.
    std::ofstream(dir_ / "sound/button.wav") << "RIFF";
    engine::files().setResourceRoot(dir_.string());
    engine::nullAudio().clearCalls();
    auto clicks = [] {
        int n = 0;
        for (const std::string& call : engine::nullAudio().calls()) {
            // The comparison adds 0 or 1. The path is searched for within the call, not compared
            // whole, because the recorded call may carry more than the relative path.
            n += call.starts_with("playEffect ") && call.find("sound/button.wav") != call.npos;
        }
        return n;
    };

    // The confirm dialog's OK, cancel and box, each tapped in a fresh dialog.
    for (int button : {8299, 49733, 14261}) {
        engine::Node* root = UI_TipsOnce(
            "文本", [](bool) {}, [] {});
        ASSERT_NE(root, nullptr);
        PushUI(root);
        tap(root, button);
        // OK and cancel have already closed the dialog, so here a second close must do no harm.
        // After a tap on the box the dialog is still open, and this is what lets the next round
        // open a new one.
        CloseUI_TipsOnce();
    }
    EXPECT_EQ(clicks(), 0) << "the confirm dialog's buttons play no sound";

    PushUI(UI_Tips_SingleOK("提示"));
    CloseUI_Tips_SingleOK();
    EXPECT_EQ(clicks(), 0) << "closing by code plays nothing";
    engine::Node* notice = UI_Tips_SingleOK("提示");
    ASSERT_NE(notice, nullptr);
    PushUI(notice);
    tap(notice, 23470);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(DialogsTest, ConfirmReportsTheBoxToOkOnly) {
    struct Case {
        int ticks;
        bool ok;  // OK or cancel
        // What the OK callback received. Empty means it was not called, which differs from being
        // called with false, as in the first row.
        std::optional<bool> reported;
    };
    // The third row ticks the box and unticks it again, so OK reports false. The last row ticks it
    // once and cancels: the tick is lost and no value is reported.
    const Case cases[] = {
        {0, true, false}, {1, true, true}, {2, true, false}, {1, false, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ticks << " ticks, " << (c.ok ? "OK" : "cancel"));
        std::optional<bool> reported;
        int cancelled = 0;
        engine::Node* root = UI_TipsOnce(
            "确定要强化吗？", [&](bool ticked) { reported = ticked; }, [&] { ++cancelled; });
        ASSERT_NE(root, nullptr);
        PushUI(root);
        EXPECT_EQ(UI_TipsOnce(
                      "again", [](bool) {}, [] {}),
                  nullptr);
        engine::Node* mark = FindWidByTag(root, 37910);
        EXPECT_FALSE(mark->isVisible());
        for (int i = 0; i < c.ticks; ++i) tap(root, 14261);
        // Each tap toggles the box, so the mark shows after an odd number of taps: hidden for 0,
        // shown for 1, hidden again for 2.
        EXPECT_EQ(mark->isVisible(), c.ticks % 2 == 1);
        EXPECT_EQ(tipsOnceTicked(), c.ticks % 2 == 1);
        tap(root, c.ok ? 8299 : 49733);
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(cancelled, c.ok ? 0 : 1);
        EXPECT_EQ(GetVisibleUI_TipsOnce(), std::nullopt) << "the answer closes the dialog";
    }
}

TEST_F(DialogsTest, ConfirmClosedByCodeCallsNothing) {
    bool called = false;
    engine::Node* root = UI_TipsOnce(
        "文本", [&](bool) { called = true; }, [&] { called = true; });
    ASSERT_NE(root, nullptr);
    // This text is laid out as rich text although the test has not required the tools module,
    // which the notice needs for the same result.
    EXPECT_NE(FindWidByTag(root, 17120)->getChildByTag(1001), nullptr) << "text laid out";
    CloseUI_TipsOnce();
    EXPECT_FALSE(called);
    // With no dialog open there is no box to ask about, so the answer is empty and not false.
    EXPECT_EQ(tipsOnceTicked(), std::nullopt);
}

TEST_F(DialogsTest, WaitingSpinnerCoversWithoutDimmingAndTurns) {
    engine::Node* root = UI_Waiting();
    ASSERT_NE(root, nullptr);
    PushUI(root);
    EXPECT_EQ(UI_Waiting(), nullptr);
    auto* dim = dynamic_cast<engine::Widget*>(FindWidByTag(root, 99999));
    ASSERT_NE(dim, nullptr);
    // The cover is fully transparent, yet it has to stay touch enabled, or taps would reach what
    // lies under the spinner.
    EXPECT_EQ(dim->getOpacity(), 0);
    EXPECT_TRUE(dim->isTouchEnabled()) << "it still takes the touches";

    engine::Node* spinner = FindWidByTag(root, 28802);
    const engine::Size size = spinner->getContentSize();
    // Anchored at its centre without moving: the layout put its corner at (440, 280).
    EXPECT_EQ(spinner->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    // With the anchor at the centre the position names the centre, so it must be the old corner
    // plus half the size. If the position had stayed at 440, the picture would have shifted left
    // by half its width.
    EXPECT_FLOAT_EQ(spinner->getPositionX(), 440 + size.width / 2);
    EXPECT_FLOAT_EQ(spinner->getPositionY(), 280 + size.height / 2);

    frames(1);
    EXPECT_FLOAT_EQ(spinner->getRotation(), 2.5f);
    // The spinner turns 2.5 degrees a frame, so 1 + 143 = 144 frames make 360 degrees, and the
    // angle is back at 0 instead of growing on.
    frames(143);
    EXPECT_FLOAT_EQ(waitingSpinnerAngle(), 0);

    CloseUI_Waiting();
    EXPECT_EQ(GetVisibleUI_Waiting(), std::nullopt);
    // Counted after the close and before the next frame: the timer is still listed here and drops
    // out when that frame runs.
    const size_t before = Timer_GetAllInfo().size();
    frames(1);
    EXPECT_EQ(Timer_GetAllInfo().size(), before - 1) << "its timer ends after it closed";
}

}  // namespace
