// The clan main window: its opening on the info tab, the tab buttons' rules and its close.
#include <gtest/gtest.h>

#include "ClanFixture.h"
#include "client/clan/JiaZuMain.h"
#include "client/effects/NodeLooks.h"

namespace {

using namespace client;

constexpr int kTabList = 74202, kContent = 74203, kClose = 74201, kTabButton = 74301;

// No test here builds the window directly: it appears as a consequence of the clan record
// arriving, and open() relies on that.
class ClanMainTest : public clantest::ClanFixture {
protected:
    // Feeds the player's own member entry with position 4 first, then the record, and lets the
    // frames run before it looks for the window.
    void open() {
        feedMembers({{clantest::kMe, 4}});
        feedRecord(record(4));
        frames(12);
        ASSERT_TRUE(getJiaZuMainNode());
    }
    // Tab ids count from 1 while list items count from 0, so tab(9) reads item 8. An id beyond the
    // list gives null.
    engine::Node* tab(int id) {
        auto* list = dynamic_cast<engine::ListView*>(under(getJiaZuMainNode(), kTabList));
        if (!list || id > static_cast<int>(list->getItems().size())) return nullptr;
        return FindWidByTagEx(list->getItems()[static_cast<size_t>(id - 1)], kTabButton);
    }
    engine::Node* content() { return under(getJiaZuMainNode(), kContent); }
};

TEST_F(ClanMainTest, OpensOnTheInfoTabWithTheFirstTabSelectedAndAsksForTheWarehouse) {
    open();
    EXPECT_EQ(socket.count(make_cmd(6, 72)), 1);
    ASSERT_TRUE(getJiaZuInfoNode());
    EXPECT_EQ(getJiaZuInfoNode()->getParent(), content());
    ASSERT_TRUE(tab(9));
    // The look tells the state: the selected tab wears Close and the others wear GH.
    EXPECT_TRUE(wears(tab(1), ShaderKey::Close));
    for (int id = 2; id <= 9; ++id) EXPECT_TRUE(wears(tab(id), ShaderKey::GH)) << id;
    // The index is still -1 although the first tab looks selected; it takes a value such as 9 when
    // a tab is tapped.
    EXPECT_EQ(jiaZuIndex(), -1);
    EXPECT_EQ(jiaZuTabs()[8].name, "家族列表");
}

TEST_F(ClanMainTest, ATapOnTheShownTabDoesNothingExceptOnTheLog) {
    open();
    tap(tab(2));
    ASSERT_TRUE(getJiaZuMenberNode());
    EXPECT_FALSE(getJiaZuInfoNode());
    engine::Node* members = getJiaZuMenberNode();
    // Counted after the first tap, so that the comparison below covers the second tap alone. The
    // same node pointer shows that the panel was not rebuilt.
    const int asked = socket.count(make_cmd(6, 26));
    tap(tab(2));
    EXPECT_EQ(getJiaZuMenberNode(), members);
    EXPECT_EQ(socket.count(make_cmd(6, 26)), asked);
    EXPECT_TRUE(wears(tab(2), ShaderKey::Close));
    EXPECT_TRUE(wears(tab(1), ShaderKey::GH));
    tap(tab(1));  // the tab shown before is built again
    EXPECT_TRUE(getJiaZuInfoNode());
    EXPECT_FALSE(getJiaZuMenberNode());
}

TEST_F(ClanMainTest, TheListTabKeepsThePanelAndClosingForgetsTheTab) {
    open();
    tap(tab(9));
    // The list tab becomes the current index, yet the info panel stays in place, unlike a tap on
    // tab 2, which replaces it.
    EXPECT_EQ(jiaZuIndex(), 9);
    EXPECT_TRUE(getJiaZuInfoNode());
    tap(under(getJiaZuMainNode(), kClose));
    EXPECT_FALSE(getJiaZuMainNode());
    EXPECT_FALSE(getJiaZuInfoNode());
    EXPECT_EQ(jiaZuIndex(), -1);
    // The record alone brings the window back, without a new member list. It starts on the info
    // tab and asks 6-72 a second time, which shows that tab 9 was forgotten.
    feedRecord(record(4));
    frames(12);
    ASSERT_TRUE(getJiaZuMainNode());
    EXPECT_EQ(socket.count(make_cmd(6, 72)), 2);
    EXPECT_TRUE(getJiaZuInfoNode());
}

TEST_F(ClanMainTest, ARecordWhileAnotherTabShowsOpensNothing) {
    open();
    tap(tab(2));
    feedRecord(record(4));
    // Still the one request from open(): a record that arrives while the window is up does not run
    // the opening again, and the member panel stays.
    EXPECT_EQ(socket.count(make_cmd(6, 72)), 1);
    EXPECT_TRUE(getJiaZuMenberNode());
    EXPECT_EQ(Player_JiaZu_Data().nMaxMember, 30);
}

}  // namespace
