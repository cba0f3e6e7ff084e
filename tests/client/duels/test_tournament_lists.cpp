// The tournament's lists and popups: the pairing list with the player's pairing first and its
// colours, the promotion slots by level, the match report and the championship result with
// their win-count images, the rules, the reward icons and the bout result with its lines and
// its countdown that closes it and the replay.
#include <gtest/gtest.h>

#include "DuelFixture.h"
#include "about_battleserver.pb.h"
#include "client/duels/DuelReplay.h"
#include "client/duels/TournamentCalls.h"
#include "client/duels/TournamentLists.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;

// Some screens open from a message callback, others are built from players or strings and pushed
// by the test. Their content is read back by tag: whole rows for the lists, image file names for
// the win counts.
class TournamentListsTest : public testsupport::DuelFixture {
protected:
    void SetUp() override {
        DuelFixture::SetUp();
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/tournament.json");
    }
    static netData::stFightPlayerInfo player(const std::string& name, std::vector<int> wins = {}) {
        netData::stFightPlayerInfo p;
        p.set_szplayername(Return_ASC(name));
        for (int w : wins) p.add_nwintimes(w);
        return p;
    }
    // An empty name stands for a missing opponent, which the list shows as 无.
    static netData::stPointFightInfo pairs(
        const std::vector<std::pair<std::string, std::string>>& names) {
        netData::stPointFightInfo m;
        for (const auto& [a, b] : names) {
            auto* pk = m.add_pkinfo();
            *pk->mutable_player1() = player(a);
            *pk->mutable_player2() = player(b);
        }
        return m;
    }
    // Builds the client's own player record instead of a message, because the report and
    // championship screens take pointers to these. The caller's records have to outlive the call.
    static Tournaments_Player_Data bracketPlayer(const std::string& name,
                                                 std::vector<int64_t> wins) {
        Tournaments_Player_Data p;
        p.szPlayerName = name;
        p.nWinTimes = std::move(wins);
        return p;
    }
    static engine::Node* widget(int tag) {
        return FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), tag);
    }
    static std::string rich(engine::Node* label) {
        return texts(label ? label->getChildByTag(kRichTextContainerTag) : nullptr);
    }
    // Looks in the whole scene. Labels inside list rows share one tag, so those are read through
    // the overload that takes a node.
    static std::string rich(int tag) { return rich(widget(tag)); }
    // The rich texts of the labels with the tag in the list's rows, row by row.
    static std::vector<std::string> rows(int listTag, int labelTag) {
        std::vector<std::string> out;
        auto* list = dynamic_cast<engine::ListView*>(widget(listTag));
        // A missing list gives no rows, so the comparison fails with a readable difference instead
        // of a null access.
        if (!list) return out;
        // The search starts at each row, since every row repeats the same label tags.
        for (engine::Widget* row : list->getItems())
            out.push_back(rich(FindWidByTagEx(row, labelTag)));
        return out;
    }
    // The marker text keeps a widget that is missing, or is no image, apart from an image with an
    // empty file name.
    static std::string file(int tag) {
        auto* image = dynamic_cast<engine::ImageView*>(widget(tag));
        return image ? image->getFile() : std::string("(none)");
    }
};

TEST_F(TournamentListsTest, ThePlayersPairingComesFirstInItsColours) {
    // The player 我 is in the last pairing, as its second name. That pairing moves to the front and
    // the others keep their order: 甲, then 丙.
    CallBack_30_7(pairs({{"甲", "乙"}, {"丙", ""}, {"丁", "我"}}));
    ASSERT_TRUE(GetVisibleUI_Tournaments_BattleList());
    // Rows are given several frames to appear, so they are not read straight after the callback.
    frames(6);
    EXPECT_EQ(rows(kPairList, kPairName1), (std::vector<std::string>{"丁", "甲", "丙"}));
    EXPECT_EQ(rows(kPairList, kPairName2), (std::vector<std::string>{"我", "乙", "无"}));
    // The stored list is reordered too, not just the rows on screen.
    EXPECT_EQ(tournamentPairings()[0].Player1.szPlayerName, "丁");

    CallBack_30_7(pairs({{"戊", "己"}}));
    EXPECT_EQ(tournamentPairings().size(), 1u) << "a new 30-7 replaces the list";
    frames(3);
    EXPECT_EQ(rows(kPairList, kPairName1).size(), 3u) << "the open screen keeps its rows";
    CallBack_30_7(netData::stPointFightInfo());
    EXPECT_EQ(tournamentPairings()[0].Player1.szPlayerName, "戊")
        << "an empty 30-7 changes nothing";
    tap(widget(kPairOk));
    frames(1);
    EXPECT_FALSE(GetVisibleUI_Tournaments_BattleList());
    // Opened anew after the close, the screen builds its rows from the new list, unlike the open
    // one above.
    CallBack_30_7(pairs({{"a", "b"}, {"c", "d"}}));
    frames(4);
    EXPECT_EQ(rows(kPairList, kPairName1), (std::vector<std::string>{"a", "c"}))
        << "without the player: message order";
}

TEST_F(TournamentListsTest, PairingRowsAreGreenForThePlayersPairing) {
    CallBack_30_7(pairs({{"我", "乙"}, {"丙", "丁"}}));
    frames(4);
    auto* list = dynamic_cast<engine::ListView*>(widget(kPairList));
    ASSERT_EQ(list->getItems().size(), 2u);
    // The colour sits on the first text inside the label's rich-text container, so the lookup goes
    // row, label, container, text. A missing step would crash here rather than fail a check.
    auto colourOf = [&](int row, int tag) {
        engine::Node* c = FindWidByTagEx(list->getItems()[static_cast<size_t>(row)], tag)
                              ->getChildByTag(kRichTextContainerTag);
        auto* t = dynamic_cast<engine::Text*>(c->getChildren()[0].get());
        const engine::Color4B col = t->getTextColor();
        return std::vector<int>{col.r, col.g, col.b};
    };
    // Both names of the player's pairing are green, the opponent's as well; other pairings stay
    // white.
    EXPECT_EQ(colourOf(0, kPairName1), (std::vector<int>{22, 210, 53}));
    EXPECT_EQ(colourOf(0, kPairName2), (std::vector<int>{22, 210, 53}));
    EXPECT_EQ(colourOf(1, kPairName1), (std::vector<int>{255, 255, 255}));
}

TEST_F(TournamentListsTest, ThePromotionSlotsFollowTheLevels) {
    netData::stEnterPeakPlayerRet m;
    auto* area = m.add_info();
    area->set_nracearea(2);
    auto add = [&](const std::string& name, std::vector<int> wins, bool champion) {
        auto* p = area->add_playerinfo();
        *p = player(name, std::move(wins));
        // The flag has to follow the assignment above, which replaces the whole message and would
        // wipe it.
        p->set_bchampion(champion);
    };
    // The flag picks the finalists and the fourth element parts them: 我 with 2 takes slot 1, 亚
    // with 0 slot 2. Without the flag, 季 with a 2 there takes slot 3, while 四 and 末 both come to
    // slot 4, where 末 arrives later and stays.
    add("亚", {2, 2, 2, 0}, true);
    add("我", {2, 2, 2, 2}, true);
    add("四", {2, 2, 0, 0}, false);
    add("季", {2, 2, 0, 2}, false);
    add("末", {2, 0, 0, 0}, false);
    CallBack_30_19(m);
    ASSERT_TRUE(GetVisibleUI_Tournament_Promotion());
    frames(3);
    EXPECT_EQ(rows(kPromotionList, kPromotionArea), std::vector<std::string>{"2组"});
    std::vector<std::string> slots;
    for (int i = 0; i < 4; ++i) slots.push_back(rows(kPromotionList, kPromotionSlot1 + i).at(0));
    EXPECT_EQ(slots, (std::vector<std::string>{"我", "亚", "季", "末"})) << "the later player of a level overwrites";
    CloseUI_Tournament_Promotion();
    EXPECT_TRUE(getListPromotionItem().empty()) << "the close empties the list";
    CallBack_30_19(netData::stEnterPeakPlayerRet());
    EXPECT_TRUE(GetVisibleUI_Tournament_Promotion()) << "an empty reply still opens the list";
}

TEST_F(TournamentListsTest, TheMatchReportAndTheChampionship) {
    // The round size picks the element read: 8 takes the second, 4 the third, 2 the fourth. The
    // image number is the wins plus one, so 甲 with 2 shows xs_15_3 and 乙 with 1 shows xs_15_2.
    const Tournaments_Player_Data a = bracketPlayer("甲", {2, 2, 1});
    const Tournaments_Player_Data b = bracketPlayer("乙", {2, 1});
    EXPECT_EQ(UI_Tournaments_Report(&a, nullptr, 8), nullptr) << "no second player: nothing";
    PushUI(UI_Tournaments_Report(&a, &b, 8));
    EXPECT_EQ(rich(kReportHeading), "8强赛况");
    EXPECT_EQ(rich(kReportNameA), "甲");
    EXPECT_EQ(file(kReportWinA), "res/UIEditor/zerarurezudare/leitai/xs_15_3.png")
        << "element 2, two wins";
    EXPECT_EQ(file(kReportWinB), "res/UIEditor/zerarurezudare/leitai/xs_15_2.png");
    EXPECT_EQ(file(kReportDecoA), "res/UIEditor/zerarurezudare/faction/bp_22_1.png");
    // A report is already open, so even a valid pair gives null until it is closed.
    EXPECT_EQ(UI_Tournaments_Report(&a, &b, 2), nullptr);
    CloseUI_Tournaments_Report();
    PushUI(UI_Tournaments_Report(&a, &b, 4));
    EXPECT_EQ(rich(kReportHeading), "4强赛况");
    EXPECT_FALSE(widget(kReportWinB)->isVisible()) << "no element 3: no image";
    CloseUI_Tournaments_Report();
    PushUI(UI_Tournaments_Report(&a, &b, 2));
    EXPECT_EQ(rich(kReportHeading), "冠军赛");

    const Tournaments_Player_Data c = bracketPlayer("丙", {2, 2, 0, 2});
    // The first two players fill the final, the last two the third-place match. A null in the
    // second pair is accepted, whereas the plain report above refuses a missing player.
    PushUI(UI_Tournaments_Champion(&a, &b, 2, &c, nullptr));
    EXPECT_EQ(rich(kChampionFinalHeading), "冠军赛况");
    EXPECT_EQ(rich(kChampionThirdHeading), "季军赛况");
    EXPECT_EQ(rich(kChampionName1 + 2), "丙");
    EXPECT_EQ(file(kChampionWin1 + 2), "res/UIEditor/zerarurezudare/leitai/xs_15_3.png");
    EXPECT_EQ(rich(kChampionName1 + 3), "") << "a missing third-place player is left empty";
    EXPECT_FALSE(widget(kChampionWin1 + 3)->isVisible());
    // 甲 has three elements, so there is no fourth to show for the final.
    EXPECT_FALSE(widget(kChampionWin1)->isVisible()) << "a finalist without element 4";
}

TEST_F(TournamentListsTest, TheRulesAndTheRewards) {
    for (int kind : {1, 2}) {
        PushUI(UI_Tournaments_Rule(kind));
        // The numbers are crossed: kind 1 uses title image 2 and kind 2 uses image 1.
        EXPECT_EQ(file(kRuleTitle), std::string("res/UIEditor/zerarurezudare/leitai/xs_16_") +
                                        (kind == 1 ? "2" : "1") + ".png");
        auto* list = dynamic_cast<engine::ListView*>(widget(kRuleList));
        ASSERT_EQ(list->getItems().size(), 1u);
        engine::Widget* box = list->getItems()[0];
        EXPECT_FLOAT_EQ(box->getContentSize().width, 403);
        // The width is fixed, but the height follows the text, so just a lower bound is checked.
        EXPECT_GT(box->getContentSize().height, 40);
        EXPECT_NE(rich(box).find(kind == 1 ? "【赛会规则】" : "【奖励规则】"), std::string::npos);
        tap(widget(kRuleClose));
        frames(1);
        EXPECT_FALSE(GetVisibleUI_Tournaments_Rule());
    }
    // The reward slots hold bag cells, which come from a layout of their own.
    loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/item_cell.json");
    // The second round shows that opening again after a close still gives one cell per slot and no
    // leftovers.
    for (int twice = 0; twice < 2; ++twice) {
        PushUI(UI_Tournaments_Reward("2010070,3;2010071,1"));
        int shownSlots = 0;
        for (int i = 0; i < kRewardSlots; ++i) shownSlots += widget(kRewardSlot1 + i)->isVisible();
        EXPECT_EQ(shownSlots, 2);
        EXPECT_EQ(widget(kRewardSlot1)->getChildren().size(), 1u) << "one bag cell in the slot";
        CloseUI_Tournaments_Reward();
    }
    // Eleven entries: x,2 has no numeric id and 3 has no count, which leaves nine good ones. The
    // ninth is dropped because eight slots is the limit.
    PushUI(UI_Tournaments_Reward("1,1;x,2;3;4,4;5,5;6,6;7,7;8,8;9,9;10,10;11,11"));
    int shownSlots = 0;
    for (int i = 0; i < kRewardSlots; ++i) shownSlots += widget(kRewardSlot1 + i)->isVisible();
    EXPECT_EQ(shownSlots, 8) << "malformed entries left out, at most eight shown";
}

TEST_F(TournamentListsTest, TheBoutResultLinesAndItsCountdown) {
    Duel_Fighter_Data me, enemy;
    me.Name = "我";
    me.nPoint = 21;
    me.WinTime = 1;
    me.equipid = enemy.equipid = 60003;
    me.hp = enemy.hp = 100;
    enemy.Name = "乙";
    enemy.WinTime = 2;
    // A lost point bout.
    ASSERT_NE(UI_DaoHu_TiaoZhan_Main(enemy, 0, true, &me), nullptr);
    PushUI(getDaoHuReplayNode());
    // Player_PK is filled when the replay is built, so the replay has to be made before the result
    // reads its two fighters.
    PushUI(UI_Tournaments_Win(Player_PK()[0], Player_PK()[1]));
    EXPECT_EQ(rich(kWinLineA), "总积分:21");
    EXPECT_EQ(rich(kWinLineB), "获得积分:0");
    EXPECT_EQ(file(kWinTitle), "res/UIEditor/zerarurezudare/leitai/xs_20_2.png");
    EXPECT_EQ(file(kWinPicture), "res/UIEditor/zerarurezudare/leitai/xs_18.png");
    EXPECT_FLOAT_EQ(widget(kWinPicture)->getAnchorPoint().x, 0.5f);
    EXPECT_EQ(rich(kWinCountdown), "10秒后自动退出");
    frames(4, 0.25f);
    EXPECT_EQ(rich(kWinCountdown), "9秒后自动退出");
    // Taken before the close, so the checks below count just the requests that the close itself
    // sends.
    const int asked = socket.count(make_cmd(30, 20));
    // Nine more seconds after the first one bring the 10 s countdown to its end.
    frames(36, 0.25f);
    EXPECT_FALSE(GetVisibleUI_Tournaments_Win()) << "closed by itself after 10 s";
    EXPECT_EQ(getDaoHuReplayNode(), nullptr) << "with the replay";
    EXPECT_EQ(socket.count(make_cmd(30, 20)), asked + 1);
    // Two further seconds show that the countdown is gone and does not close, or ask, a second
    // time.
    frames(8, 0.25f);
    EXPECT_EQ(socket.count(make_cmd(30, 20)), asked + 1);

    // A won knockout bout, closed by its button.
    netData::stSendTournamentsInfo stage;
    // Race 3 is a knockout stage, which turns the two lines from points into the names and the
    // score.
    stage.set_matchtype(2);
    stage.set_racetype(3);
    CallBack_30_17(stage);
    ASSERT_NE(UI_DaoHu_TiaoZhan_Main(enemy, 1, true, &me), nullptr);
    PushUI(getDaoHuReplayNode());
    PushUI(UI_Tournaments_Win(Player_PK()[0], Player_PK()[1]));
    EXPECT_EQ(tournamentWinPoints(), 3);
    EXPECT_EQ(rich(kWinLineA), "我VS乙");
    // The score comes from the fighters' WinTime values, 1 and 2, not from the result of this
    // bout.
    EXPECT_EQ(rich(kWinLineB), "当前比分:1:2");
    EXPECT_EQ(file(kWinTitle).find("xs_20_2"), std::string::npos)
        << "a won bout keeps the layout's images";
    tap(widget(kWinButton));
    frames(1);
    EXPECT_FALSE(GetVisibleUI_Tournaments_Win());
    EXPECT_EQ(getDaoHuReplayNode(), nullptr);
    EXPECT_EQ(tournamentWinPoints(), 0);
    EXPECT_EQ(socket.count(make_cmd(30, 20)), asked + 2) << "one 30-20 per close";
    // 15 s is longer than the countdown. Had the button left the timer running, it would have
    // fired in this time and sent another 30-20.
    frames(60, 0.25f);
    EXPECT_EQ(socket.count(make_cmd(30, 20)), asked + 2);
}

TEST_F(TournamentListsTest, TheRuleRowsNoScreenUses) {
    PushUI(UI_Tournaments_Rule(1));
    auto* list = dynamic_cast<engine::ListView*>(widget(kRuleList));
    ASSERT_NE(list, nullptr);
    // The rule screen's own row goes first, so that the rows read below are just the two made
    // here.
    list->removeAllItems();
    MMR_ListView_Plus(
        list, ListView_Tournaments_RuleItem, 1,
        ListData(std::vector<std::string>{"</F0,20,255-0-0-255,noneF/>第一条", "第二条"}), 0, 1, 0);
    frames(4);
    EXPECT_EQ(rows(kRuleList, kRuleRowText), (std::vector<std::string>{"第一条", "第二条"}));
    Cls_MMR_ListView(list);
}

}  // namespace
