// The friends and mail screens drawn by the window backend at the design size: the friends
// window on the recent page (the system contact, the own row, unread dots, the badge), on the
// friends page with a finger on a signature, with a private talk (own and other lines, an item
// link, an emoticon, the preview), the system contact's lines and the enemy's tracking panel
// running and expired; the player menus (friend, stranger, enemy with its grey track, blacklist)
// and the delete confirm; the search window with a requested mark; the request window; the
// confirm with its check mark; the signature editor; the mailbox with a mail open on five goods,
// with its goods taken, and just opened before any mail shows. The shipped images are absent,
// so their widgets show as labelled placeholder boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "about_logic_1.pb.h"
#include "about_logic_3.pb.h"
#include "about_mail.pb.h"
#include "about_relation.pb.h"
#include "client/effects/FrameTables.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/social/ChatFiling.h"
#include "client/social/FriendsApply.h"
#include "client/social/FriendsAsk.h"
#include "client/social/FriendsCalls.h"
#include "client/social/FriendsMessages.h"
#include "client/social/FriendsRoles.h"
#include "client/social/FriendsSearch.h"
#include "client/social/FriendsSelfXY.h"
#include "client/social/MailMain.h"
#include "client/social/Relations.h"
#include "client/social/RoleMenu.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The tables the screens read, the main role "云中君" (sex 1, VIP 3, a signature) and the
// talk times in UTC.
class FriendsData {
public:
    FriendsData() {
        const char* zone = std::getenv("TZ");
        savedZone_ = zone ? zone : "";
        hadZone_ = zone != nullptr;
        setenv("TZ", "UTC", 1);
        tzset();
        rendertest::requireModules({"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
                                    "src/config/mydb_Sysmsg_tbl", "src/Main/Item"});
        loadDataTable("mydb_jingjiexin_tbl");
        // The emoticons and the quality frames are animations of the frame tables.
        EXPECT_TRUE(loadEffectAniTable());
        Actor_Data role;
        role.Name = "云中君";
        role.sex = 1;
        role.viplvl = 3;
        role.yb = 100;
        role.szSignature = "问道长生";
        Player_AddPlayer(playerActorKey(1), role, true);
    }
    ~FriendsData() {
        if (hadZone_)
            setenv("TZ", savedZone_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        engine::textureCache().removeAll();
    }
    FriendsData(const FriendsData&) = delete;
    FriendsData& operator=(const FriendsData&) = delete;

    static netData::stRelationInfo info(const std::string& name, int sex, int online, int vip,
                                        const std::string& signature, int realm = 3, int64_t kill = 0) {
        netData::stRelationInfo m;
        m.set_szname(Return_ASC(name));
        m.set_dwonlyid(0x300000000ULL + name.size());
        m.set_btsex(static_cast<uint32_t>(sex));
        m.set_btstate(static_cast<uint32_t>(online));
        m.set_dwlevel(52);
        m.set_viplevel(vip);
        m.set_szsignature(Return_ASC(signature));
        m.set_dwbykilltime(static_cast<int32_t>(kill));
        m.set_curlvl(realm);
        return m;
    }
    // Two friends (one offline), a blacklisted name, an enemy killed 100 s ago and two recent
    // contacts, with unread lines from 甲 and the system.
    static void relations() {
        const int64_t now = engine::clock().epochSeconds();
        testsupport::relationList(LIST_FRIEND, {info("甲", 1, 1, 2, "一二三四五六七八九十百千"), info("乙", 0, 0, 0, "闭关中")});
        testsupport::relationList(LIST_BLOCK, {info("黑风", 0, 1, 1, "")});
        testsupport::relationList(LIST_ENEMY, {info("丙", 1, 1, 5, "", 5, now - 100)});
        testsupport::relationList(LIST_LAST, {info("甲", 1, 1, 2, "一二三四五六七八九十百千"), info("路人丁", 0, 1, 0, "来者是客")});
        relationRow(LIST_FRIEND, "甲")->unRead = 2;
        relationRow(LIST_LAST, "甲")->unRead = 2;
        relationRow(LIST_LAST, "系统")->unRead = 1;
    }
    static netData::stCretViewPlayerInfoRet details(const std::string& name, const std::string& clan, int sex) {
        netData::stCretViewPlayerInfoRet m;
        m.set_szname(Return_ASC(name));
        m.mutable_basedata()->set_szclanname(Return_ASC(clan));
        m.mutable_sifeature()->set_sex(sex);
        return m;
    }

private:
    std::string savedZone_;
    bool hadZone_ = false;
};

// Three mails: an unread one with goods, a read one with goods (five shown of six), and a read
// one without, which goes when the mailbox closes.
void threeMails() {
    netData::stMailQueryRet m;
    m.set_errorcode(0);
    *m.add_mails() = testsupport::mailSummary(21, false, true, 3600, "仙盟补偿礼包领取通知");
    *m.add_mails() = testsupport::mailSummary(22, true, true, 86400 * 3, "活动奖励");
    *m.add_mails() = testsupport::mailSummary(23, true, false, 600, "系统公告");
    CallBack_8_2(m);
}

void fiveGoods(uint32_t id) {
    netData::stMailQueryDetailRet m;
    m.mutable_maildetail()->set_dwmailid(id);
    m.mutable_maildetail()->set_sznotice(
        Return_ASC("尊敬的道友：\n因服务器维护，特奉上</F0,22,255-173-0-255,noneF/>补偿礼包</F0,22,246-208-162-255,noneF/>，请查收。"));
    for (const auto& [item, count] : std::vector<std::pair<int, int>>{
             {908001, 5}, {908002, 2}, {908003, 1}, {-1, 5000}, {-2, 20000}, {908004, 1}}) {
        netData::stMailItem* i = m.mutable_maildetail()->add_stitems();
        i->set_dwitemid(item);
        i->set_dwitemnum(count);
    }
    CallBack_8_9(m);
}

}  // namespace

TEST_F(render_pictures, FriendsWindowOnTheRecentPage) {
    rendertest::ScreenFrame frame;
    FriendsData data;
    FriendsData::relations();
    PushUI(UI_Friends_Main());
    frames(8);
    expectScreen("friends_recent", 2);
    CloseUI_Friends_Main();
}

TEST_F(render_pictures, FriendsPageWithAFingerOnASignature) {
    rendertest::ScreenFrame frame;
    FriendsData data;
    FriendsData::relations();
    PushUI(UI_Friends_Main());
    Friends_Main_SetPageSlot(LIST_FRIEND);
    frames(8);
    engine::Widget* row = UI_Friends_Role(1, false);
    ASSERT_TRUE(row);
    engine::Node* sign = FindWidByTagEx(row, kFriendsRoleSign);
    const engine::Size s = sign->getContentSize();
    const engine::Vec2 at = sign->convertToWorldSpace({s.width / 2, s.height / 2});
    engine::input().touchBegan(0, at);
    engine::Node* screen = row;
    while (screen->getParent() && screen->getParent()->getParent()) screen = screen->getParent();
    ASSERT_TRUE(screen->getChildByTag(kFriendsSignPopupTag));
    frames(4);
    expectScreen("friends_signature_popup", 2);
    engine::input().touchEnded(0, at);
    CloseUI_Friends_Main();
}

TEST_F(render_pictures, FriendsTalkWithAnItemLinkAndAnEmoticon) {
    rendertest::ScreenFrame frame;
    FriendsData data;
    FriendsData::relations();
    add_new_msg_PRIVATE(testsupport::privateLine("甲", "道友，这颗</I908002I/>送你</AEmot_Action/05A/>"));
    add_new_msg_PRIVATE(testsupport::privateLine("云中君", "多谢</AEmot_Action/12A/>", "甲"));
    PushUI(UI_Friends_Main());
    Friends_Main_SetPageSlot(LIST_FRIEND);
    Friends_Set_RightPage(LIST_FRIEND, "甲");
    Add_Item_Friend_Main(908001, "小还丹");
    Add_Img_Ani_Friends_Main(3);
    for (int i = 0; i < 20; ++i) settle();
    frames(70);
    expectScreen("friends_talk", 2);
    CloseUI_Friends_Main();
}

TEST_F(render_pictures, FriendsSystemContactLines) {
    rendertest::ScreenFrame frame;
    FriendsData data;
    FriendsData::relations();
    for (const char* text : {"活动开始，全服双倍经验", "</F0,22,255-173-0-255,noneF/>青云门</F0,22,246-208-162-255,noneF/>占领了王城"}) {
        Chat_Msg_Data sys;
        sys.szName = "系统";
        sys.szChatMsg = text;
        sys.dwSendTime = 1700000000;
        add_new_msg_Sys_p(sys);
    }
    PushUI(UI_Friends_Main());
    Friends_Set_RightPage(LIST_LAST, "系统");
    frames(70);
    expectScreen("friends_system_lines", 2);
    CloseUI_Friends_Main();
}

TEST_F(render_pictures, FriendsEnemyTrackingRunningThenExpired) {
    rendertest::ScreenFrame frame;
    FriendsData data;
    FriendsData::relations();
    CallBack_2_169(FriendsData::details("丙", "血煞门", 1));
    PushUI(UI_Friends_Main());
    Friends_Main_SetPageSlot(LIST_ENEMY);
    Friends_Set_RightPage(LIST_ENEMY, "丙");
    testsupport::enemyPosition("丙", 35, 48, 200);
    frames(70);  // the tick draws the record
    expectScreen("friends_tracking_running", 2);
    frames(4, 60.0f);  // past the 200 s left
    expectScreen("friends_tracking_expired", 2);
    CloseUI_Friends_Main();
}

TEST_F(render_pictures, FriendsPlayerMenus) {
    rendertest::ScreenFrame frame;
    FriendsData data;
    FriendsData::relations();
    CallBack_2_169(FriendsData::details("甲", "青云门", 1));
    Open_Role_Relationship_OrderList("甲");
    frames(4);
    expectScreen("friends_menu_friend", 2);
    CloseUI_FriendsAndStranger();

    Open_Role_Relationship_OrderList("路人丁");
    frames(4);
    expectScreen("friends_menu_stranger", 2);
    CloseUI_FriendsAndStranger();

    Open_Role_Relationship_OrderList("丙");
    frames(4);
    expectScreen("friends_menu_enemy", 2);
    CloseUI_OrderList_Army();

    CallBack_2_169(FriendsData::details("黑风", "", 0));
    Open_Role_Relationship_OrderList("黑风");
    frames(4);
    expectScreen("friends_menu_blacklist", 2);
    CloseUI_Remove_UnwelcomList();
}

TEST_F(render_pictures, FriendsDeleteConfirmOverTheMenu) {
    rendertest::ScreenFrame frame;
    FriendsData data;
    FriendsData::relations();
    CallBack_2_169(FriendsData::details("甲", "青云门", 1));
    Open_Role_Relationship_OrderList("甲");
    PushUI(UI_Delete_Friends_Cfm("甲"));
    frames(4);
    expectScreen("friends_delete_confirm", 2);
    CloseUI_Delete_Friends_Cfm();
    CloseUI_FriendsAndStranger();
}

TEST_F(render_pictures, FriendsSearchWithARequestedMark) {
    rendertest::ScreenFrame frame;
    FriendsData data;
    PushUI(UI_Friends_Search());
    netData::stRelationSearchFriendRet ret;
    ret.set__errortype(0);
    for (auto [name, sex, level, score] : {std::tuple{"张三丰", 1, 45, 12800}, std::tuple{"李青莲", 2, 38, 9600},
                                            std::tuple{"王重阳", 1, 61, 30500}}) {
        auto* r = ret.add_results();
        r->set_szname(Return_ASC(name));
        r->set_dwonlyid(0x400000000ULL + static_cast<uint64_t>(level));
        r->set_btsex(static_cast<uint32_t>(sex));
        r->set_dwlevel(static_cast<uint32_t>(level));
        r->set_dwcombatscore(static_cast<uint32_t>(score));
    }
    CallBack_10_13(ret);
    Applay_Add_Relationship("李青莲", 0x400000000ULL + 38, 0);
    frames(8);
    expectScreen("friends_search", 2);
    CloseUI_Friends_Search();
}

TEST_F(render_pictures, FriendsRequestWindowWithThreeRequests) {
    rendertest::ScreenFrame frame;
    FriendsData data;
    for (auto [name, sex, level] : {std::tuple{"张三丰", 1, 45}, std::tuple{"李青莲", 2, 38}, std::tuple{"王重阳", 1, 61}}) {
        netData::stRelationAddQuery q;
        q.set_szname(Return_ASC(name));
        q.set_type(0);
        q.set_btsex(static_cast<uint32_t>(sex));
        q.set_dwlevel(static_cast<uint32_t>(level));
        q.set_dwonlyid(0x500000000ULL + static_cast<uint64_t>(level));
        CallBack_10_5(q);
    }
    PushUI(UI_Friends_ApplyWd());
    frames(8);
    expectScreen("friends_requests", 2);
    CloseUI_Friends_ApplyWd();
}

TEST_F(render_pictures, FriendsConfirmWithItsCheckMark) {
    rendertest::ScreenFrame frame;
    FriendsData data;
    engine::Node* root = UI_Friends_Ask("</F0,22,246-208-162-255,noneF/>您将花费</F0,22,255-173-0-255,noneF/>10元宝"
                          "</F0,22,246-208-162-255,noneF/>追踪该玩家的坐标信息",
                          [] {}, FriendsAskKind(int64_t{1}));
    ASSERT_TRUE(root);
    PushUI(root);
    frames(2);
    rendertest::tapCentre(FindWidByTagEx(root, kFriendsAskBox));
    frames(4);
    expectScreen("friends_confirm", 2);
    CloseUI_Friends_Ask();
}

TEST_F(render_pictures, FriendsSignatureEditor) {
    rendertest::ScreenFrame frame;
    FriendsData data;
    PushUI(UI_Friends_SelfXY("问道</F0,22,255-173-0-255,noneF/>长生"));
    frames(8);
    expectScreen("friends_signature_editor", 2);
    CloseUI_Friends_SelfXY();
}

TEST_F(render_pictures, MailboxWithAMailOpenOnFiveGoodsThenTaken) {
    rendertest::ScreenFrame frame;
    FriendsData data;
    threeMails();
    PushUI(UI_Mail_Main());
    frames(20);  // the first mail is asked for and stays unread: its detail never comes
    Update_OneMailUI_Mail_Main(22);
    fiveGoods(22);
    frames(8);
    expectScreen("mail_goods", 2);
    netData::stCleanMailOk ok;
    ok.set_bterrorcode(0);
    CallBack_8_29(ok);
    frames(8);
    expectScreen("mail_goods_taken", 2);
    CloseUI_Mail_Main();
}

TEST_F(render_pictures, MailboxJustOpenedBeforeAnyMailShows) {
    rendertest::ScreenFrame frame;
    FriendsData data;
    netData::stMailGetNewMail m;
    *m.mutable_dwnewmail() = testsupport::mailSummary(31, false, false, 60, "新邮件");
    CallBack_8_4(m);
    PushUI(UI_Mail_Main());
    frames(2);
    expectScreen("mail_opening", 2);
    CloseUI_Mail_Main();
}
