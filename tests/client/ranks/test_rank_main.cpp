// The leaderboard window and its rows: opening on a type (and refused while function 24 is
// locked), the header, the own line and own rank by type, tabs, the refresh lock of the first
// 10 s, the go-to targets closing the board, the rows' value lines and taps; the older
// leaderboard's live replies and selection.
#include <gtest/gtest.h>

#include "RanksFixture.h"
#include "about_fight.pb.h"
#include "about_pet_3.pb.h"
#include "client/duels/DuelPoints.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/MarsTower.h"
#include "client/kit/FullScreen.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/RichTextSafety.h"
#include "client/ranks/RankMain.h"
#include "client/ranks/RankOld.h"
#include "client/ranks/RankRow.h"
#include "client/ranks/RankScreens.h"
#include "client/social/RoleMenu.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

using namespace client;
using namespace rankstest;
using testsupport::laidWords;

namespace {

class RankMainTest : public RanksFixture {
protected:
    // The window is closed before the fixture goes down, since most tests end with it still open.
    // Closing also drops the own row of its type, so none is carried into the next test.
    void TearDown() override {
        CloseUI_RankMain();
        RanksFixture::TearDown();
    }
    // Without a type the window picks its own, which is 9. A failed ASSERT leaves this helper
    // alone and not the test, so the lines after the call still run.
    void open(std::optional<int> type = std::nullopt) {
        PushUI(UI_RankMain(type));
        ASSERT_TRUE(GetVisibleUI_RankMain().value_or(false));
    }
    // Looks the widget up afresh at each call, so it follows the window through closing and
    // reopening. The helpers below use the result unchecked and need the window open.
    static engine::Node* w(int tag) { return FindWidByTag(rankMainRoot(), tag, kRankMainLayout); }
    static std::string normalOf(int tag) { return dynamic_cast<engine::Button*>(w(tag))->getNormalFile(); }
    static std::string fileOf(engine::Node* n) { return dynamic_cast<engine::ImageView*>(n)->getFile(); }
    // Tab tags run on from kRMFirstTab in the order of rankTabs(): the tab at index 2 has the tag
    // kRMFirstTab + 2. A type without a tab gives 0.
    static int tabTag(int type) {
        const auto& tabs = rankTabs();
        for (size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i].type == type) return kRMFirstTab + static_cast<int>(i);
        return 0;
    }
    // The rows the list made so far, by index from 1.
    static engine::Widget* row(int index) { return UI_RankMainItem(index, false); }
    // Rows share their tags, so a part is looked up within one row and not from the window's root.
    static engine::Node* part(engine::Widget* r, int tag) { return FindWidByTag(r, tag, kRankRowLayout); }
};

TEST_F(RankMainTest, OpensOnItsTypeWithTheHeaderAndAsksTheRanking) {
    // The lock is tested before anything is built or sent: no widget comes back, the player gets
    // the one notice 1, and no query goes out.
    locked.insert(kRankFunction);
    EXPECT_EQ(UI_RankMain(), nullptr);
    EXPECT_EQ(shown(), std::vector<int>{1});
    EXPECT_EQ(socket.count(make_cmd(22, 4)), 0);
    locked.clear();

    // Opening adds one to the full-screen count and closing must give it back, or the count would
    // drift with each visit.
    const int before = fullScreenCount();
    open();
    EXPECT_EQ(rankMainType(), 9);
    EXPECT_EQ(socket.last<netData::stQueryRank>(make_cmd(22, 4))._type(), 9);
    EXPECT_EQ(fullScreenCount(), before + 1);
    EXPECT_EQ(UI_RankMain(10), nullptr) << "nothing while open";
    for (const RankTab& t : rankTabs())
        EXPECT_EQ(normalOf(tabTag(t.type)), t.type == 9 ? kRankTabSelectedImage : kRankTabImage) << t.type;
    EXPECT_EQ(normalOf(kRMGoTo), std::string(kRankImages) + "nph_03_04.png");
    EXPECT_EQ(textOf(w(kRMVip)), "6");
    EXPECT_EQ(fileOf(w(kRMPortrait)), kRankFemalePortrait);
    EXPECT_EQ(laidWords(w(kRMName)), "玩家名称：云中鹤");

    CloseUI_RankMain();
    EXPECT_EQ(fullScreenCount(), before);
    EXPECT_FALSE(rankMainType().has_value());
    // Each opener's type, with its go-to image.
    const std::pair<int, const char*> openers[] = {{13, "nph_03_02.png"}, {10, "nph_03_03.png"}, {40, "nph_03_09.png"}};
    for (auto [type, image] : openers) {
        // The window opens on a new type only after it was closed, as a second UI_RankMain returns
        // null while it is open; hence the close at the end of each round.
        open(type);
        EXPECT_EQ(rankMainType(), type);
        EXPECT_EQ(normalOf(kRMGoTo), std::string(kRankImages) + image);
        EXPECT_EQ(normalOf(tabTag(type)), kRankTabSelectedImage);
        CloseUI_RankMain();
    }
}

TEST_F(RankMainTest, TheRedrawShowsTheOwnLineTheOwnRankAndTheRows) {
    open();
    // Taken before any answer, this is the medal the layout starts with, and it stands for first
    // place. It is kept to check that the window puts it back after showing the second medal.
    const std::string medal1 = fileOf(w(kRMMedal));
    // The role stands second, so its rank and medal must be 2. The third entry has a name with a
    // markup sign and a 0 as its last value, which leads to the female portrait.
    answer(9, {{"甲", 900}, {kMe, 800}, {"乙<F", 700, 0}, {"丙", 600}});
    EXPECT_EQ(laidWords(w(kRMOwnLine)), "总战斗力：123456");
    EXPECT_EQ(textOf(w(kRMOwnRank)), "2");
    EXPECT_TRUE(w(kRMMedal)->isVisible());
    EXPECT_EQ(fileOf(w(kRMMedal)), kRankMedal2);
    EXPECT_FALSE(w(kRMNotRanked)->isVisible());
    // The list makes its rows over several frames, so they are looked at after ten and not
    // straight after the answer.
    frames(10);
    ASSERT_NE(row(4), nullptr);
    EXPECT_EQ(row(5), nullptr) << "nothing past the data";
    EXPECT_EQ(laidWords(part(row(1), kRRName)), "玩家名称：甲");
    EXPECT_EQ(laidWords(part(row(1), kRRValue)), "总战斗力：900");
    EXPECT_EQ(laidWords(part(row(3), kRRName)), "玩家名称：" + RichText_Escape("乙<F")) << "shown, not read as markup";
    EXPECT_EQ(textOf(part(row(2), kRRRank)), "2");
    EXPECT_EQ(fileOf(part(row(1), kRRMedal)), medal1);
    EXPECT_EQ(fileOf(part(row(2), kRRMedal)), kRankMedal2);
    EXPECT_EQ(fileOf(part(row(3), kRRMedal)), kRankMedal3);
    EXPECT_FALSE(part(row(4), kRRMedal)->isVisible());
    EXPECT_EQ(fileOf(part(row(3), kRRPortrait)), kRankFemalePortrait);
    EXPECT_NE(fileOf(part(row(1), kRRPortrait)), kRankFemalePortrait);
    EXPECT_EQ(textOf(part(row(1), kRRVip)), "3");

    // The own row takes no touches; another opens the player's menu.
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(part(row(2), kRRView))->isTouchEnabled());
    // Empties the record of sent messages, so the count below comes from the tap alone.
    socket.clear();
    tapNode(part(row(1), kRRView));
    EXPECT_EQ(socket.count(make_cmd(2, 168)), 1);
    EXPECT_TRUE(GetVisibleUI_FriendsAndStranger().value_or(false));
    CloseUI_FriendsAndStranger();

    // Own rank 1 on another tab, then rank 2 again, then back: the first-place medal again.
    tapNode(w(tabTag(11)));
    // The first-place medal has to be set anew here: the widget still wears the second medal from
    // type 9, and a redraw that treats rank 1 as the default would leave it.
    answer(11, {{kMe, 45}});
    EXPECT_EQ(laidWords(w(kRMOwnLine)), "当前等级：45");
    EXPECT_EQ(fileOf(w(kRMMedal)), medal1);
    // Not ranked: medal and rank hidden, the mark shown.
    answer(11, {{"甲", 50}});
    EXPECT_FALSE(w(kRMMedal)->isVisible());
    EXPECT_FALSE(w(kRMOwnRank)->isVisible());
    EXPECT_TRUE(w(kRMNotRanked)->isVisible());
    // An invalid reply does not reach the window.
    answer(11, {{kMe, 45}}, false);
    EXPECT_TRUE(w(kRMNotRanked)->isVisible());
}

TEST_F(RankMainTest, TabsAskTheirTypeAndAReplyOfAnotherTypeShowsAnEmptyList) {
    open();
    answer(9, {{"甲", 900}, {kMe, 800}});
    socket.clear();
    tapNode(w(tabTag(9)));
    EXPECT_EQ(socket.count(make_cmd(22, 4)), 0) << "the shown tab asks nothing";
    // A tap on another tab changes type, tab images and go-to image at once and sends the query.
    // The own line waits for the reply, so it still shows the power of type 9.
    tapNode(w(tabTag(0)));
    EXPECT_EQ(socket.last<netData::stQueryRank>(make_cmd(22, 4))._type(), 0);
    EXPECT_EQ(rankMainType(), 0);
    EXPECT_EQ(normalOf(tabTag(0)), kRankTabSelectedImage);
    EXPECT_EQ(normalOf(tabTag(9)), kRankTabImage);
    EXPECT_EQ(normalOf(kRMGoTo), std::string(kRankImages) + "nph_03_01.png");
    EXPECT_EQ(laidWords(w(kRMOwnLine)), "总战斗力：123456") << "kept until the reply";

    // The window stands on type 0 while a reply of type 3 comes in. The redraw reads the store by
    // the window's type, finds nothing under 0, and shows 0 power, the not-ranked mark and no
    // rows, rather than the rows of type 3.
    answer(3, {{"甲", 5}});
    EXPECT_EQ(laidWords(w(kRMOwnLine)), "宠物战力：0");
    EXPECT_TRUE(w(kRMNotRanked)->isVisible());
    const MMR_ListView_Data* list = findListViewData(w(kRMList));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->counts_, 0);
}

TEST_F(RankMainTest, TheRefreshWorksTenSecondsAfterOpeningAndStartsNoNewLock) {
    open();
    auto* refresh = dynamic_cast<engine::Widget*>(w(kRMRefresh));
    EXPECT_FALSE(refresh->isTouchEnabled());
    // The HD shader is the greyed look and Close the normal one. Button and caption are separate
    // widgets, so both need it.
    EXPECT_TRUE(wears(refresh, ShaderKey::HD));
    EXPECT_TRUE(wears(w(kRMRefreshCaption), ShaderKey::HD));
    // The number stays hidden until the first tick, which comes a second after opening and already
    // shows 9.
    EXPECT_FALSE(w(kRMCountdown)->isVisible());
    std::vector<std::string> numbers;
    for (int s = 1; s <= 9; ++s) {
        // One frame of a whole second fires the timer once, so nine rounds give 9 down to 1 with
        // the button still locked.
        frames(1, 1.0f);
        numbers.push_back(textOf(w(kRMCountdown)));
        EXPECT_FALSE(refresh->isTouchEnabled()) << s;
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    // The tenth second unlocks: touch comes back, the number is hidden instead of showing 0, and
    // the normal look returns.
    frames(1, 1.0f);
    EXPECT_TRUE(refresh->isTouchEnabled());
    EXPECT_FALSE(w(kRMCountdown)->isVisible());
    EXPECT_TRUE(wears(refresh, ShaderKey::Close));

    socket.clear();
    // The refresh has its own message, 22-9, carrying the shown type. Two taps in a row send two
    // of them, as the lock belongs to opening and not to refreshing.
    tapNode(refresh);
    EXPECT_EQ(socket.last<netData::stRankFush>(make_cmd(22, 9)).ranktype(), 9);
    EXPECT_TRUE(refresh->isTouchEnabled()) << "a refresh starts no countdown";
    tapNode(refresh);
    EXPECT_EQ(socket.count(make_cmd(22, 9)), 2);
}

TEST_F(RankMainTest, TheTowerLineReadsTheBestFloorAndItsTime) {
    open(40);
    // The role is not among the entries and no tower data has come yet, so the own line falls back
    // to floor 0 without a time.
    answer(40, {{"甲", 8}});
    EXPECT_EQ(laidWords(w(kRMOwnLine)), "挑战用时：0层");
    netData::stBattleTowerHPageInfo tower;
    tower.set_passtopfloor(12);
    // 200 seconds are 3 minutes (180) and 20 seconds, read below as 3分20秒. The own line takes
    // floor and time from this tower message and not from the ranking.
    tower.set_passtopfloortime(200);
    CallBack_19_79(tower);
    UpdateUI_RankMain();
    EXPECT_EQ(laidWords(w(kRMOwnLine)), "挑战用时：12层(3分20秒 )");
    frames(10);
    // A row reads floor and time from its own ranking entry, so 19-79 leaves it untouched.
    EXPECT_EQ(laidWords(part(row(1), kRRValue)), "挑战用时：8层(1分15秒 )");
}

TEST_F(RankMainTest, RowValueLinesByType) {
    loadDataTable("mydb_jifenchenhao_tbl");
    const DataTable* titles = findDataTable("mydb_jifenchenhao_tbl");
    ASSERT_TRUE(titles && titles->row(1));
    // The limit is read from the table, so the check below holds when the table's numbers change.
    const int64_t firstPoints = titles->row(1)->integer("needPoint");
    // The fields hold different numbers, so the text tells which field a type reads. Types 1 and 2
    // both read EquipCombat and differ in the label alone; 21 and -1 have no line and give an
    // empty text.
    Rank_ListData r;
    r.petCombat = 1;
    r.EquipCombat = 2;
    r.wingCombat = 3;
    r.dwCombatScore = 9;
    r.dwArBattlePoint = 10;
    r.dwLevel = 11;
    const std::pair<int, std::string> cases[] = {
        {0, "宠物战力：1"}, {1, "天书战力：2"}, {2, "阵法战力：2"}, {3, "翅膀战力：3"}, {9, "总战斗力：9"},
        {10, "功勋点数：10"}, {11, "当前等级：11"}, {21, ""}, {-1, ""},
    };
    for (const auto& [type, text] : cases) {
        r.typs = type;
        EXPECT_EQ(rankRowValueLine(r), text) << type;
    }
    r.typs = 13;
    // One point under the first title leaves the label bare, and exactly the needed points earn
    // the title: the limit itself counts.
    r.nRaceJf = firstPoints - 1;
    EXPECT_EQ(rankRowValueLine(r), "积分称号：") << "below the first title";
    r.nRaceJf = firstPoints;
    EXPECT_EQ(rankRowValueLine(r), "积分称号：" + titles->row(FindChengHaoInfo(firstPoints))->text("pointTitle"));
    r.typs = 40;
    r.nfloorOfBattleTower = 3;
    r.nTimeOfBattleTower = 0;
    EXPECT_NE(rankRowValueLine(r).find("3层("), std::string::npos);
}

TEST_F(RankMainTest, GoToLeavesForTheTargetAndClosesTheBoardEvenWhenItRefuses) {
    open(13);
    answer(13, {{kMe, 5}});
    // Makes sure there is an own row to lose, since its absence after closing would otherwise
    // prove nothing.
    ASSERT_TRUE(getRankOwnRow(13));
    socket.clear();
    tapNode(w(kRMGoTo));
    // The go-to of type 13 leaves by sending a request, and the board closes at the tap without
    // waiting for the reply.
    EXPECT_EQ(socket.count(make_cmd(7, 70)), 1);
    EXPECT_FALSE(GetVisibleUI_RankMain().has_value());
    EXPECT_FALSE(getRankOwnRow(13)) << "the own row is forgotten at closing";
    EXPECT_EQ(getRankList(13).size(), 1u) << "the list stays";

    // The tower opens over the board, which closes.
    open(40);
    tapNode(w(kRMGoTo));
    EXPECT_FALSE(GetVisibleUI_RankMain().has_value());
    EXPECT_TRUE(GetVisibleUI_MarsTower().value_or(false));
    CloseUI_MarsTower();
    // The experience instance's entry has no instance to show and refuses; the board closes.
    open(11);
    tapNode(w(kRMGoTo));
    EXPECT_FALSE(GetVisibleUI_RankMain().has_value());
    open();
    tapNode(w(kRMClose));
    EXPECT_FALSE(GetVisibleUI_RankMain().has_value());
}

// Frames of 0.4 s fire the lock's 1 s timer five times in 6 s: it still counts six seconds.
TEST_F(RankMainTest, TheRefreshLockKeepsTimeAtLowFrameRates) {
    open();
    // 15 frames of 0.4 s make 6 s. The timer fires at 1.2, 2.4, 3.6, 4.8 and 6.0, so counting the
    // firings would show 10 - 5 = 5, while counting the time passed shows 4.
    frames(15, 0.4f);
    EXPECT_EQ(textOf(w(kRMCountdown)), "4");
    // The firing at 10.8 s is the first past the tenth second.
    frames(12, 0.4f);
    // 27 frames have run. The firing before, at 9.6 s, was still short of ten, so the lock ends up
    // to one firing late but not early.
    EXPECT_TRUE(dynamic_cast<engine::Widget*>(w(kRMRefresh))->isTouchEnabled()) << "10.8 s";
}

TEST_F(RankMainTest, TheOlderBoardKeepsOwnRanksAndItsCountdownAndShowsNothing) {
    EXPECT_EQ(rankOldOwnRank(0), kRankNotRanked) << "before any 22-7";
    netData::stQueryMyRank_Ret ranks;
    // The place in the list is the type and the value its rank. A -1 reads back as kRankNotRanked,
    // the same as a type for which nothing came.
    ranks.add_ranks(-1);
    ranks.add_ranks(5);
    CallBack_22_7(ranks);
    EXPECT_EQ(rankOldOwnRank(0), kRankNotRanked);
    EXPECT_EQ(rankOldOwnRank(1), 5);
    netData::stQueryMyRank_Ret shorter;
    // One entry overwrites type 0 alone: a reply is laid over the ranks already held and does not
    // clear the rest, so type 1 still reads 5.
    shorter.add_ranks(7);
    CallBack_22_7(shorter);
    EXPECT_EQ(rankOldOwnRank(0), 7);
    EXPECT_EQ(rankOldOwnRank(1), 5) << "types past the end keep theirs";
    EXPECT_EQ(rankOldOwnRank(40), kRankNotRanked);

    open();
    answer(9, {{kMe, 1}});
    netData::stRankFushTime cd;
    // 22-13 feeds the older board's countdown. The window's own lock, just started by open(),
    // keeps its full count and is not set to 30.
    cd.set_cdtime(30);
    CallBack_22_13(cd);
    EXPECT_EQ(rankOldCountdown(), 30);
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(w(kRMRefresh))->isTouchEnabled()) << "the board's own lock stays";
    EXPECT_EQ(rankMainCountdown(), kRankRefreshSeconds);

    EXPECT_EQ(Get_Rank_Index_Sel(), -1);
    Set_Rank_Index_Sel(3);
    EXPECT_EQ(Get_Rank_Index_Sel(), 3);
    EXPECT_EQ(rankOldShownType(), 9);
}

// Each of the older board's three row modules answers by its own forms for the rows its table
// made in a list: the same row widgets, redrawn and closed.
TEST_F(RankMainTest, TheOlderBoardsRowModulesAnswerByTheirOwnForms) {
    // The functions of one row module side by side, so one loop can put all three through the same
    // steps; layout names the module in a failure.
    struct Module {
        ListView_ItemFUNs (*table)();
        engine::Widget* (*create)(int, bool);
        bool (*update)(int);
        const char* layout;
    };
    const Module modules[] = {{ListView_R_And_L_Item, UI_R_And_L_Item, UpdateUI_R_And_L_Item, kRankOldItemLayout},
                              {ListView_R_And_L_LeiTai, UI_R_And_L_LeiTai, UpdateUI_R_And_L_LeiTai, kRankOldArenaItemLayout},
                              {ListView_Rank_DAOHULIST, UI_Rank_DAOHULIST, UpdateUI_Rank_DAOHULIST, kRankOldListItemLayout}};
    std::vector<Rank_ListData> rows(2);
    rows[0].rank = 1;
    rows[0].szName = "甲";
    rows[1].rank = 2;
    rows[1].szName = "乙";
    for (const Module& m : modules) {
        // The Ref holds the list through the whole round, also after it is taken off its parent at
        // the end.
        engine::Ref<engine::ListView> list = engine::ListView::create();
        list->setContentSize({680, 400});
        game->addChild(list.get());
        MMR_ListView_Plus(list.get(), m.table, 1, ListData(rows));
        frames(2);
        ASSERT_EQ(list->getItems().size(), 2u) << m.layout;
        // With false the function hands back the row the list already made, and the same pointer
        // is expected. Rows count from 1 here and from 0 in getItems().
        EXPECT_EQ(m.create(1, false), list->getItems()[0]) << m.layout;
        EXPECT_EQ(m.create(2, false), list->getItems()[1]) << m.layout;
        EXPECT_TRUE(m.update(2)) << m.layout;
        // Closing goes through the module's table, which must make the module forget its rows: an
        // update of row 2 then reports false instead of touching a closed widget.
        Cls_MMR_ListView(list.get());
        EXPECT_FALSE(m.update(2)) << m.layout << ": closed through its table";
        list->removeFromParent();
    }
}

}  // namespace
