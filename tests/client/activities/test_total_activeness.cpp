// The total activeness level: the task order after 2-160 and 2-161, the claimable flag, the
// screen's bar, buttons, preview and carousel, the level-up reply and its popups.
#include <gtest/gtest.h>

#include "WelfareFixture.h"
#include "about_logic_5.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/DailyActivityTable.h"
#include "client/activities/TotalActiveness.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudTags.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

using namespace client;

namespace {

constexpr const char* kScreen = "活跃度界面03";
constexpr int kLevelUp = 6, kTopLevel = 7, kExpBar = 16, kExpText = 17, kPreviewLevel = 18, kTaskList = 21;
// A tag inside the reward popup's own layout, not in the screen named above.
constexpr int kRewardLight = 3;

// Builds the 2-161 message, which carries the whole state: experience, level and a finished flag
// for each task type listed.
netData::stHuoyueToatlInfo full(int exp, int level, std::vector<std::pair<int, bool>> taken) {
    netData::stHuoyueToatlInfo m;
    m.set_ncurexp(exp);
    m.set_level(level);
    for (auto [type, done] : taken) {
        auto* info = m.add_actitakeninfo();
        info->set_type(type);
        info->set_bfinish(done);
    }
    return m;
}

// Builds the 2-160 message, which reports one finished task. The experience in it is the new
// total, not an amount to add.
netData::stHyueActiUpdate update160(int exp, int type) {
    netData::stHyueActiUpdate m;
    m.set_curexp(exp);
    m.set_type(type);
    return m;
}

std::vector<int64_t> order() {
    std::vector<int64_t> out;
    for (const auto& t : activenessState().tasks) out.push_back(t.dwType);
    return out;
}

// A null node or one that is not a Text gives an empty string, so a wrong tag shows up as a failed
// comparison rather than a crash.
std::string text(engine::Node* node) {
    auto* t = dynamic_cast<engine::Text*>(node);
    return t ? t->getString() : "";
}

// The handlers are called directly instead of through the socket, so the tests choose exactly what
// arrives between two frames.
class TotalActivenessTest : public welfaretest::WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        // The task list is built from these tables when a 2-161 arrives, so they have to be loaded
        // before the first message.
        loadDataTable(kActivenessTable);
        loadDataTable(kDailyActivityTable);
        ASSERT_GE(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/activeness.json"), 1);
    }
    void open() {
        PushUI(UI_AcitivityInfo_All());
        frames(2);
    }
};

TEST_F(TotalActivenessTest, TasksSortUnfinishedFirstByLevelAndTheStoreReviewEntriesStayOut) {
    EXPECT_EQ(activenessState().level, 1);
    // The flag is needed just while 2-161 is handled, since that is when the list is built. A
    // 2-160 sorts the existing list again and does not bring the left-out tasks back. Type 999
    // matches no task and leaves no trace.
    Game_IOS_DEBUG = true;
    CallBack_2_161(full(50, 2, {{28, true}, {999, true}}));
    Game_IOS_DEBUG = false;
    // Levels: 16 at 10, 6 at 15, 7 at 18, 28 at 25, 27 at 40; the finished 28 goes last, the
    // review build leaves entries 11 and 12 out and row 21 gives no activeness.
    EXPECT_EQ(order(), (std::vector<int64_t>{16, 6, 7, 27, 28}));
    EXPECT_EQ(activenessState().tasks.back().nDataIndex, 5);
    EXPECT_FALSE(g_ActivityAll_RedDot()) << "50 of the 300 level 3 needs";

    netData::stHyueActiUpdate done;
    done.set_curexp(300);
    done.set_type(16);
    CallBack_2_160(done);
    // Finished tasks are sorted by level among themselves too, so 16 at level 10 goes below the
    // unfinished 27 but above 28 at level 25.
    EXPECT_EQ(order(), (std::vector<int64_t>{6, 7, 27, 16, 28})) << "a finished task goes below";
    EXPECT_TRUE(g_ActivityAll_RedDot()) << "the closed screen still sets the flag";
    // A type without a task still updates the experience, while the order stays as it was.
    done.set_type(4242);
    done.set_curexp(310);
    CallBack_2_160(done);
    EXPECT_EQ(activenessState().exp, 310);
    EXPECT_EQ(order(), (std::vector<int64_t>{6, 7, 27, 16, 28}));

    // A full message rebuilds everything. 28 is no longer reported as finished and returns to its
    // place by level, and 14 and 13 join the list.
    CallBack_2_161(full(310, 2, {}));
    EXPECT_EQ(order(), (std::vector<int64_t>{16, 14, 6, 7, 13, 28, 27})) << "outside the review build";
}

TEST_F(TotalActivenessTest, TheScreenShowsTheBarPreviewAndLevelUpAndTheReplyOpensTheRewardPopup) {
    CallBack_2_161(full(150, 2, {{16, true}}));
    open();
    ASSERT_TRUE(GetVisibleUI_AcitivityInfo_All());
    // While the screen is open the builder returns null, so a second one cannot be pushed.
    EXPECT_EQ(UI_AcitivityInfo_All(), nullptr);
    EXPECT_EQ(text(widget(kExpText, kScreen)), "150/300");
    EXPECT_FLOAT_EQ(widget(kExpBar, kScreen)->getScaleX(), 0.5f);
    EXPECT_EQ(text(widget(kPreviewLevel, kScreen)), "3") << "the first display level above";
    EXPECT_EQ(widget(kTaskList, kScreen)->getChildren().size(), 7u);
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(widget(kLevelUp, kScreen))->isEnabled());

    // Both handlers mark the screen under one key, and the widgets stay as they were until the
    // next frame. The button is still disabled before that frame, although 300 of 300 is reached.
    CallBack_2_161(full(300, 2, {}));
    CallBack_2_160(update160(300, 7));
    auto* up = dynamic_cast<engine::Widget*>(widget(kLevelUp, kScreen));
    EXPECT_FALSE(up->isEnabled()) << "the screen redraws at the frame";
    EXPECT_TRUE(isScreenMarkedChanged("UpdateUI_AcitivityInfo_All"));
    frames(1);
    EXPECT_TRUE(up->isEnabled()) << "two messages, one redraw";
    tap(up);
    frames(1);
    EXPECT_EQ(socket.count(make_cmd(2, 158)), 1);

    netData::stHyueTotalUpLvRet ret;
    // A code other than 0 shows its message and leaves the level alone. Code 0 takes both the
    // level and the experience from the reply.
    ret.set_thecode(2);
    keep(179002);
    CallBack_2_159(ret);
    EXPECT_TRUE(showed(179002));
    EXPECT_EQ(activenessState().level, 2);
    ret.set_thecode(0);
    ret.set_level(3);
    ret.set_ncurexp(0);
    CallBack_2_159(ret);
    EXPECT_EQ(activenessState().level, 3);
    ASSERT_TRUE(GetVisibleUI_AllActivity_Reward()) << "level 3 is a display level";
    engine::Node* light = widget(kRewardLight, "活跃度界面05");
    // Sixty frames make one second. At 3 degrees a frame, the tolerance of 4 allows for about one
    // frame more or less.
    frames(60);
    EXPECT_NEAR(light->getRotation(), 180, 4) << "180 degrees a second";
    // Closed by hand, so that a popup seen after the level 4 reply could only be a new one.
    CloseUI_AllActivity_Reward();
    ret.set_level(4);
    CallBack_2_159(ret);
    EXPECT_FALSE(GetVisibleUI_AllActivity_Reward()) << "level 4 shows nothing";
    frames(1);
    EXPECT_EQ(text(widget(kExpText, kScreen)), "0/500");

    // -1 means the hook was not called for this tag, which keeps a missing call apart from a call
    // that turns the dot off.
    int shown = -1;
    activityHudHooks().functionTipsShow = [&](int tag, bool on) {
        if (tag == hudtag::kDaily) shown = on;
    };
    CloseUI_AcitivityInfo_All();
    EXPECT_EQ(shown, 0) << "the close sets the HUD dot";
}

// No next level means no amount to fill up to, so the bar is simply full and the text gives the
// word for the top level in its place. With no display level above, the preview falls back to the
// current one.
TEST_F(TotalActivenessTest, AtTheTopLevelTheBarIsFullAndTheGreyButtonStandsInstead) {
    CallBack_2_161(full(2000, 12, {}));
    open();
    EXPECT_EQ(text(widget(kExpText, kScreen)), "2000/满级");
    EXPECT_FLOAT_EQ(widget(kExpBar, kScreen)->getScaleX(), 1.0f);
    EXPECT_FALSE(widget(kLevelUp, kScreen)->isVisible());
    EXPECT_TRUE(widget(kTopLevel, kScreen)->isVisible());
    EXPECT_EQ(text(widget(kPreviewLevel, kScreen)), "12");
    CloseUI_AcitivityInfo_All();
}

// The drag is carried on in its direction, not rounded to the nearest page: 1.3 has left page 1
// and goes on to 2, while 1.7 has left page 2 and goes back to 1. Positions within 0.05 of a page
// stay put, and so does 0.5, below the first page.
TEST_F(TotalActivenessTest, TheDragSnapsToThePageBoundaryItLeansTo) {
    for (auto [p, to] : std::vector<std::pair<double, double>>{
             {1.3, 2}, {1.7, 1}, {1.05, 1.05}, {1.95, 1.95}, {2.0, 2.0}, {0.5, 0.5}}) {
        EXPECT_DOUBLE_EQ(carouselSnap(p), to) << p;
    }
}

}  // namespace
