// The personal instances' two small panels: the ticket purchase with its daily limit, and the
// first-clear panel with its run time, reward grid, countdown and claim.
#include <gtest/gtest.h>

#include "PersonalFixture.h"
#include "about_trade.pb.h"
#include "client/instances/FirstClearPanel.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/PackageInfo.h"

namespace {

using namespace client;

// Checks two panels that are looked up from the scene by tag. The ticket dialog is reached through
// GetSingleFTticket, which compares today's purchases with the VIP level's limit and opens either
// the dialog or a refusal box; a purchase then goes out as 4-122. The first-clear panel is built
// for a run time and a row, lays out that row's rewards and sends the claim 7-69 on a tap or when
// its countdown ends.
class PersonalPanelsTest : public testsupport::PersonalFixture {
protected:
    engine::Node* at(int tag) const { return FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), tag); }
    std::string text(int tag) const { return texts(at(tag)); }
};

TEST_F(PersonalPanelsTest, TheTicketDialogCountsTodaysPurchasesAndBuysForTwenty) {
    role().viplvl = 1;  // nStoryBuyTime 3
    // The second argument is the number of tickets bought today. With 2 of 3 bought, the dialog
    // offers the 3rd and shows 1 left.
    progress({}, 2);
    GetSingleFTticket();
    frames(1);
    ASSERT_TRUE(GetVisibleUI_Single_FuBenTips());
    EXPECT_EQ(text(kSTOrdinal), "3");
    EXPECT_EQ(text(kSTLeft), "1");
    EXPECT_EQ(text(kSTPrice), "20");
    EXPECT_FALSE(at(kSTTickMark)->isVisible());
    EXPECT_EQ(UI_Single_FuBenTips(1, kTicket, 5, 1), nullptr) << "already open";

    struct Case {
        int64_t yb;
        bool full;
        bool sends;
    };
    // 19 is one short of the price of 20, and 20 is just enough. The third case has plenty of
    // money but no bag space, so its refusal can only come from the bag.
    for (const Case& c : {Case{19, false, false}, Case{20, false, true}, Case{500, true, false}}) {
        socket.clear();
        role().yb = c.yb;
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, c.full ? 0 : 100);
        // In the first round the dialog from GetSingleFTticket is still open, so this call returns
        // null and the tap lands on that dialog. Buying closes it, and the later rounds open their
        // own.
        PushUI(UI_Single_FuBenTips(1, kTicket, 0, 1));
        frames(1);
        tap(at(kSTBuy));
        frames(1);
        // The dialog closes on the refusals too, not only after a purchase.
        EXPECT_FALSE(GetVisibleUI_Single_FuBenTips()) << c.yb;
        EXPECT_EQ(socket.count(make_cmd(4, 122)), c.sends ? 1 : 0) << c.yb;
        if (c.sends) {
            const auto sent = socket.last<netData::stQuickBuyItem>(make_cmd(4, 122));
            EXPECT_EQ(sent.itemid(), kTicket);
            EXPECT_EQ(sent.itemnum(), 1);
        }
        if (c.full) {
            EXPECT_EQ(lastMsg().nMsgId, 366000);
        } else if (!c.sends) {
            EXPECT_NE(lastFuBenTrips()->text.find("您的元宝不足"), std::string::npos);
        }
        CloseUI_FuBen_Trips();
    }
}

TEST_F(PersonalPanelsTest, UsedUpPurchasesSayTheLimitAtTheTopVipOrOfferVip) {
    role().viplvl = 0;  // 2 a day
    progress({}, 1);
    // The return code is left unset and reads as 0, the accepted case.
    netData::stQuickBuyItem ok;
    ok.set_itemid(static_cast<int32_t>(kTicket));
    // Purchases since the hub closed are counted only while a row is selected, so this must come
    // before the reply.
    setSingleSelectedRow(1001);
    CallBack_4_122(ok);  // one since the hub closed: 1 + 1 reaches 2
    GetSingleFTticket();
    EXPECT_FALSE(GetVisibleUI_Single_FuBenTips());
    EXPECT_NE(lastFuBenTrips()->text.find("您今日购买次数不足"), std::string::npos);
    role().viplvl = 13;
    // With no higher VIP level to offer, the refusal states the limit instead of suggesting an
    // upgrade.
    progress({}, 12);
    GetSingleFTticket();
    EXPECT_NE(lastFuBenTrips()->text.find("今日购买次数已达上限"), std::string::npos);
}

TEST_F(PersonalPanelsTest, TheRunTimeReadsInMinutesAndSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Once there are minutes the seconds are kept even at zero, so 120 reads 2分钟0秒, unlike the
    // time limit on the entry screen. Below a minute the minutes are left out, and a time of 0
    // hides the whole box.
    for (const Case& c : {Case{75, "1分钟15秒"}, Case{120, "2分钟0秒"}, Case{45, "45秒"}, Case{0, ""}}) {
        engine::Node* root = UI_Single_FuBenReward(c.seconds, 1001);
        ASSERT_NE(root, nullptr);
        PushUI(root);
        EXPECT_EQ(at(kFCTimeBox)->isVisible(), c.seconds > 0);
        if (c.seconds > 0) {
            EXPECT_EQ(text(kFCTime), c.text);
        }
        // A second call returns the panel already open, so each round has to close its own before
        // the next time can be shown.
        CloseUI_Single_FuBenReward();
    }
}

TEST_F(PersonalPanelsTest, FiveRewardsMakeTwoRowsAndTheClaimComesByItselfAfterTwentySeconds) {
    engine::Node* root = UI_Single_FuBenReward(30, 1002);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(UI_Single_FuBenReward(30, 1002), root) << "the open panel";
    PushUI(root);
    engine::Node* light = at(kFCLight);
    ASSERT_NE(light, nullptr);
    // Measured before any frame runs, while the position still means the lower left corner.
    // Turning about the middle needs the anchor at one half, and the position must then move by
    // half the size or the light would jump.
    const engine::Vec2 middle{light->getPositionX() + light->getContentSize().width / 2,
                              light->getPositionY() + light->getContentSize().height / 2};
    const float claimY = at(kFCClaim)->getPositionY();
    EXPECT_FLOAT_EQ(claimY, 30 - 75) << "85 x 1 - 10 lower";
    EXPECT_FALSE(at(kFCFixed1)->isVisible());
    EXPECT_EQ(singleFirstClearIcons().size(), 5u);
    // Cells stand 100 apart around x 118, so the fourth of four lies at 118 + 1.5 x 100 = 268. A
    // fifth reward is alone in row two and sits at 118, one row height of 85 lower: -86 - 85 =
    // -171.
    EXPECT_EQ(firstClearCellAt(4, 1, 4), (engine::Vec2{268, -86}));
    EXPECT_EQ(firstClearCellAt(1, 2, 1), (engine::Vec2{118, -171})) << "the last row centred";
    EXPECT_EQ(at(kFCArea)->getChildren().back()->getPosition(), (engine::Vec2{118, -171}));

    EXPECT_EQ(text(kFCCountdown), "20秒");
    // 110 frames of 0.05 s make 5.5 s, so five ticks have passed and 15 is shown. The next 280
    // frames reach 19.5 s, still short of the claim, and the last 40 carry it past 20.
    frames(20 * 5 + 10, 0.05f);
    EXPECT_NE(light->getRotation(), 0) << "the light turns";
    EXPECT_EQ(light->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f})) << "about its middle";
    EXPECT_EQ(light->getPosition(), middle) << "where it was drawn";
    EXPECT_EQ(text(kFCCountdown), "15秒");
    EXPECT_EQ(socket.count(make_cmd(7, 69)), 0);
    frames(20 * 14, 0.05f);
    EXPECT_EQ(socket.count(make_cmd(7, 69)), 0);
    frames(40, 0.05f);  // the 1 s ticks come a frame late each
    EXPECT_EQ(socket.count(make_cmd(7, 69)), 1) << "claimed at 0";
    tap(at(kFCClaim));
    EXPECT_EQ(socket.count(make_cmd(7, 69)), 2) << "each tap claims again";
    CloseUI_Single_FuBenReward();
    EXPECT_FALSE(GetVisibleUI_Single_FuBenReward());

    // No prize: no cells, the claim still goes.
    PushUI(UI_Single_FuBenReward(30, 1012));
    EXPECT_TRUE(singleFirstClearIcons().empty());
    EXPECT_TRUE(at(kFCArea)->getChildren().empty());
}

}  // namespace
