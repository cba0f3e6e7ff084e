// The relation lists as the server sends them: a whole list with the recent list's two fixed
// rows, a changed row keeping its unread count and moving behind the online rows, the recent
// twin following, a removal; the lookups and the enemy tracking records; the private lines
// with their unread counts; the viewed-player cache; the enemy question and the signature
// answer.
#include <gtest/gtest.h>

#include "FriendsFixture.h"
#include "client/social/FriendsCalls.h"
#include "client/social/FriendsSearch.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/RichTextSafety.h"
#include "client/social/Relations.h"
#include "client/social/SocialCalls.h"
#include "client/world/ValueMsg.h"
#include "engine/core/Clock.h"

using namespace client;

namespace {

// The four lists are read through Relation_List_Data(), indexed by list number. Changes go in as
// server messages through the CallBack_ handlers, apart from unread counts, which the tests write
// into the rows themselves.
class RelationsTest : public testsupport::FriendsFixture {
protected:
    // The names come in list order, so comparing them checks order and content at once.
    static std::vector<std::string> names(int type) {
        std::vector<std::string> out;
        for (const Relation_Data& r : Relation_List_Data()[static_cast<size_t>(type)]) out.push_back(r.szName);
        return out;
    }
    // The const is cast away so that a test can set an unread count directly. Neither index is
    // checked, and the reference should not be kept over a change that moves or replaces rows. In
    // LIST_LAST the fixed rows hold places 0 and 1, so the server's first row is at 2.
    static Relation_Data& row(int type, size_t i) {
        return const_cast<Relation_Data&>(Relation_List_Data()[static_cast<size_t>(type)][i]);
    }
};

TEST_F(RelationsTest, TheRecentListStartsWithTheSystemAndOwnRowsAndKeepsTheServerOrder) {
    // 甲 is offline and still stays ahead of the online 乙: a whole recent list is not sorted by
    // online state.
    list(LIST_LAST, {info("甲", 0), info("乙"), info("丙", 0)});
    EXPECT_EQ(names(LIST_LAST), (std::vector<std::string>{"系统", role()->Name, "甲", "乙", "丙"}));
    EXPECT_EQ(row(LIST_LAST, 0).types, "system");
    EXPECT_EQ(row(LIST_LAST, 0).pages, LIST_LAST);
    EXPECT_EQ(row(LIST_LAST, 1).types, "self");
    // The own row carries no list number, unlike the system row and the server's rows.
    EXPECT_FALSE(row(LIST_LAST, 1).pages.has_value());
    EXPECT_EQ(row(LIST_LAST, 2).pages, LIST_LAST);
    list(LIST_ENEMY, {info("丁")});
    EXPECT_EQ(row(LIST_ENEMY, 0).szSignature, "") << "no signature in the enemies list";
    EXPECT_EQ(row(LIST_LAST, 2).szSignature, "签名");
    netData::stRelationGetListRet bad;
    // Type 7 names none of the lists; the message must neither add one nor index past the four.
    bad.set_bttype(7);
    CallBack_10_2(bad);
    EXPECT_EQ(Relation_List_Data().size(), 4u);
}

TEST_F(RelationsTest, AChangedRowKeepsItsUnreadMovesBehindTheOnlineAndReplacesItsRecentTwin) {
    list(LIST_FRIEND, {info("甲"), info("乙"), info("丙", 0)});
    list(LIST_LAST, {info("乙")});
    row(LIST_FRIEND, 0).unRead = 2;
    row(LIST_FRIEND, 1).unRead = 1;
    // Going offline takes 甲 out of its place and puts it after the last online row: 甲, 乙, 丙
    // becomes 乙, 甲, 丙, ahead of 丙, which was offline before.
    change(LIST_FRIEND, info("甲", 0));
    EXPECT_EQ(names(LIST_FRIEND), (std::vector<std::string>{"乙", "甲", "丙"}));
    EXPECT_EQ(row(LIST_FRIEND, 1).unRead, 2);
    // The friends row of 乙 has 1 unread and the recent row 0. Since the recent row exists already,
    // its 0 is kept and not replaced by the friend's count.
    change(LIST_LAST, info("乙"));
    EXPECT_EQ(row(LIST_LAST, 2).unRead, 0) << "the recent row's own count wins";
    change(LIST_LAST, info("戊"));
    EXPECT_EQ(names(LIST_LAST).back(), "戊");
    // Here the change comes through the friends list. The recent twin is overwritten in place with
    // the friends row, unread count 1 included, but its list number stays LIST_LAST.
    change(LIST_FRIEND, info("乙"));
    EXPECT_EQ(row(LIST_LAST, 2).szName, "乙");
    EXPECT_EQ(row(LIST_LAST, 2).pages, LIST_LAST);
    EXPECT_EQ(row(LIST_LAST, 2).unRead, 1) << "a copy of the friend row";

    list(LIST_BLOCK, {});
    // 甲 had no recent row until now, so there is no own count to keep and the friend's 2 is taken
    // over.
    change(LIST_LAST, info("甲"));
    EXPECT_EQ(Relation_List_Data()[LIST_LAST].back().unRead, 2) << "a new recent row starts from the friend's count";

    netData::stRelationListDelete removal;
    removal.set_bttype(LIST_FRIEND);
    removal.set_szname(Return_ASC("乙"));
    CallBack_10_9(removal);
    EXPECT_EQ(names(LIST_FRIEND), (std::vector<std::string>{"甲", "丙"}));
    // An empty name matches no row, so the removal changes nothing.
    removal.set_szname("");
    CallBack_10_9(removal);
    EXPECT_EQ(names(LIST_FRIEND).size(), 2u);

    // A list number outside 0 to 3 (LIST_NONE among them) changes no list.
    const std::vector<Relation_List> before = Relation_List_Data();
    change(LIST_NONE, info("己"));
    removal.set_bttype(LIST_NONE);
    removal.set_szname(Return_ASC("甲"));
    CallBack_10_9(removal);
    // Sizes are compared for all lists against the copy taken before the two messages; the friends
    // list is also compared by name, since 甲 is in it and the removal asked for 甲.
    for (int type = 0; type < kRelationListCount; ++type)
        EXPECT_EQ(names(type).size(), before[static_cast<size_t>(type)].size()) << type;
    EXPECT_EQ(names(LIST_FRIEND), (std::vector<std::string>{"甲", "丙"}));
}

TEST_F(RelationsTest, LookupsAnswerFromTheLowestListAndDefaultsWithoutARow) {
    // 甲 is offline among the enemies and online among the friends, so the answers show which row
    // was used. The order in which the lists were filled does not matter.
    list(LIST_ENEMY, {info("甲", 0)});
    list(LIST_FRIEND, {info("甲")});
    EXPECT_EQ(get_page_by_name("甲"), LIST_FRIEND);
    EXPECT_EQ(get_online_by_name("甲"), 1);
    // The expected id is a base above 32 bits plus the name's length in bytes. 甲 is 3 bytes in
    // UTF-8, which gives 0x300000003, and an id cut to 32 bits would fail here.
    EXPECT_EQ(get_dwid_by_name("甲"), static_cast<int64_t>(0x300000000ULL + std::string("甲").size()));
    EXPECT_EQ(get_sex_by_name("甲"), 2);
    EXPECT_EQ(get_lvl_by_name("甲"), 50);
    EXPECT_EQ(get_jj_by_name("甲"), 3);
    // 4 is one past the last list number and means that no list has the name. Callers must not use
    // it as an index.
    EXPECT_EQ(get_page_by_name("无"), 4);
    // Without a row the online answer is 1, so it does not prove that the name is known.
    EXPECT_EQ(get_online_by_name("无"), 1);
    EXPECT_EQ(get_sex_by_name("无"), 1);
    EXPECT_EQ(get_dwid_by_name("无"), 0);
    // The recent list's fixed rows: their list, and the no-row answers for what they lack.
    list(LIST_LAST, {});
    EXPECT_EQ(get_page_by_name("系统"), LIST_LAST);
    EXPECT_EQ(get_sex_by_name("系统"), 1);
    EXPECT_EQ(get_lvl_by_name("系统"), 0);
    EXPECT_EQ(get_page_by_name(role()->Name), LIST_LAST);
    EXPECT_EQ(get_online_by_name(role()->Name), 1);
    EXPECT_EQ(get_dwid_by_name(role()->Name), 0);
    EXPECT_EQ(get_jj_by_name(role()->Name), 0);
    netData::stUpadateRelationState vip;
    vip.set_szname(Return_ASC("甲"));
    vip.set_nviplevel(6);
    // The message has a name and no list, so the level is written to the row of that name in both
    // lists.
    CallBack_10_56(vip);
    EXPECT_EQ(row(LIST_FRIEND, 0).vipLevel, 6);
    EXPECT_EQ(row(LIST_ENEMY, 0).vipLevel, 6);
}

TEST_F(RelationsTest, TrackingRecordsFollowTheKillTimeAndTheServersAnswers) {
    const int64_t now = engine::clock().epochSeconds();
    // The remaining time counts down from 300 seconds after the kill: 100 seconds ago leaves 200.
    list(LIST_ENEMY, {info("甲", 1, now - 100)});
    EXPECT_EQ(ZhuiZong_Data().at("甲").dwTime, 200);
    testsupport::enemyPosition("甲", 12, 34, 120);
    // Here the sum runs backwards: 120 seconds left of 300 means the kill was 180 seconds ago, so
    // the kill time is now - 300 + 120.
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
    // A moved position updates the coordinates and leaves the remaining time as it was.
    EXPECT_EQ(ZhuiZong_Data().at("甲").dwTime, 120);
    // An answer for a name without a record must not create one.
    moved.set_dwtargetusername(Return_ASC("无"));
    CallBack_2_83(moved);
    EXPECT_FALSE(ZhuiZong_Data().contains("无"));

    // Nine is one short of the price: both calls show their own message and send nothing. With
    // exactly ten the requests go out, so the limit includes ten.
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
    // Refresh and hunt share message 2-178 and are told apart by the panel flag and the type: true
    // and 1 for the refresh, false and 0 for the hunt.
    EXPECT_TRUE(sent[0].bisopenpanel());
    EXPECT_EQ(sent[0].btzhuizongtype(), 1);
    EXPECT_FALSE(sent[1].bisopenpanel());
    EXPECT_EQ(sent[1].btzhuizongtype(), 0);
}

// The history key is whichever of the two names is not the main role's, so swapping from and to
// turns an incoming line into an own one for the same contact.
Chat_Msg_Data privateLine(const std::string& from, const std::string& to, const std::string& text) {
    Chat_Msg_Data line;
    line.Type = 1;
    line.szName = from;
    line.szTargetName = to;
    line.szChatMsg = text;
    return line;
}

TEST_F(RelationsTest, PrivateLinesAreKeptByTheOtherPartyAndCountedOutsideTheBlacklist) {
    int tints = 0;
    // The hook counts calls, which lets the test check one tint for each line added.
    chatHudHooks().unreadChatTint = [&tints] { ++tints; };
    list(LIST_FRIEND, {info("甲")});
    list(LIST_BLOCK, {info("乙")});
    list(LIST_ENEMY, {info("甲"), info("丙")});
    list(LIST_LAST, {info("甲"), info("乙")});
    add_new_msg_PRIVATE(privateLine("甲", role()->Name, "你好"));
    add_new_msg_PRIVATE(privateLine("乙", role()->Name, "黑"));
    add_new_msg_PRIVATE(privateLine(role()->Name, "甲", "回话"));
    add_new_msg_PRIVATE(privateLine("丁", role()->Name, "陌生"));
    ASSERT_EQ(Private_Talk_Data().at("甲").size(), 2u) << "the own line is kept under its target";
    EXPECT_EQ(Private_Talk_Data().at("甲")[1].szChatMsg, "回话");
    EXPECT_EQ(Private_Talk_Data().at("乙").size(), 1u) << "a blacklisted name's line is stored";
    EXPECT_EQ(Private_Talk_Data().at("丁").size(), 1u);
    // Two lines were kept for 甲, one received and one of the role's own, and both count. The same
    // total goes to each of the three lists that hold 甲.
    EXPECT_EQ(relationRow(LIST_FRIEND, "甲")->unRead, 2);
    EXPECT_EQ(relationRow(LIST_ENEMY, "甲")->unRead, 2);
    EXPECT_EQ(relationRow(LIST_LAST, "甲")->unRead, 2);
    EXPECT_EQ(relationRow(LIST_BLOCK, "乙")->unRead, 0) << "the blacklist never counts";
    // The blacklist row of 乙 stays at 0, but the recent row of the same name does count the line.
    EXPECT_EQ(relationRow(LIST_LAST, "乙")->unRead, 1);
    EXPECT_EQ(tints, 4) << "the window is shut: every line tints the chat button";
    // Contacts are counted by name, not by row: 甲 has unread rows in three lists and counts once,
    // 乙 counts through the recent list, and 丁 has no row to hold a count.
    EXPECT_EQ(relationUnreadContacts(), 2);

    // Clearing through the recent list reaches the friends and enemies rows of the name. Clearing
    // through the friends list, tested next, reaches the recent row but not the enemies row.
    relationClearUnread(LIST_LAST, "甲");
    EXPECT_EQ(relationRow(LIST_FRIEND, "甲")->unRead, 0);
    EXPECT_EQ(relationRow(LIST_ENEMY, "甲")->unRead, 0);
    relationRow(LIST_LAST, "甲")->unRead = 3;
    relationRow(LIST_ENEMY, "甲")->unRead = 3;
    relationClearUnread(LIST_FRIEND, "甲");
    EXPECT_EQ(relationRow(LIST_LAST, "甲")->unRead, 0) << "the recent twin";
    EXPECT_EQ(relationRow(LIST_ENEMY, "甲")->unRead, 3) << "not a twin of the friends row";
    list(LIST_FRIEND, {info("甲")});
    EXPECT_EQ(Private_Talk_Data().at("甲").size(), 2u) << "a new list keeps the talk";
}

TEST_F(RelationsTest, PrivateHistoriesKeepTheirNewestLinesAndDropTheOldestContactButTheShownOne) {
    for (size_t i = 0; i < kPrivateTalkLineLimit + 100; ++i)
        add_new_msg_PRIVATE(privateLine("甲", role()->Name, "行" + std::to_string(i)));
    const Private_Talk_Lines& lines = Private_Talk_Data().at("甲");
    ASSERT_EQ(lines.size(), kPrivateTalkLineLimit);
    EXPECT_EQ(lines.front().szChatMsg, "行100");
    EXPECT_EQ(lines.back().szChatMsg, "行" + std::to_string(kPrivateTalkLineLimit + 99));

    add_new_msg_PRIVATE(privateLine("乙", role()->Name, "最早"));
    // A contact's age goes by its last line. This second line makes 甲 newer than 乙, so 乙 would be
    // the first to go if it were not on show.
    add_new_msg_PRIVATE(privateLine("甲", role()->Name, "又来"));
    push(UI_Friends_Main());
    Friends_Set_RightPage(LIST_LAST, "乙");
    ASSERT_EQ(Get_FriendsData_NowPageAndName().second, "乙");
    // 乙's last line is the oldest, yet the window shows it: 甲 goes first, then the next oldest.
    for (size_t i = 0; i + 2 < kPrivateTalkContactLimit; ++i)
        add_new_msg_PRIVATE(privateLine("客" + std::to_string(i), role()->Name, "你好"));
    // The loop added the limit - 2 contacts; with 甲 and 乙 the store is exactly full and nothing
    // has been dropped yet. Writing i + 2 on the left avoids a subtraction on unsigned numbers.
    EXPECT_EQ(Private_Talk_Data().size(), kPrivateTalkContactLimit);
    // One contact too many: 乙 is passed over because the window shows it, and 甲 is the next
    // oldest. The following newcomer pushes out 客0 in the same way.
    add_new_msg_PRIVATE(privateLine("新客", role()->Name, "你好"));
    EXPECT_EQ(Private_Talk_Data().size(), kPrivateTalkContactLimit);
    EXPECT_TRUE(Private_Talk_Data().contains("乙")) << "the shown contact stays";
    EXPECT_FALSE(Private_Talk_Data().contains("甲"));
    EXPECT_TRUE(Private_Talk_Data().contains("客0"));
    add_new_msg_PRIVATE(privateLine("又一客", role()->Name, "你好"));
    EXPECT_FALSE(Private_Talk_Data().contains("客0"));
    EXPECT_TRUE(Private_Talk_Data().contains("客1"));
    EXPECT_EQ(Private_Talk_Data().at("乙").size(), 1u);
}

TEST_F(RelationsTest, RowsAreFoundByNameAndEachChangeOfAFrameTakesItsOnlineOrderInTurn) {
    // 丁 is there twice, offline first and online last, so a lookup by name tells which of the two
    // stands first.
    list(LIST_FRIEND, {info("甲", 0), info("乙"), info("丙"), info("丁", 0), info("丁")});
    EXPECT_EQ(get_online_by_name("丁"), 0) << "a new list keeps the server's order: the first 丁";
    netData::stRelationListDelete removal;
    removal.set_bttype(LIST_FRIEND);
    removal.set_szname(Return_ASC("乙"));
    CallBack_10_9(removal);
    // Taking 乙 out leaves 甲, 丙, 丁 offline, 丁 online. With the online rows moved forward this is 丙,
    // 丁 online, 甲, 丁 offline, and the lookup sees it before any redraw has run.
    EXPECT_EQ(get_online_by_name("丁"), 1) << "the order the removal makes puts the online 丁 first";
    netData::stUpadateRelationState vip;
    vip.set_szname(Return_ASC("丙"));
    vip.set_nviplevel(6);
    CallBack_10_56(vip);
    netData::stRelationListAddorChange on;
    on.set_bttype(LIST_FRIEND);
    *on.mutable_friendinfo() = info("甲");
    CallBack_10_8(on);
    // Lookups between the messages and the redraw must already give the new state: 乙 gone and the
    // new level on 丙.
    EXPECT_FALSE(relationRow(LIST_FRIEND, "乙"));
    EXPECT_EQ(relationRow(LIST_FRIEND, "丙")->vipLevel, 6);
    runMarkedRedraws();
    // Each change's order in turn: the removal put 甲 behind the online rows, and coming
    // online it goes to their tail.
    EXPECT_EQ(names(LIST_FRIEND), (std::vector<std::string>{"丙", "丁", "甲", "丁"}));
    // The level was set while the rows were still changing places, and it has to stay with 丙, not
    // with a position.
    EXPECT_EQ(row(LIST_FRIEND, 0).vipLevel, 6);
    EXPECT_EQ(row(LIST_FRIEND, 1).btState, 1u);
    vip.set_nviplevel(7);
    CallBack_10_56(vip);
    removal.set_szname(Return_ASC("丁"));
    // A removal by name takes the first match, here the online 丁, and leaves the offline one.
    CallBack_10_9(removal);
    EXPECT_EQ(get_online_by_name("丁"), 0) << "the online 丁 went";
    EXPECT_EQ(names(LIST_FRIEND), (std::vector<std::string>{"丙", "甲", "丁"}));
    EXPECT_EQ(row(LIST_FRIEND, 0).vipLevel, 7);
    // 戊 is offline and goes to the very end, behind 丁. 己 is online and goes behind 甲, the last
    // online row, and so ahead of both.
    change(LIST_FRIEND, info("戊", 0));
    change(LIST_FRIEND, info("己"));
    EXPECT_EQ(names(LIST_FRIEND), (std::vector<std::string>{"丙", "甲", "己", "丁", "戊"}));
    // Two rows coming online in one frame, the later one first: each goes to the tail in turn.
    list(LIST_ENEMY, {info("子"), info("丑", 0), info("寅", 0)});
    // 寅 comes online first and is put behind 子; 丑 then goes behind 寅. Sorting once at the end by
    // the old places would give 丑 before 寅.
    for (const char* name : {"寅", "丑"}) {
        netData::stRelationListAddorChange up;
        up.set_bttype(LIST_ENEMY);
        *up.mutable_friendinfo() = info(name);
        CallBack_10_8(up);
    }
    EXPECT_EQ(names(LIST_ENEMY), (std::vector<std::string>{"子", "寅", "丑"}));
    EXPECT_EQ(get_page_by_name("戊"), LIST_FRIEND);
}

// Builds an accepted answer, since the error code is left unset and reads as 0. Neighbouring
// fields get different values, such as 11, 12 and 13 for the percentages, so that two fields
// swapped in the copying show up. Clan and level can be varied to tell a second answer from the
// first.
netData::stCretViewPlayerInfoRet viewed(const std::string& name, const std::string& clan, int level = 30) {
    netData::stCretViewPlayerInfoRet m;
    m.set_szname(Return_ASC(name));
    m.set_dwonlyid(0x500000001LL);
    m.set_dwtempid(77);
    m.set_dwplayerfight(4321);
    m.mutable_basedata()->set_szclanname(Return_ASC(clan));
    m.mutable_basedata()->set_dwlevel(level);
    m.mutable_basedata()->set_npkvalue(5);
    m.mutable_basedata()->set_dwhp(900);
    m.mutable_sifeature()->set_sex(2);
    m.mutable_ability()->set_dwmaxhp(1000);
    m.mutable_ability()->set_hppercent(11);
    m.mutable_ability()->set_bighitdamagepercent(12);
    m.mutable_ability()->set_bighitdamagereducepercent(13);
    netData::stItem* worn = m.add_euipitem();
    worn->set_dwbaseid(10001);
    worn->set_btindex(1);
    worn->set_intenlev(4);
    worn->set_btbinding(1);
    return m;
}

TEST_F(RelationsTest, TheViewedPlayerCacheKeepsTheFirstRecordAndOpensTheRolePage) {
    Check_Role_Detail("甲");
    // Nothing is cached for 甲 yet, so the check ends in a message.
    EXPECT_EQ(shown(), std::vector<int>{380047});
    auto refused = viewed("甲", "");
    // An answer with an error code must leave no record, though the rest of it is filled in.
    refused.set_bterrorcode(1);
    CallBack_2_169(refused);
    EXPECT_EQ(Get_RoleData_byName("甲"), nullptr);

    CallBack_2_169(viewed("甲", "青云"));
    // The pointer leads into the cache and is used before the next answer is handled; after that
    // the record is looked up again.
    const Role_Detail* first = Get_RoleData_byName("甲");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->dwOnlyId, 0x500000001LL);
    EXPECT_EQ(first->dwTempId, 77);
    EXPECT_EQ(first->sex, 2);
    ASSERT_EQ(first->itemData.size(), 1u);
    EXPECT_EQ(first->itemData[0].dwBaseID, 10001);
    EXPECT_EQ(first->itemData[0].intenLev, 4);
    const Actor_Attribute& a = *first->playerInfo.Attribute;
    EXPECT_EQ(first->playerInfo.Name, "甲");
    EXPECT_EQ(first->playerInfo.dwPKValue, 5);
    EXPECT_EQ(a.FightScore, 4321);
    EXPECT_EQ(a.HPMax, 1000);
    EXPECT_EQ(a.nAddHpPercent, 11);
    EXPECT_EQ(a.CriticalStrikeDamage, 12);
    EXPECT_EQ(a.CriticalStrikeDamageReduce, 13);
    // The message carries no such value: it is worked out from level 30, with 0 where the level
    // has no entry.
    EXPECT_EQ(a.MaxExp, expNeedOfLevel(30).value_or(0));

    CallBack_2_169(viewed("甲", "天音", 31));
    EXPECT_EQ(Get_RoleData_byName("甲")->szClanName, "青云") << "the first clan stays on the record";
    // A second answer for the same name updates the player information inside the existing record,
    // so clan and level there are new while the cache still has one entry.
    EXPECT_EQ(Get_RoleData_byName("甲")->playerInfo.ClanName, "天音");
    EXPECT_EQ(Get_RoleData_byName("甲")->playerInfo.Attribute->Level, 31);
    EXPECT_EQ(Get_Role_Data().size(), 1u);

    // The earlier message has to be cleared first, or the check for none would find it.
    resetSysMsg();
    Check_Role_Detail("甲");
    EXPECT_TRUE(shown().empty()) << "cached: the role page, not the message";
}

TEST_F(RelationsTest, TheEnemyQuestionNamesAFriendAndNeverTheMainRole) {
    ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/fuben_trips.json"), 1);
    // The angle brackets are deliberate: the dialog text uses them for markup, so the name must be
    // escaped there, while the request has to carry it as it is.
    list(LIST_FRIEND, {info("<甲>")});
    netData::stAddEnemyQuery query;
    query.set_szname(Return_ASC("<甲>"));
    CallBack_10_15(query);
    runMarkedRedraws();  // the question is built at the frame
    ASSERT_TRUE(lastFuBenTrips());
    // 甲's bracketed name is in the friends list, so a second line warns that the player will be
    // removed from it. 乙 is no friend and gets the first line alone.
    EXPECT_EQ(lastFuBenTrips()->text, "</F0,22,246-208-162-255,noneF/>是否添加好友" + RichText_Escape("<甲>") +
                                          "为仇人\n</F0,22,230-59-4-255,noneF/>(从好友列表中删除该玩家)");
    ASSERT_TRUE(fuBenTripsPress(true));
    const auto adds = sentOf<netData::stRelationAdd>(10, 3);
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].bttype(), LIST_ENEMY);
    EXPECT_EQ(Return_UTF8(adds[0].szname()), "<甲>");
    // The id goes out as 0 even though the name has a friends row; the request identifies the
    // player by name.
    EXPECT_EQ(adds[0].dwonlyid(), 0u);

    query.set_szname(Return_ASC("乙"));
    CallBack_10_15(query);
    runMarkedRedraws();
    EXPECT_EQ(lastFuBenTrips()->text, "</F0,22,246-208-162-255,noneF/>是否添加乙为仇人");
    fuBenTripsPress(false);
    // The count is taken after 乙's dialog was answered, so the question about the main role must
    // leave it unchanged even after the redraw.
    const int opened = fuBenTripsCount();
    query.set_szname(Return_ASC(role()->Name));
    CallBack_10_15(query);
    runMarkedRedraws();
    EXPECT_EQ(fuBenTripsCount(), opened);

    // The same question ten thousand times builds the dialog once.
    query.set_szname(Return_ASC("丙"));
    // The callback only marks the question for the next redraw, so repeats before that redraw fall
    // together and cost one dialog.
    for (int i = 0; i < 10000; ++i) CallBack_10_15(query);
    runMarkedRedraws();
    EXPECT_EQ(fuBenTripsCount(), opened + 1);
}

TEST_F(RelationsTest, AnAcceptedSignatureIsTheServersAndARefusalKeepsTheOld) {
    role()->szSignature = "旧的";
    netData::stRelationChangeAutograph answer;
    // The refusal also carries a new text, so the test shows that the error code decides, not
    // whether a text is present.
    answer.set_errorsignature(2);
    answer.set_autograph(Return_ASC("新的"));
    CallBack_10_51(answer);
    EXPECT_EQ(shown(), std::vector<int>{380043});
    EXPECT_EQ(role()->szSignature, "旧的");
    // The same message is sent again with the code alone changed to 0, and now its text is taken.
    answer.set_errorsignature(0);
    CallBack_10_51(answer);
    EXPECT_EQ(role()->szSignature, "新的");
}

}  // namespace
