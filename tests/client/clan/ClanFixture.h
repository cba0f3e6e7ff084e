// A fresh client with the clan's layouts, the shipped status, clan-level and system-message
// tables, the game scene running, a main role named "我", and every clan reply bound as the
// route table binds it; with builders for the member list and the clan record.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_clan_1.pb.h"
#include "about_clan_2.pb.h"
#include "about_clan_3.pb.h"
#include "client/clan/ClanData.h"
#include "client/clan/ClanResults.h"
#include "client/clan/JiaZuDonation.h"
#include "client/clan/JiaZuHouseLists.h"
#include "client/clan/JiaZuInfo.h"
#include "client/clan/JiaZuMenber.h"
#include "client/clan/JiaZuMenu.h"
#include "client/frame/Binding.h"
#include "client/frame/CodePage.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/FrameServices.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/support/NodeText.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/Actors.h"
#include "engine/ui/ListView.h"
#include "native/GameDirector.h"

namespace clantest {

inline constexpr const char* kMe = "我";

struct Member {
    std::string name;
    int power = 0;
    bool online = true;
    int day = 0;
    int lastLogin = 0;
    int level = 50;
    int fight = 1000;
};

inline netData::stClanMember memberEntry(const Member& m) {
    netData::stClanMember entry;
    entry.set_boonline(m.online);
    netData::stMemberDB* db = entry.mutable_member();
    db->set_szname(client::Return_ASC(m.name));
    db->set_btclanpower(m.power);
    db->set_daycontribution(m.day);
    db->set_lastlogintime(m.lastLogin);
    db->set_dwlevel(static_cast<uint64_t>(m.level));
    db->set_fightability(m.fight);
    return entry;
}

class ClanFixture : public testsupport::ScreenDataFixture {
protected:
    ClanFixture() : ScreenDataFixture("clan_main.json", 4) {}

    void SetUp() override {
        ScreenDataFixture::SetUp();
        const std::string dir = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";
        ASSERT_EQ(client::loadLayoutFile(dir + "clan_info_screens.json"), 4);
        ASSERT_EQ(client::loadLayoutFile(dir + "clan_members.json"), 8);
        ASSERT_EQ(client::loadLayoutFile(dir + "clan_house_lists.json"), 4);
        ASSERT_TRUE(client::loadSysMsgTable());
        client::loadDataTable("mydb_status_tbl");
        client::loadDataTable(client::kClanLevelTable);
        native::GameDirector::getInstance().run_game_scene();
        client::Actor_Data role;
        role.Name = kMe;
        role.dwGold = 50000;
        role.yb = 5;
        role.dwFortuneCount = 2;
        role.ClanID = 7;
        client::Player_AddPlayer(client::playerActorKey(5), role, true);
        client::frameServices().mainRoleName = [] { return std::optional<std::string>(kMe); };
        using namespace client;
        bindMsg(6, 1, CallBack_6_1);
        bindMsg(6, 18, CallBack_6_18);
        bindMsg(6, 29, CallBack_6_29);
        bindMsg(6, 36, CallBack_6_36);
        bindMsg(6, 116, CallBack_6_116);
        bindMsg(6, 151, CallBack_6_151);
        bindMsg(6, 135, CallBack_6_135);
        bindMsg(6, 56, CallBack_6_56);
        bindMsg(6, 27, CallBack_6_27);
        bindMsg(6, 8, CallBack_6_8);
        bindMsg(6, 38, CallBack_6_38);
        bindMsg(6, 25, CallBack_6_25);
        bindMsg(6, 123, CallBack_6_123);
        bindMsg(6, 14, CallBack_6_14);
        bindMsg(6, 71, CallBack_6_71);
    }
    void TearDown() override {
        native::GameDirector::getInstance().reset();
        ScreenDataFixture::TearDown();
    }

    void feedMembers(const std::vector<Member>& members) {
        netData::stCertSendMemberMsgRet msg;
        for (const Member& m : members) *msg.add_msg() = memberEntry(m);
        socket.feed(client::make_cmd(6, 27), msg);
    }
    // A 6-29 for a clan of the level with the player at the position.
    netData::stCertSendClanMsgRet record(int power, int level = 2) {
        netData::stCertSendClanMsgRet msg;
        netData::stClanDB* db = msg.mutable_clandb();
        db->set_szname(client::Return_ASC("青云门"));
        db->set_dwlevel(static_cast<uint64_t>(level));
        db->set_sznotice(client::Return_ASC("无"));
        db->set_nclanfortune(95);
        db->set_dwfortuneid(502);
        db->set_nenterlevel(50);
        msg.set_nnowmember(12);
        msg.set_nmaxmember(30);
        msg.set_szmastername(client::Return_ASC("掌门"));
        msg.set_dwnowexp64(400);
        netData::stMemberDB* me = msg.mutable_my()->mutable_member();
        me->set_szname(client::Return_ASC(kMe));
        me->set_btclanpower(power);
        me->set_currentcontribution(120);
        me->set_daycontribution(60);
        me->set_dayclanexp(8);
        return msg;
    }
    // The record as 6-29 brings it; an open hub redraws at the frame, which follows at once.
    void feedRecord(const netData::stCertSendClanMsgRet& msg) {
        socket.feed(client::make_cmd(6, 29), msg);
        client::runMarkedRedraws();
    }

    // The newest tip waiting at the centre (the clan's rows show there), if any.
    static std::optional<client::SysMsg_QueueEntry> lastMsg() {
        const auto queued = client::sysMsgQueue(client::ENUM_TIPS_POS.CENTERED);
        if (queued.empty()) return std::nullopt;
        return queued.back();
    }
    static std::optional<int> lastMsgId() {
        const auto last = lastMsg();
        return last ? std::optional<int>(last->nMsgId) : std::nullopt;
    }
    static std::string lastMsgText() {
        const auto last = lastMsg();
        return last ? last->sMsg.value_or("") : std::string();
    }
    static engine::Node* under(engine::Node* root, int tag) { return client::FindWidByTag(root, tag); }
    static std::string textOf(engine::Node* root, int tag) { return testsupport::textUnder(under(root, tag)); }
    // A widget of a layout added under another screen's root (a tip, a popup): a tree walk.
    static engine::Node* deep(engine::Node* root, int tag) { return client::FindWidByTagEx(root, tag); }
    static std::string deepText(engine::Node* root, int tag) { return testsupport::textUnder(deep(root, tag)); }
    // A press held down on the node, then released.
    static void press(engine::Node* node) { engine::input().touchBegan(0, centre(node)); }
    static void release(engine::Node* node) { engine::input().touchEnded(0, centre(node)); }
};

}  // namespace clantest
