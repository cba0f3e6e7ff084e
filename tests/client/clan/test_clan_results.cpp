// The generic clan result 6-1 by kind and the member-removed message 6-18.
#include <gtest/gtest.h>

#include "ClanFixture.h"
#include "client/clan/JiaZuGlory.h"
#include "client/clan/JiaZuMain.h"

namespace {

using namespace client;

class ClanResultsTest : public clantest::ClanFixture {
protected:
    // An empty text leaves the field unset, which is how kinds without a name are sent.
    void result(int kind, const std::string& text = {}) {
        netData::stCertClanRet ret;
        ret.set_bttype(kind);
        if (!text.empty()) ret.set_szstr(Return_ASC(text));
        socket.feed(make_cmd(6, 1), ret);
    }
    // The record opens the main window with its info panel; the remaining screens are pushed by
    // hand. The asserts make sure that a later check for closed screens has something to prove.
    void openEverything() {
        feedMembers({{clantest::kMe, 4}, {"乙", 0}});
        feedRecord(record(4));
        PushUI(UI_JiaZu_Info_Glory());
        PushUI(UI_JiaZu_Info_Power());
        PushUI(UI_JiaZu_Info_JunXian(Player_JiaZu_Data()));
        PushUI(UI_JiaZu_Menber());
        frames(2);
        ASSERT_TRUE(getJiaZuMainNode());
        ASSERT_TRUE(getJiaZuInfoNode());
    }
    static bool anyClanScreenOpen() {
        return getJiaZuMainNode() || getJiaZuInfoNode() || getJiaZuMenberNode() || getJuanXianMainNode() ||
               GetVisibleUI_JiaZu_Info_Glory() || GetVisibleUI_JiaZu_Info_Power();
    }
};

TEST_F(ClanResultsTest, ACreatedClanAsksForItsRecordOnceAndShowsNothing) {
    result(1);
    // The new clan's data is not in the result, so the client asks for it with 6-28. No message is
    // shown for this kind.
    EXPECT_EQ(socket.count(make_cmd(6, 28)), 1);
    EXPECT_EQ(lastMsgId(), std::nullopt);
}

TEST_F(ClanResultsTest, LeavingOrDissolvingClosesEveryClanScreenSilently) {
    for (int kind : {34, 35}) {
        SCOPED_TRACE(kind);
        // Run again for the second kind, because the first one closed all the screens.
        openEverything();
        frames(1);
        result(kind);
        EXPECT_FALSE(anyClanScreenOpen());
        // Closing the screens does not clear the member list: both entries remain.
        EXPECT_EQ(JiaZu_Data().Menber.size(), 2u);
    }
    EXPECT_EQ(lastMsgId(), std::nullopt);
}

TEST_F(ClanResultsTest, KindsWithANameFillTheirRowAndOthersShowTheRowItself) {
    // The name fills a gap in the text of row 50033, again 50000 plus the kind.
    result(33, "张三");
    EXPECT_EQ(lastMsgId(), 50033);
    EXPECT_EQ(lastMsgText(), "张三加入了家族");
    frames(1);
    result(37, "李四");
    EXPECT_EQ(lastMsgText(), "李四领取了家族福利");
    frames(1);
    result(26);  // no position dialog is open: only the message
    EXPECT_EQ(lastMsgId(), 50026);
    frames(1);
    result(38);
    EXPECT_EQ(lastMsgId(), 50038);
    ASSERT_TRUE(lastMsg());
    // No text of its own is attached for kind 38, so the message shows its table row unchanged.
    EXPECT_FALSE(lastMsg()->sMsg.has_value());
}

TEST_F(ClanResultsTest, RemovalOfThePlayerClosesTheScreensAndKeepsTheLists) {
    openEverything();
    netData::stCertClanDelMember del;
    del.set_szclanmmembername(Return_ASC(clantest::kMe));
    socket.feed(make_cmd(6, 18), del);
    EXPECT_FALSE(anyClanScreenOpen());
    // The player's own removal leaves both entries in the list, unlike the removal of someone
    // else, which takes the entry out.
    EXPECT_EQ(JiaZu_Data().Menber.size(), 2u);
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.szName, "青云门");
}

TEST_F(ClanResultsTest, RemovalOfAnotherMemberTakesItOutWithTheMenuClosed) {
    // No menu or member screen is opened in this test, so the removal has to work on the data
    // alone: 3 members become 2.
    feedMembers({{clantest::kMe, 4}, {"乙", 0}, {"丙", 1}});
    netData::stCertClanDelMember del;
    del.set_szclanmmembername(Return_ASC("乙"));
    socket.feed(make_cmd(6, 18), del);
    EXPECT_EQ(GetJiaZuMenberInfo("乙"), nullptr);
    EXPECT_EQ(JiaZu_Data().Menber.size(), 2u);
}

}  // namespace
