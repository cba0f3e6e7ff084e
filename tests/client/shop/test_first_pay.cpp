// The first-recharge gift: the state the server sets, the action button per state, the claim
// and its replies, the gift's cells and icons, and the HUD's refresh.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "about_activities.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/kit/RichText.h"
#include "client/shop/FirstPay.h"
#include "client/shop/PayUi.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

constexpr const char* kLayout = "首冲界面01";

// The tests play the server by calling the two message handlers directly, then look at the status,
// the open screen, the messages sent and the number of HUD refreshes.
class FirstPayTest : public shoptest::ShopFixture {
protected:
    FirstPayTest() : ShopFixture({"first_pay.json", "pay_ui.json"}) {}
    void SetUp() override {
        ShopFixture::SetUp();
        loadDataTable(kFirstRechargeTable);
        keep(kFirstPayBagFullMsg);
        // The HUD is replaced by a counter, so a refresh can be counted without building the HUD.
        firstPayHudHooks().g_upDateFirstPay = [this] { ++hudRefreshes; };
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it is cleared while the fixture still
        // exists; a later notice would otherwise call into a destroyed object.
        firstPayHudHooks() = {};
        ShopFixture::TearDown();
    }
    void notice(int state) {
        netData::stNoticePopupFirstCZPanel m;
        m.set_nstate(state);
        CallBack_28_139(m);
    }
    void reply(int type) {
        netData::stApplyFirstChongZhiRet m;
        m.set_bytype(type);
        CallBack_28_16(m);
    }
    // UI_firstPay gives null while the screen is open, so a test must have closed it before
    // calling this again.
    void open() {
        root = UI_firstPay();
        PushUI(root);
        frames(1);
    }
    engine::Node* part(int tag) const { return FindWidByTag(root, tag, kLayout); }
    // n counts from 1. A missing holder or a holder without a cell both give null, which lets a
    // test ask for a cell past the last gift.
    CBagCell* cell(int n) const {
        engine::Node* holder = part(kFirstPayCellBase + n);
        return holder ? dynamic_cast<CBagCell*>(holder->getChildByTag(kFirstPayCellTag)) : nullptr;
    }
    int hudRefreshes = 0;
    engine::Node* root = nullptr;
};

TEST_F(FirstPayTest, StateZeroShowsTheRechargeFaceAndLeadsToTheRechargeScreen) {
    // No notice is sent first, so this test relies on the status being 0 when it starts.
    open();
    ASSERT_TRUE(GetVisibleUI_firstPay());
    // The refused second call must leave the first screen in the scene, so its pointer is kept for
    // the parent check.
    engine::Node* first = root;
    EXPECT_EQ(UI_firstPay(), nullptr) << "an open gift screen gives nothing";
    EXPECT_EQ(first->getParent(), native::GameDirector::getInstance().get_game_scene());
    EXPECT_TRUE(part(kFirstPayRechargeFace)->isVisible());
    EXPECT_FALSE(part(kFirstPayClaimFace)->isVisible());
    // The three items of row 1 with their counts as written.
    const char* counts[] = {"1", "5", "20000"};
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(cell(n)) << n;
        EXPECT_EQ(cell(n)->num()->getString(), counts[n - 1]);
    }
    EXPECT_FALSE(cell(4));
    tap(part(kFirstPayAction));
    frames(1);
    EXPECT_FALSE(GetVisibleUI_firstPay());
    EXPECT_TRUE(GetVisibleUI_PayUi()) << "the recharge screen follows";
    // In state 0 the button leads to recharging and must not send a claim.
    EXPECT_EQ(socket.count(make_cmd(28, 15)), 0);
    CloseUI_PayUi();
}

TEST_F(FirstPayTest, AClaimInStateOneWaitsForTheReplyAndABagFullChangesNothing) {
    notice(kFirstPayWaiting);
    EXPECT_EQ(g_getFirstRechargeStatus(), kFirstPayWaiting);
    EXPECT_EQ(hudRefreshes, 1);
    open();
    EXPECT_FALSE(part(kFirstPayRechargeFace)->isVisible());
    EXPECT_TRUE(part(kFirstPayClaimFace)->isVisible());
    tap(part(kFirstPayAction));
    frames(1);
    ASSERT_EQ(socket.count(make_cmd(28, 15)), 1);
    EXPECT_EQ(socket.last<netData::stApplyFirstChongZhi>(make_cmd(28, 15)).btindex(), 1);
    EXPECT_TRUE(GetVisibleUI_firstPay()) << "the screen waits for the reply";

    // Reply 2 shows the bag message and reply 1 shows nothing; both leave the status waiting and
    // the screen open, so the claim stays possible.
    reply(2);
    EXPECT_TRUE(showed(kFirstPayBagFullMsg));
    EXPECT_EQ(g_getFirstRechargeStatus(), kFirstPayWaiting);
    EXPECT_TRUE(GetVisibleUI_firstPay());
    reply(1);
    EXPECT_TRUE(GetVisibleUI_firstPay()) << "code 1 shows nothing";

    // The cell centres are read now because the successful reply closes the screen and the cells
    // go with it.
    std::vector<engine::Vec2> cells;
    for (int n = 1; n <= 3; ++n) cells.push_back(centreOf(part(kFirstPayCellBase + n)));
    // The count is taken while the gift screen is still a child of the scene. With 5 children now,
    // 4 remain after it closes, so the first flying icon has index 4, which is the value kept
    // here.
    const size_t before = sceneChildren() - 1;  // the gift screen leaves the scene
    reply(0);
    EXPECT_EQ(g_getFirstRechargeStatus(), kFirstPayClaimed);
    EXPECT_FALSE(GetVisibleUI_firstPay());
    // One refresh came from the notice and one from reply 0; replies 2 and 1 added none.
    EXPECT_EQ(hudRefreshes, 2);
    EXPECT_EQ(flyingFrom(before), cells) << "one icon per gift item from its cell, in gift order";

    // Reopened after the claim, the button must neither send a second claim nor close the screen.
    open();
    tap(part(kFirstPayAction));
    frames(1);
    EXPECT_EQ(socket.count(make_cmd(28, 15)), 1) << "state 2: the button does nothing";
    EXPECT_TRUE(GetVisibleUI_firstPay());
}

TEST_F(FirstPayTest, ANoticeOutsideTheStatesOnlyRefreshesAndAClosedClaimFliesNothing) {
    notice(kFirstPayWaiting);
    open();
    // 7 is no known state, so the status keeps its value while the refresh hook still runs.
    notice(7);
    EXPECT_EQ(g_getFirstRechargeStatus(), kFirstPayWaiting);
    EXPECT_EQ(hudRefreshes, 2) << "the HUD is refreshed all the same";
    notice(kFirstPayNotYet);
    EXPECT_TRUE(part(kFirstPayRechargeFace)->isVisible()) << "the open screen follows";
    CloseUI_firstPay();
    notice(kFirstPayWaiting);
    // Nothing is subtracted here, as the gift screen has already left the scene.
    const size_t before = sceneChildren();
    reply(0);
    EXPECT_EQ(g_getFirstRechargeStatus(), kFirstPayClaimed);
    EXPECT_TRUE(flyingFrom(before).empty());
    // Four notices and one successful reply make five, each counted once, the notice with 7
    // included.
    EXPECT_EQ(hudRefreshes, 5);
    g_setFirstRechargeStatusN(1);
    EXPECT_EQ(hudRefreshes, 5) << "the setter refreshes nothing";
}

TEST_F(FirstPayTest, TheBubbleLaysOutItsSevenRunsTransparentAndFadesIn) {
    open();
    engine::Node* label = part(kFirstPayBubbleText);
    ASSERT_TRUE(label);
    // The laid-out pieces of a rich text sit under a container child of the label and not in the
    // label itself.
    engine::Node* container = label->getChildByTag(kRichTextContainerTag);
    ASSERT_TRUE(container);
    std::string words;
    // The pieces are kept beside the joined words because each carries its own opacity, checked
    // before and after the fade.
    std::vector<engine::Node*> pieces;
    for (const auto& p : container->getChildren())
        if (auto* t = dynamic_cast<engine::Text*>(p.get())) {
            words += t->getString();
            pieces.push_back(t);
        }
    // Joining the pieces in child order proves both that no run is lost and that they are laid out
    // in sequence.
    EXPECT_EQ(words, "我的攻击可令敌人中毒，并无法自然回血。更能令主人短时间内元神不灭！残血反杀不是梦！");
    ASSERT_FALSE(pieces.empty());
    // The limit is 10 and not 0 because open() has already run a frame, in which the fade may have
    // begun.
    EXPECT_LT(pieces.front()->getOpacity(), 10) << "transparent at the start, one frame in";
    EXPECT_LT(part(kFirstPayBubble)->getOpacity(), 10);
    frames(90);
    EXPECT_EQ(pieces.front()->getOpacity(), 255) << "faded in after a second";
    EXPECT_EQ(part(kFirstPayBubble)->getOpacity(), 255);
}

}  // namespace
