// The player menus: which menu a relation opens and the details asked each time, the clan line
// and the enemy menu's tracking entry following the cache, the actions and the delete confirm.
#include <gtest/gtest.h>

#include "FriendsFixture.h"
#include "about_logic_3.pb.h"
#include "client/social/FriendsCalls.h"
#include "client/social/FriendsSearch.h"
#include "client/social/Relations.h"
#include "client/social/RoleMenu.h"
#include "client/social/SocialCalls.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// The tests tap menu widgets found by tag and judge the outcome two ways: by the GetVisibleUI_
// getters, which hold a value while a menu is open, and by the messages sent, picked out by their
// command pair.
class RoleMenuTest : public testsupport::FriendsFixture {
protected:
    static std::string text(int tag) {
        auto* t = dynamic_cast<engine::Text*>(widget(tag));
        return t ? t->getString() : std::string("<none>");
    }
    // Builds the 2-169 reply a test hands to CallBack_2_169. Names go in through Return_ASC, so
    // reading a sent name back takes Return_UTF8. A non-zero code stands for a refusal.
    static netData::stCretViewPlayerInfoRet details(const std::string& name, const std::string& clan, int code = 0) {
        netData::stCretViewPlayerInfoRet m;
        m.set_bterrorcode(code);
        m.set_szname(Return_ASC(name));
        m.mutable_basedata()->set_szclanname(Return_ASC(clan));
        m.mutable_sifeature()->set_sex(0);
        return m;
    }
    // Lists the names of the 2-168 requests in the order sent, repeats kept, so asking twice for
    // one player shows up as two entries.
    std::vector<std::string> viewed() const {
        std::vector<std::string> out;
        for (const auto& m : sentOf<netData::stCretViewPlayer>(2, 168)) out.push_back(Return_UTF8(m.szname()));
        return out;
    }
};

TEST_F(RoleMenuTest, TheRelationPicksTheMenuAndEveryOpeningAsksForTheDetails) {
    // 甲 is put in two lists on purpose: opened without a list it must get the friend menu, and the
    // enemy menu when LIST_ENEMY is passed.
    list(LIST_FRIEND, {info("甲")});
    list(LIST_ENEMY, {info("甲"), info("丙")});
    list(LIST_BLOCK, {info("黑")});
    list(LIST_LAST, {info("乙")});
    // The system's name and the player's own name must neither open a menu nor send a request.
    Open_Role_Relationship_OrderList("系统");
    Open_Role_Relationship_OrderList(role()->Name);
    EXPECT_TRUE(viewed().empty());
    EXPECT_FALSE(GetVisibleUI_FriendsAndStranger().has_value());

    Open_Role_Relationship_OrderList("乙");
    ASSERT_TRUE(GetVisibleUI_FriendsAndStranger().has_value());
    EXPECT_TRUE(widget(kFriendsMenuAdd)->isVisible()) << "a recent contact is a stranger";
    EXPECT_FALSE(widget(kFriendsMenuDelete)->isVisible());
    // Opened a second time without closing first: the menu stays up, and a second request still
    // goes out.
    Open_Role_Relationship_OrderList("乙");
    EXPECT_EQ(viewed(), (std::vector<std::string>{"乙", "乙"})) << "asked again while open";
    CloseUI_FriendsAndStranger();

    Open_Role_Relationship_OrderList("甲");
    EXPECT_TRUE(widget(kFriendsMenuDelete)->isVisible()) << "friend and enemy: the friend menu";
    EXPECT_FALSE(widget(kFriendsMenuAdd)->isVisible());
    EXPECT_EQ(text(kFriendsMenuName), "甲");
    CloseUI_FriendsAndStranger();
    Open_Role_Relationship_OrderList("甲", LIST_ENEMY);
    EXPECT_TRUE(GetVisibleUI_OrderList_Army().has_value()) << "the list given wins";
    CloseUI_OrderList_Army();
    Open_Role_Relationship_OrderList("黑");
    EXPECT_TRUE(GetVisibleUI_Remove_UnwelcomList().has_value());
    tap(widget(kBlockMenuRemove));
    const auto removed = sentOf<netData::stRelationDelete>(10, 53);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].bttype(), LIST_BLOCK);
    // The delete request carries the id as well as the list, so the id is compared with the one
    // the name resolves to.
    EXPECT_EQ(removed[0].dwonlyid(), static_cast<uint64_t>(get_dwid_by_name("黑")));
    EXPECT_FALSE(GetVisibleUI_Remove_UnwelcomList().has_value());
}

TEST_F(RoleMenuTest, TheEnemyMenuTracksOnlyOnceTheDetailsAreCached) {
    list(LIST_ENEMY, {info("丙")});
    Open_Role_Relationship_OrderList("丙");
    ASSERT_TRUE(GetVisibleUI_OrderList_Army().has_value());
    // Blank means no details have arrived yet. Once they arrive with an empty clan, the label
    // reads 未加入家族 instead, so the two states stay distinct.
    EXPECT_EQ(text(kEnemyMenuClan), "");
    EXPECT_TRUE(disabled(widget(kEnemyMenuTrack)));
    CallBack_2_169(details("丙", "", 1));
    EXPECT_TRUE(disabled(widget(kEnemyMenuTrack))) << "a refusal changes nothing";
    CallBack_2_169(details("丙", ""));
    EXPECT_EQ(text(kEnemyMenuClan), "未加入家族");
    EXPECT_FALSE(disabled(widget(kEnemyMenuTrack)));
    // Tracking closes the menu and opens the friends screen on the enemy page with 丙 selected.
    tap(widget(kEnemyMenuTrack));
    EXPECT_FALSE(GetVisibleUI_OrderList_Army().has_value());
    ASSERT_TRUE(GetVisibleUI_Friends_Main().has_value());
    EXPECT_EQ(friendsMainShownPage(), LIST_ENEMY);
    EXPECT_EQ(Get_FriendsData_NowPageAndName().second, "丙");

    Open_Role_Relationship_OrderList("丙");
    tap(widget(kEnemyMenuRemove));
    const auto removed = sentOf<netData::stRelationDelete>(10, 53);
    ASSERT_EQ(removed.size(), 1u) << "no confirmation";
    EXPECT_EQ(removed[0].bttype(), LIST_ENEMY);
}

TEST_F(RoleMenuTest, AFriendIsDeletedThroughTheConfirmAndBlacklistedAtOnce) {
    list(LIST_FRIEND, {info("甲")});
    // The details arrive before the menu opens, so the clan must come from the cache at once, in
    // the menu and then in the confirm dialog.
    CallBack_2_169(details("甲", "青云"));
    Open_Role_Relationship_OrderList("甲");
    EXPECT_EQ(text(kFriendsMenuClan), "青云");
    tap(widget(kFriendsMenuDelete));
    ASSERT_TRUE(GetVisibleUI_Delete_Friends_Cfm().has_value());
    EXPECT_TRUE(GetVisibleUI_FriendsAndStranger().has_value()) << "the menu stays beneath";
    EXPECT_EQ(text(kDeleteFriendClan), "青云");
    tap(widget(kDeleteFriendCancel));
    EXPECT_FALSE(GetVisibleUI_Delete_Friends_Cfm().has_value());
    EXPECT_EQ(sentCount(10, 53), 0u);
    // Cancel left the menu open, so its delete button can be tapped again without reopening. After
    // OK exactly one delete has been sent in total, and both windows are closed.
    tap(widget(kFriendsMenuDelete));
    tap(widget(kDeleteFriendOk));
    const auto removed = sentOf<netData::stRelationDelete>(10, 53);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].bttype(), LIST_FRIEND);
    EXPECT_EQ(Return_UTF8(removed[0].szname()), "甲");
    EXPECT_FALSE(GetVisibleUI_Delete_Friends_Cfm().has_value());
    EXPECT_FALSE(GetVisibleUI_FriendsAndStranger().has_value());

    // 路人 was put in no list, yet the same menu with its block button must open for a stranger.
    // Blocking sends its request without a confirm.
    for (const char* name : {"甲", "路人"}) {
        Open_Role_Relationship_OrderList(name);
        tap(widget(kFriendsMenuBlock));
    }
    const auto adds = sentOf<netData::stRelationAdd>(10, 3);
    // The requests keep the loop's order, so adds[1] belongs to 路人.
    ASSERT_EQ(adds.size(), 2u);
    EXPECT_EQ(adds[0].bttype(), LIST_BLOCK);
    EXPECT_EQ(adds[1].bttype(), LIST_BLOCK);
    EXPECT_EQ(Return_UTF8(adds[1].szname()), "路人");

    Open_Role_Relationship_OrderList("路人");
    tap(widget(kFriendsMenuView));
    EXPECT_EQ(shown(), std::vector<int>{380047});
    EXPECT_FALSE(GetVisibleUI_FriendsAndStranger().has_value());
}

}  // namespace
