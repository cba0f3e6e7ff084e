// The friends window: the recent page on opening with its fixed rows, the pages and their
// counts, a contact's talk with its unread resets, the pending message (cut, stripped, its
// links) and its send, the enemy's tracking panel counting down, the talk asked for a name the
// lists do not hold yet; the contact rows and talk lines it shows.
#include <gtest/gtest.h>

#include "FriendsFixture.h"
#include "about_logic_3.pb.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/social/FriendsAsk.h"
#include "client/social/FriendsCalls.h"
#include "client/social/FriendsRoles.h"
#include "client/social/FriendsSearch.h"
#include "client/social/Relations.h"
#include "engine/core/Clock.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// Fills the relation lists through the fixture, opens the window and reads it back by widget tag.
// Talk lines enter through add_new_msg_PRIVATE and add_new_msg_Sys_p, and the open page and
// contact are read from Get_FriendsData_NowPageAndName.
class FriendsMainTest : public testsupport::FriendsFixture {
protected:
    static Chat_Msg_Data line(const std::string& from, const std::string& text, const std::string& to = "") {
        return testsupport::privateLine(from, text, to);
    }
    // The assertion leaves just this helper, not the test that called it, so callers wrap the call
    // in ASSERT_NO_FATAL_FAILURE to stop there as well.
    void open() {
        push(UI_Friends_Main());
        ASSERT_TRUE(GetVisibleUI_Friends_Main().has_value());
    }
    static std::string text(int tag) {
        auto* t = dynamic_cast<engine::Text*>(widget(tag));
        return t ? t->getString() : std::string("<none>");
    }
    // False for a missing widget as well as for a hidden one.
    static bool shownOn(int tag) {
        engine::Node* n = widget(tag);
        return n && n->isVisible();
    }
    // Setting the text alone does not update the pending message; the poll takes it over from the
    // box, so it is called here instead of waiting for a frame.
    static void typeIn(const std::string& s) {
        auto* box = dynamic_cast<engine::EditBox*>(widget(kFriendsMainInput));
        ASSERT_TRUE(box);
        box->setText(s);
        Friends_Main_PollInput();
    }
    // The signature popup on the screen of a row (it hangs there, outside the list's clipping).
    static engine::Node* popupOn(engine::Node* row) {
        // Climbs until the parent is the topmost node. With row, list, screen and root above one
        // another it stops at the screen, whose parent has no parent of its own.
        engine::Node* screen = row;
        while (screen->getParent() && screen->getParent()->getParent()) screen = screen->getParent();
        return screen->getChildByTag(kFriendsSignPopupTag);
    }
    // Rows count from 1. On the recent page row 1 is the system and row 2 the player, so contacts
    // start at row 3; on the contact pages they start at row 1.
    static engine::Node* rowPart(int index, int tag) { return FindWidByTagEx(UI_Friends_Role(index, false), tag); }
    // Holds all private lines sent since the test began, so a later send is found at the next
    // index.
    std::vector<netData::stCretChat> sentPrivate() const { return sentOf<netData::stCretChat>(2, 57); }
};

TEST_F(FriendsMainTest, OpeningShowsTheRecentPageWithItsFixedRowsAndThePagesCountTheirLists) {
    list(LIST_FRIEND, {info("甲"), info("乙", 0)});
    list(LIST_ENEMY, {info("丙")});
    list(LIST_LAST, {info("甲")});
    // Two unread lines from one contact: the badge below shows 1, because it counts contacts and
    // not lines.
    relationRow(LIST_FRIEND, "乙")->unRead = 2;
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(UI_Friends_Main(), nullptr) << "open: nothing";
    EXPECT_EQ(friendsMainShownPage(), LIST_LAST);
    // An empty name means that no contact is open, whatever the page.
    EXPECT_EQ(Get_FriendsData_NowPageAndName().second, "");
    EXPECT_TRUE(shownOn(kFriendsMainRecentList));
    EXPECT_FALSE(shownOn(kFriendsMainContactsList));
    EXPECT_FALSE(shownOn(kFriendsMainSubEnemy));
    EXPECT_FALSE(shownOn(kFriendsMainTalk));
    EXPECT_TRUE(shownOn(kFriendsMainSysList));
    ASSERT_TRUE(UI_Friends_Role(1, false));
    EXPECT_TRUE(rowPart(1, kFriendsRoleSysMark)->isVisible());
    EXPECT_FALSE(rowPart(1, kFriendsRoleMenu)->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Text*>(rowPart(2, kFriendsRoleName))->getString(), role()->Name);
    EXPECT_TRUE(shownOn(kFriendsMainBadge));
    EXPECT_EQ(text(kFriendsMainBadgeCount), "1");

    Friends_Main_SetPageSlot(LIST_FRIEND);
    EXPECT_TRUE(shownOn(kFriendsMainContactsList));
    EXPECT_TRUE(shownOn(kFriendsMainSubEnemy));
    // The count covers offline friends too: 甲 is online, 乙 is not, and the label says 2.
    EXPECT_EQ(text(kFriendsMainSubFriendsLabel), "好友【2/50】");
    EXPECT_EQ(text(kFriendsMainSubBlockLabel), "黑名单【0/50】");
    EXPECT_EQ(text(kFriendsMainSubEnemyLabel), "仇人【1/50】");
    EXPECT_TRUE(rowPart(2, kFriendsRoleDot)->isVisible()) << "乙's unread dot";
    EXPECT_FALSE(rowPart(1, kFriendsRoleDot)->isVisible());
    CloseUI_Friends_Main();
    EXPECT_FALSE(GetVisibleUI_Friends_Main().has_value());
}

TEST_F(FriendsMainTest, TheOpenContactsLinesCountNothingAndOthersRaiseTheirDots) {
    list(LIST_FRIEND, {info("甲"), info("乙")});
    list(LIST_LAST, {info("甲")});
    // 甲 has a separate record in each list with its own counter. Opening the talk from one list
    // must clear both, or the other page would keep a dot for lines already read.
    relationRow(LIST_LAST, "甲")->unRead = 3;
    relationRow(LIST_FRIEND, "甲")->unRead = 3;
    ASSERT_NO_FATAL_FAILURE(open());
    Friends_Set_RightPage(LIST_LAST, "甲");
    EXPECT_EQ(Get_FriendsData_NowPageAndName(), (std::pair<int, std::string>{LIST_LAST, "甲"}));
    EXPECT_EQ(relationRow(LIST_LAST, "甲")->unRead, 0);
    EXPECT_EQ(relationRow(LIST_FRIEND, "甲")->unRead, 0) << "the friends twin";
    EXPECT_TRUE(shownOn(kFriendsMainTalk));
    // The talk with 甲 is open, so this line counts as read on arrival.
    add_new_msg_PRIVATE(line("甲", "在吗", role()->Name));
    EXPECT_EQ(relationRow(LIST_FRIEND, "甲")->unRead, 0);
    EXPECT_FALSE(UI_Friends_Talk(1, false)) << "drawn at the frame";
    frames(1);
    ASSERT_TRUE(UI_Friends_Talk(1, false)) << "the line in the talk list";
    add_new_msg_PRIVATE(line("乙", "喂", role()->Name));
    EXPECT_EQ(relationRow(LIST_FRIEND, "乙")->unRead, 1);
    frames(1);
    // 乙 is the one contact left with unread lines, as both records of 甲 were cleared.
    EXPECT_EQ(text(kFriendsMainBadgeCount), "1");
    EXPECT_TRUE(isNeedTipsForFriends());

    Friends_Set_RightPage(LIST_LAST, "系统");
    EXPECT_FALSE(shownOn(kFriendsMainTalk));
    EXPECT_TRUE(shownOn(kFriendsMainSysList));
    // The tip goes off with this change of page although the talk with 乙 has not been opened, so
    // it does not simply mirror the unread dots.
    EXPECT_FALSE(isNeedTipsForFriends());
    // An empty name closes the talk. From here on 甲 is treated like any other contact, and its
    // next line takes the counter from 0 to 1.
    Friends_Set_RightPage(0, "");
    EXPECT_EQ(Get_FriendsData_NowPageAndName().second, "");
    add_new_msg_PRIVATE(line("甲", "还在吗", role()->Name));
    EXPECT_EQ(relationRow(LIST_LAST, "甲")->unRead, 1) << "no contact open: the line counts";
}

TEST_F(FriendsMainTest, ThePendingMessageIsCutStrippedLinkedAndSentAsAPrivateLine) {
    list(LIST_FRIEND, {info("甲"), info("乙", 0)});
    ASSERT_NO_FATAL_FAILURE(open());
    Friends_Set_RightPage(LIST_FRIEND, "甲");
    std::string seventy;
    for (int i = 0; i < 70; ++i) seventy += "字";
    typeIn(seventy);
    // The limit is 60 characters, not bytes: each character here takes three bytes in UTF-8, so
    // 180 of the 210 bytes remain.
    EXPECT_EQ(friendsMainComposed(), seventy.substr(0, 60 * 3));
    // Typed tag marks are taken out, so the tag's body stays as plain words and cannot act as a
    // format. The emote code 【/5】 is turned into a real tag afterwards, which is why its marks
    // survive.
    typeIn("</F0,20,255-0-0-255,noneF/>红【/5】");
    EXPECT_EQ(friendsMainComposed(), "F0,20,255-0-0-255,noneF红</AEmot_Action/05A/>");
    typeIn("");
    // Two spaces are the pending message's empty state; it returns to the same value after a send.
    EXPECT_EQ(friendsMainComposed(), "  ");
    Add_Item_Friend_Main(908001, "灵石");
    Friends_Main_PollInput();
    EXPECT_EQ(friendsMainComposed(), "</I908001I/>");
    // One item is already pending, so the button answers with a message and leaves that item in
    // place.
    tap(widget(kFriendsMainItem));
    EXPECT_EQ(shown(), std::vector<int>{380007});
    EXPECT_EQ(friendsMainComposed(), "</I908001I/>") << "the first item stays";
    tap(widget(kFriendsMainSend));
    auto sent = sentPrivate();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].btchattype(), 1);
    EXPECT_EQ(sent[0].btfamilyinfoid(), 1);
    EXPECT_EQ(Return_UTF8(sent[0].szname()), role()->Name);
    EXPECT_EQ(Return_UTF8(sent[0].sztargetname()), "甲");
    EXPECT_EQ(sent[0].dwsrconlyid(), 1);
    EXPECT_EQ(sent[0].dwdestonlyid(), 1);
    EXPECT_EQ(Return_UTF8(sent[0].szchatmsg()), "</I908001I/>");
    EXPECT_EQ(friendsMainComposed(), "  ") << "cleared after the send";

    Friends_Set_RightPage(LIST_FRIEND, "乙");
    typeIn("你好");
    tap(widget(kFriendsMainSend));
    // The count is still the one line sent to 甲. The text stays pending after the refusal, so the
    // player does not lose it.
    EXPECT_EQ(sentPrivate().size(), 1u) << "offline: nothing sent";
    EXPECT_EQ(shown().back(), 380047);
    EXPECT_EQ(friendsMainComposed(), "你好");
    tap(widget(kFriendsMainPosition));
    const std::string position = "</P1004-" + std::to_string(role()->LogicPos->x) + "-" +
                                 std::to_string(role()->LogicPos->y) + "P/>";
    EXPECT_EQ(friendsMainComposed(), position) << "the typed text dropped, the tag kept";
    // Changing the contact keeps the pending message: the position tag made while 乙 was open is
    // now sent to 甲.
    Friends_Set_RightPage(LIST_FRIEND, "甲");
    tap(widget(kFriendsMainSend));
    ASSERT_EQ(sentPrivate().size(), 2u);
    EXPECT_EQ(Return_UTF8(sentPrivate()[1].szchatmsg()), position);
}

TEST_F(FriendsMainTest, TheEnemysPanelCountsDownFromItsKillAndFlipsToTracking) {
    const int64_t now = engine::clock().epochSeconds();
    // The kill lies 100 seconds back. The countdown runs 300 seconds from the kill, so the panel
    // opens with 200 left.
    list(LIST_ENEMY, {info("丙", 1, now - 100, "", 0)});
    ASSERT_NO_FATAL_FAILURE(open());
    Friends_Set_RightPage(LIST_ENEMY, "丙");
    EXPECT_TRUE(shownOn(kFriendsMainTrack));
    EXPECT_EQ(text(kFriendsMainTrackName), "丙");
    EXPECT_EQ(text(kFriendsMainTrackRealm), "凡人期");
    EXPECT_EQ(text(kFriendsMainTrackCost), "免费刷新/10元宝");
    EXPECT_TRUE(shownOn(kFriendsMainGo));
    EXPECT_FALSE(shownOn(kFriendsMainTrackButton));
    // Showing the panel sends this request by itself, without a tap; it is the one still counted
    // at the end.
    const auto refresh = sentOf<netData::stZhuizongUIReq>(2, 178);
    ASSERT_EQ(refresh.size(), 1u);
    EXPECT_TRUE(refresh[0].bisopenpanel());
    EXPECT_EQ(text(kFriendsMainTrackTime), Return_SmallTime(200));
    EXPECT_EQ(Get_FriendsData_NowPageAndName().first, LIST_LAST) << "the remembered list stays";
    // 201 seconds in steps of a sixtieth, one more than the 200 left, so the countdown has surely
    // reached zero. Then the free refresh gives way to its price and the go button to the track
    // button.
    frames(60 * 201, 1.0f / 60);
    EXPECT_EQ(text(kFriendsMainTrackTime), "00:00");
    EXPECT_EQ(text(kFriendsMainTrackCost), "10元宝/10元宝");
    EXPECT_TRUE(shownOn(kFriendsMainTrackButton));
    EXPECT_FALSE(shownOn(kFriendsMainGo));

    // More than the price of 10, so that the tap gets as far as the question.
    role()->yb = 50;
    tap(widget(kFriendsMainTrackButton));
    ASSERT_TRUE(GetVisibleUI_Friends_Ask().has_value());
    CloseUI_Friends_Ask();
    EXPECT_EQ(sentCount(2, 178), 1u) << "cancelled: nothing";
}

// The name is asked for with 10-3 and then looked up about once a second, four times at most. The
// talk opens at the first try that finds it in the recent list.
TEST_F(FriendsMainTest, ATalkWithANameOutsideTheListsWaitsFourSecondsForIt) {
    // Being on the block list is not enough: the talk needs a record in the recent list, which is
    // empty here.
    list(LIST_BLOCK, {info("黑")});
    list(LIST_LAST, {});
    Friends_CmtWith_Someone("黑");
    ASSERT_TRUE(GetVisibleUI_Friends_Main().has_value());
    const auto adds = sentOf<netData::stRelationAdd>(10, 3);
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].bttype(), LIST_LAST);
    // 70 frames are about 1.17 seconds, enough for one try to miss before the name arrives. The 70
    // after the change leave time for the next try to find it.
    frames(70, 1.0f / 60);
    change(LIST_LAST, info("黑"));
    frames(70, 1.0f / 60);
    EXPECT_EQ(Get_FriendsData_NowPageAndName(), (std::pair<int, std::string>{LIST_LAST, "黑"}));

    Friends_CmtWith_Someone("无人");
    // Six seconds outlast the four tries, so the name that arrives afterwards finds nobody waiting
    // and the talk with 黑 stays open.
    frames(60 * 6, 1.0f / 60);
    change(LIST_LAST, info("无人"));
    frames(120, 1.0f / 60);
    EXPECT_EQ(Get_FriendsData_NowPageAndName().second, "黑") << "after four tries nothing more";
}

TEST_F(FriendsMainTest, ContactRowsAndTalkLinesShowTheirRelation) {
    list(LIST_FRIEND, {info("甲", 1, 0, "一二三四五六七八九十百千")});
    list(LIST_ENEMY, {info("丙")});
    list(LIST_LAST, {info("乙", 1, 0, "一二三四五六七八九十")});
    relationRow(LIST_ENEMY, "丙")->unRead = 1;
    ASSERT_NO_FATAL_FAILURE(open());
    // Exactly ten characters fit and are shown without dots. The friend's signature further down
    // has twelve and is cut to ten plus "...".
    EXPECT_EQ(dynamic_cast<engine::Text*>(rowPart(3, kFriendsRoleSign))->getString(), "一二三四五六七八九十");
    Friends_Main_SetPageSlot(LIST_FRIEND);
    EXPECT_EQ(dynamic_cast<engine::Text*>(rowPart(1, kFriendsRoleSign))->getString(), "一二三四五六七八九十...");
    Friends_Main_SetPageSlot(LIST_ENEMY);
    ASSERT_TRUE(UI_Friends_Role(1, false));
    EXPECT_TRUE(rowPart(1, kFriendsRoleDot)->isVisible());
    // Lets the new page lay out its rows, since the tap below is aimed at a row's position on the
    // screen.
    frames(2, 1.0f / 60);
    // Off the signature area, which takes its own touches.
    engine::input().tap(UI_Friends_Role(1, false)->convertToWorldSpace({8, 8}));
    EXPECT_EQ(shown(), std::vector<int>{380048});
    // The tap clears the unread lines and the dot even though it opens no talk.
    EXPECT_EQ(relationRow(LIST_ENEMY, "丙")->unRead, 0);
    EXPECT_FALSE(rowPart(1, kFriendsRoleDot)->isVisible());
    EXPECT_EQ(Get_FriendsData_NowPageAndName().second, "") << "nothing opened";

    Friends_Main_SetPageSlot(LIST_LAST);
    Friends_Set_RightPage(LIST_LAST, "乙");
    add_new_msg_PRIVATE(line("乙", "路过"));
    // An own line carries the contact as its target, which is how it joins the talk with 乙.
    add_new_msg_PRIVATE(line(role()->Name, "你好", "乙"));
    frames(1);
    ASSERT_TRUE(UI_Friends_Talk(2, false));
    auto tag = [](int n) {
        return dynamic_cast<engine::Text*>(FindWidByTagEx(UI_Friends_Talk(n, false), kFriendsTalkTag))->getString();
    };
    EXPECT_EQ(tag(1), "陌生人") << "乙 is only a recent contact";
    EXPECT_TRUE(FindWidByTagEx(UI_Friends_Talk(1, false), kFriendsTalkOther)->isVisible());
    EXPECT_TRUE(FindWidByTagEx(UI_Friends_Talk(2, false), kFriendsTalkOwn)->isVisible());
    EXPECT_FALSE(FindWidByTagEx(UI_Friends_Talk(2, false), kFriendsTalkOther)->isVisible());
    // The talk has two lines, so an index past its end is answered with false.
    EXPECT_EQ(UpdateUI_Friends_Talk(9), false);
}

}  // namespace

namespace {

TEST_F(FriendsMainTest, TheSystemRowOpensTheSystemLinesAndAFriendEnemyIsTaggedAFriend) {
    list(LIST_FRIEND, {info("甲"), info("乙")});
    list(LIST_ENEMY, {info("甲")});
    list(LIST_LAST, {info("乙", 1, 0, "很长的签名</F0,20,255-0-0-255,noneF/>")});
    // The system contact has a record in the recent list although the list filled above does not
    // name it.
    relationRow(LIST_LAST, "系统")->unRead = 2;
    Chat_Msg_Data sys;
    sys.szChatMsg = "活动开始";
    // The line comes in before the window exists, and it must still be there when the system talk
    // is opened.
    add_new_msg_Sys_p(sys);
    ASSERT_NO_FATAL_FAILURE(open());
    frames(2, 1.0f / 60);
    engine::Widget* system = UI_Friends_Role(1, false);
    ASSERT_TRUE(system);
    EXPECT_TRUE(FindWidByTagEx(system, kFriendsRoleDot)->isVisible());
    EXPECT_FALSE(FindWidByTagEx(system, kFriendsRoleSign)->isVisible()) << "no signature, no popup";
    engine::input().tap(system->convertToWorldSpace({8, 8}));
    EXPECT_EQ(relationRow(LIST_LAST, "系统")->unRead, 0);
    EXPECT_EQ(Get_FriendsData_NowPageAndName().second, "系统");
    EXPECT_TRUE(shownOn(kFriendsMainSysList));
    ASSERT_TRUE(UI_Friends_Talk(1, false)) << "the chat's system line";
    // A system line has no relation to show, so its tag holds a single space.
    EXPECT_EQ(dynamic_cast<engine::Text*>(FindWidByTagEx(UI_Friends_Talk(1, false), kFriendsTalkTag))->getString(),
              " ");

    add_new_msg_PRIVATE(line("甲", "好"));
    // Opening a talk builds its lines at once, so no frame is needed before reading them; a line
    // added to a talk already open waits for the next frame.
    Friends_Set_RightPage(LIST_FRIEND, "甲");
    // 甲 is on both lists and the friends list wins.
    EXPECT_EQ(dynamic_cast<engine::Text*>(FindWidByTagEx(UI_Friends_Talk(1, false), kFriendsTalkTag))->getString(),
              "好  友")
        << "friend and enemy: the friends tag";
}

}  // namespace

namespace {

// The popup follows a real finger on the signature label: down and moving keep it, lifting or a
// cancel removes it, on the recent page and on the contact page. The own row that 10-2 made
// holds no signature of its record, so it shows none.
TEST_F(FriendsMainTest, AFingerOnASignatureShowsItWholeUntilItLiftsOrIsCancelled) {
    role()->szSignature = "我的签名";
    list(LIST_FRIEND, {info("甲", 1, 0, "一二三四五六七八九十百千")});
    list(LIST_LAST, {info("乙", 0, 0, "路过")});
    ASSERT_NO_FATAL_FAILURE(open());
    frames(2, 1.0f / 60);
    // Works out the middle of the signature label on the screen. The row must be laid out by then,
    // hence the frames run before it is used.
    auto centreOf = [](engine::Widget* row) {
        engine::Node* sign = FindWidByTagEx(row, kFriendsRoleSign);
        const engine::Size s = sign->getContentSize();
        return sign->convertToWorldSpace({s.width / 2, s.height / 2});
    };
    engine::Widget* own = UI_Friends_Role(2, false);
    ASSERT_TRUE(own);
    // Began and ended are sent separately instead of a tap, because the popup lives just as long
    // as the finger is down.
    engine::input().touchBegan(0, centreOf(own));
    EXPECT_FALSE(popupOn(own)) << "the own row of 10-2";
    // Lifts the finger before the next row is touched with the same finger number.
    engine::input().touchEnded(0, centreOf(own));

    engine::Widget* recent = UI_Friends_Role(3, false);
    ASSERT_TRUE(recent);
    const engine::Vec2 at = centreOf(recent);
    engine::input().touchBegan(0, at);
    EXPECT_TRUE(popupOn(recent));
    engine::input().touchMoved(0, at + engine::Vec2{4, 0});
    EXPECT_TRUE(popupOn(recent)) << "still down";
    engine::input().touchEnded(0, at + engine::Vec2{4, 0});
    EXPECT_FALSE(popupOn(recent));
    // The label keeps the touch to itself; had it reached the row, lifting the finger would have
    // opened the talk with 乙.
    EXPECT_EQ(Get_FriendsData_NowPageAndName().second, "") << "a finger on the signature opens no contact";

    Friends_Main_SetPageSlot(LIST_FRIEND);
    frames(2, 1.0f / 60);
    engine::Widget* row = UI_Friends_Role(1, false);
    ASSERT_TRUE(row);
    engine::input().touchBegan(0, centreOf(row));
    EXPECT_TRUE(popupOn(row));
    // A cancelled touch brings no lift, so the popup has to be removed on this path too or it
    // would stay on the screen.
    engine::input().touchCancelled(0, centreOf(row));
    EXPECT_FALSE(popupOn(row));
}

}  // namespace
