// The war-god tower: the page state and its reward words, the floor entries, the gate, the
// screen's texts, buttons and reward mark, the floor rows, the sweep reply and the help popup.
#include <gtest/gtest.h>

#include "BossFixture.h"
#include "about_equip.pb.h"
#include "about_pet_3.pb.h"
#include "client/copies/NewMultiplyInfo.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/FunctionMenu.h"
#include "client/instances/MarsTowerRewards.h"
#include "client/ranks/RankScreens.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;

class MarsTowerTest : public testsupport::BossFixture {
protected:
    // Delivers a page info and runs the redraws it marked. An empty left or rank leaves that field
    // unset, which is not the same message as a 0. The best time is fixed at 95 and is read back
    // after a close.
    static void page(int open, int pass, int reward, std::vector<int32_t> words = {},
                     std::optional<int> left = 3, std::optional<int> rank = 7) {
        netData::stBattleTowerHPageInfo msg;
        if (left) msg.set_nleftcnt(*left);
        if (rank) msg.set_nrank(*rank);
        msg.set_opentopfloor(open);
        msg.set_passtopfloor(pass);
        msg.set_passtopfloortime(95);
        msg.set_topfloorofreward(reward);
        for (int32_t w : words) msg.add_rwdrecord(w);
        CallBack_19_79(msg);
        runMarkedRedraws();  // the frame's redraws, as after a read
    }
    // A tower of n floors, floor 7 the only one with a floor reward.
    void floors(int n) {
        // Writes the table as JSON by hand, with a comma before each floor but the first. The
        // needed level is 30 + f, so floor 8 needs 38, and the sweep reward's count equals the
        // floor, which keeps the rows distinct.
        std::string json = "{";
        for (int f = 1; f <= n; ++f) {
            json += (f > 1 ? "," : "") + std::string("\"") + std::to_string(f) + "\": {\"FloorReward\": \"" +
                    (f == 7 ? "5301364-1" : "0") + "\", \"CleanReward\": \"11105," + std::to_string(f) +
                    "\", \"NeedLev\": " + std::to_string(30 + f) + "}";
        }
        writeTable(kMarsTowerTable, json + "}");
    }
    // Reduces the entries to floor and lock, so that a whole list can be compared in one step.
    std::vector<std::pair<int64_t, bool>> entries() {
        std::vector<std::pair<int64_t, bool>> out;
        for (const auto& e : getTowersItemData()) out.emplace_back(e.floor, e.lock);
        return out;
    }
    engine::Node* open() {
        engine::Node* root = UI_MarsTower();
        PushUI(root);
        return root;
    }
    std::string text(int tag) { return texts(under(g_ReturnMarsTowerMain(), tag)); }
};

TEST_F(MarsTowerTest, TheEntriesShowTwoLockedFloorsAboveTheOpenOnesWithinTheTable) {
    struct Case {
        int n, open;
        std::vector<std::pair<int64_t, bool>> want;
    };
    // The cases fit one rule: the list reaches the open floors plus two, at least 5, at most the
    // table. One open floor gives 3, raised to 5; nine give 11, cut to 10; none with a table of 4
    // gives 5, cut to 4.
    const Case cases[] = {
        {10, 0, {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}}},
        {4, 0, {{1, true}, {2, true}, {3, true}, {4, true}}},
        {10, 1, {{1, false}, {2, true}, {3, true}, {4, true}, {5, true}}},
        {10, 9, {{1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {6, false}, {7, false}, {8, false},
                 {9, false}, {10, true}}},
        {10, 10, {{1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {6, false}, {7, false}, {8, false},
                  {9, false}, {10, false}}},
        {10, 30, {{1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {6, false}, {7, false}, {8, false},
                  {9, false}, {10, false}}},  // more than the table: read as its floors
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " floors, " + std::to_string(c.open) + " open");
        // The table is written before the screen opens, and the page info arrives with the screen
        // up. The close at the end lets the next case open a new screen on its own table.
        floors(c.n);
        ASSERT_NE(open(), nullptr);
        page(c.open, 0, 1);
        EXPECT_EQ(entries(), c.want);
        CloseUI_MarsTower();
    }
}

TEST_F(MarsTowerTest, TheRewardWordsAreReadUnsignedAndRaiseTheMark) {
    open();
    // The word has bits 0 and 31 set, which are floors 1 and 32. Floor f is bit (f - 1) % 32 of
    // word (f - 1) / 32, so floor 33 is bit 0 of the second word. The message field is signed,
    // hence the cast to a negative number.
    page(35, 35, 35, {static_cast<int32_t>(0x80000001u)});
    ASSERT_EQ(getAwardInfo().size(), 2u) << "35 floors take two words; the missing one is 0";
    // Index 31 is the sign bit. Reading the word by signed division or remainder would get this
    // floor wrong.
    EXPECT_EQ(getAwardInfo()[0][31], 1);
    EXPECT_EQ(marsTowerClaimed(1), 1);
    EXPECT_EQ(marsTowerClaimed(32), 1) << "a set top bit is a claimed floor";
    EXPECT_EQ(marsTowerClaimed(33), 0);
    EXPECT_TRUE(marsTowerRewardMark()) << "floor 2 is claimable";
    EXPECT_TRUE(under(g_ReturnMarsTowerMain(), kTowerRedDot)->isVisible());
    engine::Node* button = under(g_ReturnMarsTowerMain(), kTowerFloorAward);
    // The wobble is driven by frames, so some must pass before the angle can differ from 0.
    frames(10);
    EXPECT_NE(button->getRotation(), 0.0f) << "it wobbles";

    // Every floor with a reward claimed: the mark goes and the button rests.
    std::vector<int32_t> all = {-1, -1};
    // As an int32, -1 has all 32 bits set; two such words cover floors 1 to 64, more than the 35
    // in use.
    page(35, 35, 35, all);
    EXPECT_FALSE(marsTowerRewardMark());
    EXPECT_FALSE(under(g_ReturnMarsTowerMain(), kTowerRedDot)->isVisible());
    // The button returns to exactly 0, not to whatever angle the wobble had reached when the mark
    // went.
    EXPECT_EQ(button->getRotation(), 0.0f);
    // A claimable floor above the reward floor does not raise it.
    page(35, 35, 1, {1});
    EXPECT_FALSE(marsTowerRewardMark()) << "floor 1 claimed, floor 2 above the reward floor";
}

TEST_F(MarsTowerTest, TheGateRefusesBelowItsLevelWithTheFilledMessage) {
    // One level below the gate of 40, the highest level that must still be refused.
    Player_GetPlayers()->Attribute->Level = 39;
    EXPECT_EQ(UI_MarsTower(), nullptr);
    ASSERT_FALSE(sysMsgQueue(2).empty());
    EXPECT_EQ(sysMsgQueue(2).back().nMsgId, 380058);
    EXPECT_EQ(sysMsgQueue(2).back().sMsg, "角色达到40级后开启转生");
    // The refusal comes before any request, so the page info is not asked for.
    EXPECT_EQ(socket.count(make_cmd(19, 81)), 0);
}

TEST_F(MarsTowerTest, TheScreenDrawsItsCountsAndSendsItsRequestsWhateverTheCounts) {
    // The page state is set before the screen exists, with the left count missing and rank 0, to
    // show what the first draw makes of both.
    page(0, 0, 0, {}, std::nullopt, 0);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(socket.count(make_cmd(19, 81)), 1);
    EXPECT_EQ(g_getSelectFloor(), 1) << "reward floor 0: floor 1";
    EXPECT_EQ(getLeftChallengeCount(), 0) << "stored as 0 at the first draw";
    EXPECT_EQ(text(kTowerLeft), "今日剩余通关次数：0/5");
    EXPECT_EQ(text(kTowerRank), "榜外");
    EXPECT_EQ(text(kTowerBest), "最高纪录：暂无");
    EXPECT_EQ(text(kTowerSkillCaption), "BOSS可能随机到的技能");
    // Floor 1's sweep reward: 20,000 money in its big form and one token.
    auto* sweep = dynamic_cast<engine::ListView*>(under(g_ReturnMarsTowerMain(), kTowerSweepReward));
    ASSERT_EQ(sweep->getItems().size(), 2u);
    EXPECT_EQ(texts(sweep->getItems()[0]->getChildByName("count")), Return_BigNum(20000));
    EXPECT_EQ(texts(sweep->getItems()[1]->getChildByName("count")), "1个");
    EXPECT_TRUE(wears(under(g_ReturnMarsTowerMain(), kTowerSweep), ShaderKey::GH))
        << "above the best passed floor: greyed";
    // The grey look does not block the button. The request goes out for floor 1 although no run is
    // left and no floor has been passed, so the answer is left to the server.
    tap(under(g_ReturnMarsTowerMain(), kTowerSweep));
    EXPECT_EQ(socket.last<netData::stBattleTowerSaodang>(make_cmd(19, 85)).nfloor(), 1);
    tap(under(g_ReturnMarsTowerMain(), kTowerChallenge));
    const auto enter = socket.last<netData::stQueryCopyEnter>(make_cmd(20, 3));
    // The tower enters through the common request 20-3, told apart by copy number 17 and carrying
    // the selected floor.
    EXPECT_EQ(enter.btcopynum(), 17);
    EXPECT_EQ(enter.nfloor(), 1);

    // Twelve floors are open now and eleven passed. The texts follow the new state at once, while
    // the selection stays where the player left it.
    page(12, 11, 12, {}, 2, 5);
    EXPECT_EQ(g_getSelectFloor(), 1) << "a page info keeps the selection";
    EXPECT_EQ(text(kTowerLeft), "今日剩余通关次数：2/5");
    EXPECT_EQ(text(kTowerRank), "5");
    EXPECT_EQ(text(kTowerBest), "最高纪录：12层");
    g_setSelectFloor(30);
    EXPECT_EQ(g_getSelectFloor(), 12) << "clamped to the highest open floor";
    // With no floor given the selection falls back to a default: floor 12, which is here both the
    // reward floor and the highest open one.
    g_setSelectFloor(std::nullopt);
    EXPECT_EQ(g_getSelectFloor(), 12);
    EXPECT_EQ(text(kTowerFloorNumber), "12");
    EXPECT_TRUE(wears(under(g_ReturnMarsTowerMain(), kTowerSweep), ShaderKey::GH)) << "12 above 11";
    // The sweep is greyed by comparing the selected floor with the best passed one. Floor 11
    // equals it and is drawn in the normal look, so the limit itself is included.
    g_setSelectFloor(11);
    EXPECT_TRUE(wears(under(g_ReturnMarsTowerMain(), kTowerSweep), ShaderKey::Close));

    // The leaderboard opens on the tower's type, function 24 being open.
    loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/rank_main.json");
    Lock_Function_List()[24].Learned = true;
    tap(under(g_ReturnMarsTowerMain(), kTowerRanking));
    EXPECT_EQ(rankMainType(), 40);
    CloseUI_RankMain();
    tap(under(g_ReturnMarsTowerMain(), kTowerRules));
    ASSERT_NE(getNewMultiplyInfoNode(), nullptr);
    EXPECT_NE(texts(getNewMultiplyInfoNode()).find("【战神塔】"), std::string::npos);

    CloseUI_MarsTower();
    EXPECT_EQ(g_ReturnMarsTowerMain(), nullptr);
    // These values come from the last page info and outlive the screen, so a new screen can draw
    // before its reply arrives.
    EXPECT_EQ(getTopFloor(), 11) << "the page state stays";
    EXPECT_EQ(getTopFloorTime(), 95);
}

TEST_F(MarsTowerTest, FloorRowsShowLocksRewardsAndTheMarkerAndATapSelects) {
    floors(10);
    // Six floors are open, so the entries run to 8. The state is in place before the screen opens,
    // which makes floor 6 the selected one.
    page(6, 6, 6);
    ASSERT_NE(open(), nullptr);
    frames(20);
    auto* list = dynamic_cast<engine::ListView*>(aaasss());
    ASSERT_NE(list, nullptr);
    // Highest first: 8 and 7 locked, then 6 down to 1.
    std::map<int64_t, engine::Widget*> rowOf;
    for (engine::Widget* row : list->getItems()) {
        // Rows are keyed by the number they display. std::stoll throws on a text without a number,
        // so a row that failed to draw stops the test here.
        rowOf[std::stoll(texts(under(row, kTowerRowNumber)))] = row;
    }
    ASSERT_TRUE(rowOf.count(8) && rowOf.count(6) && rowOf.count(3)) << "the rows that fit, from the top";
    EXPECT_TRUE(under(rowOf[8], kTowerRowLock)->isVisible());
    // The needed level comes from the table written above: 30 + 8 = 38.
    EXPECT_EQ(texts(under(rowOf[8], kTowerRowNeed)), "需要38级解锁");
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(under(rowOf[8], kTowerRowButton))->isTouchEnabled());
    // Floor 7 is the only one with a floor reward in this table, and it shows its unclaimed sign
    // although it is still locked.
    EXPECT_TRUE(under(rowOf[7], kTowerRowUnclaimed)->isVisible());
    EXPECT_FALSE(under(rowOf[5], kTowerRowUnclaimed)->isVisible());
    EXPECT_NE(rowOf[6]->getChildByTag(kTowerMarker), nullptr) << "the selected floor carries the marker";
    // Full opacity goes with the selected floor, and half opacity with the other open ones.
    EXPECT_EQ(under(rowOf[6], kTowerRowButton)->getOpacity(), 255);
    EXPECT_EQ(under(rowOf[5], kTowerRowButton)->getOpacity(), 128);
    // The highest open floor previews floors 9 and 10 above it.
    EXPECT_NE(rowOf[6]->getChildByTag(kTowerPreview3), nullptr);
    EXPECT_FLOAT_EQ(rowOf[6]->getChildByTag(kTowerPreview4)->getPositionY(), 498);

    // The height is remembered so that the bobbing can be told from a marker that merely exists.
    const float y0 = rowOf[6]->getChildByTag(kTowerMarker)->getPositionY();
    frames(10);
    EXPECT_NE(rowOf[6]->getChildByTag(kTowerMarker)->getPositionY(), y0) << "it bobs";

    // Row 3 has to be scrolled into view before it can be tapped. The widget pointers gathered
    // earlier are used on, so scrolling must not rebuild the rows.
    list->jumpToBottom();
    frames(1);
    tap(under(rowOf[3], kTowerRowButton));
    EXPECT_EQ(g_getSelectFloor(), 3);
    // The marker is moved, not copied: the new row gets it, the old one loses it and drops to half
    // opacity, and the floor number follows.
    EXPECT_NE(rowOf[3]->getChildByTag(kTowerMarker), nullptr);
    EXPECT_EQ(rowOf[6]->getChildByTag(kTowerMarker), nullptr);
    EXPECT_EQ(under(rowOf[6], kTowerRowButton)->getOpacity(), 128);
    EXPECT_EQ(text(kTowerFloorNumber), "3");
}

TEST_F(MarsTowerTest, TheSweepReplyOpensThePopupInOrderOrShowsItsCode) {
    netData::stBattleTowerSaodangRet reply;
    // The two refusals are sent in a row, so a single recorded message shows which one spoke: code
    // 2 gives 188002. Neither opens the popup.
    reply.set_thecode(5);
    CallBack_19_86(reply);
    reply.set_thecode(2);
    CallBack_19_86(reply);
    EXPECT_EQ(shown(), (std::vector<int>{188002})) << "code 5 shows nothing";
    EXPECT_EQ(getMarsTowerGetAwardNode(), nullptr);
    reply.set_thecode(0);
    // The two items differ in how their counts are drawn: 2 appears as a plain number, while 5000
    // goes through the big-number form.
    for (auto [id, count] : {std::pair{12223, 2}, std::pair{9399999, 5000}}) {
        auto* item = reply.add_itemrwd();
        item->set_itemid(id);
        item->set_itemcount(count);
    }
    CallBack_19_86(reply);
    engine::Node* popup = getMarsTowerGetAwardNode();
    ASSERT_NE(popup, nullptr);
    // A sweep sets its own title picture. A floor claim opens the same popup and keeps the
    // layout's title.
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(under(popup, kGetAwardTitle))->getFile(),
              "res/UIEditor/zerarurezudare/zhanshenta/zs_15_2.png");
    EXPECT_EQ(texts(under(popup, kGetAwardSlot1)), "2");
    EXPECT_EQ(texts(under(popup, kGetAwardSlot1 + 1)), Return_BigNum(5000));
    // Two items came, so the third slot must stay empty.
    EXPECT_EQ(texts(under(popup, kGetAwardSlot1 + 2)), "");
}

TEST_F(MarsTowerTest, TheRandomSkillHelpHoldsOneBlockAsHighAsItsTextAndMore) {
    ASSERT_NE(UI_MarsTowerRandomSkill(""), nullptr);
    EXPECT_EQ(UI_MarsTowerRandomSkill("x"), nullptr) << "nothing while open";
    CloseUI_MarsTowerRandomSkill();
    engine::Node* root = UI_MarsTowerRandomSkill("");
    auto* list = dynamic_cast<engine::ListView*>(under(root, kTowerSkillList));
    ASSERT_EQ(list->getItems().size(), 1u);
    // The block is the text's height plus 100. An empty text gives 0 + 100, and the width is fixed
    // at 502.
    EXPECT_FLOAT_EQ(list->getItems()[0]->getContentSize().height, 100) << "no text: the padding only";
    EXPECT_FLOAT_EQ(list->getItems()[0]->getContentSize().width, 502);
    CloseUI_MarsTowerRandomSkill();
    root = UI_MarsTowerRandomSkill("很长的说明");
    list = dynamic_cast<engine::ListView*>(under(root, kTowerSkillList));
    EXPECT_GT(list->getItems()[0]->getContentSize().height, 100);
}

}  // namespace
