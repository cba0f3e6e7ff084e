// The instance hub: its tabs and their locks, the personal list, the cards of every kind, the
// status and enter replies, and the daily counts that fill its records.
#include <gtest/gtest.h>

#include "InstanceFixture.h"
#include "about_equip.pb.h"
#include "about_logic_2.pb.h"
#include "client/duels/DailyCounts.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Storage.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/Dialogs.h"

namespace {

using namespace client;

class InstanceHubTest : public testsupport::InstanceFixture {
protected:
    // Opens the hub the way a caller does. A refused opening returns null and must not be pushed;
    // the frames run in both cases.
    engine::Node* open(std::optional<int> tab, std::function<void()> onClose = nullptr) {
        engine::Node* root = UI_Main_FuBen(tab, false, std::move(onClose));
        if (root) PushUI(root);
        frames(3);
        return root;
    }
    // Card numbers start at 1 while the page records start at 0, so card(2) draws
    // FuBen_Page1_Data()[1]. Frames run first, and the card is looked up afresh on each call.
    engine::Widget* card(int index) {
        frames(3);
        return subFuBenCard(index);
    }
    // A tag with no node counts as not shown, so a false result covers both a hidden and an absent
    // widget.
    bool shows(engine::Node* root, int tag) {
        engine::Node* n = under(root, tag);
        return n && n->isVisible();
    }
};

TEST_F(InstanceHubTest, OpeningKeepsEveryCallbackAndTestsOnlyTheGivenLockedTabs) {
    int closedFirst = 0, closedSecond = 0;
    ASSERT_NE(open(2, [&] { ++closedFirst; }), nullptr);
    // The whole command list is compared, so opening must send 20-34 and then 20-1, and nothing
    // else.
    EXPECT_EQ(socket.commands(), (std::vector<int>{make_cmd(20, 34), make_cmd(20, 1)}));
    // The refused call hands over a callback too. It has its own counter, so the checks below can
    // tell it from the first call's callback, which is never run.
    EXPECT_EQ(UI_Main_FuBen(2, false, [&] { ++closedSecond; }), nullptr) << "already on tab 2";
    ASSERT_NE(open(5, [&] { ++closedSecond; }), nullptr) << "another tab opens it again";
    EXPECT_EQ(closedFirst, 0);
    EXPECT_EQ(closedSecond, 1) << "the at-once close ran this very call's callback";
    EXPECT_EQ(mainFuBenTab(), 5);
    // The last callback is still held after the reopening and runs once more here, taking the
    // count from 1 to 2. The close also puts the tab back to 1.
    CloseUI_Main_FuBen(true);
    EXPECT_EQ(closedSecond, 2);
    EXPECT_EQ(mainFuBenTab(), 1);

    // With 16 locked, asking for tab 4 by number is refused with a message, yet the stored tab
    // moves to 4. The next opening names no tab, so it draws that stored one without testing the
    // lock.
    locked = {16};
    EXPECT_EQ(open(4), nullptr);
    EXPECT_EQ(shown().back(), kLockedMsg);
    EXPECT_EQ(mainFuBenTab(), 4) << "the tab is taken all the same";
    ASSERT_NE(open(std::nullopt), nullptr) << "no lock test without a page";
    EXPECT_EQ(mainFuBenDrawnTab(), 4);
    CloseUI_Main_FuBen(true);
    // With the hub closed, a selection of 5 is not kept and reads back as 1.
    setFBSelect(5);
    EXPECT_EQ(getFBSelect(), 1);
}

TEST_F(InstanceHubTest, PersonalCardsSortByLevelAndShowWhatTheyNeed) {
    // The stored "0" and the progress entry must be in place before the hub opens, as the list and
    // its marks are drawn from them.
    Save_Local_Data(1, "SingleFB_1021", "0");
    setCpinfos({{1021, {1, false}}});
    engine::Node* root = open(1);
    ASSERT_NE(root, nullptr);
    std::vector<int64_t> order;
    for (const FuBen_PageEntry& r : FuBen_Page1_Data()) order.push_back(r.indexID);
    // The order follows the needed level, not the index: 1011 needs level 50 and comes last
    // although its index is below 1021 and 1031.
    EXPECT_EQ(order, (std::vector<int64_t>{1001, 1021, 1031, 1011}));
    EXPECT_EQ(FuBen_Page1_Data()[1].bCanEnter, 0) << "opened from its card before";
    EXPECT_TRUE(shows(root, kHubTabDot1)) << "1001 is flagged and within reach";

    engine::Widget* open1021 = card(2);
    ASSERT_NE(open1021, nullptr);
    EXPECT_FALSE(shows(open1021, kCardMark));
    // The card's two counts, 1/2 and 1/1, are read back as one string with nothing between them.
    EXPECT_EQ(texts(under(open1021, kCardCounts)), "1/21/1");
    EXPECT_EQ(under(open1021, kCardDrops[0])->getChildrenCount(), 1u);
    EXPECT_EQ(under(open1021, kCardDrops[1])->getChildrenCount(), 0u);

    // A card out of level reach swaps its counts for the level line and the lock, and its touch
    // area is switched off, so a tap cannot enter.
    engine::Widget* locked1011 = card(4);
    ASSERT_NE(locked1011, nullptr);
    EXPECT_EQ(texts(under(locked1011, kCardLevelLine)), "需要50级");
    EXPECT_TRUE(shows(locked1011, kCardLock));
    EXPECT_FALSE(shows(locked1011, kCardCounts));
    EXPECT_FALSE(shows(locked1011, kCardMark));
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(under(locked1011, kCardTouch))->isTouchEnabled());
    EXPECT_EQ(under(locked1011, kCardDrops[0])->getChildrenCount(), 0u) << "DropList 0";
    engine::Widget* five = card(1);
    for (int slot : kCardDrops) EXPECT_EQ(under(five, slot)->getChildrenCount(), 1u) << "three of five";
}

TEST_F(InstanceHubTest, APersonalCardOpensItsEntryOnlyAfterTheProgressCame) {
    engine::Node* root = open(1);
    engine::Widget* first = card(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(shows(first, kCardMark));
    // The first tap comes before the progress flag is set. It must have no effect at all: no entry
    // dialog, and the mark stays for a later tap.
    tap(under(first, kCardTouch));
    EXPECT_FALSE(lastSingleFuBenEnter().has_value()) << "7-65 has not come";
    EXPECT_TRUE(shows(first, kCardMark));

    // Setting the flag stands in for the progress reply. The same tap now opens the entry, clears
    // the record's flag and stores "0", which keeps the mark off at later openings.
    setInitSingleFuBenData(true);
    tap(under(first, kCardTouch));
    EXPECT_EQ(lastSingleFuBenEnter(), (SingleFuBenEnterCall{1001, false}));
    EXPECT_FALSE(shows(first, kCardMark));
    EXPECT_EQ(Load_Local_Data(1, "SingleFB_1001"), "0");
    EXPECT_EQ(FuBen_Page1_Data()[0].bCanEnter, 0);
    EXPECT_TRUE(shows(root, kHubTabDot1)) << "recomputed over all: 1021 is flagged and reached";
    // Clearing 1021 takes away the last flagged card within level reach. Flags on cards out of
    // reach do not hold the tab's dot up.
    setSingleFBCanEnter(1021, 0);
    EXPECT_FALSE(shows(root, kHubTabDot1)) << "1031 and 1011 are out of reach";
    CloseUI_Main_FuBen(true);
    EXPECT_FALSE(getInitSingleFuBenData()) << "every close clears it";
}

TEST_F(InstanceHubTest, HarderTowerCardsNeedTheLowerClimbAndTheFightScore) {
    // Each harder card looks at the best floor of the difficulty below it. A best of 20 on the
    // first satisfies the second card, while the third still waits for the second.
    FuBen_Page4_Data()[0].nTopFloor = 20;
    // With a score of 0 the second card still shows its score line, so the two conditions are seen
    // apart.
    role().Attribute->FightScore = 0;
    open(4);
    engine::Widget* second = card(2);
    engine::Widget* third = card(3);
    ASSERT_TRUE(second && third);
    EXPECT_EQ(texts(under(second, kCardScoreLine)), "达到1战力");
    EXPECT_FALSE(shows(second, kCardNeedLine)) << "difficulty 1's best is 20";
    EXPECT_EQ(texts(under(third, kCardNeedLine)), "通关通天塔困难");
    EXPECT_TRUE(shows(third, kCardLock));
    // The flag is set on the record itself, and the card is then looked up again after more
    // frames.
    FuBen_Page4_Data()[0].bCanEnter = 1;
    EXPECT_FALSE(shows(card(1), kCardMark)) << "tower cards never show the mark";
    EXPECT_EQ(FuBen_Page4_Data()[0].DropItems, (std::vector<std::string>{"908001", "908002", "908003"}));
}

TEST_F(InstanceHubTest, TheStatusReplyFillsRecordsAndCountersAndRedraws) {
    netData::stQueryInsStatusRet status;
    status.set_nusedcnt(2);
    status.set_ntotalcnt(5);
    // Copy 1 lands in the first record of page 2 and copy 12 in the second of page 4. Copy 99 is a
    // number the checks expect to have no effect.
    for (auto [copy, can] : {std::pair{1, 1}, {12, 1}, {99, 1}}) {
        netData::InsStatus* info = status.add_infos();
        info->set_btcopynum(copy);
        info->set_bcanenter(can);
    }
    // In this list the bcanenter field carries a count, not a yes or no. Of the three entries with
    // 1 each, just 1021 goes into the left total, which is therefore 1 and not 3.
    for (auto [copy, used] : {std::pair{1021, 1}, {1031, 1}, {4444, 1}}) {
        netData::InsStatus* info = status.add_mulcopyinfo();
        info->set_btcopynum(copy);
        info->set_bcanenter(used);
    }
    CallBack_20_35(status);
    EXPECT_EQ(FuBen_Page2_Data()[0].bCanEnter, 1);
    EXPECT_EQ(FuBen_Page4_Data()[1].bCanEnter, 1);
    // nusedcnt is stored in the Left_ field as it came: 2, not 5 - 2 = 3. Code that reads this
    // field must not take it for a remainder.
    EXPECT_EQ(getMultiFuBenCount().Left_MultiFuBenCount, 2);
    EXPECT_EQ(getMultiFuBenCount().Max_MultiFuBenCount, 5);
    EXPECT_EQ(getNewMultiFuBenCount().Left_TotalFuBenCount, 1) << "1031 is above level 30";
    EXPECT_EQ(getNewMultiFuBenCount().Max_TotalFuBenCount, 2);

    open(2);
    EXPECT_TRUE(shows(card(1), kCardMark));
    // The same message goes in again with one flag changed while the hub is open. The card has to
    // be fetched anew afterwards, as a widget pointer from before belongs to the old list.
    status.mutable_infos(0)->set_bcanenter(0);
    CallBack_20_35(status);
    EXPECT_FALSE(shows(card(1), kCardMark)) << "the list is built again";
}

TEST_F(InstanceHubTest, TheEnterResultRecordsTheInstanceOrOffersTheReset) {
    open(2);
    // The progress already stands at the instance's limit of 2, so the successful entry below must
    // not raise it to 3.
    setCpinfos({{1021, {2, false}}});
    netData::stQueryCopyEnter_Ret ret;
    ret.set_btcopynum(1021);
    ret.set_code(0);
    CallBack_20_4(ret);
    EXPECT_EQ(GetFuBen_Data().Types, kPersonalType);
    EXPECT_EQ(GetFuBen_Data().Index, 1021);
    EXPECT_EQ(g_Getcpinfos().at(1021).ccnt, 2) << "never above nStoryTime";
    EXPECT_EQ(getMainFuBenNode(), nullptr) << "closed with its effect";
    // Copy 17 is the number the tower's challenge button sends. Its success leaves the recorded
    // type as the personal instance wrote it.
    ret.set_btcopynum(17);
    CallBack_20_4(ret);
    EXPECT_EQ(GetFuBen_Data().Types, kPersonalType) << "the war-god tower leaves it";
    ret.set_btcopynum(2);
    CallBack_20_4(ret);
    EXPECT_EQ(GetFuBen_Data().Types, "金币副本");
    // For copy 2 just the type is replaced. Index keeps the 1021 of the earlier personal entry, so
    // it has meaning only together with the personal type.
    EXPECT_EQ(GetFuBen_Data().Index, 1021);

    // Code 2 is answered by copy number: copy 6 gives a plain message, copy 1 gives the reset
    // offer.
    ret.set_code(2);
    ret.set_btcopynum(6);
    CallBack_20_4(ret);
    EXPECT_EQ(shown().back(), 34002);
    // The scene's child count is taken first, so that two equal refusals in a row can be seen to
    // add two nodes.
    const size_t before = native::GameDirector::getInstance().get_game_scene()->getChildrenCount();
    ret.set_btcopynum(1);
    CallBack_20_4(ret);
    CallBack_20_4(ret);
    EXPECT_EQ(native::GameDirector::getInstance().get_game_scene()->getChildrenCount(), before + 2)
        << "each refusal pushes its own offer";
}

TEST_F(InstanceHubTest, TheDailyCountsFillTheResetsUsedByKind) {
    netData::stVipDayTimes counts;
    // The list holds k for kind k, at index k - 1, so each expected value below names the kind it
    // was read from: 14 means kind 14.
    for (int k = 1; k <= 20; ++k) counts.add_instimes(k);
    CallBack_2_15(counts);
    EXPECT_EQ(FuBen_Page2_Data()[0].rePlayTimes, 14);
    EXPECT_EQ(FuBen_Page2_Data()[1].rePlayTimes, 15);
    EXPECT_EQ(FuBen_Page2_Data()[2].rePlayTimes, 10);
    EXPECT_EQ(FuBen_Page4_Data()[0].rePlayTimes, 17);
    EXPECT_EQ(FuBen_Page4_Data()[4].rePlayTimes, 0) << "kind 21 is past the list";
}

}  // namespace
