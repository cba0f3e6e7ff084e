// The family messages as the festival-family screens meet them: the openings by family, the
// refusals' messages, the row dots by family and the family list closing the screens whose
// families it no longer names.
#include <gtest/gtest.h>

#include "FestivalEventsFixture.h"
#include "client/frame/FrameRedraw.h"
#include "client/events/EventFamilies.h"
#include "client/events/FestivalEvents.h"
#include "client/events/FestivalParts.h"
#include "client/events/MergeEvents.h"
#include "client/events/MidAutumnEvents.h"
#include "engine/ui/ListView.h"

using namespace client;

namespace {

// Three families open three different screens here: 4 the festival, 3 the merge and 10 the
// mid-autumn one. The layouts of the latter two are therefore loaded on top of the festival file
// the base fixture takes, and TearDown closes each screen before the base fixture goes down.
class FestivalFamiliesTest : public festivaltest::EventsFixture {
protected:
    FestivalFamiliesTest() : EventsFixture("festival_events.json", 7) {}
    void SetUp() override {
        EventsFixture::SetUp();
        for (const char* file : {"merge_events.json", "mid_autumn.json"})
            ASSERT_GE(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file), 1);
    }
    void TearDown() override {
        CloseUI_FestivalActivity();
        CloseUI_Merge_Activity();
        CloseUI_MidAutumnFestival();
        EventsFixture::TearDown();
    }
    // Builds the body of message 28/13. It names family ids alone, since the handler decides by
    // which ids are present.
    static netData::stNoticeOAInitInfo families(std::initializer_list<int> ids) {
        netData::stNoticeOAInitInfo msg;
        for (int id : ids) msg.add_infos()->set_mainid(id);
        return msg;
    }
};

TEST_F(FestivalFamiliesTest, OpeningsGoToTheirFamiliesScreensAndTheListClosesThem) {
    // None of these families opens the festival, even though row 401 is one of its rows: the
    // family id decides, not the row.
    for (int family : {5, 7, 12}) CallBack_28_128(opening(family, {{401, 1, 0}}));
    EXPECT_FALSE(GetVisibleUI_FestivalActivity().has_value());
    CallBack_28_128(opening(4, {{401, 1, 0}}));
    CallBack_28_128(opening(3, {{26, 1, 0}}));
    CallBack_28_128(opening(10, {{61, 1, 0}}));
    ASSERT_TRUE(GetVisibleUI_FestivalActivity().has_value());
    ASSERT_TRUE(GetVisibleUI_Merge_Activity().has_value());
    ASSERT_TRUE(GetVisibleUI_MidAutumnFestival().has_value());
    CallBack_28_128(opening(4, {{402, 1, 0}}));
    EXPECT_EQ(festivalView().selectedRow, 401) << "a second opening changes nothing";

    // The list lacks 3, so the merge screen closes. It lacks 4 as well, yet the festival stays
    // because 10 is named. The next list, {3}, has neither 4 nor 10, and both remaining screens
    // close.
    CallBack_28_13(families({10, 12}));
    EXPECT_FALSE(g_GetMergeActivityIsOpen());
    EXPECT_FALSE(GetVisibleUI_Merge_Activity().has_value()) << "family 3 is gone";
    EXPECT_TRUE(GetVisibleUI_FestivalActivity().has_value()) << "10 keeps the festival";
    CallBack_28_13(families({3}));
    EXPECT_TRUE(g_GetMergeActivityIsOpen());
    EXPECT_FALSE(GetVisibleUI_FestivalActivity().has_value());
    EXPECT_FALSE(GetVisibleUI_MidAutumnFestival().has_value());
}

TEST_F(FestivalFamiliesTest, RefusalsShowTheirMessagesAndDetailsReachTheirFamily) {
    // The results show however often they come, so the recent list holds them.
    for (int id : {87003, 83006}) editSysMsgRow(id)->frequency = 1000;
    CallBack_28_128(opening(4, {{402, 1, 1}}));
    // This reply has the same masks and festival day as the accepted one sent below, so the code 3
    // alone accounts for the day staying 0.
    netData::stQueryDetailOAInfo_RET refused = detail(4, 402, 1, 0, 3);
    refused.set_thecode(3);
    CallBack_28_130(refused);
    runMarkedRedraws();
    EXPECT_TRUE(showed(87003));
    EXPECT_EQ(festivalView().festivalDay, 0) << "a refused detail reaches no screen";
    CallBack_28_130(detail(4, 402, 1, 0, 3));
    runMarkedRedraws();
    EXPECT_EQ(festivalView().festivalDay, 3);
    netData::stClickOAItem claim;
    claim.set_mainid(402);
    claim.set_subid(1);
    claim.set_code(6);
    CallBack_28_38(claim);
    EXPECT_TRUE(showed(83006));

    // The screen was opened by the message handler, which hands back no root, so the tab column is
    // looked up by tag from the game scene.
    auto* column = dynamic_cast<engine::ListView*>(FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), 81102));
    ASSERT_TRUE(column);
    engine::Node* dot = eventTabDot(column->getItems()[0]);
    updateRedDot_Festival({402});
    ASSERT_TRUE(shown(dot));
    // Three messages, each naming no row, test both conditions: family 3 with type 2 and family 4
    // with type 1 leave the dot, and only family 4 with type 2 reaches the rows and clears 402's.
    netData::stSendOAState dots;
    dots.set_dottype(2);
    dots.set_mainid(3);
    CallBack_28_33(dots);
    EXPECT_TRUE(shown(dot)) << "another family's row dots";
    dots.set_mainid(4);
    dots.set_dottype(1);
    CallBack_28_33(dots);
    EXPECT_TRUE(shown(dot)) << "the family dots are not the rows'";
    dots.set_dottype(2);
    CallBack_28_33(dots);
    EXPECT_FALSE(shown(dot));
}

}  // namespace
