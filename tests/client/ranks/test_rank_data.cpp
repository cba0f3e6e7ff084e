// The ranking store: positions as ranks, the clan names of no clan, the own row by the main
// role's name, invalid answers, and the screens each type reaches (the lucky dial whatever
// the answer says).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_logic_3.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/lottery/LuckyDial.h"
#include "client/ranks/RankData.h"
#include "client/support/FrameFixture.h"
#include "client/world/Actors.h"

namespace {

using namespace client;

// One row of a faked answer. A clan left out stays empty, and value goes into both the gold and
// the recharge field, so one number serves whichever of them a type reads.
struct Entry {
    std::string name, clan;
    int value = 0;
};

class RankDataTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        defineClientModules();
        ASSERT_TRUE(require(kRankStoreModule));
        // Binds the reply to the handler registered under this name, so a message fed to the
        // socket takes the same way into the store as a live one.
        bindMsg(22, 5, findHandler("CallBack_22_5"));
        // The own row is matched by this name, so the main role has to exist before the first
        // answer is fed.
        Actor_Data me;
        me.Name = "云中鹤";
        Player_AddPlayer(playerActorKey(1), me, true);
    }
    // Feeds one reply and then runs the redraws it marked, so a test sees store and screens after
    // the frame. A test of the marks themselves has to feed the socket directly.
    void answer(int type, bool valid, const std::vector<Entry>& entries) {
        netData::stQueryRank_Ret m;
        m.set__type(type);
        m.set_retmsgvalid(valid);
        for (const Entry& e : entries) {
            netData::stHumanRankInfo* i = m.add_info();
            i->set_szname(Return_ASC(e.name));
            i->set_szclanname(Return_ASC(e.clan));
            i->set_dwgold(e.value);
            i->set_nactiverechargeyb(e.value);
            // The shift binds before the or, giving 2^53 + 1 = 9007199254740993. A double cannot
            // hold that number and would turn it into ...992, so an id that passes through one
            // fails the comparison.
            i->set_guid(int64_t{1} << 53 | 1);
        }
        socket.feed(make_cmd(22, 5), m);
        runMarkedRedraws();
    }
    static std::vector<std::string> names(int type) {
        std::vector<std::string> out;
        // Rank and name are joined, so one comparison checks both the order of the rows and the
        // numbers they got.
        for (const Rank_ListData& r : getRankList(type)) out.push_back(std::to_string(r.rank) + r.szName);
        return out;
    }
};

TEST_F(RankDataTest, RanksArePositionsAndTheOwnRowIsTheFirstWithTheRolesName) {
    // Two rows bear the role's name, at places 2 and 3, and the own row must be the one at 2. The
    // clan "ForPhone" reads as no clan, just as an empty one does.
    answer(Rank_Type::RechargeEvent, true,
           {{"甲", "青云", 900}, {"云中鹤", "", 800}, {"云中鹤", "ForPhone", 700}});
    EXPECT_EQ(names(21), (std::vector<std::string>{"1甲", "2云中鹤", "3云中鹤"}));
    const std::vector<Rank_ListData>& rows = getRankList(21);
    EXPECT_EQ(rows[0].szClanName, "青云");
    EXPECT_EQ(rows[1].szClanName, kNoClanName);
    EXPECT_EQ(rows[2].szClanName, kNoClanName);
    EXPECT_EQ(rows[0].guid, int64_t{1} << 53 | 1) << "ids keep all 64 bits";
    EXPECT_EQ(rows[0].typs, 21);
    ASSERT_TRUE(getRankOwnRow(21));
    EXPECT_EQ(getRankOwnRow(21)->rank, 2);
    clearRankOwnRow(21);
    EXPECT_FALSE(getRankOwnRow(21));

    // A new answer replaces the list and finds the own row again; without the name, none.
    answer(21, true, {{"乙", "", 5}});
    EXPECT_EQ(names(21), (std::vector<std::string>{"1乙"}));
    EXPECT_FALSE(getRankOwnRow(21));
    EXPECT_TRUE(getRankList(9).empty()) << "a type never answered";
}

TEST_F(RankDataTest, ABurstOfAnswersIsStoredAtOnceAndRedrawnOnceAtTheFrame) {
    netData::stQueryRank_Ret m;
    m.set__type(Rank_Type::RechargeEvent);
    m.set_retmsgvalid(true);
    m.add_info()->set_szname(Return_ASC("甲"));
    // No redraw runs between these feeds: the list is already readable while both screens are
    // merely marked.
    for (int n = 0; n < 1000; ++n) socket.feed(make_cmd(22, 5), m);
    EXPECT_EQ(names(21), (std::vector<std::string>{"1甲"}));
    EXPECT_TRUE(isScreenMarkedChanged("UpdateUI_RankMain"));
    EXPECT_TRUE(isScreenMarkedChanged("CallBack_22_5.21"));
    runMarkedRedraws();
    EXPECT_FALSE(isScreenMarkedChanged("UpdateUI_RankMain"));
    // The same name with another clan at the same place: both read anew.
    answer(21, true, {{"甲", "青云", 1}});
    // Place and name equal the answer before and the clan alone differs, so a store that kept a
    // row because its name matched would still show the old clan.
    answer(21, true, {{"甲", "ForPhone", 1}});
    EXPECT_EQ(getRankList(21).at(0).szClanName, kNoClanName);
    answer(21, true, {{"甲", "青云", 1}, {"乙", "", 1}});
    EXPECT_EQ(getRankList(21).at(0).szClanName, "青云");
    EXPECT_EQ(names(21), (std::vector<std::string>{"1甲", "2乙"}));
}

TEST_F(RankDataTest, AnInvalidAnswerKeepsTheStoreButTheLuckyDialTakesEveryTypeTwenty) {
    answer(Rank_Type::SpendingEvent, true, {{"甲", "", 1}});
    // The rejected reply carries another name, so overwriting the stored list would show at once.
    answer(Rank_Type::SpendingEvent, false, {{"乙", "", 2}});
    EXPECT_EQ(names(22), (std::vector<std::string>{"1甲"}));

    // The dial takes its rows before validity counts: ranks come from the position, 丁 being
    // second, and the gold from the entry.
    answer(Rank_Type::LuckyDial, false, {{"丙", "", 30}, {"丁", "", 20}});
    ASSERT_EQ(luckyDialRankList().size(), 2u);
    EXPECT_EQ(luckyDialRankList()[1].rank, 2);
    EXPECT_EQ(luckyDialRankList()[1].name, "丁");
    EXPECT_EQ(luckyDialRankList()[1].gold, 20);
    EXPECT_TRUE(getRankList(20).empty()) << "invalid: not stored";
    answer(Rank_Type::LuckyDial, true, {});
    EXPECT_TRUE(luckyDialRankList().empty()) << "an empty answer is an empty list";
    answer(Rank_Type::LuckyDial, true, {{"戊", "", 1}});
    EXPECT_EQ(names(20), (std::vector<std::string>{"1戊"})) << "a valid one is stored too";
    answer(77, true, {{"己", "", 1}});
    EXPECT_EQ(names(77), (std::vector<std::string>{"1己"})) << "a type no screen shows";
}

TEST_F(RankDataTest, TheQueryCarriesTheType) {
    sendMsg_QueryRank(22);
    EXPECT_EQ(socket.last<netData::stQueryRank>(make_cmd(22, 4))._type(), 22);
}

}  // namespace
