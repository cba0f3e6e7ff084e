// The war-god tower's rewards: the floor-reward list's states and claim, the claim reply, and
// the rank-reward rows.
#include <gtest/gtest.h>

#include "BossFixture.h"
#include "about_pet_3.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/MarsTowerRewards.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;

class MarsTowerRewardsTest : public testsupport::BossFixture {
protected:
    // One number serves as both the open floor and the reward floor. The best passed floor is set
    // apart from them, as only the caption text is checked against it.
    static void page(int reward, std::vector<int32_t> words, int pass = 9) {
        netData::stBattleTowerHPageInfo msg;
        msg.set_opentopfloor(reward);
        msg.set_passtopfloor(pass);
        msg.set_topfloorofreward(reward);
        for (int32_t w : words) msg.add_rwdrecord(w);
        CallBack_19_79(msg);
        runMarkedRedraws();  // the frame's redraws, as after a read
    }
    // Maps each row's name to its widget. A missing list gives an empty map, so the count checks
    // in the test fail before a null row is used.
    std::map<std::string, engine::Widget*> rows(int tag, engine::Node* root) {
        std::map<std::string, engine::Widget*> out;
        if (auto* list = dynamic_cast<engine::ListView*>(under(root, tag))) {
            for (engine::Widget* row : list->getItems()) out[row->getName()] = row;
        }
        return out;
    }
};

TEST_F(MarsTowerRewardsTest, TheListHoldsTheRewardedFloorsInTheirThreeStates) {
    page(4, {0b10});  // floor 2 claimed; floors 1 and 4 claimable, 5 and above locked
    const std::vector<MarsTower_AwardEntry> entries = initAwardInfo();
    ASSERT_GE(entries.size(), 4u);
    // The get field holds the state: 1 can be claimed, 2 is claimed, 3 is locked. Floor rewards
    // are written as id-count pairs parted by a bar.
    EXPECT_EQ(entries[0], (MarsTower_AwardEntry{1, "5301364-1|12223-1", 1}));
    EXPECT_EQ(entries[1].get, 2);
    // The list skips floors without a reward, so a position is not a floor number: index 2 holds
    // floor 4.
    EXPECT_EQ(entries[2].floor, 4) << "floor 3 has no floor reward";
    EXPECT_EQ(entries[2].get, 1) << "at the reward floor";
    EXPECT_EQ(entries[3].get, 3);

    PushUI(UI_MarsTowerFloorAwardView());
    frames(10);
    engine::Node* root = getMarsTowerFloorAwardNode();
    EXPECT_EQ(texts(under(root, kFloorAwardBest)), "当前最高通关层数：9");
    auto r = rows(kFloorAwardList, root);
    ASSERT_TRUE(r.count("1") && r.count("2") && r.count("5"));
    EXPECT_TRUE(under(r["1"], kFloorRowClaim)->isVisible());
    // The effect exists only while the reward can be claimed; after the claim below it is removed,
    // not just hidden.
    EXPECT_NE(under(r["1"], kFloorRowClaim)->getChildByTag(kFloorRowClaimEffect), nullptr);
    EXPECT_FALSE(under(r["1"], kFloorRowMark)->isVisible());
    EXPECT_FALSE(under(r["2"], kFloorRowClaim)->isVisible());
    // Claimed and locked rows share one mark widget in place of the button. A locked row is told
    // apart by the picture it carries.
    EXPECT_TRUE(under(r["2"], kFloorRowMark)->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(under(r["5"], kFloorRowMark))->getFile(),
              "res/UIEditor/zerarurezudare/mission/TTT_13.png");
    auto* items = dynamic_cast<engine::ListView*>(under(r["1"], kFloorRowItems));
    // The reward text of floor 1 has two pairs, so the row holds two items.
    ASSERT_EQ(items->getItems().size(), 2u);
    EXPECT_EQ(texts(items->getItems()[0]->getChildByName("count")), "1") << "as written";

    // A claim: a refusal changes nothing, a success opens the popup and marks the row.
    tap(under(r["1"], kFloorRowClaim));
    EXPECT_EQ(socket.last<netData::stBattleTowerFloorRwd>(make_cmd(19, 76)).nfloor(), 1);
    netData::stBattleTowerFloorRwdRet reply;
    // A refusal shows 184000 plus its code, here 184003, and leaves the claim button up for
    // another try.
    reply.set_thecode(3);
    CallBack_19_77(reply);
    EXPECT_EQ(shown(), (std::vector<int>{184003}));
    EXPECT_TRUE(under(r["1"], kFloorRowClaim)->isVisible());
    // The reply as filled here names no floor, yet row 1 is the one that changes: the floor has to
    // be the one last asked for.
    reply.set_thecode(0);
    auto* item = reply.add_itemrwd();
    item->set_itemid(5301364);
    item->set_itemcount(1);
    CallBack_19_77(reply);
    ASSERT_NE(getMarsTowerGetAwardNode(), nullptr);
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(under(getMarsTowerGetAwardNode(), kGetAwardTitle))->getFile(),
              "res/UIEditor/zerarurezudare/zhanshenta/zs_15.png") << "the layout's title for a claim";
    // No new page info has come, so the row is switched to claimed by the reply alone.
    EXPECT_FALSE(under(r["1"], kFloorRowClaim)->isVisible());
    EXPECT_EQ(under(r["1"], kFloorRowClaim)->getChildByTag(kFloorRowClaimEffect), nullptr);
    EXPECT_TRUE(under(r["1"], kFloorRowMark)->isVisible());

    // The view stays open and the same root is read again. A best floor of 0 is worded as none
    // yet, not as a number.
    page(4, {0b10}, 0);
    EXPECT_EQ(texts(under(root, kFloorAwardBest)), "当前最高通关层数：暂无") << "redrawn by the page info";
}

TEST_F(MarsTowerRewardsTest, RankRowsShowMedalsBandsAndSingleRanks) {
    const std::vector<MarsTower_RankAwardEntry> bands = initRankAwardData();
    ASSERT_EQ(bands.size(), 6u);
    // A band has its first and last rank and its rewards. These are written with commas and
    // semicolons, unlike the dashes and bars of the floor rewards.
    EXPECT_EQ(bands[3], (MarsTower_RankAwardEntry{4, 10, "5301364,4;12223,2"}));
    PushUI(UI_MarsTowerRankAward());
    frames(10);
    engine::Node* root = getMarsTowerRankAwardNode();
    EXPECT_EQ(texts(under(root, kRankAwardLine)), "排名奖励在每周六晚24点自动通过邮件发放");
    auto* list = dynamic_cast<engine::ListView*>(under(root, kRankAwardList));
    ASSERT_GE(list->getItems().size(), 5u);
    // Rows follow the bands in order, so index 1 is rank 2, which has a medal as well as its
    // number.
    engine::Widget* second = list->getItems()[1];
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(under(second, kRankRowMedal))->getFile(),
              "res/UIEditor/zerarurezudare/daohu/hu_27_2.png");
    EXPECT_EQ(texts(under(second, kRankRowNumber)), "2");
    engine::Widget* band = list->getItems()[3];
    // Rank 4 and below have no medal, and the medal widget carries this picture instead.
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(under(band, kRankRowMedal))->getFile(),
              "res/UIEditor/zerarurezudare/dengru/LOGO 700x350.png");
    EXPECT_EQ(texts(under(band, kRankRowMin)) + "~" + texts(under(band, kRankRowMax)), "4~10");
    EXPECT_TRUE(under(band, kRankRowRange)->isVisible());
    // A band of several ranks uses the two range texts and leaves the single number empty.
    EXPECT_EQ(texts(under(band, kRankRowNumber)), "");
    EXPECT_EQ(texts(under(band, kRankRowSlot1 + 1)), "2") << "the second reward, as written";
    // The band after 4 to 10 covers rank 11 alone, so it is drawn as one number with the range
    // hidden.
    engine::Widget* single = list->getItems()[4];
    EXPECT_EQ(texts(under(single, kRankRowNumber)), "11");
    EXPECT_FALSE(under(single, kRankRowRange)->isVisible());
}

}  // namespace
