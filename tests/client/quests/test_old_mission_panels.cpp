// The older quest panels, reached through their constructors: nothing answers for the older
// tracker in a run, its rows follow the older list, the collapse button flips, and the older
// detail selects, redraws and closes after its walk.
#include <gtest/gtest.h>

#include <vector>

#include "QuestScreensFixture.h"
#include "client/frame/ScreenBuilder.h"
#include "client/quests/OldMissionPanels.h"
#include "client/support/TapWidget.h"

using namespace client;

namespace {

// Entries share name, description and amount, so tests tell them apart by id, type and category.
// Type 1 yields a kill line such as (0/5), type 2 a hand-in line.
Mission_Track_Data oldQuest(int64_t id, int64_t type, int64_t category = 0) {
    Mission_Track_Data e;
    e.dwID = id;
    e.MissionTargetType = type;
    e.MissionCategory = category;
    e.QuestTitelName = 913004;
    e.ShouldMonsterNum = 5;
    e.dwQuestDesc = 913006;
    return e;
}

class OldMissionPanelsTest : public testsupport::QuestScreensFixture {
protected:
    // The panels read the fixture's own list through a pointer, so it is withdrawn before the list
    // is destroyed.
    void TearDown() override {
        useOldMissionList(nullptr);
        QuestScreensFixture::TearDown();
    }
    std::vector<Mission_Track_Data> list;
};

TEST_F(OldMissionPanelsTest, NothingOpensTheOlderTrackerAndItsListIsEmpty) {
    EXPECT_EQ(get_Mission_List(), nullptr);
    EXPECT_TRUE(oldMissionList().empty());
    // With no quests the detail still opens, but it selects 0 and logs the error.
    engine::Node* detail = UI_Main_Mission();
    ASSERT_TRUE(detail);
    EXPECT_EQ(mainMissionSelected(), 0);
    EXPECT_EQ(log.count("error:没有任务了"), 1);
    CloseUI_Main_Mission();
}

TEST_F(OldMissionPanelsTest, RowsFollowTheListAndEachWalksToItsOwnTarget) {
    list = {oldQuest(108, 1), oldQuest(107, 2, 1)};
    useOldMissionList(&list);
    engine::Node* root = UI_Mission_List();
    ASSERT_TRUE(root);
    scene->addChild(root);
    EXPECT_EQ(get_Mission_List(), root);
    UpdateUI_Mission_List();
    // A row takes three tags, so two quests show 11 to 16 and the unused third row, 17 to 19,
    // stays hidden.
    for (int tag : {11, 12, 13, 14, 15, 16}) EXPECT_TRUE(FindWidByTag(root, tag)->isVisible()) << tag;
    for (int tag : {17, 18, 19}) EXPECT_FALSE(FindWidByTag(root, tag)->isVisible()) << tag;
    EXPECT_EQ(textOf(FindWidByTag(root, 12)), "【主线】驱赶灵鹿");
    EXPECT_EQ(textOf(FindWidByTag(root, 13)), " 击败: 灵鹿_1404 (0/5)");
    EXPECT_EQ(textOf(FindWidByTag(root, 16)), " 回复: 铁匠_新手村");
    // Changing the list does not redraw by itself; the update call hides the second row, whose
    // first tag is 14.
    list.pop_back();
    UpdateUI_Mission_List();
    EXPECT_FALSE(FindWidByTag(root, 14)->isVisible());
    list.push_back(oldQuest(107, 2, 1));
    UpdateUI_Mission_List();

    testsupport::tapWidget(root, 11853);
    EXPECT_EQ(b_ChangeButton, -1);
    CloseUI_Mission_List();
    EXPECT_EQ(get_Mission_List(), nullptr);
}

TEST_F(OldMissionPanelsTest, DetailSelectsRedrawsAndWalks) {
    list = {oldQuest(108, 1), oldQuest(107, 2, 1)};
    useOldMissionList(&list);
    engine::Node* root = UI_Main_Mission();
    ASSERT_TRUE(root);
    // Keeps the root alive after the closing tap removes it from the scene, so its parent can
    // still be checked at the end.
    const engine::Ref<engine::Node> held(root);
    scene->addChild(root);
    frames(4);
    EXPECT_EQ(mainMissionSelected(), 1);
    EXPECT_EQ(textOf(FindWidByTag(root, 51503)), " 击败: 灵鹿_1404 (0/5)");
    EXPECT_EQ(textOf(FindWidByTag(root, 60478)), " 回复: 村长_新手村");
    EXPECT_EQ(cellIn(FindWidByTag(root, 14)), "cell:908005x1");
    EXPECT_EQ(textOf(FindWidByTag(root, 15)), "经验1200");
    // Moves from the kill quest to the hand-in quest. That one has a single line, so the second
    // text must be emptied and not keep the first quest's hand-in NPC.
    setPressId(2);
    EXPECT_EQ(mainMissionSelected(), 2);
    EXPECT_EQ(textOf(FindWidByTag(root, 51503)), " 回复: 铁匠_新手村");
    EXPECT_TRUE(textOf(FindWidByTag(root, 60478)).empty());
    // Selecting the current row again only logs.
    setPressId(2);
    EXPECT_EQ(log.count("此时点击同一个滑动条"), 1);
    // The tap ends in a close, which resets the selection to 0 and detaches the root.
    testsupport::tapWidget(root, 29394);
    EXPECT_EQ(mainMissionSelected(), 0);
    EXPECT_FALSE(root->getParent());
}

}  // namespace
