// The clan lists: the member order, removal and the one-member update, the shown name without
// its server tag, the position names and the offline-time text.
#include <gtest/gtest.h>

#include "ClanFixture.h"

namespace {

using namespace client;
using clantest::Member;
using clantest::memberEntry;

// feedMembers delivers a whole member list, which the client sorts. The tests then change it one
// record at a time and read the stored order through names().
class ClanDataTest : public clantest::ClanFixture {
protected:
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const JiaZu_Menber_Data& m : JiaZu_Data().Menber) out.push_back(m.szName);
        return out;
    }
};

TEST_F(ClanDataTest, MembersComeOnlineFirstThenByPositionThenByTodaysContribution) {
    // Online members go first. Among them a position step weighs a hundred million, added to
    // today's contribution: position 1 with 100010000 makes 200010000 and passes position 2 with
    // 10, which makes 200000010. Position 3 stays ahead with 300000000, and the offline leader
    // comes last in spite of the highest position.
    feedMembers({{"离线族长", 4, false, 5000},
                 {"在线会员", 0, true, 0},
                 {"在线长老", 2, true, 10},
                 {"富会员", 1, true, 100010000},  // past a hundred million it outweighs a step
                 {"在线精英", 1, true, 9999},
                 {"我", 3, true, 0}});
    EXPECT_EQ(names(), (std::vector<std::string>{"我", "富会员", "在线长老", "在线精英", "在线会员", "离线族长"}));
}

TEST_F(ClanDataTest, RemovalTakesTheFirstRecordOfTheNameOnly) {
    feedMembers({{"甲", 0}, {"乙", 0}, {"甲", 0}});
    // Removing a name that is not in the list changes nothing.
    Remove_Menber_JiaZu("丙");
    EXPECT_EQ(names().size(), 3u);
    Remove_Menber_JiaZu("甲");
    EXPECT_EQ(names(), (std::vector<std::string>{"乙", "甲"}));
}

TEST_F(ClanDataTest, OneMemberUpdateOverwritesOrAppendsAndTakesTheApplicationAway) {
    feedMembers({{"甲", 2, true, 5}, {"乙", 0, true, 0}});
    netData::stCertGetApplyPlayerRet apply;
    apply.add_msg()->set_szinvitename(Return_ASC("新人"));
    apply.add_msg()->set_szinvitename(Return_ASC("甲"));
    socket.feed(make_cmd(6, 8), apply);

    netData::stCertSendOneMemberMsgRet changed;
    *changed.mutable_msg() = memberEntry({"甲", 3, false, 7});
    // True means that a record of that name was overwritten, false that the member was new. In
    // both cases an application under the same name is dropped.
    EXPECT_TRUE(Update_Menber_JiaZu(changed));
    ASSERT_NE(GetJiaZuMenberInfo("甲"), nullptr);
    EXPECT_EQ(GetJiaZuMenberInfo("甲")->btClanPower, 3);
    EXPECT_FALSE(GetJiaZuMenberInfo("甲")->boOnline);
    ASSERT_EQ(JiaZu_Data().Apply.size(), 1u);
    EXPECT_EQ(JiaZu_Data().Apply[0].szInviteName, "新人");

    netData::stCertSendOneMemberMsgRet joined;
    *joined.mutable_msg() = memberEntry({"新人", 0, true, 0});
    EXPECT_FALSE(Update_Menber_JiaZu(joined));
    // The newcomer is put at the end and the list is not sorted again: sorted, the offline 甲 would
    // have come last.
    EXPECT_EQ(names().back(), "新人");
    EXPECT_TRUE(JiaZu_Data().Apply.empty());
    EXPECT_EQ(GetJiaZuMenberInfo("无此人"), nullptr);
}

TEST_F(ClanDataTest, RemovalsAndUpdatesOfOneFrameFindTheRowsAWalkWouldFind) {
    // Equal keys keep the server's order, so the two 甲 stay apart.
    feedMembers({{"甲", 0, false, 1}, {"乙", 0, false, 1}, {"甲", 0, false, 1}, {"丙", 0, false, 1}});
    // Each change moves later rows, and the next look-up must follow. The list goes from 甲乙甲丙 to
    // 乙甲丙, then 乙丙, then 乙丙甲 with the new member, and ends as 丙甲.
    Remove_Menber_JiaZu("甲");
    netData::stCertSendOneMemberMsgRet changed;
    *changed.mutable_msg() = memberEntry({"甲", 2, false, 1});
    EXPECT_TRUE(Update_Menber_JiaZu(changed)) << "the second 甲 is the first now";
    ASSERT_NE(GetJiaZuMenberInfo("甲"), nullptr);
    EXPECT_EQ(GetJiaZuMenberInfo("甲")->btClanPower, 2);
    Remove_Menber_JiaZu("甲");
    EXPECT_EQ(GetJiaZuMenberInfo("甲"), nullptr);
    EXPECT_FALSE(Update_Menber_JiaZu(changed)) << "a 甲 after both left is a new member";
    Remove_Menber_JiaZu("乙");
    Remove_Menber_JiaZu("乙");  // gone already: nothing changes
    EXPECT_EQ(JiaZu_Data().Menber.size(), 2u);
    EXPECT_EQ(names(), (std::vector<std::string>{"丙", "甲"}));
    // The look-up returns a pointer into the list itself, here to the first element, so it should
    // not be kept across a removal or an update.
    EXPECT_EQ(GetJiaZuMenberInfo("丙"), &JiaZu_Data().Menber[0]);
}

TEST_F(ClanDataTest, ShownNamesLoseOneServerTag) {
    // With one closing bracket the text after it is shown, and without one the name is unchanged.
    // A second bracket gives what stands before the first.
    const std::pair<const char*, const char*> cases[] = {
        {"[S1]张三", "张三"}, {"张三", "张三"}, {"[S1]张]三", "[S1"}, {"", ""}};
    for (const auto& [name, shown] : cases) EXPECT_EQ(clanShownName(name), shown) << name;
}

// The two tables differ at position 0, 会员 in one and 成员 in the other. Numbers below 0 or above 4
// give an empty text.
TEST(ClanPositions, NamesOfTheListAndOfTheInfoTabWithNothingOutsideTheFive) {
    EXPECT_EQ(JiaZu_POWER(0), "会员");
    EXPECT_EQ(JiaZu_ZhiWei(0), "成员");
    EXPECT_EQ(JiaZu_POWER(4), "族长");
    EXPECT_EQ(JiaZu_ZhiWei(3), "副族长");
    EXPECT_EQ(JiaZu_POWER(5), "");
    EXPECT_EQ(JiaZu_ZhiWei(-1), "");
}

TEST(ClanOfflineTime, StrictBoundsAndAWeekAtMost) {
    // A unit begins only past its bound: 3600 seconds are still under an hour and 86400 still 24
    // hours, while one second more gives 1 hour and 1 day. Days stop at 7, so 8 and 30 days read
    // the same.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "小于1时"},    {30, "小于1时"},  {3600, "小于1时"},    {3601, "1时"},
        {86400, "24时"}, {86401, "1天"}, {30 * 86400, "7天"}, {8 * 86400, "7天"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Return_LeftTime(seconds), text) << seconds;
}

}  // namespace
