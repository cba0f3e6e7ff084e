// Friend requests and the player search end to end against the scripted peer: the requests of
// two players light the HUD's request button with their count, the button opens the request
// window, accepting all answers both and hides the button; a search fills the result rows, a
// request from a row reaches the peer and its answer shows, a search that finds nobody shows
// its code's message; the relation lists and the private lines from the peer with their unread
// counts and the chat button's tint; a viewed player's details opening the role page; the chat's
// friends button opening the window on the recent page, a contact row opening the talk and
// clearing its count, a line with an item link going out on channel 1 and coming back; the
// player menu from a contact row with the details after 2-169, and from a chat line's speaker
// with a friend deleted through the confirm; the enemy's tracking panel counting down from the
// server's seconds and the paid tracking through the confirm; the signature changed from the own
// row; the tracker's mail button opening the mailbox, a mail's detail and goods, claim and claim
// all, and the close trimming the read mails with 8-36 and the mark following.
#include <string>

#include "about_logic_1.pb.h"
#include "about_relation.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/equip/EquipHub.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/hud/HudTags.h"
#include "client/quests/MissionList.h"
#include "client/quests/TrackerAnims.h"
#include "client/social/ChatMain.h"
#include "client/social/FriendsApply.h"
#include "client/social/FriendsAsk.h"
#include "client/social/FriendsCalls.h"
#include "client/social/FriendsRoles.h"
#include "client/social/FriendsSelfXY.h"
#include "client/social/MailMain.h"
#include "client/social/FriendsSearch.h"
#include "client/social/Relations.h"
#include "client/social/RoleMenu.h"
#include "client/social/SocialCalls.h"
#include "e2e_fixture.h"
#include "engine/input/Input.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

using FriendsE2eTest = e2e::ClientPeerTest;

TEST_F(FriendsE2eTest, RequestsLightTheHudButtonAndAreAnsweredFromItsWindow) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("friends.json"));
    ASSERT_TRUE(until([] { return friendsApplyQueue().size() == 2; }, 10));
    engine::Node* button = onScene(hudtag::kFriendApply);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisible());
    auto* count = dynamic_cast<engine::Text*>(onScene(hudtag::kFriendApplyCount));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->getString(), "2");

    tap(button);
    ASSERT_TRUE(until([] { return GetVisibleUI_Friends_ApplyWd().value_or(false); }, 5));
    tap(onScene(kFriendsApplyAcceptAll));
    ASSERT_TRUE(peerGot(cmd(10, 6), 2));
    const auto answer = lastBody<netData::stRelationAddAnswerQuery>(cmd(10, 6));
    EXPECT_TRUE(answer.boagree());
    EXPECT_EQ(Return_UTF8(answer.szname()), "紫霞");
    EXPECT_EQ(answer.dwonlyid(), 9200000002u);
    EXPECT_FALSE(button->isVisible());
}

TEST_F(FriendsE2eTest, SearchingAndAskingAPlayer) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("friends.json"));
    ASSERT_NO_FATAL_FAILURE(keepShown({65000, 99001}));
    PushUI(UI_Friends_Search());
    ASSERT_TRUE(GetVisibleUI_Friends_Search().value_or(false));
    type(onScene(kFriendsSearchInput), "青");
    run(0.1);
    tap(onScene(kFriendsSearchButton));
    ASSERT_TRUE(until([] { return friendsSearchResults().size() == 2; }, 10));
    run(0.2);
    engine::Widget* row = UI_Friends_add_Items(2, false);
    ASSERT_TRUE(row);
    tap(FindWidByTag(row, kFriendsSearchRowAdd, kFriendsSearchRowLayout));
    ASSERT_TRUE(peerGot(cmd(10, 3)));
    const auto add = lastBody<netData::stRelationAdd>(cmd(10, 3));
    EXPECT_EQ(Return_UTF8(add.szname()), "青云子");
    EXPECT_EQ(add.dwonlyid(), 9200000012u);
    EXPECT_TRUE(until([] { return shownOrQueued(65000); }, 10));
    EXPECT_TRUE(friendsSearchResults()[1].hadAdd);

    tap(onScene(kFriendsSearchAll));
    EXPECT_TRUE(until([] { return shownOrQueued(99001); }, 10));
    EXPECT_TRUE(friendsSearchResults().empty());
}

TEST_F(FriendsE2eTest, PrivateLinesCountOnTheListsAndAViewedPlayerOpensTheRolePage) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("friends.json"));
    ASSERT_TRUE(until([] { return Relation_List_Data()[LIST_LAST].size() == 4; }, 10));
    EXPECT_EQ(Relation_List_Data()[LIST_FRIEND].size(), 2u);
    EXPECT_EQ(Relation_List_Data()[LIST_LAST][0].szName, "系统");
    ASSERT_TRUE(until([] { return Private_Talk_Data().contains("恶客"); }, 10));
    EXPECT_EQ(relationRow(LIST_FRIEND, "林清")->unRead, 1);
    EXPECT_EQ(relationRow(LIST_LAST, "林清")->unRead, 1);
    EXPECT_EQ(relationRow(LIST_LAST, "路人丁")->unRead, 1);
    EXPECT_EQ(relationRow(LIST_BLOCK, "恶客")->unRead, 0);
    engine::Node* chat = onScene(hudtag::kChat);
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->getColor().g, 128) << "the unread tint";

    ASSERT_NO_FATAL_FAILURE(keepShown({380047}));
    netData::stCretViewPlayer view;
    view.set_emtype(0);
    view.set_szname(Return_ASC("林清"));
    send_msg(make_cmd(2, 168), view);
    ASSERT_TRUE(until([] { return Get_RoleData_byName("林清") != nullptr; }, 10));
    EXPECT_EQ(Get_RoleData_byName("林清")->szClanName, "天音阁");
    Check_Role_Detail("林清");
    ASSERT_TRUE(until([] { return equipHubTab() == HubTab::Role; }, 5));
    EXPECT_FALSE(shownOrQueued(380047));
}

TEST_F(FriendsE2eTest, TheFriendsWindowOpensATalkAndItsLineComesBack) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("friends.json"));
    ASSERT_TRUE(until([] { return Private_Talk_Data().contains("恶客"); }, 10));
    PushUI(UI_Chat_Main());
    ASSERT_TRUE(until([] { return GetVisibleUI_Chat_Main().has_value(); }, 5));
    tap(onScene(kChatFriendsTag));
    ASSERT_TRUE(until([] { return GetVisibleUI_Friends_Main().has_value(); }, 5));
    EXPECT_EQ(friendsMainShownPage(), LIST_LAST);
    run(0.2);
    // The recent rows: 系统, the own row, 林清, 路人丁.
    engine::Widget* row = UI_Friends_Role(3, false);
    ASSERT_TRUE(row);
    EXPECT_TRUE(FindWidByTagEx(row, kFriendsRoleDot)->isVisible());
    engine::input().tap(row->convertToWorldSpace({8, 8}));
    ASSERT_TRUE(until([] { return Get_FriendsData_NowPageAndName().second == "林清"; }, 5));
    EXPECT_EQ(relationRow(LIST_LAST, "林清")->unRead, 0);
    EXPECT_EQ(relationRow(LIST_FRIEND, "林清")->unRead, 0);
    ASSERT_TRUE(UI_Friends_Talk(1, false)) << "the friend's line in the talk";

    Add_Item_Friend_Main(908001, "灵石");
    run(0.1);
    tap(onScene(kFriendsMainSend));
    ASSERT_TRUE(peerGot(cmd(2, 57)));
    const auto sent = lastBody<netData::stCretChat>(cmd(2, 57));
    EXPECT_EQ(sent.btchattype(), 1);
    EXPECT_EQ(Return_UTF8(sent.sztargetname()), "林清");
    EXPECT_EQ(Return_UTF8(sent.szchatmsg()), "</I908001I/>");
    ASSERT_TRUE(until([] { return Private_Talk_Data().at("林清").size() == 2; }, 10));
    EXPECT_EQ(Private_Talk_Data().at("林清").back().szName, "云中君");
    EXPECT_TRUE(until([] { return UI_Friends_Talk(2, false) != nullptr; }, 5)) << "back in the talk list";
    EXPECT_EQ(relationRow(LIST_FRIEND, "林清")->unRead, 0);
}

TEST_F(FriendsE2eTest, AContactRowsMenuViewsTheDetailsAndDeletesTheFriend) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("friends.json"));
    ASSERT_TRUE(until([] { return Relation_List_Data()[LIST_FRIEND].size() == 2; }, 10));
    PushUI(UI_Friends_Main());
    Friends_Main_SetPageSlot(LIST_FRIEND);
    run(0.2);
    engine::Widget* row = UI_Friends_Role(1, false);
    ASSERT_TRUE(row);
    tap(FindWidByTagEx(row, kFriendsRoleMenu));
    ASSERT_TRUE(until([] { return GetVisibleUI_FriendsAndStranger().has_value(); }, 5));
    ASSERT_TRUE(peerGot(cmd(2, 168)));
    ASSERT_TRUE(until(
        [] {
            auto* clan = dynamic_cast<engine::Text*>(onScene(kFriendsMenuClan));
            return clan && clan->getString() == "天音阁";
        },
        10));
    tap(onScene(kFriendsMenuView));
    ASSERT_TRUE(until([] { return equipHubTab() == HubTab::Role; }, 5));
    CloseUI_Equip_Develop();

    // The same menu from the speaker's name of 林清's world line in the chat window.
    PushUI(UI_Chat_Main());
    ASSERT_TRUE(until([] { return GetVisibleUI_Chat_Main().has_value(); }, 5));
    auto speakerOf = [](const std::string& name) -> engine::Node* {
        auto* lines = dynamic_cast<engine::ListView*>(onScene(kChatListTag));
        for (size_t i = 0; lines && i < lines->getItemCount(); ++i) {
            auto* speaker = dynamic_cast<engine::Text*>(FindWidByTagEx(lines->getItem(i), kChatRowNameTag));
            if (speaker && speaker->getString() == name) return FindWidByTagEx(lines->getItem(i), kChatRowNameTouchTag);
        }
        return nullptr;
    };
    ASSERT_TRUE(until([&] { return speakerOf("林清") != nullptr; }, 10));
    run(0.1);
    tap(speakerOf("林清"));
    ASSERT_TRUE(until([] { return GetVisibleUI_FriendsAndStranger().has_value(); }, 5));
    ASSERT_TRUE(peerGot(cmd(2, 168), 2)) << "the menu asks for the details again";
    CloseUI_Chat_Main();
    tap(onScene(kFriendsMenuDelete));
    ASSERT_TRUE(until([] { return GetVisibleUI_Delete_Friends_Cfm().has_value(); }, 5));
    tap(onScene(kDeleteFriendOk));
    ASSERT_TRUE(peerGot(cmd(10, 53)));
    const auto removal = lastBody<netData::stRelationDelete>(cmd(10, 53));
    EXPECT_EQ(removal.bttype(), LIST_FRIEND);
    EXPECT_EQ(removal.dwonlyid(), 9200000101u);
    EXPECT_FALSE(GetVisibleUI_FriendsAndStranger().has_value());
    ASSERT_TRUE(until([] { return relationRow(LIST_FRIEND, "林清") == nullptr; }, 10)) << "the server's 10-9";
    EXPECT_EQ(Relation_List_Data()[LIST_FRIEND].size(), 1u);
}

TEST_F(FriendsE2eTest, TheOwnRowsButtonChangesTheSignature) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("friends.json"));
    ASSERT_TRUE(until([] { return Relation_List_Data()[LIST_LAST].size() == 4; }, 10));
    PushUI(UI_Friends_Main());
    run(0.2);
    engine::Widget* own = UI_Friends_Role(2, false);
    ASSERT_TRUE(own);
    tap(FindWidByTagEx(own, kFriendsRoleMenu));
    ASSERT_TRUE(until([] { return GetVisibleUI_Friends_SelfXY().has_value(); }, 5));
    type(onScene(kFriendsSelfXYInput), "御剑乘风来");
    run(0.1);
    tap(onScene(kFriendsSelfXYOk));
    ASSERT_TRUE(peerGot(cmd(10, 51)));
    ASSERT_TRUE(until([] { return !GetVisibleUI_Friends_SelfXY().has_value(); }, 10));
    EXPECT_EQ(Player_GetPlayers()->szSignature, "御剑乘风来");
}

TEST_F(FriendsE2eTest, TheTrackersMailButtonOpensTheMailboxAndClosingTrimsTheReadMails) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("friends.json"));
    ASSERT_TRUE(until([] { return Mail_Data().size() == 3; }, 10));
    engine::Node* button = onScene(kMailTag);
    ASSERT_TRUE(button);
    engine::Node* shake = button->getChildByTag(kMailMarkTag);
    ASSERT_TRUE(shake);
    EXPECT_TRUE(shake->isVisible()) << "new mails raise the mark";
    tap(button);
    ASSERT_TRUE(until([] { return GetVisibleUI_Mail_Main().has_value(); }, 5));
    ASSERT_TRUE(until([] { return mailSelectedId() == 503u && Mail_Data().front().Detail.has_value(); }, 10));
    run(0.2);
    engine::Widget* row = UI_Mail_Item(2, false);
    ASSERT_TRUE(row);
    tap(FindWidByTagEx(row, kMailRowButton));
    ASSERT_TRUE(until([] { return mailSelectedId() == 501u; }, 10));
    ASSERT_TRUE(onScene(kMailSlot1)->getChildByTag(80190)) << "the first good";
    tap(onScene(kMailClaim));
    ASSERT_TRUE(peerGot(cmd(8, 7)));
    ASSERT_TRUE(until(
        [] {
            for (const Mail_Entry& m : Mail_Data())
                if (m.dwMailID == 501) return !m.boAccessory;
            return false;
        },
        10));
    tap(onScene(kMailClaimAll));
    ASSERT_TRUE(peerGot(cmd(8, 23)));
    // Every mail is read and without goods already: the 8-29 shows in the mark it hides.
    ASSERT_TRUE(until([shake] { return !shake->isVisible(); }, 10)) << "claim all hides the mark";
    tap(onScene(kMailClose));
    ASSERT_TRUE(peerGot(cmd(8, 36)));
    EXPECT_FALSE(peerGot(cmd(8, 1), 1, 0)) << "the list came unasked: no 8-1";
    EXPECT_FALSE(GetVisibleUI_Mail_Main().has_value());
    EXPECT_TRUE(Mail_Data().empty());
    EXPECT_FALSE(shake->isVisible());
}

TEST_F(FriendsE2eTest, TheEnemysPanelCountsDownAndThePaidTrackingGoesThroughTheConfirm) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("friends.json"));
    ASSERT_TRUE(until([] { return relationRow(LIST_ENEMY, "血煞") != nullptr; }, 10));
    // The kill is stamped ahead of the clock: the window runs, the panel asks for the free refresh.
    Friends_Set_RightPage(LIST_ENEMY, "血煞");
    ASSERT_TRUE(GetVisibleUI_Friends_Main().has_value());
    ASSERT_TRUE(peerGot(cmd(2, 178)));
    EXPECT_TRUE(lastBody<netData::stZhuizongUIReq>(cmd(2, 178)).bisopenpanel());
    auto label = [](int tag) {
        auto* t = dynamic_cast<engine::Text*>(onScene(tag));
        return t ? t->getString() : std::string();
    };
    ASSERT_TRUE(until([&label] { return label(kFriendsMainTrackPos) == "31,27"; }, 10)) << "the server's position";
    EXPECT_EQ(label(kFriendsMainTrackCost), "免费刷新/10元宝");
    EXPECT_EQ(label(kFriendsMainTrackMap), "青云山");
    EXPECT_TRUE(onScene(kFriendsMainGo)->isVisible());
    run(122);
    EXPECT_EQ(label(kFriendsMainTrackTime), "00:00") << "the answer's 120 s are over";
    EXPECT_EQ(label(kFriendsMainTrackCost), "10元宝/10元宝");
    ASSERT_TRUE(onScene(kFriendsMainTrackButton)->isVisible());

    Player_GetPlayers()->yb = 100;
    tap(onScene(kFriendsMainTrackButton));
    ASSERT_TRUE(until([] { return GetVisibleUI_Friends_Ask().has_value(); }, 5));
    tap(onScene(kFriendsAskOk));
    ASSERT_TRUE(peerGot(cmd(2, 178), 2));
    const auto paid = lastBody<netData::stZhuizongUIReq>(cmd(2, 178));
    EXPECT_FALSE(paid.bisopenpanel());
    EXPECT_EQ(paid.btzhuizongtype(), 1);
    EXPECT_EQ(Return_UTF8(paid.dwname()), "血煞");
    EXPECT_TRUE(until([&label] { return label(kFriendsMainTrackCost) == "免费刷新/10元宝"; }, 10))
        << "the answer runs the window again";
}

}  // namespace
