// The sky tower's first-clear panel (7-90, 7-91), its floor reward view and the reward list of
// a difficulty.
#include <gtest/gtest.h>

#include "TowerFixture.h"
#include "about_equip.pb.h"
#include "about_fight_2.pb.h"
#include "client/frame/Commands.h"
#include "client/instances/FirstClearPanel.h"
#include "client/instances/InstanceData.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;

// Checks three reward views of the sky tower: the first-clear panel opened by message 7-90, the
// reward view of the current floor, and the list of a whole difficulty. Their input is shared
// client data, such as the clear times, the tower type, the floor and the page entries, which has
// to be set before a view is built. Each view exists once at a time, so a test must close it
// before it can open another with new data.
class TowerRewardsTest : public testsupport::TowerFixture {
protected:
    static void firstClear(int copy, int floor) {
        netData::stFTFirstAwardPanel msg;
        msg.set_ncopyid(copy);
        msg.set_nfloor(floor);
        CallBack_7_90(msg);
    }
    // While the panel is open this call hands back that same panel, so the zeros select no prizes.
    static engine::Node* firstPanel() { return UI_TTTFirstReward(0, 0); }
    static size_t cells(engine::Node* root) { return under(root, kFCArea)->getChildren().size(); }
    // A widget that is not a ListView counts as 0, so a failed cast looks like an empty list.
    static size_t listCount(engine::Node* root, int tag) {
        auto* list = dynamic_cast<engine::ListView*>(under(root, tag));
        return list ? list->getItems().size() : 0;
    }
};

TEST_F(TowerRewardsTest, TheFirstClearPanelShowsTheFloorsPrizesAndTheClearTime) {
    // The clear time is the total minus the time left plus one: 180 - 100 + 1 = 81 s, shown as 1
    // minute 21 seconds.
    set_TTTAllTime(180);
    set_tttLeftTime(100);
    firstClear(12, 1);  // the second difficulty: row 7201, six prizes
    ASSERT_TRUE(GetVisibleUI_TTTFirstReward().has_value());
    engine::Node* root = firstPanel();
    EXPECT_EQ(texts(under(root, kFCTime)), "1分钟21秒");
    EXPECT_EQ(cells(root), 6u);
    EXPECT_EQ(tttFirstRewardIcons().size(), 6u);
    EXPECT_EQ(texts(under(root, kFCCountdown)), "20秒");

    // A second 7-90 keeps the open panel.
    firstClear(6, 4);
    // Copy 6, floor 4 has four prizes, so six cells prove that the second message changed nothing.
    EXPECT_EQ(cells(root), 6u);

    // Without a tap the claim goes once after 20 s and the panel closes.
    frames(19, 1.0f);
    // At 19 s the claim is still pending; the twentieth second sends it and closes the panel.
    EXPECT_EQ(socket.count(make_cmd(7, 91)), 0);
    frames(1, 1.0f);
    EXPECT_EQ(socket.count(make_cmd(7, 91)), 1);
    EXPECT_FALSE(GetVisibleUI_TTTFirstReward().has_value());
    EXPECT_EQ(tttFirstRewardIcons().size(), 6u) << "kept for the reply";

    netData::stQueryGetFTFirstAward refused;
    // Error code 2 comes out as message 140002.
    refused.set_nerrorcode(2);
    CallBack_7_91(refused);
    EXPECT_EQ(shown(), std::vector<int>{140002});
}

TEST_F(TowerRewardsTest, FiveOrFourPrizesAndTheTimeLineCases) {
    // One row per floor: the total and remaining time, the expected number of cells and time text,
    // and how many pixels lower the claim button sits.
    struct Case {
        int floor;
        double all, left;
        size_t cells;
        std::string time;
        float drop;
    };
    // The button's normal height is read from the first case, so that case must be one with a drop
    // of 0.
    std::optional<float> home;
    // The text is total - left + 1, so 60 and 1 give a full minute and 59 and 1 stay in seconds.
    // With 0 left there is no time text at all. Only the five-prize floor moves the button, by 75.
    for (const Case& c : {Case{4, 60, 1, 4, "1分钟0秒", 0}, Case{6, 59, 1, 5, "59秒", 75},
                          Case{1, 125, 1, 3, "2分钟5秒", 0}, Case{1, 180, 0, 3, "", 0}}) {
        set_TTTAllTime(c.all);
        set_tttLeftTime(c.left);
        firstClear(6, c.floor);
        engine::Node* root = firstPanel();
        if (!home) home = under(root, kFCClaim)->getPositionY();
        EXPECT_EQ(cells(root), c.cells) << c.floor;
        EXPECT_EQ(texts(under(root, kFCTimeBox)), c.time) << c.floor;
        EXPECT_FLOAT_EQ(under(root, kFCClaim)->getPositionY(), *home - c.drop) << c.floor;
        // The tap also makes room for the next case, since a 7-90 that arrives while the panel is
        // open is ignored.
        tap(under(root, kFCClaim));
        EXPECT_FALSE(GetVisibleUI_TTTFirstReward().has_value()) << "the claim closes the panel";
    }
    EXPECT_EQ(socket.count(make_cmd(7, 91)), 4);

    firstClear(6, 25);
    EXPECT_EQ(cells(firstPanel()), 0u) << "a floor outside 1 to 20 opens without prizes";
}

TEST_F(TowerRewardsTest, TheFloorRewardViewShowsTheDropsOrMovesTheFirstClearListUp) {
    // The view takes no arguments: it reads the difficulty and the floor from shared data.
    GetFuBen_Data().Types = "通天塔";
    getTTTFightData().Floor = 1;
    engine::Node* root = UI_TTT_Floor_Reward();
    ASSERT_NE(root, nullptr);
    PushUI(root);
    EXPECT_EQ(UI_TTT_Floor_Reward(), nullptr);
    EXPECT_EQ(listCount(root, kTTTFRDrops), 3u);
    EXPECT_EQ(listCount(root, kTTTFRFirst), 3u);
    // The view must be closed here, because a second one is refused while it is open.
    tap(under(root, kTTTFRClose));
    EXPECT_FALSE(GetVisibleUI_TTT_Floor_Reward().has_value());

    getTTTFightData().Floor = 7;  // DropList 0
    root = UI_TTT_Floor_Reward();
    EXPECT_FALSE(under(root, kTTTFRDrops)->isVisible());
    EXPECT_FALSE(under(root, kTTTFRDropTitle)->isVisible());
    // With no drops to show, the first-clear list and its title take over the places of the hidden
    // drop list and title.
    EXPECT_EQ(under(root, kTTTFRFirst)->getPosition(), under(root, kTTTFRDrops)->getPosition());
    EXPECT_EQ(under(root, kTTTFRFirstTitle)->getPosition(), under(root, kTTTFRDropTitle)->getPosition());
    EXPECT_EQ(listCount(root, kTTTFRFirst), 3u);
}

TEST_F(TowerRewardsTest, TheRewardListMarksTheFloorsReachedAndShowsEachFloorsPrizes) {
    // Index 3 is the fourth difficulty, the one that 通天塔03 opens; its top floor of 8 decides which
    // rows count as reached.
    FuBen_PageEntry& entry = FuBen_Page4_Data()[3];
    entry.NanDu = 4;
    entry.nTopFloor = 8;
    engine::Node* root = UI_TTT_ReWard("通天塔03");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(UI_TTT_ReWard("通天塔03"), nullptr);
    EXPECT_EQ(ST_ReWard().size(), 20u);
    // The vector counts from 0 and the floors from 1, so the last element holds floor 20.
    EXPECT_EQ(ST_ReWard()[19].index, 20);
    EXPECT_EQ(ST_ReWard()[19].NanDu, 4);
    EXPECT_EQ(getTTTCategory().nTopFloor, 8);
    auto* best = dynamic_cast<engine::Text*>(under(root, kTTTRLBest));
    EXPECT_EQ(best->getString(), "8");
    EXPECT_EQ(best->getFontSize(), 24);
    const auto background = [](int i) {
        return dynamic_cast<engine::ImageView*>(FindWidByTag(UI_TTT_ReWardItem(i), kTTTRowBg, kTowerRewardRowLayout))
            ->getFile();
    };
    // Floor 8 equals the top floor and counts as reached; floor 9 is the first that does not.
    EXPECT_EQ(background(8), kTTTReached);
    EXPECT_EQ(background(9), kTTTNotReached);
    auto* prizes = dynamic_cast<engine::ListView*>(FindWidByTag(UI_TTT_ReWardItem(1), kTTTRowPrizes, kTowerRewardRowLayout));
    EXPECT_EQ(prizes->getItems().size(), 3u) << "row 7401";
    EXPECT_EQ(UI_TTT_ReWardItem(21), nullptr);
    EXPECT_EQ(UI_TTT_ReWard("个人副本"), nullptr) << "already open";
    // Closing separates the two refusals: the call before it fails because a list is open, the one
    // after it because the name is no tower difficulty.
    CloseUI_TTT_ReWard();
    EXPECT_FALSE(GetVisibleUI_TTT_ReWard().has_value());
    EXPECT_EQ(UI_TTT_ReWard("个人副本"), nullptr) << "no tower difficulty";
}

}  // namespace
