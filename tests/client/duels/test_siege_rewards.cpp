// The siege's gift popup in each state and its claim, the settlement popup by the player's
// clan, the role panel and the weapon showcase.
#include <gtest/gtest.h>

#include <string>

#include "client/duels/SiegeFixture.h"
#include "client/frame/Colors.h"
#include "engine/input/Input.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;
using namespace siege_rewards;

// Server answers go in through socket.feed under a command number, and what a tap sends is read
// back by counting that number. push and balance run a frame, so texts can be read right after
// them; reply runs none, so its effects must show at once.
class SiegeRewardsTest : public testsupport::SiegeFixture {
protected:
    // A null root fails here, but a fatal assertion leaves just this helper and the calling test
    // runs on.
    void push(engine::Node* root) {
        ASSERT_TRUE(root);
        PushUI(root);
        frames(1);
    }
    void reply(int cmd, int code) {
        netData::stQueryReceivePrizeRet m;
        m.set_errcode(code);
        socket.feed(cmd, m);
    }
    // The clan name passes through Return_ASC on its way into the message, while the tests compare
    // screens with the plain literal. The default time and prize serve tests that check neither.
    void balance(const std::string& clan, int next = 1800000000, int prize = 908001) {
        netData::stBalanceInfo m;
        m.set_nexttime(next);
        m.set_prize(prize);
        m.set_clanname(Return_ASC(clan));
        socket.feed(make_cmd(7, 48), m);
        frames(1);
    }
};

TEST_F(SiegeRewardsTest, GiftStatusByClanHoursAndClaim) {
    struct Case {
        std::string myClan;
        int joinHours;
        int canReceive;
        std::string status;
        bool claimable;
    };
    // The clan is judged before the hours: no clan or another clan is refused even with 30 hours
    // and a claim left. 23 hours is one short of the day, 24 passes, and from there CanRecive
    // decides.
    for (const Case& c : {Case{"", 30, 1, "需要王城家族成员才能领取", false}, Case{"别家", 30, 1, "需要王城家族成员才能领取", false},
                          Case{"青云", 23, 1, "进入家族不足1天不能领取(当前23小时)", false},
                          Case{"青云", 24, 0, "已领取", false}, Case{"青云", 24, 1, "可领取", true}}) {
        me().ClanName = c.myClan;
        Get_WCZBDATA().ClanName = "青云";
        Get_WCZBDATA().JoinTime = c.joinHours;
        Get_WCZBDATA().CanRecive = c.canReceive;
        Get_WCZBDATA().OpenserDay = 7;
        Get_WCZBDATA().PrizeGold = 500;
        push(UI_WCZB_Gift());
        EXPECT_EQ(shownText(kGiftStatus), c.status);
        EXPECT_EQ(shownText(kGiftDay), "第7天");
        EXPECT_EQ(shownText(kGiftGold), "500");
        auto* claim = dynamic_cast<engine::Widget*>(widget(kGiftClaim));
        EXPECT_EQ(claim->isTouchEnabled(), c.claimable) << c.status;
        const auto* status = dynamic_cast<engine::Text*>(widget(kGiftStatus));
        EXPECT_EQ(status->getTextColor().g, (c.claimable ? g_color.Green : g_color.Red).g) << c.status;
        tap(kGiftClaim);
        // The count adds up over the loop, so the one claimable row has to stand last: four rows
        // expect 0, the fifth expects 1.
        EXPECT_EQ(socket.count(make_cmd(7, 38)), c.claimable ? 1 : 0) << c.status;
        CloseUI_WCZB_Gift();
    }
}

TEST_F(SiegeRewardsTest, ClaimAnswerClosesThePopupAndMarksOnlySuccess) {
    // Starting from 1 lets the refused answer below be seen to leave the claim open.
    Get_WCZBDATA().CanRecive = 1;
    push(UI_WCZB_Gift());
    reply(make_cmd(7, 39), 2);
    EXPECT_TRUE(sentMsg(73002));
    EXPECT_FALSE(GetVisibleUI_WCZB_Gift());
    EXPECT_EQ(Get_WCZBDATA().CanRecive, 1);
    push(UI_WCZB_Gift());
    reply(make_cmd(7, 39), 0);
    EXPECT_TRUE(sentMsg(73000));
    EXPECT_EQ(Get_WCZBDATA().CanRecive, 0);
    EXPECT_FALSE(GetVisibleUI_WCZB_Gift());
    resetSysMsg();
    push(UI_WCZB_Gift());
    // 7-50 is a different answer from 7-39: it reports through a message too, but the popup stays.
    reply(make_cmd(7, 50), 1);
    EXPECT_TRUE(sentMsg(73001));
    EXPECT_TRUE(GetVisibleUI_WCZB_Gift());
}

TEST_F(SiegeRewardsTest, SettlementByThePlayersClan) {
    struct Case {
        std::string myClan, prize, leader;
    };
    // Outside the winning clan the leader line holds a single space, not an empty string.
    for (const Case& c : {Case{"", "您可领取：", " "}, Case{"别家", "您作为失败方成员可领取：", " "},
                          Case{"青云", "您作为战胜方可领取：", "族长额外获得全服唯一武器【霸者之刃】"}}) {
        me().ClanName = c.myClan;
        balance("青云", static_cast<int>(at(3, 12, 20)));
        EXPECT_EQ(shownText(kPriceLabel), c.prize);
        EXPECT_EQ(shownText(kPriceLeader), c.leader);
        EXPECT_EQ(shownText(kPriceWinner), "本届王城争霸胜方：青云");
        EXPECT_EQ(shownText(kPriceNext), "下一届王城争霸开启时间:03月12日 20:00");
        EXPECT_EQ(widget(kPriceCell)->getChildren().size(), 1u);
        tap(kPriceButton);
        EXPECT_FALSE(GetVisibleUI_WCZB_Price());
    }
    // One 7-49 per tap in the loop, whichever side the player was on.
    EXPECT_EQ(socket.count(make_cmd(7, 49)), 3);
}

TEST_F(SiegeRewardsTest, SecondSettlementWhileOpenKeepsWhatItShows) {
    balance("");
    EXPECT_EQ(shownText(kPriceWinner), "本届王城争霸胜方：");
    // The stored settlement takes the new name while the open popup keeps the text it was built
    // with.
    balance("铁血");
    EXPECT_EQ(siegeSettlement().ClanName, "铁血");
    EXPECT_EQ(shownText(kPriceWinner), "本届王城争霸胜方：");
    engine::Node* turn = widget(kPriceTurn);
    const float angle = turn->getRotation();
    // Ten frames add 30 degrees, so the turn moves 3 degrees a frame.
    frames(10);
    EXPECT_FLOAT_EQ(turn->getRotation(), angle + 30);
    EXPECT_FLOAT_EQ(widget(kPriceStretch)->getScaleY(), 17.2f);
}

TEST_F(SiegeRewardsTest, SettlementMakesTheMainScreenAskAgain) {
    EXPECT_EQ(UI_WCZB_Main(), nullptr);
    holder(at(3, 6, 20));
    // UI_WCZB_Main has to be closed first, or the null below could simply mean that it is already
    // open.
    CloseUI_WCZB_Main();
    // Clearing the socket limits the 7-36 count to requests made after the settlement.
    socket.clear();
    balance("青云");
    EXPECT_EQ(UI_WCZB_Main(), nullptr);
    EXPECT_EQ(socket.count(make_cmd(7, 36)), 1);
}

TEST_F(SiegeRewardsTest, RolePanelShowsItsOneRowAndTheWeaponItsTexts) {
    push(UI_WCZB_Role());
    frames(3);
    auto* list = dynamic_cast<engine::ListView*>(widget(kRoleList));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getItems().size(), 1u);
    tap(kRoleClose);
    EXPECT_FALSE(GetVisibleUI_WCZB_Role());

    push(UI_WCZB_Weapon());
    EXPECT_EQ(shownText(kWeaponAttack), "攻击 +5%");
    EXPECT_EQ(shownText(kWeaponLife), "生命 +5%");
    EXPECT_EQ(shownText(kWeaponText), "王城最高统治者才能驾驭的神兵，它代表了一个时代的霸权。");
    EXPECT_FALSE(widget(kWeaponFrame)->getChildren().empty());
    // The tap goes to a bare screen position rather than a tagged widget, and that is enough to
    // close the weapon popup.
    engine::input().tap({5, 5});
    frames(1);
    EXPECT_FALSE(GetVisibleUI_WCZB_Weapon());
}

}  // namespace
