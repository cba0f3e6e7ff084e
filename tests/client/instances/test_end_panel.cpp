// The instance end panel: its columns by multi flag, VIP row and tickets, the reward texts,
// the claims with their yuanbao test, and the claim result.
#include <gtest/gtest.h>

#include "InstanceFixture.h"
#include "client/support/PngHeader.h"
#include "about_equip.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/Accomplished.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemStore.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace client;

// end() plays the server's 20-5, which brings up the panel; part() then finds a widget by column,
// 1 to 4, and sentType() reads the multiple out of the last claim sent.
class EndPanelTest : public testsupport::InstanceFixture {
protected:
    // The layout and the module have to be loaded before a test calls end(), as the panel is built
    // from them.
    void SetUp() override {
        InstanceFixture::SetUp();
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/instance_fight.json");
        loadAccomplishedModule();
    }
    // Runs two frames and then empties the socket, so that later counts cover just the claims.
    // cost4 is the price of column 3 and cost8 that of column 4.
    void end(int copy, int award, int cost4 = 100, int cost8 = 300, int multi = 1) {
        netData::stCopyEndPanel msg;
        msg.set_btcopynum(copy);
        msg.set_nawardnum(award);
        msg.set_ncost_4(cost4);
        msg.set_ncost_8(cost8);
        msg.set_bmulti(multi);
        CallBack_20_5(msg);
        frames(2);
        socket.clear();
    }
    engine::Node* part(int column, int n) { return under(getAccomplishedNode(), endTag(column, n)); }
    bool claimable(int column) {
        return dynamic_cast<engine::Widget*>(part(column, kEndClaim))->isTouchEnabled();
    }
    // This is the multiple, not the column number: column 2 sends 2 and column 4 sends 8.
    int sentType() { return socket.last<netData::stQueryCopyAward>(make_cmd(20, 6)).bttype(); }
};

TEST_F(EndPanelTest, TheExperienceRewardReadsItsFourAmounts) {
    end(1, 1001);
    EXPECT_EQ(accomplishedKind(), "经验副本");
    std::vector<std::string> amounts;
    for (int c = 1; c <= 4; ++c) amounts.push_back(texts(part(c, kEndRewardText)));
    // The columns show 1, 1.5, 2 and 3 times the award. The odd 1001 makes the rounding visible:
    // 1001 * 1.5 = 1501.5 is shown as 1501.
    EXPECT_EQ(amounts, (std::vector<std::string>{"经验+1001", "经验+1501", "经验+2002", "经验+3003"}));
    EXPECT_TRUE(claimable(1));
    EXPECT_FALSE(claimable(2)) << "no double ticket and no VIP privilege";
    EXPECT_FALSE(claimable(4)) << "VIP 0 has no eightfold";
    EXPECT_TRUE(under(getAccomplishedNode(), kEndVipLock)->isVisible());
    EXPECT_EQ(texts(part(3, kEndPriceText)), "100");
}

TEST_F(EndPanelTest, APetInstanceWithoutMultiplesShowsOneColumn) {
    // The multi flag is 1 here as in the other tests, so it is copy number 3 that hides column 2
    // and moves column 1 to its new place.
    end(3, 5);
    EXPECT_FALSE(part(2, kEndColumn)->isVisible());
    EXPECT_FLOAT_EQ(part(1, kEndColumn)->getPositionX(), 396.5f);
    EXPECT_FALSE(part(1, kEndRewardText)->isVisible());
}

TEST_F(EndPanelTest, ClaimsSendTheirMultipleOrOfferTheRecharge) {
    // Set before end(), so that the level is in place when the panel decides which claims can be
    // tapped.
    role().VIPLevel = 3;
    end(2, 500, 100, 300);
    EXPECT_FALSE(claimable(1)) << "VIP 3 grants the double claim";
    EXPECT_TRUE(claimable(2));
    // Column 3 costs 100: with 50 the tap opens the recharge offer and sends no claim. With 1000
    // the 300 of column 4 is covered and the claim goes out.
    role().yb = 50;
    const int asked = fuBenTripsCount();
    tap(part(3, kEndClaim));
    EXPECT_EQ(socket.count(make_cmd(20, 6)), 0);
    ASSERT_EQ(fuBenTripsCount(), asked + 1);
    EXPECT_EQ(lastFuBenTrips()->text, FB_str_YUANBAOBUZU);
    CloseUI_FuBen_Trips();
    role().yb = 1000;
    tap(part(4, kEndClaim));
    EXPECT_EQ(sentType(), 8);
    tap(part(2, kEndClaim));
    EXPECT_EQ(sentType(), 2) << "no busy lock";

    netData::stQueryCopyAward_Ret ret;
    // The toast is 33000 plus the code, so 2 gives 33002 and 0 gives 33000; of these two codes, 0
    // closes the panel.
    ret.set_code(2);
    CallBack_20_7(ret);
    EXPECT_EQ(shown().back(), 33002);
    EXPECT_NE(getAccomplishedNode(), nullptr) << "a refusal keeps it";
    end(1, 10);
    EXPECT_EQ(accomplishedCopy(), 1) << "a 20-5 while it shows changes the copy its claims send";
    ret.set_code(0);
    CallBack_20_7(ret);
    EXPECT_EQ(shown().back(), 33000);
    EXPECT_EQ(getAccomplishedNode(), nullptr);
}

TEST_F(EndPanelTest, TheOpeningFoldsTheColumnsFlatOnceTheTitleHasArrivedAndOpensThemAgain) {
    // The title pictures are given as PNG headers with a size of 64 by 64. The next test leaves
    // them out and expects the panel to come in all the same.
    for (int k = 1; k <= 4; ++k)
        testsupport::writePngHeader(update_ / ("res/UIEditor/zerarurezudare/mission/Words/0" + std::to_string(k) + ".png"),
                                    64, 64);
    end(1, 1001);
    engine::Node* root = getAccomplishedNode();
    engine::Node* bar = under(root, kEndBar);
    auto* ray = dynamic_cast<engine::ImageView*>(under(root, kEndRays[0]));
    ASSERT_TRUE(bar && ray);
    EXPECT_EQ(ray->getVirtualRenderer()->getBlendFunc(), engine::BlendFunc::additive());
    EXPECT_LT(bar->getScaleX(), 0.01f);
    EXPECT_FLOAT_EQ(part(2, kEndColumn)->getScaleX(), 1) << "the columns wait for the title";
    float flattest = 1;
    // The columns are flat for a moment only, so the smallest scale over the whole run is kept and
    // checked afterwards. The first five frames also check that group A is still hidden.
    for (int f = 0; f < 240; ++f) {
        frames(1);
        flattest = std::min(flattest, part(2, kEndColumn)->getScaleX());
        if (f < 5) {
            EXPECT_FALSE(under(root, kEndGroupA)->isVisible());
        }
    }
    // The kit's approach ends within 0.071 of its target.
    EXPECT_LT(flattest, 0.08f) << "folded flat on the way";
    // The same tolerance seen from the other side: an approach towards 1 may stop at 0.929, so
    // 0.92 is the bound and not 1.
    EXPECT_GT(part(2, kEndColumn)->getScaleX(), 0.92f);
    EXPECT_GT(bar->getScaleX(), 0.92f) << "the bar opened across";
    EXPECT_FALSE(under(root, kEndDecor)->isVisible());
    EXPECT_TRUE(under(root, kEndGroupA)->isVisible());
    const float turned = ray->getRotation();
    frames(1);
    // The angle wraps at 360: from 358 the next frame gives 361, which is read as 1.
    EXPECT_FLOAT_EQ(std::fmod(turned + 3, 360.0f), ray->getRotation()) << "three degrees a frame";
}

TEST_F(EndPanelTest, WithoutTheTitlePicturesThePanelStillComesIn) {
    end(1, 1001);
    frames(120);
    // A bound below full opacity, so that the fade need not have reached its exact end value.
    EXPECT_GT(under(getAccomplishedNode(), kEndBody)->getOpacity(), 200);
    EXPECT_TRUE(under(getAccomplishedNode(), kEndGroupA)->isVisible());
}

}  // namespace
