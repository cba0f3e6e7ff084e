// The talisman draw results: opened by 28-51 for the last draw's kind, the burst, the fly-in
// timing and places, the buttons, the replay of a later result, more items than places, and
// the again button with its tests and its 2 s lock.
#include <gtest/gtest.h>

#include "LotteryFixture.h"
#include "about_activities.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/items/BagInfoJumper.h"
#include "client/lottery/FaBaoRewards.h"

using namespace client;
using namespace lotterytest;

namespace {

// Hands talisman draw results straight to the 28-51 handler and steps the frame clock, mostly in
// 0.1 s ticks, to check what the screen shows at each moment. A result passes through the burst,
// which ends when the halo node appears; only then do the reward cells exist, and the fly-in runs
// from that frame. The tests therefore call burst() first and count frames from its end. The
// checked button delays fit 0.3 s x (shown items + 1): 0.3 s for none, 0.6 s for one and 3.3 s for
// ten.
constexpr const char* kScreen = "法宝抽奖04";

class FaBaoRewardsTest : public LotteryFixture {
protected:
    void SetUp() override {
        LotteryFixture::SetUp();
        prizeInfo(0, 8000);
    }
    void TearDown() override {
        CloseUI_FaBao_RewardItems();
        LotteryFixture::TearDown();
    }
    // The kind must be set before the callback runs, since the message carries only the items and
    // the screen opens by the kind held in FaBao_Info.
    static void result(int type, std::vector<int64_t> items) {
        FaBao_Info._type = type;
        netData::stFBLotteryItems m;
        for (int64_t i : items) m.add_items(static_cast<int32_t>(i));
        CallBack_28_51(m);
    }
    // A missing control also counts as not visible, so a false answer alone does not prove that
    // the control exists.
    static bool visible(int tag) {
        engine::Node* n = at(kScreen, tag);
        return n && n->isVisible();
    }
    // Adds half the size to the position, so it holds for a control whose position is its lower
    // left corner. The control must exist, as there is no null test.
    static engine::Vec2 centreOf(int tag) {
        engine::Node* n = at(kScreen, tag);
        const engine::Size s = n->getContentSize();
        return {n->getPosition().x + s.width / 2, n->getPosition().y + s.height / 2};
    }
    // Runs the burst to its end: the frame that puts up the halo.
    void burst() {
        // Stops at the first frame with a halo, so later frame counts start from the fly-in's
        // start; the limit of 100 frames is 10 s of game time.
        for (int i = 0; i < 100 && !halo(); ++i) frames(1, 0.1f);
        ASSERT_TRUE(halo());
    }
    static engine::Node* halo() {
        // The halo is a sibling of the centre control, found by name under their common parent.
        engine::Node* centre = at(kScreen, kFBRCentre);
        return centre ? centre->getParent()->getChildByName(kFBRHaloName) : nullptr;
    }
};

TEST_F(FaBaoRewardsTest, ASingleDrawFliesItsTalismanToTheCentreAndShowsTheButtons) {
    result(2, {kPurple});
    ASSERT_TRUE(GetVisibleUI_FaBao_RewardItems().value_or(false)) << "28-51 pushes the results";
    EXPECT_FALSE(visible(kFBRAgain));
    EXPECT_FALSE(visible(kFBRSingleFrame));
    EXPECT_TRUE(faBaoRewardCells().empty()) << "the cells wait for the burst";
    burst();
    ASSERT_EQ(faBaoRewardCells().size(), 1u);
    EXPECT_TRUE(visible(kFBRSingleFrame));
    EXPECT_FALSE(visible(kFBRTenFrame));
    engine::Node* parent = at(kScreen, kFBRCentre)->getParent();
    ASSERT_NE(parent->getChildByName(kFBRHaloName), nullptr);
    CBagCell* cell = faBaoRewardCells()[0];
    EXPECT_EQ(cell->modelId(), kPurple);
    EXPECT_FLOAT_EQ(cell->getScale(), 0);
    frames(5, 0.1f);
    EXPECT_FALSE(visible(kFBRAgain)) << "the buttons come 0.6 s after the fly-in starts";
    // Seven frames make 0.7 s, just past the 0.6 s delay, while the five before them stayed short
    // of it.
    frames(2, 0.1f);
    EXPECT_TRUE(visible(kFBRAgain));
    EXPECT_TRUE(visible(kFBRClose));
    frames(10, 0.1f);
    EXPECT_FLOAT_EQ(cell->getScale(), 1);
    EXPECT_EQ(cell->getPosition(), centreOf(kFBRCentre));
}

TEST_F(FaBaoRewardsTest, ATenDrawFliesEachTalismanToItsSlotInTurn) {
    const std::vector<int64_t> items = {kGreen, kBlue, kPurple, kOrange, kGreen, kBlue, kPurple, kOrange, kGreen, kBlue};
    result(3, items);
    burst();
    const auto cells = faBaoRewardCells();
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_TRUE(visible(kFBRTenFrame));
    // 2.9 s in, the ninth talisman is already growing and the tenth is not. Two more frames reach
    // 3.1 s, three more 3.4 s, each a frame or so past the moment under test, so rounding in the
    // summed steps does not matter.
    frames(29, 0.1f);
    EXPECT_FALSE(visible(kFBRAgain));
    EXPECT_FLOAT_EQ(cells[9]->getScale(), 0) << "the last one starts after 3 s";
    EXPECT_GT(cells[8]->getScale(), 0);
    frames(2, 0.1f);
    EXPECT_GT(cells[9]->getScale(), 0);
    frames(3, 0.1f);
    EXPECT_TRUE(visible(kFBRAgain)) << "after 3.3 s";
    frames(12, 0.1f);
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->getPosition(), centreOf(kFBRSlots[i])) << i;
        EXPECT_FLOAT_EQ(cells[i]->getScale(), 1) << i;
    }

    // A later result replays in place at the frame, the frame's last result alone: the old
    // cells go, the kind stays as opened.
    result(0, {kBlue, kPurple});
    // Two results arrive before the redraw; one cell with kGreen afterwards shows that the second
    // replaced the first instead of adding to it.
    result(0, {kGreen});
    EXPECT_EQ(faBaoRewardCells().size(), 10u) << "the replay waits for the frame";
    runMarkedRedraws();
    EXPECT_TRUE(faBaoRewardCells().empty());
    EXPECT_FALSE(visible(kFBRAgain));
    EXPECT_FALSE(visible(kFBRTenFrame));
    burst();
    ASSERT_EQ(faBaoRewardCells().size(), 1u);
    EXPECT_EQ(faBaoRewardCells()[0]->modelId(), kGreen);
    EXPECT_TRUE(visible(kFBRTenFrame)) << "still the ten-draw's screen";

    // A replay still waiting when the screen closes does not bring back its result over the
    // one that opens the screen again in the same frame.
    result(0, {kBlue});
    CloseUI_FaBao_RewardItems();
    result(2, {kOrange});
    runMarkedRedraws();
    burst();
    ASSERT_EQ(faBaoRewardCells().size(), 1u);
    EXPECT_EQ(faBaoRewardCells()[0]->modelId(), kOrange);
}

TEST_F(FaBaoRewardsTest, ItemsBeyondThePlacesAreLeftOutAndAnEmptyResultStillEnds) {
    result(2, {kGreen, kBlue});
    EXPECT_EQ(log.count("talisman result of 2 items for 1 places; the rest are not shown"), 1);
    burst();
    EXPECT_EQ(faBaoRewardCells().size(), 1u);
    // 0.7 s is enough for one shown item but would be too short for two, which would need 0.9 s.
    frames(7, 0.1f);
    EXPECT_TRUE(visible(kFBRAgain)) << "the delay counts the shown items";
    CloseUI_FaBao_RewardItems();

    result(3, {});
    burst();
    EXPECT_TRUE(faBaoRewardCells().empty());
    frames(4, 0.1f);
    EXPECT_TRUE(visible(kFBRAgain)) << "0.3 s after an empty fly-in";
    CloseUI_FaBao_RewardItems();

    result(2, {kNoRowTemplate});
    burst();
    ASSERT_EQ(faBaoRewardCells().size(), 1u);
    EXPECT_FALSE(faBaoRewardCells()[0]->isVisible());
    EXPECT_EQ(log.count("talisman result 908999 has no item row; its cell stays hidden"), 1);
}

TEST_F(FaBaoRewardsTest, AgainDrawsTheSameKindAfterItsTestsAndRefusesTapsFor2s) {
    bag({{1, kTicket, 12}});
    result(1, {kGreen});
    // Three seconds let the burst and the fly-in pass, so the again button is up before it is
    // pressed.
    frames(30, 0.1f);
    socket.clear();
    press(kScreen, kFBRAgain);
    EXPECT_EQ(socket.last<netData::stFBQueryDo>(make_cmd(28, 49)).thetype(), 1);
    press(kScreen, kFBRAgain);
    EXPECT_EQ(socket.count(make_cmd(28, 49)), 1) << "locked for 2 s";
    frames(21, 0.1f);
    press(kScreen, kFBRAgain);
    EXPECT_EQ(socket.count(make_cmd(28, 49)), 2);

    // Tickets short: the lottery's refusal, nothing sent, no lock.
    bag({{1, kTicket, 9}});
    // Waits out the lock left by the second draw; otherwise the press would be refused by the lock
    // and the ticket test would not be reached.
    frames(21, 0.1f);
    socket.clear();
    press(kScreen, kFBRAgain);
    EXPECT_EQ(socket.count(make_cmd(28, 49)), 0);
    EXPECT_EQ(shown().back(), 69004);
    CloseUI_BagInfoJumper2();
    press(kScreen, kFBRClose);
    EXPECT_FALSE(GetVisibleUI_FaBao_RewardItems().has_value());
}

}  // namespace
