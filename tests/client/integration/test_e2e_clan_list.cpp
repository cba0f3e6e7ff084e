// The clan list end to end against the clan-list scenario: a role without a clan opens the
// list from the HUD's clan button, pages it, filters and searches it, applies to a clan, and
// founds one, which closes the list and opens the clan main window.
#include "about_clan_1.pb.h"
#include "client/clan/ClanData.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/JiaZuCreate.h"
#include "client/clan/JiaZuList.h"
#include "client/clan/JiaZuMain.h"
#include "client/frame/CodePage.h"
#include "client/frame/ScreenBuilder.h"
#include "client/support/NodeText.h"
#include "e2e_fixture.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"

using namespace client;
using e2e::cmd;

namespace {

// Tags of the list window, found on the scene; the row tags below repeat in every row and are
// therefore looked up under one row.
constexpr int kCreate = 74003, kNext = 74005, kMasterOnline = 74006, kFreeEntry = 74008, kSearchField = 74010,
              kPageLabel = 74013, kList = 74014;
constexpr int kRowName = 73204, kRowApply = 73210, kRoyalMark = 73203;
constexpr int kNameField = 74026, kCreateButton = 74033;

class ClanListEndToEndTest : public e2e::ClientPeerTest {
protected:
    // Returns once the first answer is drawn, ten rows on page one of three, so the test can index
    // the rows at once.
    void openList() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("clan-list.json"));
        keepShown({50002, 50005});
        ASSERT_NO_FATAL_FAILURE(tapHudClanButton());
        ASSERT_TRUE(waitForPage("1/3", 10));
    }
    // A missing list and an empty one both give an empty vector, which is why waitForPage also
    // checks that the window is visible.
    static std::vector<engine::Widget*> rows() {
        auto* list = dynamic_cast<engine::ListView*>(onScene(kList));
        return list ? list->getItems() : std::vector<engine::Widget*>{};
    }
    // An index past the end gives an empty string, so a short list fails the comparison and does
    // not read out of range.
    static std::string rowName(size_t i) {
        const auto r = rows();
        return i < r.size() ? testsupport::textUnder(FindWidByTagEx(r[i], kRowName)) : std::string();
    }
    // The page label and the row count of the answer asked for.
    bool waitForPage(const std::string& label, size_t count) {
        return until([&] {
            // The label, the state and the widgets must agree. The last term only compares
            // emptiness: a count of 10 needs at least one row drawn, a count of 0 needs none. The
            // exact count is checked on the state.
            return GetVisibleUI_JiaZu_Show() && testsupport::textUnder(onScene(kPageLabel)) == label &&
                   jiaZuListState().rows.size() == count && rows().empty() == (count == 0);
        });
    }
};

TEST_F(ClanListEndToEndTest, ARoleWithoutAClanPagesFiltersSearchesAndFoundsAClan) {
    ASSERT_NO_FATAL_FAILURE(openList());
    EXPECT_EQ(rowName(0), "青云门 Lv.1");
    EXPECT_TRUE(FindWidByTagEx(rows()[0], kRoyalMark)->isVisible());
    EXPECT_EQ(lastBody<netData::stCertGetAllClanMsg>(cmd(6, 3)).nquerytype(), kClanQueryAll);

    tap(onScene(kNext));
    ASSERT_TRUE(waitForPage("2/3", 10));
    EXPECT_EQ(jiaZuListState().rows[0].szName, "九黎族");
    tap(onScene(kNext));
    // The last page is a partial one: 10 + 10 + 5 makes 25 clans.
    ASSERT_TRUE(waitForPage("3/3", 5));

    // The filter is tapped from page three, and the expected label "1/2" shows that a new filter
    // starts again at the first page.
    tap(onScene(kMasterOnline));
    ASSERT_TRUE(waitForPage("1/2", 10));
    EXPECT_EQ(lastBody<netData::stCertGetAllClanMsg>(cmd(6, 3)).nquerytype(), kClanQueryMasterOnline);
    tap(onScene(kFreeEntry));
    ASSERT_TRUE(waitForPage("1/1", 9));
    // Both filters have been tapped by now, yet the query carries a single type, that of the later
    // tap.
    EXPECT_EQ(lastBody<netData::stCertGetAllClanMsg>(cmd(6, 3)).nquerytype(), kClanQueryFreeEntry);

    // Setting the text is enough to send the query; no button is tapped. The label stays "1/1"
    // from the filter before, so the row count falling from 9 to 1 is what marks the new answer.
    dynamic_cast<engine::EditBox*>(onScene(kSearchField))->setText("青云");
    ASSERT_TRUE(waitForPage("1/1", 1));
    EXPECT_EQ(Return_UTF8(lastBody<netData::stCertGetAllClanMsg>(cmd(6, 3)).szclanname()), "青云");
    tap(FindWidByTagEx(rows()[0], kRowApply));
    ASSERT_TRUE(peerGot(cmd(6, 6)));
    // The request carries the full name of the tapped row, not the shorter text that was searched
    // for.
    EXPECT_EQ(Return_UTF8(lastBody<netData::stCertPlayerApplyInClan>(cmd(6, 6)).szclanname()), "青云门");
    ASSERT_TRUE(until([] { return shown(50002); }));

    dynamic_cast<engine::EditBox*>(onScene(kSearchField))->setText("无此家族");
    // An empty result still counts as one page, so the label reads "1/1" and not "1/0".
    ASSERT_TRUE(waitForPage("1/1", 0));
    EXPECT_TRUE(rows().empty());

    tap(onScene(kCreate));
    ASSERT_TRUE(until([] { return GetVisibleUI_JiaZu_Create().has_value(); }));
    run(0.2);
    dynamic_cast<engine::EditBox*>(onScene(kNameField))->setText("新月阁");
    run(0.1);
    tap(onScene(kCreateButton));
    ASSERT_TRUE(peerGot(cmd(6, 2)));
    // The first attempt is answered with a message and must leave the form open with its name,
    // since the second tap sends again without typing.
    ASSERT_TRUE(until([] { return shown(50005); }));
    EXPECT_TRUE(GetVisibleUI_JiaZu_Create());
    EXPECT_EQ(Return_UTF8(lastBody<netData::stCertCreatClan>(cmd(6, 2)).szclanname()), "新月阁");
    tap(onScene(kCreateButton));
    // The count of 2 is needed because the first request is still in the peer's record and would
    // satisfy a wait for one.
    ASSERT_TRUE(peerGot(cmd(6, 2), 2));
    ASSERT_TRUE(until([] { return getJiaZuMainNode() != nullptr; }));
    EXPECT_FALSE(GetVisibleUI_JiaZu_Create());
    EXPECT_FALSE(GetVisibleUI_JiaZu_Show());
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.szName, "新月阁");
}

}  // namespace
