// The festival screen on the sample rows: which rows get tabs and which is selected, the day
// calendar's day choice, bar and claim, the exchange pages' looks, lock and pack question, the
// rebate list's progress and controls, the treasure link, the dots and what a close keeps.
#include <gtest/gtest.h>

#include "FestivalEventsFixture.h"
#include "client/frame/FrameRedraw.h"
#include "client/events/EventFamilies.h"
#include "client/events/FestivalParts.h"
#include "client/events/FestivalEvents.h"
#include "client/instances/InstanceCalls.h"
#include "client/shop/PayUi.h"
#include "engine/ui/ListView.h"

using namespace client;

namespace {

constexpr int kTabs = 81102, kPeriod = 81104, kDayBar = 81144, kDayClaim = 81140, kDayGlow = 81142,
              kDayMark = 81143, kDay1 = 81111, kDaySlot1 = 81131;

class FestivalTest : public festivaltest::EventsFixture {
protected:
    FestivalTest() : EventsFixture("festival_events.json", 7) {}
    void TearDown() override {
        CloseUI_FestivalActivity();
        EventsFixture::TearDown();
    }
    engine::Node* open(const netData::stLeftRedDot& msg) {
        engine::Node* root = UI_FestivalActivity(msg);
        if (root) PushUI(root);
        return root;
    }
    // The tab buttons in column order, by row id.
    std::vector<int64_t> tabRows(engine::Node* root) {
        std::vector<int64_t> out;
        auto* column = dynamic_cast<engine::ListView*>(under(root, kTabs));
        if (!column) return out;
        for (engine::Widget* item : column->getItems()) out.push_back(std::stoll(item->getName()));
        return out;
    }
    engine::Node* tabButton(engine::Node* root, int64_t row) {
        auto* column = dynamic_cast<engine::ListView*>(under(root, kTabs));
        for (engine::Widget* item : column->getItems())
            if (item->getName() == std::to_string(row)) return item;
        return nullptr;
    }
};

TEST_F(FestivalTest, TabsFollowTheMessageAndTheSortRuleAndSelectTheFirstOpenTabWithADot) {
    const struct {
        netData::stLeftRedDot msg;
        std::vector<int64_t> tabs;
        int64_t selected;
    } cases[] = {
        // Two rows keep the message's order whatever their sortId.
        {opening(4, {{401, 1, 0}, {402, 1, 0}}), {401, 402}, 401},
        // Three are sorted by sortId (402 1, 404 2, 401 3); the first with a dot is chosen.
        {opening(4, {{401, 1, 0}, {404, 1, 1}, {402, 1, 0}}), {402, 404, 401}, 404},
        // Unknown rows and a row without displayId get no record; a closed row no button.
        {opening(4, {{999, 1, 1}, {411, 1, 1}, {405, 0, 1}, {403, 1, 0}}), {403}, 403},
        // No open row: nothing selected, nothing asked.
        {opening(4, {{401, 0, 1}, {402, 0, 0}}), {}, -1},
    };
    for (const auto& c : cases) {
        socket.clear();
        engine::Node* root = open(c.msg);
        ASSERT_TRUE(root);
        EXPECT_EQ(tabRows(root), c.tabs);
        EXPECT_EQ(askedRow(), c.selected);
        EXPECT_EQ(festivalView().selectedRow.value_or(-1), c.selected);
        EXPECT_FALSE(UI_FestivalActivity(c.msg)) << "an open screen is not built again";
        CloseUI_FestivalActivity();
    }
    EXPECT_EQ(ShowMainActivity.size(), 2u) << "the last opening's records stay after the close";
}

TEST_F(FestivalTest, DayCalendarChoosesItsDayDrawsTheBarAndClaimsTheSelectedDay) {
    engine::Node* root = open(opening(4, {{402, 1, 0}}));
    ASSERT_TRUE(root);
    EXPECT_EQ(testsupport::laidWords(under(root, kPeriod)), "") << "no detail yet: no period";
    // Days 2 and 4 claimable, day 2 claimed: day 4; festival day 3 from dbindex 10.
    g_update_FestivalDetailed(detail(4, 402, 0b1010, 0b0010, 3));
    runMarkedRedraws();
    EXPECT_EQ(festivalView().day43, 4);
    EXPECT_EQ(festivalView().festivalDay, 3);
    EXPECT_FLOAT_EQ(under(root, kDayBar)->getScaleX(), 0.5f);
    EXPECT_TRUE(touchable(under(root, kDayClaim)));
    EXPECT_TRUE(shown(under(root, kDayGlow)));
    EXPECT_FALSE(shown(under(root, kDayMark)));
    EXPECT_EQ(testsupport::laidWords(under(root, kPeriod)), "2016年5月3日0时-2016年5月10日0时");
    EXPECT_TRUE(hudDots.at(familyHudTag(OA_MainID.Festival))) << "day 4 is there to claim";
    socket.clear();
    tapOn(under(root, kDayClaim));
    EXPECT_EQ(lastClaim(), std::make_pair(402, 4));

    // Day 2 tapped: claimed, the mark shows; day 4's line of seven rewards fills five slots.
    tapOn(under(root, kDay1 + 1));
    EXPECT_EQ(festivalView().day43, 2);
    EXPECT_TRUE(shown(under(root, kDayMark)));
    EXPECT_FALSE(shown(under(root, kDayClaim)));
    tapOn(under(root, kDay1 + 3));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(shown(under(root, kDaySlot1 + i))) << i;

    const struct {
        int64_t can, awarded;
        int day;
        int chosen;
        float bar;
    } cases[] = {{0, 0, 3, 3, 0.5f}, {0, 0, 0, 1, 0.f}, {0, 0, 1, 1, 0.f}, {0, 0, 5, 5, 1.f}, {1, 1, 5, 5, 1.f}};
    for (const auto& c : cases) {
        g_update_FestivalDetailed(detail(4, 402, c.can, c.awarded, c.day));
        runMarkedRedraws();
        EXPECT_EQ(festivalView().day43, c.chosen) << c.day;
        EXPECT_FLOAT_EQ(under(root, kDayBar)->getScaleX(), c.bar) << c.day;
        EXPECT_FALSE(touchable(under(root, kDayClaim)));
    }
    EXPECT_FALSE(hudDots.at(familyHudTag(OA_MainID.Festival)));
}

TEST_F(FestivalTest, ABurstOfDetailsIsTakenAtOnceAndDrawnOnceAtTheFrame) {
    engine::Node* root = open(opening(4, {{402, 1, 0}}));
    ASSERT_TRUE(root);
    frames(1);
    // Fifty details of the selected row and of another: each reaches the model, none the screen.
    for (int i = 1; i <= 50; ++i) {
        g_update_FestivalDetailed(detail(4, 401, 0, 0, 9));
        g_update_FestivalDetailed(detail(4, 402, 0b1010, 0b0010, i % 5 + 1));
    }
    EXPECT_EQ(festivalView().festivalDay, 1) << "the last detail's festival day";
    EXPECT_TRUE(hudDots.at(familyHudTag(OA_MainID.Festival)));
    EXPECT_EQ(testsupport::laidWords(under(root, kPeriod)), "") << "nothing drawn before the frame";
    EXPECT_TRUE(isScreenMarkedChanged("g_update_FestivalDetailed"));
    frames(1);
    EXPECT_FALSE(isScreenMarkedChanged("g_update_FestivalDetailed"));
    EXPECT_EQ(testsupport::laidWords(under(root, kPeriod)), "2016年5月3日0时-2016年5月10日0时");
    EXPECT_EQ(festivalView().day43, 4) << "the page drawn from the last detail of its row";
    EXPECT_TRUE(touchable(under(root, kDayClaim)));

    // A detail still to draw when the screen closes draws nothing.
    g_update_FestivalDetailed(detail(4, 402, 0, 0, 2));
    CloseUI_FestivalActivity();
    frames(1);
    EXPECT_FALSE(isScreenMarkedChanged("g_update_FestivalDetailed"));
    EXPECT_EQ(festivalView().day43, 0) << "the close forgets the day, and no drawing brings it back";
}

TEST_F(FestivalTest, ExchangeLinesLockForASecondAndThePackAsksFirst) {
    engine::Node* root = open(opening(4, {{404, 1, 0}}));
    ASSERT_TRUE(root);
    g_update_FestivalDetailed(detail(4, 404, 0b111, 0));
    runMarkedRedraws();
    engine::Node* line1 = under(root, 82041);
    ASSERT_TRUE(touchable(line1));
    EXPECT_TRUE(shown(under(root, 82063))) << "the gold-feather page's pack has a glow";
    socket.clear();
    tapOn(line1);
    tapOn(line1);
    EXPECT_EQ(socket.count(make_cmd(28, 38)), 1) << "the second tap inside the second is not sent";
    frames(70);
    EXPECT_TRUE(touchable(line1)) << "still claimable by the masks held";
    tapOn(line1);
    g_update_FestivalDetailed(detail(4, 404, 0b110, 0b001));
    runMarkedRedraws();
    frames(70);
    EXPECT_FALSE(touchable(line1)) << "claimed meanwhile: stays locked";

    socket.clear();
    tapOn(under(root, 82043));
    ASSERT_TRUE(GetVisibleUI_FuBen_Trips().has_value()) << "the pack asks first";
    EXPECT_EQ(socket.count(make_cmd(28, 38)), 0);
    CloseUI_FuBen_Trips();

    // An exchange line not claimable: dimmed, untouchable, no glow.
    g_update_FestivalDetailed(detail(4, 404, 0, 0));
    runMarkedRedraws();
    EXPECT_FALSE(touchable(under(root, 82042)));
    EXPECT_FALSE(shown(under(root, 82062)));
}

TEST_F(FestivalTest, RebateLinesShowTheTotalAgainstTheirGoalAndTheirControls) {
    engine::Node* root = open(opening(4, {{405, 1, 0}}));
    ASSERT_TRUE(root);
    // Line 1 claimed, line 2 claimable, line 3 neither; total 500.
    g_update_FestivalDetailed(detail(4, 405, 0b011, 0b001, 500));
    runMarkedRedraws();
    EXPECT_EQ(festivalView().rebateTotal, 500);
    std::vector<engine::Node*> items;
    for (int sub = 1; sub <= 3; ++sub) {
        engine::Node* item = client::FindWidgetByName(root, std::to_string(sub));
        ASSERT_TRUE(item) << sub;
        items.push_back(item);
    }
    EXPECT_EQ(testsupport::laidWords(under(items[0], 3)), "累计充值 (300/300)");
    EXPECT_EQ(testsupport::laidWords(under(items[1], 3)), "累计充值 (500/1000)");
    EXPECT_TRUE(shown(under(items[0], 11)));
    EXPECT_FALSE(shown(under(items[0], 9)));
    EXPECT_TRUE(shown(under(items[1], 9)));
    EXPECT_FALSE(shown(under(items[1], 12)));
    EXPECT_TRUE(shown(under(items[2], 12))) << "neither: the recharge button alone";
    EXPECT_FALSE(shown(under(items[2], 9)));
    socket.clear();
    tapOn(under(items[1], 9));
    EXPECT_EQ(lastClaim(), std::make_pair(405, 2));
    // The third line lies below the list's view until the list is scrolled down.
    engine::ListView* list = nullptr;
    for (engine::Node* up = items[2]; up && !list; up = up->getParent()) list = dynamic_cast<engine::ListView*>(up);
    ASSERT_TRUE(list);
    list->jumpToBottom();
    tapOn(under(items[2], 12));
    EXPECT_FALSE(GetVisibleUI_FestivalActivity().has_value()) << "the recharge closes the festival";
    EXPECT_TRUE(GetVisibleUI_PayUi().has_value());
    CloseUI_PayUi();
    EXPECT_EQ(festivalView().rebateTotal, 500) << "the total stays after the close";
}

TEST_F(FestivalTest, TheTreasureLinkSendsAndCloses) {
    engine::Node* root = open(opening(4, {{403, 1, 0}}));
    ASSERT_TRUE(root);
    socket.clear();
    tapOn(under(root, 82071));
    EXPECT_EQ(socket.commands(), std::vector<int>{make_cmd(28, 183)});
    EXPECT_FALSE(GetVisibleUI_FestivalActivity().has_value());
}

TEST_F(FestivalTest, OtherRowsDetailsAndRowDotsLeaveTheSelectedMasks) {
    engine::Node* root = open(opening(4, {{402, 1, 0}, {401, 1, 1}, {406, 1, 0}}));
    ASSERT_TRUE(root);
    ASSERT_EQ(festivalView().selectedRow, 401);
    // A detail of another row: masks and tab records untouched, the HUD dot from the records.
    g_update_FestivalDetailed(detail(4, 402, 0b1, 0));
    runMarkedRedraws();
    EXPECT_TRUE(hudDots.at(familyHudTag(OA_MainID.Festival))) << "401 keeps its opening dot";
    EXPECT_FALSE(touchable(under(root, 82041))) << "the selected page still reads its own masks";
    g_update_FestivalDetailed(detail(4, 401, 0, 0));
    runMarkedRedraws();
    EXPECT_FALSE(hudDots.at(familyHudTag(OA_MainID.Festival)));
    EXPECT_FALSE(shown(eventTabDot(tabButton(root, 401))));

    updateRedDot_Festival({402, 406});
    EXPECT_TRUE(shown(eventTabDot(tabButton(root, 402))));
    EXPECT_TRUE(shown(eventTabDot(tabButton(root, 406))));
    EXPECT_FALSE(shown(eventTabDot(tabButton(root, 401))));
    hudDots.clear();
    updateRedDot_Festival({});
    EXPECT_FALSE(shown(eventTabDot(tabButton(root, 402))));
    EXPECT_TRUE(hudDots.empty()) << "the row dots leave the HUD dot";

    // Selecting the selected tab sends nothing; another asks for its detail.
    socket.clear();
    tapOn(tabButton(root, 401));
    EXPECT_EQ(socket.count(make_cmd(28, 129)), 0);
    tapOn(tabButton(root, 406));
    EXPECT_EQ(askedRow(), 406);
    CloseUI_FestivalActivity();
    EXPECT_EQ(festivalView().day43, 0);
    EXPECT_FALSE(festivalView().selectedRow.has_value());
    EXPECT_EQ(festivalView().begintime, 1462233600) << "the last detail's values stay";
}

}  // namespace
