// The clan-list row with its notice popup and royal-city mark, the application row's accept
// and refuse, and the entry-level dialog.
#include <gtest/gtest.h>

#include "ClanFixture.h"
#include "client/clan/JiaZuApply.h"
#include "client/effects/FrameTables.h"

namespace {

using namespace client;

constexpr int kFlag = 73202, kRoyalMark = 73203, kName = 73204, kEnter = 73206, kNoticeArea = 73208,
              kNotice = 73209, kApplyButton = 73210;
constexpr int kPopupTag = 75500, kPopupText = 75502;
constexpr int kApplyRefuse = 73706, kApplyAccept = 73705;
// Both are bases: the dialog test adds an option's number, 1 to 5, so option 5 is tag 73906 and
// its mark 73915.
constexpr int kLimitOption = 73901, kLimitMark = 73910;

class ClanApplyTest : public clantest::ClanFixture {
protected:
    // A clan-list row made by its item functions and put on the scene.
    engine::Widget* clanRow(const JiaZu_List_Data& clan) {
        // The set is kept in functions_, so a test can later refill or close the same row. Each
        // call replaces it, so the tests close one row before they make the next.
        functions_ = ListView_JiaZu_Add_List();
        functions_.SetDataFUN(ListData(std::vector<JiaZu_List_Data>{clan}), std::nullopt, std::nullopt, std::nullopt);
        engine::Widget* row = functions_.CreateFUN(1, false);
        // A row that already has a parent must not be pushed a second time.
        if (row && !row->getParent()) PushUI(row);
        return row;
    }
    static JiaZu_List_Data clan(const std::string& notice, int glory = 0) {
        JiaZu_List_Data c;
        c.szName = "青云门";
        c.nLevel = 3;
        c.nEnterLevel = 40;
        c.nClanGlory = glory;
        c.m_szNotice = notice;
        return c;
    }
    ListView_ItemFUNs functions_;
};

// The limit counts characters, not bytes: twenty of these take 60 bytes in UTF-8 and still show
// whole. At 21 characters the row keeps the first 18 and adds three dots.
TEST_F(ClanApplyTest, ANoticeOfTwentyCharactersShowsWholeAndALongerOneIsCutWithAPopup) {
    const std::string twenty = "一二三四五六七八九十一二三四五六七八九十";
    engine::Widget* row = clanRow(clan(twenty));
    EXPECT_EQ(deepText(row, kNotice), twenty);
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(deep(row, kNoticeArea))->isTouchEnabled());
    functions_.CloseFUN();

    row = clanRow(clan(twenty + "a"));
    EXPECT_EQ(deepText(row, kNotice), "一二三四五六七八九十一二三四五六七八...");
    // Press and release are sent apart because the popup lives only while the finger is down; a
    // full tap would leave nothing to look at.
    press(deep(row, kNoticeArea));
    ASSERT_TRUE(row->getChildByTag(kPopupTag));
    EXPECT_EQ(deepText(row->getChildByTag(kPopupTag), kPopupText), twenty + "a");
    release(deep(row, kNoticeArea));
    EXPECT_FALSE(row->getChildByTag(kPopupTag));
    EXPECT_EQ(deepText(row, kEnter), "需要40级");
    EXPECT_EQ(clanNoticeChars("ab字"), 3);
}

TEST_F(ClanApplyTest, TheRoyalCityMarkAndItsAnimationShowOnceForAGloriousClan) {
    // The clan fixture does not load the animation table, and the flag's animation is looked up as
    // a child with tag 1.
    ASSERT_TRUE(loadEffectAniTable());
    engine::Widget* row = clanRow(clan("", 0));
    EXPECT_FALSE(deep(row, kRoyalMark)->isVisible());
    EXPECT_FALSE(deep(row, kFlag)->getChildByTag(1));
    EXPECT_EQ(deep(row, kName)->getPositionX(), 106);
    functions_.CloseFUN();
    row = clanRow(clan("", 1));
    EXPECT_TRUE(deep(row, kRoyalMark)->isVisible());
    EXPECT_EQ(deep(row, kName)->getPositionX(), 153);
    ASSERT_TRUE(deep(row, kFlag)->getChildByTag(1));
    // Rows are refilled in place, so the update must find the animation already there; otherwise
    // the flag would gain one more child at each refill.
    functions_.UpdateFun(1);
    EXPECT_EQ(deep(row, kFlag)->getChildrenCount(), 1u) << "a refill adds no second animation";
    tap(deep(row, kApplyButton));
    const auto ask = socket.last<netData::stCertPlayerApplyInClan>(make_cmd(6, 6));
    EXPECT_EQ(Return_UTF8(ask.szclanname()), "青云门");
    EXPECT_EQ(ask.sztargetname(), "");
}

TEST_F(ClanApplyTest, RefusingAsksForBothListsAndKeepsTheApplicationsView) {
    feedMembers({{clantest::kMe, 4}});
    PushUI(UI_JiaZu_Menber());
    netData::stCertGetApplyPlayerRet apply;
    apply.add_msg()->set_szinvitename(Return_ASC("新人"));
    socket.feed(make_cmd(6, 8), apply);
    UpdateUI_JiaZu_Menber(true);
    frames(3);
    auto* list = dynamic_cast<engine::ListView*>(under(getJiaZuMenberNode(), 72519));
    ASSERT_EQ(list->getItems().size(), 1u);
    engine::Widget* row = list->getItems()[0];
    tap(deep(row, kApplyAccept));
    EXPECT_EQ(Return_UTF8(socket.last<netData::stCertSetApplyPlayerInClan>(make_cmd(6, 9)).szname()), "新人");
    EXPECT_EQ(JiaZu_Data().Apply.size(), 1u) << "nothing changes before the server answers";
    // Opening the window may already have sent some 6-7 requests, so the count is taken just
    // before the tap and compared with one more.
    const int asked = socket.count(make_cmd(6, 7));
    tap(deep(row, kApplyRefuse));
    EXPECT_EQ(Return_UTF8(socket.last<netData::stCertDenyApply>(make_cmd(6, 34)).szname()), "新人");
    EXPECT_EQ(socket.count(make_cmd(6, 7)), asked + 1);
    EXPECT_TRUE(under(getJiaZuMenberNode(), 72519)->isVisible());
}

TEST_F(ClanApplyTest, TheEntryLevelDialogMarksTheCurrentLevelAndSendsAChoice) {
    // Level 100 belongs to option 3, so that mark alone shows; option 5 sends 200.
    Player_JiaZu_Data().stClanDB.nEnterLevel = 100;
    engine::Node* root = UI_JiaZu_Add_Limit();
    PushUI(root);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(under(root, kLimitMark + i)->isVisible(), i == 3) << i;
    tap(under(root, kLimitOption + 5));
    const auto set = socket.last<netData::stCretClanSetEnterLevel>(make_cmd(6, 14));
    EXPECT_EQ(set.nlevel(), 200);
    EXPECT_EQ(set.code(), 0);
    EXPECT_FALSE(GetVisibleUI_JiaZu_Add_Limit());
    // A level of 45 matches none of the five options, so no mark shows, not even the nearest. The
    // choice above closed the dialog, so it is built again to read the new level.
    Player_JiaZu_Data().stClanDB.nEnterLevel = 45;
    root = UI_JiaZu_Add_Limit();
    PushUI(root);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(under(root, kLimitMark + i)->isVisible()) << i;
}

}  // namespace
