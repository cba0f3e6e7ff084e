// The HUD's reminder slots: one queue per kind, the slot choice and its ordering rules, the
// unlock rule of wasteland bosses, event maps and the cross-server mode, and the taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HudStripFixture.h"
#include "about_activities.pb.h"
#include "client/duels/DuelScreens.h"
#include "client/frame/DataTables.h"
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
    bool visible(int tag) const { return widget(tag)->isVisible(); }
    std::string slotText(int tag) const { return laidText(widget(tag)); }
    std::string icon(int tag) const {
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
    EXPECT_FALSE(visible(kHudActivities));
    UpdateKeyEvent_Tips(kTipsBoss, 3601, true, kFieldBoss);
    EXPECT_FALSE(visible(kBossSlot)) << "reports still fill the queues, unseen";
    EXPECT_TRUE(reminderSlotFlag(2));

    testsupport::CapturingSocket socket;
    g_SetActivityVisible(1004);
    EXPECT_TRUE(visible(kBossSlot));
    EXPECT_TRUE(visible(kTreasureSlot));
    EXPECT_EQ(slotText(kTreasureText), "新至宝");
    EXPECT_TRUE(visible(kHudActivities));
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

}  // namespace
