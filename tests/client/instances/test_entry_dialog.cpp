// The entry dialog: its daily, pavilion and tower views, entering, the daily and tower resets
// with their tests, the power pre-check, the panel and reset replies, and the sweep reply.
#include <gtest/gtest.h>

#include "InstanceFixture.h"
#include "about_equip.pb.h"
#include "about_fight.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemStore.h"

namespace {

using namespace client;

// The dialog reads its counts from page data that tests fill directly or through panel(), which
// plays a 20-2 reply. Taps then lead to toasts, questions or requests: 20-3 carries the copy to
// enter and 20-42 the one to reset.
class EntryDialogTest : public testsupport::InstanceFixture {
protected:
    // Returns null, with nothing pushed, when the type is locked or a dialog is already open.
    // Emptying the socket at the end makes later counts cover just what the test itself triggers.
    engine::Node* open(const std::string& type, std::function<void()> onClose = nullptr) {
        engine::Node* root = UI_Main_FuBen_Enter(type, std::move(onClose));
        if (root) PushUI(root);
        frames(2);
        socket.clear();
        return root;
    }
    std::string text(int tag) { return texts(under(getMainFuBenEnterNode(), tag)); }
    // Each call adds a new stack under its own id and does not raise an existing one, so two calls
    // with a count of 1 make two stacks of the same item.
    void holdInBag(int64_t templateId, int64_t count) {
        Item_Data& item = Item_Create(nextItem_++, templateId);
        item.btLocation = 3;
        item.dwCount = count;
    }
    int64_t sentCopy() { return socket.last<netData::stQueryCopyEnter>(make_cmd(20, 3)).btcopynum(); }
    int64_t sentReset() { return socket.last<netData::stQueryResetIns>(make_cmd(20, 42)).btcopytype(); }
    // One reply with a single entry. The label selects the record: 1 is a daily one, 6 and 12 are
    // the tower's first and second, and 15 is the pavilion.
    static void panel(int label, int now, int total, int top) {
        netData::stOpenCopyPanel_Ret ret;
        netData::CopyInfoExt* info = ret.add_stinfos();
        info->set_btlable(label);
        info->set_nnowfloors(now);
        info->set_ntotalfloors(total);
        info->set_ntopfloor(top);
        CallBack_20_2(ret);
    }
    int64_t nextItem_ = 70001;
};

TEST_F(EntryDialogTest, TheDailyViewShowsItsCountsAndEntersByItsCopyNumber) {
    int closed = 0;
    // rePlayTimes counts the resets already used, so 1 used out of 1 allowed leaves the 0/1 shown
    // below.
    FuBen_Page2_Data()[1].rePlayTimes = 1;
    ASSERT_NE(open("金币副本", [&] { ++closed; }), nullptr);
    EXPECT_EQ(text(kEnterStatus), "不可挑战");
    EXPECT_EQ(text(kEnterResetLine), "今日还可重置0/1次") << "VIP 0 allows one";
    EXPECT_EQ(text(kEnterScore), "8000");
    EXPECT_EQ(text(kEnterResetCount), "0/1");
    tap(under(getMainFuBenEnterNode(), kEnterButton));
    EXPECT_EQ(sentCopy(), 2);
    EXPECT_NE(getMainFuBenEnterNode(), nullptr) << "the dialog stays until the reply";
    // No second dialog is built, but the new callback replaces the first: closing brings the
    // counter to 10, not 1.
    EXPECT_EQ(UI_Main_FuBen_Enter("经验副本", [&] { closed += 10; }), nullptr);
    CloseUI_Main_FuBen_Enter();
    EXPECT_EQ(closed, 10) << "the latest callback, at once";
    // A second close during the animation runs the callback again, from 10 to 20, so a callback
    // must cope with being called twice.
    CloseUI_Main_FuBen_Enter();
    EXPECT_EQ(closed, 20) << "again while the close animation runs";
    // The node outlives the close call until its animation is over; 40 frames are enough for that.
    frames(40);
    EXPECT_EQ(getMainFuBenEnterNode(), nullptr);
    EXPECT_EQ(mainFuBenEnterType(), "金币副本") << "kept after the close";
    Send_Msg_20_3();
    EXPECT_EQ(sentCopy(), 2);

    locked = {14};
    EXPECT_EQ(open("宠物副本"), nullptr);
    EXPECT_EQ(shown().back(), kLockedMsg);
}

TEST_F(EntryDialogTest, TheDailyResetTestsInTheOrderOfItsKind) {
    // An empty message means that no toast may decide the case, and asks tells whether a question
    // has to open.
    struct Case {
        std::string type;
        int64_t nowLvl, bCanEnter, used, vip;
        std::optional<int> message;
        bool asks;
    };
    // Gold with an entry still open is refused with 380012. With its one reset used at VIP 0 it
    // gets the VIP offer, while the pet instance with 11 used at VIP 13 has no higher level to
    // offer and gets 380008.
    const Case cases[] = {
        {"经验副本", 0, 0, 0, 0, 380008, false},
        {"金币副本", 0, 1, 0, 0, 380012, false},
        {"金币副本", 0, 0, 1, 0, std::nullopt, true},  // VIP offer
        {"宠物副本", 2, 0, 11, 13, 380008, false},    // at the top VIP level
        {"宠物副本", 2, 0, 0, 0, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // All daily records get the same values, so a row needs no index for its type.
        for (FuBen_PageEntry& r : FuBen_Page2_Data()) {
            r.nowLvl = c.nowLvl;
            r.bCanEnter = static_cast<int>(c.bCanEnter);
            r.rePlayTimes = c.used;
        }
        role().VIPLevel = c.vip;
        open(c.type);
        // Toasts and questions pile up over the rows, so each row is measured against the counts
        // taken just before the press.
        const size_t toasts = shown().size();
        const int asked = fuBenTripsCount();
        // The first call fetches the reset function, the second runs it.
        g_getFunReFresh()();
        if (c.message) {
            ASSERT_EQ(shown().size(), toasts + 1);
            EXPECT_EQ(shown().back(), *c.message);
        }
        EXPECT_EQ(fuBenTripsCount(), asked + (c.asks ? 1 : 0));
        CloseUI_FuBen_Trips();
        CloseUI_Main_FuBen_Enter();
        // Lets the closing dialog disappear, so that the next row can open its own.
        frames(40);
    }
    // The confirmation: the item is tested at OK.
    FuBen_Page2_Data()[2].rePlayTimes = 0;
    // The records still hold the last row's values, nowLvl 2 and not enterable, which is what
    // leads to the confirmation.
    role().VIPLevel = 0;
    open("宠物副本");
    g_getFunReFresh()();
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_NE(lastFuBenTrips()->text.find("重置后副本将从第1波开始"), std::string::npos);
    fuBenTripsPress(true);
    // The question comes up without the item too. OK then shows 380010 and sends nothing; with one
    // 12308 in the bag the same two steps send the reset.
    EXPECT_EQ(shown().back(), 380010);
    EXPECT_EQ(socket.count(make_cmd(20, 42)), 0);
    holdInBag(12308, 1);
    g_getFunReFresh()();
    fuBenTripsPress(true);
    EXPECT_EQ(sentReset(), 3);
}

TEST_F(EntryDialogTest, ThePavilionTestsEntriesBeforeTicketsAndFillsItsDropsOnce) {
    // 3 of 3 entries are used, so the line reads 0 left of 3. The reply comes before open(), whose
    // first drawing already needs it.
    panel(15, 3, 3, 0);
    open("藏宝阁");
    EXPECT_EQ(FuBen_Page5_Data()[0].DropItems, (std::vector<std::string>{"908001", "908002", "908003"}));
    EXPECT_EQ(text(kEnterTimesLine), "0 / 3");
    EXPECT_EQ(text(kEnterTicketCount), "0 / 2");
    tap(under(getMainFuBenEnterNode(), kEnterButton));
    EXPECT_EQ(shown().back(), 380015) << "no entries and no tickets: only the entries";
    panel(15, 1, 3, 0);
    holdInBag(11105, 1);
    // Draws the view again with 2 entries left and 1 of 2 tickets. The drops were added by the
    // first drawing and must not be appended a second time.
    UpdateUI_Main_FuBen_Enter();
    EXPECT_EQ(FuBen_Page5_Data()[0].DropItems.size(), 3u) << "not added again";
    tap(under(getMainFuBenEnterNode(), kEnterButton));
    EXPECT_EQ(shown().back(), 380014);
    // A second stack of one: the tickets are summed over the stacks, and 1 + 1 reaches the 2
    // needed.
    holdInBag(11105, 1);
    UpdateUI_Main_FuBen_Enter();
    tap(under(getMainFuBenEnterNode(), kEnterButton));
    EXPECT_EQ(sentCopy(), 15);
}

TEST_F(EntryDialogTest, TheTowerPanelReplyKeepsFloorsAndTheNextFloorsValues) {
    panel(12, 0, 20, 7);
    // Held by reference, so the checks after the later replies see the same record being updated
    // in place.
    const FuBen_PageEntry& second = FuBen_Page4_Data()[1];
    EXPECT_EQ(second.nTopFloor, 7);
    EXPECT_EQ(second.RecScore, 2000) << "row 7201";
    EXPECT_EQ(second.ReAck, 500);
    // With 20 of 20 floors done there is no next floor to read values from, so those of the
    // earlier reply stay.
    panel(12, 20, 20, 20);
    EXPECT_EQ(second.nNowFloors, 20);
    EXPECT_EQ(second.RecScore, 2000) << "a complete run keeps them";
    panel(1, 4, 10, 0);
    EXPECT_EQ(FuBen_Page2_Data()[0].nowLvl, 4);
}

TEST_F(EntryDialogTest, ThePowerPreCheckAsksOnlyBeyondFivePercentShort) {
    panel(6, 0, 20, 0);  // floor 7101: RecScore 1000 compared, ReAck not looked at
    // The gap is measured against the player's own power: 953 * 1.05 = 1000.65 reaches 1000 and
    // enters, 952 * 1.05 = 999.6 does not and asks. A power of 0 has to ask as well.
    for (const auto& [own, asks] : {std::pair{953, false}, {952, true}, {0, true}}) {
        role().Attribute->FightScore = own;
        open("通天塔");
        const int asked = fuBenTripsCount();
        tap(under(getMainFuBenEnterNode(), kEnterButton));
        EXPECT_EQ(fuBenTripsCount(), asked + (asks ? 1 : 0)) << own;
        EXPECT_EQ(socket.count(make_cmd(20, 3)), asks ? 0 : 1) << own;
        if (asks) {
            EXPECT_NE(lastFuBenTrips()->text.find("普通第1层"), std::string::npos);
            // The question is a warning, not a bar: OK sends the entry all the same.
            fuBenTripsPress(true);
            EXPECT_EQ(sentCopy(), 6);
        }
        CloseUI_Main_FuBen_Enter();
        frames(40);
    }
}

TEST_F(EntryDialogTest, ACompleteRunOffersTheResetAndTheSweepNeedsTheTop) {
    panel(6, 20, 20, 12);
    open("通天塔");
    EXPECT_EQ(text(kEnterTowerResetLine), "今日还可重置1/1次");
    // The number shown is the top floor plus one, 12 + 1, even though the current run stands at
    // 20.
    EXPECT_EQ(text(kEnterFloorNumber), "13");
    tap(under(getMainFuBenEnterNode(), kEnterButton));
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_NE(lastFuBenTrips()->text.find("次数不足？是否重置该难度"), std::string::npos);
    // Two questions in a row: this OK accepts the offer and brings up the reset confirmation, and
    // the OK on that one sends 20-42.
    fuBenTripsPress(true);
    EXPECT_NE(lastFuBenTrips()->text.find("重置后副本将从第一层开始挑战"), std::string::npos);
    fuBenTripsPress(true);
    EXPECT_EQ(sentReset(), 6);

    // Uses up the one reset, so the reset button now ends in a toast instead of a question.
    FuBen_Page4_Data()[0].rePlayTimes = 1;
    tap(under(getMainFuBenEnterNode(), kEnterTowerReset));
    EXPECT_EQ(shown().back(), 380007);
    tap(under(getMainFuBenEnterNode(), kEnterSweep));
    EXPECT_EQ(shown().back(), 43003) << "no reset left and not enterable";
    // The run is enterable again, so the sweep gets as far as its top-floor test: 12 of 20 is
    // refused with 43002, while 20 of 20 passes.
    panel(6, 7, 20, 12);
    tap(under(getMainFuBenEnterNode(), kEnterSweep));
    EXPECT_EQ(shown().back(), 43002);
    panel(6, 7, 20, 20);
    tap(under(getMainFuBenEnterNode(), kEnterSweep));
    EXPECT_TRUE(First_In);
    EXPECT_EQ(towerSweepChoice().index, 1);
}

TEST_F(EntryDialogTest, TheResetReplyRefreshesOrShowsItsCode) {
    open("经验副本");
    netData::stQueryResetInsRet ret;
    ret.set_thecode(0);
    // Changed before the reply is played, so the line can read 0/1 only if the reply itself
    // redraws it. The two requests sent along are still unanswered at that point.
    FuBen_Page2_Data()[0].rePlayTimes = 1;
    CallBack_20_43(ret);
    EXPECT_EQ(socket.commands(), (std::vector<int>{make_cmd(20, 34), make_cmd(20, 1)}));
    EXPECT_EQ(text(kEnterResetLine), "今日还可重置0/1次") << "redrawn at once";
    // The toast is 57000 plus the code.
    ret.set_thecode(2);
    CallBack_20_43(ret);
    EXPECT_EQ(shown().back(), 57002);
}

TEST_F(EntryDialogTest, SweptRewardsGoGoldStonesEquipmentThenTheRest) {
    // The entry already in the list stays in front: sorted rewards are appended, not merged. Equal
    // ids keep their incoming order, so 966101 with 2 comes before 966101 with 5.
    std::vector<SDangReward> out = {{1, 1}};
    Table_Reward_Sort(out, {{966103, 1}, {966101, 2}, {966104, 3}, {966102, 4}, {966101, 5}, {5, 6}});
    EXPECT_EQ(out, (std::vector<SDangReward>{{1, 1}, {966101, 2}, {966101, 5}, {966102, 4},
                                             {966103, 1}, {966104, 3}, {5, 6}}));

    open("通天塔01");
    // Made enterable first, so that the status read below proves that the sweep reply took the
    // entry away.
    FuBen_Page4_Data()[1].bCanEnter = 1;
    netData::stTowerofBabelSweepRet swept;
    swept.set_retcode(0);
    swept.set_bycopynum(12);
    // Layer 19 swept puts the run at 20 floors done.
    swept.set_layerno(19);
    CallBack_7_64(swept);
    EXPECT_EQ(shown().back(), 43000);
    EXPECT_EQ(Table_SDang_Info().layerNo, 19);
    EXPECT_TRUE(Table_SDang_Reward().empty());
    EXPECT_EQ(FuBen_Page4_Data()[1].nNowFloors, 20);
    EXPECT_EQ(text(kEnterStatus), "不可挑战");
    swept.set_retcode(1);
    CallBack_7_64(swept);
    // A failed sweep must not leave the 19 of the one before in the sweep info.
    EXPECT_EQ(Table_SDang_Info().layerNo, 0);
}

}  // namespace
