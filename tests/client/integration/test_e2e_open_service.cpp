// The event families end to end against the open-service scenario: the HUD shows the listed
// families' buttons with their dots; the open-service button opens the screen on the first
// dotted tab and asks its detail; a claim is refused (83006), then granted, and the screen
// follows the fresh detail, the dots and the stock; a refused detail shows 87003; the ranking
// tab shows the row that starts on the test's day and its types ask their rows; a goal's go
// button opens the pet list and closes the screen; a recharge goal's button opens the recharge
// screen; the bag's merged-server jump finds its family open; a family list without the
// open-service family closes the screen and hides its button.
#include <cstdlib>
#include <ctime>

#include "about_activities_2.pb.h"
#include "engine/core/Clock.h"
#include "client/events/EventData.h"
#include "client/events/EventOrders.h"
#include "client/events/MergeEvents.h"
#include "client/events/OpenService.h"
#include "client/events/OpenServiceLines.h"
#include "client/hud/FunctionMenu.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/hud/RedDots.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetScreens.h"
#include "client/shop/PayUi.h"
#include "client/support/FixedTimeZone.h"
#include "client/support/LaidText.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

class OpenServiceEndToEndTest : public e2e::ClientPeerTest {
protected:
    static engine::Node* hudButton(int tag) { return FindWidByTag(getPlayerHeadNode(), tag); }
    static engine::Node* linePart(int entry, int tag, const char* layout) {
        engine::Widget* item = openServiceLine(entry);
        return item ? FindWidByTag(item, tag, layout) : nullptr;
    }
    static engine::Node* screenPart(int tag) {
        return openServiceRoot() ? FindWidByTag(openServiceRoot(), tag, "活动01") : nullptr;
    }
    static bool shows(const engine::Node* node) { return node && node->isVisible(); }
    // The rows the client asked details of, in order.
    std::vector<int> askedRows() const {
        std::vector<int> rows;
        for (const auto& m : peer_->messages(cmd(28, 129))) {
            netData::stQueryDetailOAInfo body;
            EXPECT_TRUE(body.ParseFromString(m.body));
            rows.push_back(body.subid());
        }
        return rows;
    }
    // The screen opened by a tap on the HUD's open-service button, which asks for family 1.
    void openScreen() {
        const size_t asked = peer_->messages(cmd(28, 37)).size();
        tapTopRowButton(hudtag::kOpenServer);
        ASSERT_TRUE(peerGot(cmd(28, 37), asked + 1));
        EXPECT_EQ(lastBody<netData::stQueryNewOAUI>(cmd(28, 37)).mainid(), 1);
        ASSERT_TRUE(until([] { return GetVisibleUI_OpenService_Activity().has_value(); }));
        run(0.3);
    }
    void tapTab(size_t position) {
        ASSERT_NE(openServiceTabButton(position), nullptr) << position;
        tap(openServiceTabButton(position));
        run(0.3);
    }

private:
    testsupport::FixedTimeZone zone_;
};

TEST_F(OpenServiceEndToEndTest, TheHudFollowsTheFamiliesAndTheScreenClaimsRanksAndJumps) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("open-service.json"));
    keepShown({83006, 87003});
    ASSERT_TRUE(until([] { return functionTipShown(hudtag::kRankSpend).has_value(); }));
    for (int tag : {hudtag::kOpenServer, hudtag::kOperating, hudtag::kMerged, hudtag::kRankCharge, hudtag::kRankSpend})
        EXPECT_TRUE(shows(hudButton(tag))) << tag;
    for (int tag : {hudtag::kFestival, hudtag::kLuckyDial, hudtag::kLotteryEvents, hudtag::kLuckyStar2,
                    hudtag::kBoardGame, hudtag::kServerRankCharge, hudtag::kServerRankSpend})
        EXPECT_FALSE(shows(hudButton(tag))) << tag;
    EXPECT_EQ(functionTipShown(hudtag::kOpenServer), true);
    EXPECT_EQ(functionTipShown(hudtag::kRankSpend), true);
    EXPECT_EQ(functionTipShown(hudtag::kMerged), false);
    EXPECT_TRUE(g_GetMergeActivityIsOpen()) << "the bag's merged-server jump finds its family open";
    // The list re-laid the top row: its shown buttons take its first slots in the row's order.
    std::vector<int> shownRow;
    for (size_t i = 1; i < hudtag::kTopRow.size(); ++i)
        if (shows(hudButton(hudtag::kTopRow[i]))) shownRow.push_back(hudtag::kTopRow[i]);
    ASSERT_EQ(topRowSlots().size(), hudtag::kTopRow.size());
    for (size_t k = 0; k < shownRow.size(); ++k)
        EXPECT_EQ(hudButton(shownRow[k])->getPosition(), topRowSlots()[k + 1].second) << shownRow[k];

    // Tabs by sortId: the ranking tab, 4, 1, 3, 2, 5, 6, 7 (9 is closed); row 1 has the dot.
    ASSERT_NO_FATAL_FAILURE(openScreen());
    EXPECT_EQ(openServiceSelectedRow(), 1);
    ASSERT_TRUE(until([this] { return askedRows() == std::vector<int>{1}; }));
    ASSERT_TRUE(until([] { return openServiceScrolledTo().has_value(); }));
    constexpr const char* gift = "活动03";
    EXPECT_TRUE(shows(linePart(1, 14, gift))) << "line 1 claimed";
    EXPECT_TRUE(shows(linePart(2, 13, gift))) << "line 2 ready";
    EXPECT_EQ(openServiceScrolledTo(), 2);

    // The first claim lacks yuanbao; the second is granted and the server's news redraws it.
    tap(linePart(2, 9, gift));
    ASSERT_TRUE(until([] { return shown(83006); }));
    EXPECT_TRUE(shows(linePart(2, 9, gift))) << "a refused claim leaves the line as drawn";
    tap(linePart(2, 9, gift));
    ASSERT_TRUE(peerGot(cmd(28, 38), 2));
    const auto claim = lastBody<netData::stClickOAItem>(cmd(28, 38));
    EXPECT_EQ(claim.mainid(), 1);
    EXPECT_EQ(claim.subid(), 2);
    ASSERT_TRUE(until([] { return shows(linePart(2, 14, "活动03")); })) << "claimed by the fresh detail";
    ASSERT_TRUE(until([] { return functionTipShown(hudtag::kRankSpend) == true &&
                                  functionTipShown(hudtag::kOpenServer) == false; }));
    ASSERT_TRUE(until([] { return openServiceTabButton(1) && shows(openServiceTabButton(1)->getChildByTag(102)); }))
        << "row 4's tab dot of 28-33";
    ASSERT_TRUE(until([] { return serverOAValue(2) == 19; })) << "the claimed gift's stock of 28-151";

    // Row 7's detail is refused once.
    tapTab(7);
    ASSERT_TRUE(until([] { return shown(87003); }));

    // The ranking tab shows the row that starts today (the scenario's server opened at
    // 1699827200: row 19 + the local days since); type 5 asks row 23.
    int64_t today = 19;
    for (int64_t days = 0; days <= 4; ++days)
        if (sameLocalDay(1699827200 + days * kEventDaySeconds, engine::clock().epochSeconds())) today = 19 + days;
    tapTab(0);
    EXPECT_EQ(openServiceSelectedRow(), today);
    ASSERT_TRUE(until([this, today] { return askedRows().back() == today; }));
    ASSERT_TRUE(until([] { return testsupport::laidWords(screenPart(21)) == "当前排名:5名"; }));
    tap(screenPart(28));
    ASSERT_TRUE(until([this] { return askedRows().back() == 23; }));
    EXPECT_EQ(openServiceSelectedRow(), 21);

    // A goal's go button opens the pet list and closes the screen.
    Lock_Function_List()[3].Learned = true;
    tapTab(1);
    ASSERT_TRUE(until([] { return shows(linePart(1, 6, "活动02")); }));
    tap(linePart(1, 6, "活动02"));
    ASSERT_TRUE(until([] { return !GetVisibleUI_OpenService_Activity().has_value(); }));
    EXPECT_TRUE(GetVisibleUI_PetMain().has_value()) << "the pet list";
    CloseUI_PetMain();
    // Its closing slide keeps it over the HUD until it ends.
    ASSERT_TRUE(until([] { return !GetVisibleUI_PetMain().has_value(); }));

    // A recharge goal not yet reached leads to the recharge screen.
    ASSERT_NO_FATAL_FAILURE(openScreen());
    tapTab(6);
    ASSERT_TRUE(until([] { return shows(linePart(2, 12, "超值兑换03")); }));
    tap(linePart(2, 12, "超值兑换03"));
    ASSERT_TRUE(until([] { return GetVisibleUI_PayUi().has_value(); }));
    EXPECT_FALSE(GetVisibleUI_OpenService_Activity().has_value());
    CloseUI_PayUi();
    ASSERT_TRUE(until([] { return !GetVisibleUI_PayUi().has_value(); }));

    // The operating family's request (the HUD's operating button, which the open screen covers)
    // brings a list without family 1: screen and button go.
    ASSERT_NO_FATAL_FAILURE(openScreen());
    g_OrderActivity(OA_MainID.Operating);
    ASSERT_TRUE(until([] { return !GetVisibleUI_OpenService_Activity().has_value(); }));
    EXPECT_FALSE(shows(hudButton(hudtag::kOpenServer)));
    EXPECT_TRUE(shows(hudButton(hudtag::kOperating)));
}

}  // namespace
