// The HUD's reminder slots: one queue per kind, the slot choice and its ordering rules, the
// unlock rule of wasteland bosses, event maps and the cross-server mode, and the taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "HudStripFixture.h"
#include "about_activities.pb.h"
#include "client/duels/DuelScreens.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/hud/HudTags.h"
#include "client/hud/ReminderSlots.h"
#include "client/instances/FieldBoss.h"
#include "client/kit/RichText.h"
#include "client/support/CapturingSocket.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;

constexpr int kGuideSlot = 46902, kBossSlot = 53982, kActivitySlot = 31301, kTreasureSlot = 5455;
constexpr int kBossText = 18875, kActivityText = 39015, kTreasureText = 48909;
constexpr int kEventMap = 9036;

class ReminderSlotsTest : public testsupport::HudStripFixture {
protected:
    void SetUp() override {
        HudStripFixture::SetUp();
        saved_ = worldMsgHudHooks();
        worldMsgHudHooks().functionLock = [this](int function) {
            return FunctionLock{.Learned = function != 22 || wastelandOpen_};
        };
        role()->Attribute->Level = 55;
        addMapRows(R"({"9036": {"MapName": "活动场", "Activitymap": 1}})");
    }
    void TearDown() override {
        worldMsgHudHooks() = saved_;
        SpanService = false;
        HudStripFixture::TearDown();
    }
    // The slots as the frame draws them: the reports of a frame redraw them once, at its end.
    bool visible(int tag) const {
        runMarkedRedraws();
        return widget(tag)->isVisible();
    }
    std::string slotText(int tag) const {
        runMarkedRedraws();
        return laidText(widget(tag));
    }
    std::string icon(int tag) const {
        runMarkedRedraws();
        return dynamic_cast<engine::Button*>(widget(tag))->getNormalFile();
    }
    WorldMsgHudHooks saved_;
    bool wastelandOpen_ = false;
};

TEST_F(ReminderSlotsTest, RepeatedReportsQueueOnceAndGuideQuestsNeverShow) {
    UpdateKeyEvent_Tips(kTipsActivity, 3601, true);
    log.clear();
    UpdateKeyEvent_Tips(kTipsActivity, 3601, true);
    EXPECT_EQ(reminderQueues().activity, (std::vector<int64_t>{3601}));
    EXPECT_EQ(log.count("UpdateKeyEvent_TipsPanel"), 0) << "a repeated add does not redraw";
    EXPECT_TRUE(visible(kActivitySlot));
    EXPECT_EQ(slotText(kActivityText), "护送开始了");
    EXPECT_EQ(icon(kActivitySlot), "res/img/icon/3621.png");

    UpdateKeyEvent_Tips(kTipsGuideQuest, 1301, true);
    UpdateKeyEvent_Tips(kTipsGuideQuest, 1302, true);
    EXPECT_FALSE(visible(kGuideSlot));
    EXPECT_FALSE(reminderSlotFlag(1));

    UpdateKeyEvent_Tips(kTipsActivity, 3601, false);
    UpdateKeyEvent_Tips(kTipsActivity, 3602, true);  // needs level 60
    EXPECT_FALSE(visible(kActivitySlot));
    UpdateKeyEvent_Tips(kTipsActivity, 3603, true);
    EXPECT_EQ(slotText(kActivityText), "答题开始了") << "the first that qualifies";
    UpdateKeyEvent_Tips(9, 1, true);  // another kind changes nothing
    EXPECT_EQ(reminderQueues().activity, (std::vector<int64_t>{3602, 3603}));
}

TEST_F(ReminderSlotsTest, BossesShowInArrivalOrderUntilAThirdSortsThemByLevel) {
    UpdateKeyEvent_Tips(kTipsBoss, 3602, true, kFieldBoss);  // level 50
    UpdateKeyEvent_Tips(kTipsBoss, 3601, true, kFieldBoss);  // level 30
    EXPECT_EQ(slotText(kBossText), "玄冰蛟出现了") << "two candidates keep their order";
    UpdateKeyEvent_Tips(kTipsBoss, 3603, true, kFieldBoss);  // level 40
    EXPECT_EQ(slotText(kBossText), "赤焰狼王出现了") << "three: the lowest level first";
    UpdateKeyEvent_Tips(kTipsBoss, 3604, true, kFieldBoss);  // level 90: not a candidate
    UpdateKeyEvent_Tips(kTipsBoss, 3601, true, kFieldBoss);  // queued once
    EXPECT_EQ(reminderQueues().boss.size(), 4u);

    // A wasteland boss reported by its monster id waits for function 22.
    for (int64_t id : {3601, 3602, 3603}) UpdateKeyEvent_Tips(kTipsBoss, id, false, kFieldBoss);
    UpdateKeyEvent_Tips(kTipsBoss, 423601, true, kWastelandBoss);
    EXPECT_EQ(reminderQueues().boss.back(), (BossReminder{3601, kWastelandBoss}));
    EXPECT_FALSE(visible(kBossSlot));
    wastelandOpen_ = true;
    UpdateKeyEvent_TipsPanel();
    EXPECT_TRUE(visible(kBossSlot));
    EXPECT_EQ(slotText(kBossText), "妖冢荒原首领现身");

    socket.clear();
    ASSERT_NO_FATAL_FAILURE(testsupport::tapWidget(root_.get(), kBossSlot));
    EXPECT_EQ(socket.count(make_cmd(28, 133)), 1);
    EXPECT_FALSE(visible(kBossSlot)) << "the reminder goes away";
}

TEST_F(ReminderSlotsTest, EventMapsHideTheSlotsAndTheCrossServerModeLeavesThemAsTheyAre) {
    UpdateKeyEvent_Tips(kTipsTreasure, 908001, true);
    UpdateKeyEvent_Tips(kTipsActivity, 3603, true);
    g_SetActivityVisible(kEventMap);
    EXPECT_FALSE(visible(kTreasureSlot));
    EXPECT_FALSE(visible(hudtag::kDaily));
    UpdateKeyEvent_Tips(kTipsBoss, 3601, true, kFieldBoss);
    EXPECT_FALSE(visible(kBossSlot)) << "reports still fill the queues, unseen";
    EXPECT_TRUE(reminderSlotFlag(2));
    UpdateKeyEvent_Tips(kTipsBoss, 3601, false, kFieldBoss);
    UpdateKeyEvent_Tips(kTipsBoss, 3601, true, kFieldBoss);  // drawn when the map changes

    testsupport::CapturingSocket socket;
    g_SetActivityVisible(1004);
    EXPECT_TRUE(visible(kBossSlot));
    EXPECT_TRUE(visible(kTreasureSlot));
    EXPECT_EQ(slotText(kTreasureText), "新至宝");
    EXPECT_TRUE(visible(hudtag::kDaily));
    EXPECT_EQ(socket.commands(), (std::vector<int>{make_cmd(20, 34), make_cmd(20, 1)}))
        << "the instance states asked again";

    g_SetActivityVisible(kEventMap);
    SpanService = true;
    g_SetActivityVisible(1004);
    EXPECT_FALSE(visible(kBossSlot)) << "cross-server: slots 2 to 4 stay as they are";
    EXPECT_TRUE(reminderSlotsAllowed());

    UpdateKeyEvent_Tips(kTipsTreasure, 908002, true);
    UpdateKeyEvent_Tips(kTipsTreasure, 0, false, 1);
    EXPECT_TRUE(reminderQueues().treasure.empty());
    EXPECT_FALSE(visible(kTreasureSlot));
}

TEST_F(ReminderSlotsTest, TapsOpenTheFeatureAndTakeTheReminderAway) {
    // The daily-list entry of the activity's index leads to the ranking duel's request.
    std::filesystem::create_directories(update_ / "res" / "config");
    std::ofstream(update_ / "res" / "config" / "mydb_DailyActivity_tbl.json")
        << R"({"40": {"timeHuodong": 3603, "dwType": 26}})";
    client::loadDataTable("mydb_DailyActivity_tbl");
    UpdateKeyEvent_Tips(kTipsBoss, 3601, true, kFieldBoss);
    UpdateKeyEvent_Tips(kTipsActivity, 3603, true);
    UpdateKeyEvent_Tips(kTipsTreasure, 908001, true);
    runMarkedRedraws();  // the frame shows the slots
    for (int tag : {kBossSlot, kActivitySlot, kTreasureSlot}) {
        ASSERT_NO_FATAL_FAILURE(testsupport::tapWidget(root_.get(), tag));
    }
    EXPECT_EQ(challengeBossPending(), 3601) << "the boss to select when the list opens";
    EXPECT_EQ(socket.count(make_cmd(7, 70)), 1) << "the activity's go-to ran by its index";
    EXPECT_TRUE(reminderQueues().boss.empty());
    EXPECT_TRUE(reminderQueues().activity.empty());
    EXPECT_TRUE(reminderQueues().treasure.empty()) << "the better-treasure tip took it away";
    EXPECT_FALSE(visible(kBossSlot));
    EXPECT_FALSE(visible(kActivitySlot));
    EXPECT_FALSE(visible(kTreasureSlot));
}

// One message reporting a long list: the queues take each report as it comes, and the slots
// are drawn once, at the frame, as a redraw per report would have left them.
TEST_F(ReminderSlotsTest, ALongListInOneMessageDrawsTheSlotsOnceAsEachReportWouldHave) {
    constexpr int64_t kUnknown = 5000000;  // ids without a table row: queued, never shown
    constexpr int kLong = 2000;
    // The queue's rule, kept plainly beside it: appended unless queued, the first taken out.
    std::vector<int64_t> expected;
    auto activity = [&](int64_t id, bool on) {
        UpdateKeyEvent_Tips(kTipsActivity, id, on);
        auto it = std::find(expected.begin(), expected.end(), id);
        if (on && it == expected.end()) expected.push_back(id);
        if (!on && it != expected.end()) expected.erase(it);
    };
    log.clear();
    for (int k = 0; k < kLong; ++k) {
        activity(kUnknown + k, true);
        // Odd entries take out the one before; even ones add again one taken out earlier.
        activity(k % 2 ? kUnknown + k - 1 : kUnknown + k / 2, k % 2 == 0);
        if (k == 10) activity(3602, true);  // needs level 60
        if (k == 20) activity(3603, true);
        if (k == 30) activity(3601, true);
        if (k == 40) activity(3603, false);
        if (k == 50) activity(3603, true);  // now after 3601
        UpdateKeyEvent_Tips(kTipsBoss, kUnknown + k, true, kFieldBoss);
        UpdateKeyEvent_Tips(kTipsTreasure, kUnknown + k, true);
    }
    for (int64_t id : {3602, 3601, 3603}) UpdateKeyEvent_Tips(kTipsBoss, id, true, kFieldBoss);
    UpdateKeyEvent_Tips(kTipsTreasure, 0, false, 1);
    UpdateKeyEvent_Tips(kTipsTreasure, 908001, true);
    EXPECT_EQ(log.count("reminder slots drawn"), 0) << "nothing drawn before the frame";

    runMarkedRedraws();
    EXPECT_EQ(log.count("reminder slots drawn"), 1);
    EXPECT_EQ(reminderQueues().activity, expected);
    EXPECT_TRUE(widget(kActivitySlot)->isVisible());
    EXPECT_EQ(laidText(widget(kActivityText)), "护送开始了") << "3601, now the first that qualifies";
    EXPECT_EQ(laidText(widget(kBossText)), "赤焰狼王出现了") << "three candidates: the lowest";
    EXPECT_EQ(reminderQueues().boss.size(), static_cast<size_t>(kLong + 3));
    EXPECT_EQ(reminderQueues().treasure, (std::vector<int64_t>{908001}));
    EXPECT_TRUE(widget(kTreasureSlot)->isVisible());

    ASSERT_NO_FATAL_FAILURE(testsupport::tapWidget(root_.get(), kBossSlot));
    EXPECT_EQ(challengeBossPending(), 3601);
    EXPECT_EQ(log.count("reminder slots drawn"), 1) << "the tap's redraw waits for the frame";
    runMarkedRedraws();
    EXPECT_EQ(laidText(widget(kBossText)), "玄冰蛟出现了") << "two left: the first queued";
}

// The guide queue sorts by priority (1301 before 1302 before the rest) whenever the slots are
// drawn with three or more queued; drawn once a frame, it still comes out as a draw per report
// leaves it.
TEST_F(ReminderSlotsTest, TheGuideQueueKeepsTheOrderADrawPerReportGivesIt) {
    struct Step {
        int64_t id;
        bool on;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int64_t> order;
    };
    const Case cases[] = {
        {"two stay in arrival order", {{1302, true}, {1301, true}}, {1302, 1301}},
        {"a third sorts them", {{1302, true}, {7, true}, {1301, true}}, {1301, 1302, 7}},
        {"sorted at three, then down to two", {{1302, true}, {7, true}, {1301, true}, {7, false}},
         {1301, 1302}},
        {"sorted at three, down to one, then a second arrives",
         {{1302, true}, {7, true}, {1301, true}, {7, false}, {1301, false}, {1301, true}},
         {1302, 1301}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetReminderSlots();
        for (const Step& step : c.steps) UpdateKeyEvent_Tips(kTipsGuideQuest, step.id, step.on);
        runMarkedRedraws();
        EXPECT_EQ(reminderQueues().guide, c.order);
    }
}

}  // namespace
