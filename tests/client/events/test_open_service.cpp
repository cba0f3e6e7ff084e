// The open-service screen and its line kinds: the tabs (shared display ids, sorting, the first
// dotted tab, closed rows), the ranking tab by the day and its types, applying a detail (marks,
// counters, scroll, dots), the tab dots of 28-33, the stock of 28-151, the claims and their
// client-side refusals, the recharge prompt and the go and recharge buttons.
#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "about_activities_2.pb.h"
#include "client/events/EventFamilies.h"
#include "client/events/OpenService.h"
#include "client/events/OpenServiceLines.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/ItemBase.h"
#include "client/kit/Dialogs.h"
#include "client/shop/PayUi.h"
#include "client/support/EventMessages.h"
#include "client/support/LaidText.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

namespace {

using namespace client;

// Line layouts reuse the screen's tag numbers, 11 and 12 among them, so each lookup names its
// layout as well as the tag.
constexpr const char* kLayout = "活动01";
// The sample server opened on 2027-01-01 at 10:00 local time.
constexpr int kOpenYear = 2027, kOpenMonth = 1, kOpenDay = 1;

class OpenServiceTest : public eventstest::EventsFixture {
protected:
    void SetUp() override {
        EventsFixture::SetUp();
        for (const char* file : {"open_service.json", "confirm_once.json", "pay_ui.json"})
            ASSERT_GE(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file), 1) << file;
        ASSERT_TRUE(loadItemBaseTable(std::string(CLIENT_SOURCE_DIR) + "/res/config/mydb_item_base_tbl.json"));
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        openTime = localTime(kOpenYear, kOpenMonth, kOpenDay, 10);
        clock.set(static_cast<double>(openTime + 3600));
        // The engine is given a pointer to a member of this fixture, so TearDown has to set the
        // clock back to null before the fixture is destroyed.
        engine::setClock(&clock);
        for (int id : {380116, 83006}) keep(id);
    }
    void TearDown() override {
        CloseUI_OpenService_Activity();
        CloseUI_PayUi();
        engine::setClock(nullptr);
        native::GameDirector::getInstance().reset();
        EventsFixture::TearDown();
    }
    // The times in the message stay at the opening and one hour after it even in tests that move
    // the clock, so the ranking tab can only learn a later day from the clock.
    netData::stLeftRedDot family(const std::vector<testsupport::OARowEntry>& entries) const {
        return testsupport::oaRows(entries, openTime, openTime + 3600);
    }
    // Clearing the socket first makes askedRows() and claims() cover only what follows this
    // opening. An open screen ignores a further 28-128, so a test has to close it before opening
    // it with other rows.
    void open(const std::vector<testsupport::OARowEntry>& entries) {
        socket.clear();
        CallBack_28_128(family(entries));
        frames(2);
    }
    void detail(int row, uint32_t awarded, uint32_t can, const std::vector<testsupport::OALineDetail>& lines,
                int dbindex = 0, int rank = 0) {
        CallBack_28_130(testsupport::oaDetail(row, awarded, can, lines, dbindex, rank));
        frames(2);
    }
    // The 28-129 requests sent, as rows.
    std::vector<int> askedRows() const { return testsupport::sentDetailAsks(socket, 1); }
    static engine::Node* screen(int tag) {
        return FindWidByTag(native::GameDirector::getInstance().get_game_scene(), tag, kLayout);
    }
    // Entries count from 1. A missing line gives null, which shows() turns into false, so
    // EXPECT_FALSE(shows(...)) also holds for a part that does not exist.
    static engine::Node* linePart(int entry, int tag, const char* layout) {
        engine::Widget* item = openServiceLine(entry);
        return item ? FindWidByTag(item, tag, layout) : nullptr;
    }
    static bool shows(engine::Node* node) { return node && node->isVisible(); }
    // Touches the middle of the node through the input, as a finger would, and gives the tap a
    // frame to act. The ASSERT leaves only this helper: the calling test goes on.
    void tap(engine::Node* node) {
        ASSERT_TRUE(node);
        const engine::Size size = node->getContentSize();
        engine::input().tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        frames(1);
    }
    static std::string text(engine::Node* label) {
        if (auto* plain = dynamic_cast<engine::Text*>(label); plain && !plain->getString().empty())
            return plain->getString();
        return testsupport::laidWords(label);
    }
    // The claims sent, as (row, line).
    std::vector<std::pair<int, int>> claims() const { return testsupport::sentClaims(socket); }

    engine::VirtualClock clock;
    int64_t openTime = 0;
};

TEST_F(OpenServiceTest, TabsKeepTheFirstOfADisplayIdSortByRowAndSelectTheFirstDottedOpenTab) {
    // Row 8 shares row 4's display id; 99 has no row; 9 is closed.
    open({{4, 1, 0}, {8, 1, 1}, {1, 1, 1}, {9, 0, 1}, {99, 1, 1}, {2, 1, 1}});
    ASSERT_TRUE(GetVisibleUI_OpenService_Activity());
    // Row 8 is dropped although it is dotted, because row 4 came first with that display id.
    // Sorting puts row 4 in front, but without a dot it is passed over for row 1.
    EXPECT_EQ(openServiceSelectedRow(), 1) << "sorted 4, 1, 2, 9: the first dotted open tab";
    EXPECT_EQ(askedRows(), std::vector<int>{1});
    ASSERT_NE(openServiceTabButton(0), nullptr);
    EXPECT_EQ(openServiceTabButton(3), nullptr) << "the closed row has no button";
    EXPECT_FALSE(shows(openServiceTabButton(0)->getChildByTag(102))) << "row 4 has no dot";
    EXPECT_TRUE(shows(openServiceTabButton(1)->getChildByTag(102)));

    // The selected tab again asks nothing; another tab asks its own row.
    tap(openServiceTabButton(1));
    EXPECT_EQ(askedRows(), std::vector<int>{1});
    tap(openServiceTabButton(0));
    EXPECT_EQ(askedRows(), (std::vector<int>{1, 4}));
    EXPECT_EQ(openServiceSelectedRow(), 4);

    // A second 28-128 leaves the open screen as it is.
    CallBack_28_128(family({{2, 1, 1}}));
    EXPECT_EQ(openServiceSelectedRow(), 4);
}

TEST_F(OpenServiceTest, TwoTabsKeepTheServersOrderAndNoOpenTabLeavesTheScreenEmpty) {
    open({{2, 1, 0}, {1, 1, 0}});
    // Sorted, row 1 would stand before row 2, as in the test above. With no dot on either, the
    // first open tab is taken, which is 2 as the server sent it.
    EXPECT_EQ(openServiceSelectedRow(), 2) << "two tabs are not sorted";
    CloseUI_OpenService_Activity();
    open({{1, 0, 1}, {2, 0, 0}});
    // A dot on a closed row does not count, so row 1 is not chosen. The screen still opens, but
    // with nothing selected it asks for no detail.
    EXPECT_TRUE(GetVisibleUI_OpenService_Activity());
    EXPECT_EQ(openServiceSelectedRow(), std::nullopt);
    EXPECT_TRUE(askedRows().empty());
    EXPECT_EQ(openServiceLineCount(), 0);
}

TEST_F(OpenServiceTest, TheRankingTabShowsTheRowStartingTodayAndItsTypesAskTheirRows) {
    // The fourth local day after the opening: the ranking row whose distanceTime is 3.
    clock.set(static_cast<double>(localTime(kOpenYear, kOpenMonth, kOpenDay + 3, 1)));
    // Days are counted by local date: from 1 January 10:00 to 4 January 01:00 only 63 hours pass,
    // less than three full days, yet the date is three days on. The row with distanceTime 3 is
    // therefore taken, although the message names row 19.
    open({{19, 1, 1}});
    EXPECT_EQ(openServiceSelectedRow(), 22);
    EXPECT_EQ(askedRows(), std::vector<int>{22}) << "type 22 - 18 = 4 shows row 19 + 3";
    EXPECT_TRUE(shows(screen(20)));
    EXPECT_FALSE(shows(screen(11)));
    EXPECT_EQ(text(screen(21)), "当前排名:未上榜");
    EXPECT_EQ(text(screen(12)), "2027年1月4日10时-2027年1月5日10时");
    EXPECT_EQ(text(screen(22)), "排行榜数据需要玩家上下线后才会刷新");

    tap(screen(28));
    EXPECT_EQ(askedRows(), (std::vector<int>{22, 23}));
    EXPECT_EQ(openServiceSelectedRow(), 22) << "the tab's row stays selected";
    // Row 23's detail is taken although the tab's row is still 22, because 23 is the type being
    // shown. A rank of 0 means not listed.
    detail(23, 0, 0, {}, 0, 12);
    EXPECT_EQ(text(screen(21)), "当前排名:12名");
    detail(23, 0, 0, {}, 0, 0);
    EXPECT_EQ(text(screen(21)), "当前排名:未上榜");
    CloseUI_OpenService_Activity();

    // A day on which no ranking row starts: row 19.
    clock.set(static_cast<double>(localTime(kOpenYear, kOpenMonth, kOpenDay + 9, 1)));
    open({{21, 1, 1}});
    EXPECT_EQ(openServiceSelectedRow(), 19);
}

TEST_F(OpenServiceTest, LevelGiftsShowTheirStatesAndAStockChangeRedrawsThem) {
    open({{1, 1, 1}});
    ASSERT_EQ(openServiceLineCount(), 3);
    constexpr const char* gift = "活动03";
    EXPECT_TRUE(shows(linePart(1, 9, gift))) << "before the detail the button shows";
    EXPECT_EQ(text(linePart(1, 3, gift)), "等级达到10级可领取");
    // Line 1 claimed, line 2 claimable with its stock gone, line 3 used up.
    detail(1, 0b001, 0b011, {{1, 0, 5}, {0, 0, 0}, {1, 0, 3}});
    EXPECT_TRUE(shows(linePart(1, 14, gift)));
    EXPECT_FALSE(shows(linePart(1, 9, gift)));
    EXPECT_TRUE(shows(linePart(2, 11, gift))) << "sold out";
    EXPECT_FALSE(shows(linePart(2, 10, gift)));
    EXPECT_EQ(text(linePart(2, 8, gift)), "礼包剩余数量:0");
    EXPECT_TRUE(shows(linePart(3, 12, gift))) << "used up";
    EXPECT_TRUE(shows(linePart(3, 9, gift)));
    EXPECT_FALSE(shows(linePart(3, 10, gift)));
    EXPECT_TRUE(dots.back() == std::make_pair(30694, true)) << "a claimable line dots the HUD button";

    // Being sold out does not disable the button: the tap is answered on the client with message
    // 380116 and no claim is sent.
    tap(linePart(2, 9, gift));
    EXPECT_TRUE(claims().empty());
    EXPECT_EQ(shown(), std::vector<int>{380116});

    // The stock of line 2 (counter 2) comes back, in a burst of changes that redraws the lines
    // once, on the next frame, with the last value.
    netData::stOAValueChange change;
    change.set_index(2);
    for (int value : {5, 0, 3, 5}) {
        change.set_value(value);
        CallBack_28_151(change);
    }
    EXPECT_TRUE(isScreenMarkedChanged("openServiceStockChanged"));
    EXPECT_TRUE(shows(linePart(2, 11, gift))) << "the lines wait for the frame";
    frames(1);
    EXPECT_FALSE(isScreenMarkedChanged("openServiceStockChanged"));
    EXPECT_FALSE(shows(linePart(2, 11, gift)));
    EXPECT_TRUE(shows(linePart(2, 13, gift))) << "ready";
    tap(linePart(2, 9, gift));
    EXPECT_EQ(claims(), (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST_F(OpenServiceTest, ExchangesCountTheCostsInTheBagAndPlaceTheRewardAfterTheLastCost) {
    open({{2, 1, 1}});
    constexpr const char* exchange = "活动04";
    detail(2, 0, 0b10, {{0}, {0}});
    for (int slot = 3; slot <= 5; ++slot) EXPECT_TRUE(shows(linePart(1, slot, exchange))) << slot;
    EXPECT_FALSE(shows(linePart(1, 6, exchange)));
    EXPECT_TRUE(shows(linePart(1, 7, exchange)));
    EXPECT_TRUE(shows(linePart(1, 8, exchange)));
    EXPECT_FALSE(shows(linePart(1, 9, exchange)));
    auto* cost = dynamic_cast<CBagCell*>(linePart(1, 3, exchange)->getChildByTag(kLineCellTag));
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->num()->getString(), "0") << "what the bag holds, not what is needed";
    // The reward parts are placed from the last cost in use, here slot 5: its x plus its width
    // gives the right edge, and parts 10 and 11 stand 5 and 45 beyond it.
    engine::Node* third = linePart(1, 5, exchange);
    const float right = third->getPositionX() + third->getContentSize().width;
    EXPECT_FLOAT_EQ(linePart(1, 10, exchange)->getPositionX(), right + 5);
    EXPECT_FLOAT_EQ(linePart(1, 11, exchange)->getPositionX(), right + 45);
    // Line 1 cannot be claimed: greyed without its ready mark; line 2 can.
    EXPECT_FALSE(shows(linePart(1, 14, exchange)));
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(linePart(1, 12, exchange))->isTouchEnabled());
    EXPECT_TRUE(shows(linePart(2, 14, exchange)));
    tap(linePart(2, 12, exchange));
    EXPECT_EQ(claims(), (std::vector<std::pair<int, int>>{{2, 2}}));
}

TEST_F(OpenServiceTest, DiscountPairsScrollByPairAndLackingYuanbaoOpensTheRechargePrompt) {
    role()->yb = 350;
    open({{3, 1, 1}});
    ASSERT_EQ(openServiceLineCount(), 3) << "five lines in pairs";
    constexpr const char* discount = "活动05";
    EXPECT_EQ(text(linePart(1, 11, discount)), "200");
    EXPECT_EQ(text(linePart(1, 13, discount)), "100") << "the saving";
    // Lines 1 and 2 bought, 3 to 5 claimable: line 3 is in pair 2.
    detail(3, 0b00011, 0b11111, {{1}, {1}, {0}, {0}, {0}});
    EXPECT_EQ(openServiceScrolledTo(), 2);
    EXPECT_FALSE(shows(linePart(3, 20, discount))) << "the odd last line stands alone";
    EXPECT_TRUE(shows(linePart(1, 18, discount))) << "bought";
    EXPECT_FALSE(shows(linePart(1, 15, discount)));
    EXPECT_TRUE(shows(linePart(2, 17, discount))) << "line 3 costs 300 of the 350 yuanbao";
    EXPECT_FALSE(shows(linePart(2, 27, discount))) << "line 4 costs 400";

    tap(linePart(2, 15, discount));
    EXPECT_EQ(claims(), (std::vector<std::pair<int, int>>{{3, 3}}));
    tap(linePart(2, 25, discount));
    EXPECT_EQ(claims().size(), 1u) << "line 4's 400 yuanbao are lacking: nothing sent";
    EXPECT_TRUE(GetVisibleUI_OpenService_Activity()) << "the event screen stays under the prompt";
    EXPECT_NE(FindWidByTag(native::GameDirector::getInstance().get_game_scene(), 1, "个人副本06"), nullptr);
}

TEST_F(OpenServiceTest, GoalsShowTheirProgressAndTheGoButtonJumpsAndCloses) {
    open({{4, 1, 1}});
    constexpr const char* goal = "活动02";
    EXPECT_EQ(text(linePart(1, 12, goal)), "0/10") << "before the detail";
    EXPECT_FLOAT_EQ(linePart(1, 14, goal)->getScaleX(), 0);
    EXPECT_FALSE(shows(linePart(2, 5, goal))) << "no goal-number picture";
    // Line 1 at 7 of 10, line 2 done and claimable, line 3 done and claimed.
    detail(4, 0b100, 0b110, {{0, 7}, {0, 3}, {1, 9}});
    EXPECT_EQ(text(linePart(1, 12, goal)), "7/10");
    EXPECT_FLOAT_EQ(linePart(1, 14, goal)->getScaleX(), 0.7f);
    EXPECT_TRUE(shows(linePart(1, 6, goal)));
    EXPECT_FALSE(shows(linePart(1, 8, goal)));
    EXPECT_TRUE(shows(linePart(2, 8, goal)));
    EXPECT_FALSE(shows(linePart(2, 6, goal)));
    EXPECT_TRUE(shows(linePart(2, 11, goal)));
    EXPECT_TRUE(shows(linePart(3, 10, goal)));
    EXPECT_FLOAT_EQ(linePart(3, 14, goal)->getScaleX(), 1);
    tap(linePart(2, 8, goal));
    EXPECT_EQ(claims(), (std::vector<std::pair<int, int>>{{4, 2}}));

    // The tip panel shows while a finger is down on the tip control.
    engine::Node* tip = linePart(1, 15, goal);
    ASSERT_TRUE(shows(tip));
    const engine::Vec2 at = tip->convertToWorldSpace({5, 5});
    engine::input().touchBegan(0, at);
    frames(1);
    EXPECT_TRUE(shows(screen(30)));
    engine::input().touchEnded(0, at);
    frames(1);
    EXPECT_FALSE(shows(screen(30)));

    // Line 3's function 0 is no jump: the screen stays. Line 1's function 3 is not unlocked here
    // either; an unlocked function closes the screen.
    worldMsgHudHooks().functionLock = [](int) { return FunctionLock{.Learned = true, .msg = 0, .listed = true}; };
    tap(linePart(1, 6, goal));
    EXPECT_FALSE(GetVisibleUI_OpenService_Activity()) << "the jump acted";
}

TEST_F(OpenServiceTest, CounterAndRechargeGoalsReadTheirCountersAndTheRechargeButtonLeaves) {
    open({{5, 1, 1}});
    constexpr const char* goal = "超值兑换03";
    EXPECT_TRUE(shows(screen(15))) << "a counter-goal row shows its counter label";
    detail(5, 0, 0b01, {{0}, {0}}, 1500);
    EXPECT_EQ(openServiceGoalCounter(), 1500);
    EXPECT_EQ(text(screen(15)), "1500");
    EXPECT_EQ(text(linePart(1, 3, goal)), "累计消耗元宝 (1000/1000)");
    EXPECT_EQ(text(linePart(2, 3, goal)), "累计消耗元宝 (1500/3000)");
    EXPECT_TRUE(shows(linePart(1, 10, goal)));
    EXPECT_TRUE(shows(linePart(2, 9, goal))) << "not yet: shown greyed";
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(linePart(2, 9, goal))->isTouchEnabled());
    EXPECT_FALSE(shows(linePart(2, 12, goal)));
    CloseUI_OpenService_Activity();
    EXPECT_EQ(openServiceGoalCounter(), 0) << "the counters go with the screen";

    open({{6, 1, 1}});
    EXPECT_FALSE(shows(screen(15))) << "a recharge-goal row hides the label";
    detail(6, 0, 0, {{0}, {0}}, 40);
    EXPECT_EQ(openServiceRechargeCounter(), 40);
    int cells = 0;
    for (int slot = 4; slot <= 8; ++slot) cells += linePart(1, slot, goal)->getChildByTag(kLineCellTag) != nullptr;
    EXPECT_EQ(cells, 5) << "six rewards, five slots";
    EXPECT_FALSE(shows(linePart(1, 9, goal)));
    ASSERT_TRUE(shows(linePart(1, 12, goal)));
    // Neither line has its claimable bit, so the recharge button stands in place of the claim
    // button. It closes the event screen and opens the payment screen.
    tap(linePart(1, 12, goal));
    EXPECT_FALSE(GetVisibleUI_OpenService_Activity());
    EXPECT_TRUE(GetVisibleUI_PayUi());
}

TEST_F(OpenServiceTest, RowDotsFollowTheServerWithoutTouchingTheTabsOrTheHud) {
    open({{1, 1, 1}, {2, 1, 0}, {4, 1, 0}});
    dots.clear();
    netData::stSendOAState m;
    m.set_dottype(netData::stSendOAState::DT_SUBTYPE);
    m.set_mainid(1);
    for (int row : {4, 77}) m.add_values(row);
    CallBack_28_33(m);
    // Sorted 4, 1, 2.
    EXPECT_TRUE(shows(openServiceTabButton(0)->getChildByTag(102)));
    EXPECT_FALSE(shows(openServiceTabButton(1)->getChildByTag(102)));
    EXPECT_FALSE(shows(openServiceTabButton(2)->getChildByTag(102)));
    EXPECT_TRUE(dots.empty());
    // A detail for another row changes only the counters.
    detail(2, 0, 1, {{0}}, 9);
    // Row 2's claimable bit is set, but row 1 is selected, so neither the selection nor the HUD
    // dot changes.
    EXPECT_EQ(openServiceSelectedRow(), 1);
    EXPECT_TRUE(dots.empty());
}

}  // namespace
