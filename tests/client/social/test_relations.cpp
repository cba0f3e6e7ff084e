// The relation lists as the server sends them: a whole list with the recent list's two fixed
// rows, a changed row keeping its unread count and moving behind the online rows, the recent
// twin following, a removal; the lookups and the enemy tracking records.
#include <gtest/gtest.h>

#include "FriendsFixture.h"
#include "client/social/FriendsSearch.h"
#include "client/social/Relations.h"
#include "engine/core/Clock.h"

using namespace client;

namespace {

class RelationsTest : public testsupport::FriendsFixture {
protected:
    static netData::stRelationInfo info(const std::string& name, int online = 1, int kill = 0) {
        netData::stRelationInfo m;
        m.set_szname(Return_ASC(name));
        m.set_dwonlyid(0x300000000ULL + name.size());
        m.set_btsex(2);
        m.set_btstate(static_cast<uint32_t>(online));
        m.set_dwlevel(50);
        m.set_szsignature(Return_ASC("签名"));
        m.set_dwbykilltime(kill);
        m.set_curlvl(3);
        return m;
    }
    static void list(int type, const std::vector<netData::stRelationInfo>& rows) {
        netData::stRelationGetListRet m;
        m.set_bttype(type);
        for (const auto& r : rows) *m.add_friendlist() = r;
        CallBack_10_2(m);
    }
    static void change(int type, const netData::stRelationInfo& row) {
        netData::stRelationListAddorChange m;
        m.set_bttype(type);
        *m.mutable_friendinfo() = row;
        CallBack_10_8(m);
    }
    static std::vector<std::string> names(int type) {
        std::vector<std::string> out;
        for (const Relation_Data& r : Relation_List_Data()[static_cast<size_t>(type)]) out.push_back(r.szName);
        return out;
    }
    static Relation_Data& row(int type, size_t i) {
        return const_cast<Relation_Data&>(Relation_List_Data()[static_cast<size_t>(type)][i]);
    }
};

TEST_F(RelationsTest, TheRecentListStartsWithTheSystemAndOwnRowsAndKeepsTheServerOrder) {
    list(LIST_LAST, {info("甲", 0), info("乙"), info("丙", 0)});
    EXPECT_EQ(names(LIST_LAST), (std::vector<std::string>{"系统", role()->Name, "甲", "乙", "丙"}));
    EXPECT_EQ(row(LIST_LAST, 0).types, "system");
    EXPECT_EQ(row(LIST_LAST, 0).pages, LIST_LAST);
    EXPECT_EQ(row(LIST_LAST, 1).types, "self");
    EXPECT_FALSE(row(LIST_LAST, 1).pages.has_value());
    EXPECT_EQ(row(LIST_LAST, 2).pages, LIST_LAST);
    list(LIST_ENEMY, {info("丁")});
    EXPECT_EQ(row(LIST_ENEMY, 0).szSignature, "") << "no signature in the enemies list";
    EXPECT_EQ(row(LIST_LAST, 2).szSignature, "签名");
    netData::stRelationGetListRet bad;
    bad.set_bttype(7);
    CallBack_10_2(bad);
    EXPECT_EQ(Relation_List_Data().size(), 4u);
}

TEST_F(RelationsTest, AChangedRowKeepsItsUnreadMovesBehindTheOnlineAndReplacesItsRecentTwin) {
    list(LIST_FRIEND, {info("甲"), info("乙"), info("丙", 0)});
    list(LIST_LAST, {info("乙")});
    row(LIST_FRIEND, 0).unRead = 2;
    row(LIST_FRIEND, 1).unRead = 1;
    change(LIST_FRIEND, info("甲", 0));
    EXPECT_EQ(names(LIST_FRIEND), (std::vector<std::string>{"乙", "甲", "丙"}));
    EXPECT_EQ(row(LIST_FRIEND, 1).unRead, 2);
    change(LIST_LAST, info("乙"));
    EXPECT_EQ(row(LIST_LAST, 2).unRead, 0) << "the recent row's own count wins";
    change(LIST_LAST, info("戊"));
    EXPECT_EQ(names(LIST_LAST).back(), "戊");
    change(LIST_FRIEND, info("乙"));
    EXPECT_EQ(row(LIST_LAST, 2).szName, "乙");
    EXPECT_EQ(row(LIST_LAST, 2).pages, LIST_LAST);
    EXPECT_EQ(row(LIST_LAST, 2).unRead, 1) << "a copy of the friend row";

    list(LIST_BLOCK, {});
    change(LIST_LAST, info("甲"));
    EXPECT_EQ(Relation_List_Data()[LIST_LAST].back().unRead, 2) << "a new recent row starts from the friend's count";

    netData::stRelationListDelete removal;
    removal.set_bttype(LIST_FRIEND);
    removal.set_szname(Return_ASC("乙"));
    CallBack_10_9(removal);
    EXPECT_EQ(names(LIST_FRIEND), (std::vector<std::string>{"甲", "丙"}));
    removal.set_szname("");
    CallBack_10_9(removal);
    EXPECT_EQ(names(LIST_FRIEND).size(), 2u);
}

TEST_F(RelationsTest, LookupsAnswerFromTheLowestListAndDefaultsWithoutARow) {
    list(LIST_ENEMY, {info("甲", 0)});
    list(LIST_FRIEND, {info("甲")});
    EXPECT_EQ(get_page_by_name("甲"), LIST_FRIEND);
    EXPECT_EQ(get_online_by_name("甲"), 1);
    EXPECT_EQ(get_dwid_by_name("甲"), static_cast<int64_t>(0x300000000ULL + std::string("甲").size()));
    EXPECT_EQ(get_sex_by_name("甲"), 2);
    EXPECT_EQ(get_lvl_by_name("甲"), 50);
    EXPECT_EQ(get_jj_by_name("甲"), 3);
    EXPECT_EQ(get_page_by_name("无"), 4);
    EXPECT_EQ(get_online_by_name("无"), 1);
    EXPECT_EQ(get_sex_by_name("无"), 1);
    EXPECT_EQ(get_dwid_by_name("无"), 0);
    netData::stUpadateRelationState vip;
    vip.set_szname(Return_ASC("甲"));
    vip.set_nviplevel(6);
    CallBack_10_56(vip);
    EXPECT_EQ(row(LIST_FRIEND, 0).vipLevel, 6);
    EXPECT_EQ(row(LIST_ENEMY, 0).vipLevel, 6);
}

TEST_F(RelationsTest, TrackingRecordsFollowTheKillTimeAndTheServersAnswers) {
    const int64_t now = engine::clock().epochSeconds();
    list(LIST_ENEMY, {info("甲", 1, static_cast<int>(now - 100))});
    EXPECT_EQ(ZhuiZong_Data().at("甲").dwTime, 200);
    netData::stZhuizongUIRet ret;
    ret.set_dwname(Return_ASC("甲"));
    ret.set_dwposx(12);
    ret.set_dwposy(34);
    ret.set_dwmapid(1004);
    ret.set_dwmapname(Return_ASC("青云山"));
    ret.set_dwtime(120);
    CallBack_2_179(ret);
    EXPECT_EQ(ZhuiZong_Data().at("甲").dwByKillTime, now - 300 + 120);
    netData::stZhuizongRetUserInfoSTG moved;
    moved.set_dwtargetusername(Return_ASC("甲"));
    moved.set_dwnotcurx(50);
    moved.set_dwerrorcode(3);
    CallBack_2_83(moved);
    EXPECT_EQ(ZhuiZong_Data().at("甲").dwPosX, 12) << "code 3 carries no position";
    moved.set_dwerrorcode(0);
    CallBack_2_83(moved);
    EXPECT_EQ(ZhuiZong_Data().at("甲").dwPosX, 50);
    EXPECT_EQ(ZhuiZong_Data().at("甲").dwTime, 120);
    moved.set_dwtargetusername(Return_ASC("无"));
    CallBack_2_83(moved);
    EXPECT_FALSE(ZhuiZong_Data().contains("无"));

    role()->yb = 9;
    ZhuiZong_Track("甲");
    ZhuiZong_Hunt("甲");
    EXPECT_EQ(sentCount(2, 178), 0u);
    EXPECT_EQ(shown(), (std::vector<int>{380049, 380050}));
    role()->yb = 10;
    ZhuiZong_Refresh("甲");
    ZhuiZong_Hunt("甲");
    const auto sent = sentOf<netData::stZhuizongUIReq>(2, 178);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].bisopenpanel());
    EXPECT_EQ(sent[0].btzhuizongtype(), 1);
    EXPECT_FALSE(sent[1].bisopenpanel());
    EXPECT_EQ(sent[1].btzhuizongtype(), 0);
}

}  // namespace
