// The merged-server screen on the sample rows: the preselected tab, the claim lines' states
// once their entries arrive, the recharge goals against the yuanbao counter, the discount
// pairs with a short purse and their limits, the login days' bar and day, and the dots.
#include <gtest/gtest.h>

#include "FestivalEventsFixture.h"
#include "client/frame/FrameRedraw.h"
#include "client/events/EventFamilies.h"
#include "client/events/FestivalParts.h"
#include "client/events/MergeEvents.h"
#include "client/kit/Dialogs.h"
#include "client/shop/PayUi.h"
#include "client/world/Actors.h"
#include "client/world/ValueMsg.h"
#include "engine/core/Director.h"
#include "engine/ui/ListView.h"

using namespace client;

namespace {

constexpr int kPanel = 84010, kBar = 84043, kClaim = 84040, kReady = 84041, kClaimed = 84042, kListArea = 84006;

// Runs the merge screen with a local player whose purse holds 150 yuanbao. That amount lies
// between the prices 100 and 500 of the discount test, so one purse shows both an affordable and
// an unaffordable line.
class MergeTest : public festivaltest::EventsFixture {
protected:
    MergeTest() : EventsFixture("merge_events.json", 1) {}
    void SetUp() override {
        EventsFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/festival_events.json"), 7);
        Actor_Data role;
        role.Name = "me";
        role.yb = 150;
        Player_AddPlayer(ActorKey(std::string("Player-1")), role, true);
    }
    void TearDown() override {
        CloseUI_Merge_Activity();
        EventsFixture::TearDown();
    }
    // Pushes the screen only when one was built, so a null root reaches the caller's ASSERT
    // instead of PushUI.
    engine::Node* open(const netData::stLeftRedDot& msg) {
        engine::Node* root = UI_Merge_Activity(msg);
        if (root) PushUI(root);
        return root;
    }
    // The list item named after its (first) line.
    static engine::Node* item(engine::Node* root, int sub) {
        return client::FindWidgetByName(under(root, kListArea)->getParent(), std::to_string(sub));
    }
};

TEST_F(MergeTest, ThePreselectedOpenRowIsSelectedAndForgottenAtTheClose) {
    // This call remembers the row and asks the server for family 3. The row is used when the
    // opening arrives and dropped at the close.
    g_OpenSelectMergeActivity(28);
    EXPECT_EQ(socket.last<netData::stQueryNewOAUI>(make_cmd(28, 37)).mainid(), 3);
    // 26 has a dot and comes first, yet 28 is selected: the preselection outranks both. The login
    // row 30 is noted although it is not the selected one.
    ASSERT_TRUE(open(opening(3, {{26, 1, 1}, {28, 1, 0}, {30, 1, 0}})));
    EXPECT_EQ(mergeView().selectedRow, 28);
    EXPECT_EQ(askedRow(), 28);
    EXPECT_EQ(mergeView().loginRow, 30);
    CloseUI_Merge_Activity();
    EXPECT_FALSE(mergeActivitySelected().has_value());

    // A preselected row without an open tab: the first open tab with a dot.
    g_OpenSelectMergeActivity(29);
    // The preselected 29 has a dot but is closed, and 26 is open without a dot, so the choice
    // falls to 31.
    ASSERT_TRUE(open(opening(3, {{26, 1, 0}, {29, 0, 1}, {31, 1, 1}})));
    EXPECT_EQ(mergeView().selectedRow, 31);
}

TEST_F(MergeTest, ClaimLinesShowTheirStateOnceTheirEntryArrives) {
    engine::Node* root = open(opening(3, {{26, 1, 0}}));
    ASSERT_TRUE(root);
    frames(1);
    // Lines 1 claimed and 3 claimable, but the detail carries only two entries: line 3 waits.
    g_update_MergeDetailed(detail(3, 26, 0b101, 0b001, 0, 2));
    runMarkedRedraws();
    EXPECT_TRUE(shown(under(item(root, 1), 11)));
    EXPECT_FALSE(shown(under(item(root, 1), 9)));
    EXPECT_FALSE(touchable(under(item(root, 3), 9))) << "no entry for line 3 yet";
    g_update_MergeDetailed(detail(3, 26, 0b101, 0b001, 0, 3));
    runMarkedRedraws();
    engine::Node* claim = under(item(root, 3), 9);
    EXPECT_TRUE(touchable(claim));
    EXPECT_TRUE(shown(under(item(root, 3), 10)));
    EXPECT_TRUE(hudDots.at(familyHudTag(OA_MainID.Merge)));
    socket.clear();
    frames(40);  // the list's scroll to line 3 brings its claim into view
    tapOn(claim);
    EXPECT_EQ(lastClaim(), std::make_pair(26, 3));
}

TEST_F(MergeTest, ABurstOfDetailsIsTakenAtOnceAndDrawnOnceAtTheFrame) {
    engine::Node* root = open(opening(3, {{28, 1, 0}, {26, 1, 0}}));
    ASSERT_TRUE(root);
    frames(1);
    // The counter runs from 301 to 350. The model and the HUD dot are checked before a frame has
    // run, the line's text only after one, which separates taking a detail from drawing it.
    for (int n = 1; n <= 50; ++n) g_update_MergeDetailed(detail(3, 28, 0b001, 0, 300 + n, 3));
    EXPECT_EQ(mergeView().counter, 350) << "the model takes each at once";
    EXPECT_TRUE(hudDots.at(familyHudTag(OA_MainID.Merge)));
    EXPECT_TRUE(isScreenMarkedChanged("g_update_MergeDetailed"));
    EXPECT_NE(testsupport::laidWords(under(item(root, 2), 3)), "累计充值500元宝 (350/500)") << "drawn at the frame";
    frames(1);
    EXPECT_FALSE(isScreenMarkedChanged("g_update_MergeDetailed"));
    EXPECT_EQ(testsupport::laidWords(under(item(root, 2), 3)), "累计充值500元宝 (350/500)");
    EXPECT_TRUE(shown(under(item(root, 1), 9)));
}

TEST_F(MergeTest, RechargeGoalsReadTheCounterOfEveryRowOfItsIndex) {
    engine::Node* root = open(opening(3, {{28, 1, 0}, {26, 1, 0}}));
    ASSERT_TRUE(root);
    frames(1);
    g_update_MergeDetailed(detail(3, 28, 0b001, 0, 320, 3));
    runMarkedRedraws();
    EXPECT_EQ(mergeView().counter, 320);
    EXPECT_EQ(testsupport::laidWords(under(item(root, 2), 3)), "累计充值500元宝 (320/500)");
    EXPECT_EQ(testsupport::laidWords(under(item(root, 1), 3)), "累计充值100元宝 (100/100)");
    EXPECT_TRUE(shown(under(item(root, 1), 9)));
    EXPECT_FALSE(shown(under(item(root, 1), 12)));
    EXPECT_TRUE(shown(under(item(root, 2), 12))) << "not claimable: go to recharge";
    tapOn(under(item(root, 2), 12));
    EXPECT_FALSE(GetVisibleUI_Merge_Activity().has_value());
    EXPECT_TRUE(GetVisibleUI_PayUi().has_value());
    CloseUI_PayUi();
    EXPECT_EQ(mergeView().counter, 320) << "the counter outlives the screen";
}

TEST_F(MergeTest, DiscountPairsAskForRechargeWhenThePurseIsShortAndHonourTheirLimit) {
    engine::Node* root = open(opening(3, {{29, 1, 0}}));
    ASSERT_TRUE(root);
    frames(1);
    // Line 1 (price 100) and 3 (500) claimable, line 2 used up (limit 1), line 4 bought.
    netData::stQueryDetailOAInfo_RET reply = detail(3, 29, 0b00101, 0b01000, 0, 5);
    reply.mutable_infos(1)->set_nawardedtime(1);
    g_update_MergeDetailed(reply);
    runMarkedRedraws();
    engine::Node* first = item(root, 1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(shown(under(first, 17))) << "150 yuanbao cover line 1's 100";
    EXPECT_FALSE(touchable(under(first, 25))) << "line 2 is used up";
    engine::Node* second = item(root, 3);
    EXPECT_FALSE(shown(under(second, 17))) << "500 is more than the purse";
    EXPECT_TRUE(shown(under(second, 28)));
    EXPECT_FALSE(shown(under(item(root, 5), 20))) << "an odd last pair shows one slot";
    socket.clear();
    tapOn(under(second, 15));
    EXPECT_EQ(socket.count(make_cmd(28, 38)), 0);
    EXPECT_TRUE(GetVisibleUI_Merge_Activity().has_value()) << "the screen stays under the question";
    // The question is searched for from the running scene, not from the merge root.
    engine::Node* question = FindWidgetByName(engine::Director::instance().runningScene(), "Btn_Cancel");
    ASSERT_TRUE(question) << "the recharge question is shown";
    EXPECT_EQ(testsupport::laidWords(question->getParent()->getChildByTag(17120)),
              "您的元宝不足，是否前往充值获取更多元宝?");
    tapOn(question);
    EXPECT_FALSE(FindWidgetByName(engine::Director::instance().runningScene(), "Btn_Cancel"));
    tapOn(under(first, 15));
    EXPECT_EQ(lastClaim(), std::make_pair(29, 1));
}

TEST_F(MergeTest, LoginDaysCountTheSetBitsAndShowTheFirstClaimableDay) {
    engine::Node* root = open(opening(3, {{30, 1, 0}}));
    ASSERT_TRUE(root);
    EXPECT_TRUE(shown(under(root, kPanel)));
    EXPECT_FALSE(shown(under(root, kListArea)));
    // The bars fit (n - 1) / 4 for n bits set in can, not going below zero: three bits give 0.5,
    // five give 1 and none gives 0. The day is the first bit in can but not in awarded: 0b111
    // without 0b011 leaves day 3. With no such bit it is day 1, whether nothing or everything has
    // been claimed.
    const struct {
        int64_t can, awarded;
        float bar;
        int day;
        bool ready, done;
    } cases[] = {{0b111, 0b011, 0.5f, 3, true, false}, {0, 0, 0.f, 1, false, false}, {0b11111, 0b11111, 1.f, 1, false, true}};
    for (const auto& c : cases) {
        g_update_MergeDetailed(detail(3, 30, c.can, c.awarded));
        runMarkedRedraws();
        EXPECT_FLOAT_EQ(under(root, kBar)->getScaleX(), c.bar);
        EXPECT_EQ(mergeView().loginDay, c.day);
        EXPECT_EQ(touchable(under(root, kClaim)), c.ready);
        EXPECT_EQ(shown(under(root, kReady)), c.ready);
        EXPECT_EQ(shown(under(root, kClaimed)), c.done);
    }
    // The loop ended with all five days claimed, so the first case is sent again to have day 3
    // claimable for the tap.
    g_update_MergeDetailed(detail(3, 30, 0b111, 0b011));
    runMarkedRedraws();
    socket.clear();
    tapOn(under(root, kClaim));
    EXPECT_EQ(lastClaim(), std::make_pair(30, 3));
    // Picking a day by hand moves the shown day from 3 to 2. Bit 0b010 is set in awarded, so the
    // claim button is hidden, not merely disabled.
    tapOn(under(root, 84012));
    EXPECT_EQ(mergeView().loginDay, 2);
    EXPECT_FALSE(shown(under(root, kClaim))) << "day 2 is claimed";
}

TEST_F(MergeTest, RowDotsAndOtherRowsDetailsLeaveTheSelectedTab) {
    engine::Node* root = open(opening(3, {{26, 1, 0}, {27, 1, 0}, {31, 1, 1}}));
    ASSERT_TRUE(root);
    ASSERT_EQ(mergeView().selectedRow, 31);
    // Row 26 is open but not selected. Checking that hudDots is empty is stricter than checking
    // for a false dot: no value at all was written for the family.
    g_update_MergeDetailed(detail(3, 26, 0b1, 0, 0, 3));
    runMarkedRedraws();
    EXPECT_TRUE(hudDots.empty()) << "another row's detail changes nothing more";
    // The list names every row that has a dot, so {26} lights the first tab and leaves 27 dark,
    // and the empty list below puts 26 out again.
    updateRedDot_Mergin({26});
    auto* bar = dynamic_cast<engine::ListView*>(under(root, 84002));
    ASSERT_TRUE(bar);
    EXPECT_TRUE(shown(eventTabDot(bar->getItems()[0])));
    EXPECT_FALSE(shown(eventTabDot(bar->getItems()[1])));
    updateRedDot_Mergin({});
    EXPECT_FALSE(shown(eventTabDot(bar->getItems()[0])));
    CloseUI_Merge_Activity();
    // Row 28's details feed the counter while the screen is open. Sent after the close, its 999 is
    // not taken even into the model.
    g_update_MergeDetailed(detail(3, 28, 0, 0, 999));
    runMarkedRedraws();
    EXPECT_EQ(mergeView().counter, 0) << "ignored while closed";
}

}  // namespace
