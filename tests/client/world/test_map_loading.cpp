// The map loading screen on the virtual clock: the frame counts of its fade-in, its hold and
// fade-out, the percentage's callback, and what one opening leaves to the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/support/FrameFixture.h"
#include "client/world/MapLoading.h"
#include "engine/platform/Files.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

const std::string kLayouts = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";

// Counts frames from an opening and notes when its callbacks run, so that the tests can compare
// whole timelines.
class MapLoadingTest : public testsupport::FrameFixture {
protected:
    // The layout has to be loaded before a test opens the screen.
    void SetUp() override {
        FrameFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(kLayouts + "loading_2.json"), 1);
    }

    // Opens the screen and records on which frame (counted from the opening) each callback ran
    // and the screen closed.
    void openAndRun(bool opaque, int limit = 400) {
        // The counter goes up before the frame runs, so a callback during the first frame after
        // the opening records 1, not 0.
        frame = 0;
        engine::Node* root = UI_Loading_2([this] { shownAt.push_back(frame); },
                                          [this] { nearlyDoneAt.push_back(frame); }, 3, opaque);
        ASSERT_TRUE(root);
        EXPECT_EQ(root->getLocalZOrder(), 99999999);
        // The limit ends the loop for a screen that does not close, and lets a test stop in the
        // middle of the hold.
        while (Is_Loading_2() && frame < limit) {
            ++frame;
            frames(1);
            if (!Is_Loading_2()) closedAt = frame;
        }
    }

    int frame = 0;
    // Lists, so that a callback run twice shows as two entries. They are not emptied by a new
    // opening; a test that opens again clears them itself.
    std::vector<int> shownAt;
    std::vector<int> nearlyDoneAt;
    // Stays 0 until a closing has been seen.
    int closedAt = 0;
};

TEST_F(MapLoadingTest, FadesInOverTwentyTwoFramesAndClosesOneHundredFiveFramesLater) {
    // Opacity grows by 12 a frame: 21 frames give 252, and the 22nd reaches the full 255. Callback
    // two comes on frame 90 of the opening, however long the fade-in took.
    openAndRun(false);
    EXPECT_EQ(shownAt, std::vector<int>{22});
    EXPECT_EQ(nearlyDoneAt, std::vector<int>{90});
    EXPECT_EQ(closedAt, 22 + 105);
    EXPECT_FALSE(loadingRoot());
    EXPECT_EQ(loadingPercent(), 0);
}

TEST_F(MapLoadingTest, OpaqueIsShownOnTheFirstFrameAndBelongsToThatOpeningOnly) {
    openAndRun(true);
    EXPECT_EQ(shownAt, std::vector<int>{1});
    EXPECT_EQ(nearlyDoneAt, std::vector<int>{90});
    EXPECT_EQ(closedAt, 1 + 105);

    // The next opening fades in again and its closing waits for its own fade-in.
    shownAt.clear();
    nearlyDoneAt.clear();
    openAndRun(false);
    EXPECT_EQ(shownAt, std::vector<int>{22});
    EXPECT_EQ(closedAt, 22 + 105);
}

TEST_F(MapLoadingTest, TheWaterStaysClearUntilFullOpacityAndTheFadeOutClearsItAgain) {
    ASSERT_TRUE(UI_Loading_2(nullptr, nullptr, 4, false));
    engine::Node* root = loadingRoot();
    engine::Node* water = FindWidByTagEx(root, kLoadingWaterTag);
    engine::Node* ring = FindWidByTagEx(root, kLoadingRingTag);
    ASSERT_TRUE(water);
    ASSERT_TRUE(ring);
    frames(10);
    EXPECT_EQ(ring->getOpacity(), 120);
    EXPECT_EQ(water->getOpacity(), 0);
    frames(12);  // frame 22: shown
    EXPECT_EQ(ring->getOpacity(), 255);
    EXPECT_EQ(water->getOpacity(), 255);
    // The fade-out value is 1255 less 12 for each frame since the screen was shown. After 83
    // frames it is 259, still above full opacity, so nothing changes yet.
    frames(83);  // the hold
    EXPECT_EQ(ring->getOpacity(), 255);
    EXPECT_EQ(water->getOpacity(), 255);
    frames(1);
    // 1255 - 1008 = 247, the first value below 255. After 104 frames 7 is left and after 105 it
    // falls below zero, which is why the screen closes 105 frames after it was shown.
    EXPECT_EQ(ring->getOpacity(), 1255 - 84 * 12);
    EXPECT_EQ(water->getOpacity(), 0);
}

TEST_F(MapLoadingTest, ASecondRequestWhileOpenChangesNothing) {
    ASSERT_TRUE(UI_Loading_2(nullptr, nullptr, 4, true));
    frames(5);
    EXPECT_FALSE(UI_Loading_2(nullptr, nullptr, 4, false));
    ChangeFun_Loading_2(nullptr);
    EXPECT_TRUE(Is_Loading_2());
    EXPECT_EQ(GetVisibleUI_Loading_2(), true);
    // 5 + 101 = 106 frames, which is 1 + 105 for an opaque opening. Had the refused request
    // restarted the count, the screen would still be open.
    frames(101);
    EXPECT_FALSE(Is_Loading_2()) << "still closing on the first opening's count";
    EXPECT_EQ(GetVisibleUI_Loading_2(), std::nullopt);
}

TEST_F(MapLoadingTest, ClosingEndsTheOpeningsTimersSoTheNextOneCountsAfresh) {
    int shown = 0;
    ASSERT_TRUE(UI_Loading_2([&shown] { ++shown; }, nullptr, 4, false));
    frames(10);
    CloseUI_Loading_2();
    // 10 + 30 frames go well past frame 22, where a surviving fade-in would have called back.
    frames(30);
    EXPECT_EQ(shown, 0) << "the fade-in of a closed opening ran on";

    // Closed while holding: the closing sequence of that opening does not close the next.
    openAndRun(true, 50);
    EXPECT_TRUE(Is_Loading_2());
    CloseUI_Loading_2();
    shownAt.clear();
    openAndRun(false);
    EXPECT_EQ(shownAt, std::vector<int>{22});
    EXPECT_EQ(closedAt, 22 + 105);
}

TEST_F(MapLoadingTest, ShowsTheOnlyTipCentredAndThePercentageUpTo99) {
    // A tips table of one entry, from the update folder.
    const std::filesystem::path update = dir_ / "update";
    std::filesystem::create_directories(update / "config");
    std::ofstream(update / "config" / "loadingTips.json")
        << R"({"7": {"str": "</F0,20,255-255-255-255,noneF/>唯一的提示"}})";
    const std::string savedFolder = engine::files().updateFolder();
    // The update folder is switched only while the table is read, then put back. With a single
    // entry the tip shown is certain.
    engine::files().setUpdateFolder(update.string());
    const DataTable& tips = loadDataTable("loadingTips");
    engine::files().setUpdateFolder(savedFolder);
    ASSERT_EQ(tips.rows.size(), 1u);
    const auto saved = frameServices().richText;
    std::string laid;
    frameServices().richText = [&laid](engine::Node*, const std::string& text,
                                       const std::string& align, float width) {
        laid = text + "|" + align + "|" + std::to_string(static_cast<int>(width));
    };
    ASSERT_TRUE(UI_Loading_2(nullptr, nullptr, 4, false));
    frameServices().richText = saved;
    EXPECT_EQ(laid, "</F0,20,255-255-255-255,noneF/>唯一的提示|居中|1136");
    // The number reaches 99 on frame 90, the same frame as the second callback, and then stays
    // there while the screen is still open.
    frames(89);
    EXPECT_EQ(loadingPercent(), 98);
    frames(1);
    EXPECT_EQ(loadingPercent(), 99);
    auto* label = dynamic_cast<engine::Text*>(FindWidByTagEx(loadingRoot(), kLoadingPercentTag));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "99");
    frames(10);
    EXPECT_EQ(loadingPercent(), 99);
}

}  // namespace
