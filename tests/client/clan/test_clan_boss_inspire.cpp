// Clan boss inspiration: the two columns of the buff's attributes, the cap, the yuanbao gate and
// the purchase reply with the screen open and closed.
#include <gtest/gtest.h>

#include "ClanBossFixture.h"

namespace {

using namespace client;

constexpr int kClose = 76401, kInspire = 76402, kCost = 76404, kReward = 76411, kLevelNow = 76412,
              kLevelNext = 76413;
constexpr int kNow[] = {76405, 76406, 76407};
constexpr int kNext[] = {76408, 76409, 76410};

// feedBossRecord gives the clan its level as the first argument and its inspiration level as the
// fourth. The clan level sets the cap, so these two numbers decide whether the screen can open at
// all.
class ClanBossInspireTest : public clantest::ClanBossFixture {
protected:
    void SetUp() override {
        ClanBossFixture::SetUp();
        feedMembers({{clantest::kMe, 4}});
    }
    // Call this below the cap only, since at the cap the maker returns null instead of a node.
    engine::Node* inspiration() {
        PushUI(UI_JiaZu_ZhanYiGuWuAdd());
        return getJiaZuZhanYiGuWuAddNode();
    }
    std::vector<std::string> column(engine::Node* root, const int (&tags)[3]) {
        return {textOf(root, tags[0]), textOf(root, tags[1]), textOf(root, tags[2])};
    }
    static void setYuanbao(int64_t yb) { Player_GetPlayers()->yb = yb; }
    // The level is sent with a refusal as well, which lets a test check that the client ignores it
    // then.
    void inspired(int code, int level) {
        netData::stClanBossInspirationRet ret;
        ret.set_thecode(code);
        ret.set_nlev(level);
        socket.feed(make_cmd(6, 67), ret);
        frames(1);
    }
};

TEST_F(ClanBossInspireTest, LevelNoughtWithoutARowShowsNoughtsBesideLevelOne) {
    feedBossRecord(3, 0, 0, 0);
    engine::Node* root = inspiration();
    ASSERT_TRUE(root);
    // Level 0 has no row in the table, so the left column uses fixed texts with two spaces where
    // the table's lines have a colon.
    EXPECT_EQ(column(root, kNow), (std::vector<std::string>{"生命加成  0%", "攻击加成  0%", "防御加成  0%"}));
    EXPECT_EQ(column(root, kNext), (std::vector<std::string>{"生命加成:5%", "攻击加成:3%", "防御加成:2%"}));
    EXPECT_EQ(textOf(root, kCost), "40");
    EXPECT_EQ(textOf(root, kReward), " 个人威望+50");
    EXPECT_EQ(textOf(root, kLevelNow), "0");
    EXPECT_EQ(textOf(root, kLevelNext), "1");
}

TEST_F(ClanBossInspireTest, FourAttributesShowTheFirstThreeInCodeOrder) {
    feedBossRecord(3, 0, 0, 2);
    engine::Node* root = inspiration();
    EXPECT_EQ(column(root, kNow), (std::vector<std::string>{"生命加成:10%", "攻击加成:6%", "防御加成:4%"}));
    // Level 3 has four attributes and critical comes first by code, which pushes one off the end.
    // The columns therefore do not line up: critical stands beside the life bonus of level 2.
    EXPECT_EQ(column(root, kNext), (std::vector<std::string>{"暴击:1.5%", "生命加成:15%", "攻击加成:9%"}));
}

TEST_F(ClanBossInspireTest, AtTheCapNothingOpensFromEitherControlOfTheTab) {
    feedBossRecord(2, 0, 0, 2);
    EXPECT_EQ(UI_JiaZu_ZhanYiGuWuAdd(), nullptr);
    EXPECT_FALSE(getJiaZuZhanYiGuWuAddNode());
    JiaZu_Main_CurDisplay(JIAZU_CATEGORY.Boss);
    frames(1);
    tap(under(getJiaZuBossNode(), 76110));
    EXPECT_FALSE(getJiaZuZhanYiGuWuAddNode());
}

TEST_F(ClanBossInspireTest, FiftyYuanbaoLetThePurchaseGoWhateverTheTablesCost) {
    feedBossRecord(1, 0, 0, 0);  // level 1 costs 20
    engine::Node* root = inspiration();
    // The gate is a fixed bound with 50 included. 49 would cover the table's price, yet it only
    // brings message 123001 and nothing is sent.
    setYuanbao(49);
    tap(under(root, kInspire));
    EXPECT_EQ(lastMsgId(), 123001);
    EXPECT_EQ(socket.count(make_cmd(6, 63)), 0);
    setYuanbao(50);
    tap(under(root, kInspire));
    EXPECT_EQ(socket.count(make_cmd(6, 63)), 1);
    tap(under(root, kClose));
    EXPECT_FALSE(getJiaZuZhanYiGuWuAddNode());
}

TEST_F(ClanBossInspireTest, TheReplyMovesTheLevelAndAPurchaseReachingTheCapCloses) {
    feedBossRecord(3, 0, 0, 1);
    engine::Node* root = inspiration();
    // Code 2 gives message 162000 + 2, and the level 0 in the same reply is not taken over.
    inspired(2, 0);
    EXPECT_EQ(lastMsgId(), 162002);
    EXPECT_EQ(jiaZuInspireLevel(), 1);
    inspired(0, 2);
    EXPECT_EQ(lastMsgId(), 380220);
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.statuslev, 2);
    EXPECT_EQ(textOf(root, kLevelNow), "2");
    inspired(0, 3);
    EXPECT_FALSE(getJiaZuZhanYiGuWuAddNode()) << "level 3 is the cap of a level-3 clan";
    EXPECT_EQ(lastMsgId(), 380220);
    // The level falls from 3 to 1, so the reply's number is stored as it comes, neither added to
    // the old level nor compared with it.
    inspired(0, 1);
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.statuslev, 1) << "handled the same with the screen closed";
}

}  // namespace
