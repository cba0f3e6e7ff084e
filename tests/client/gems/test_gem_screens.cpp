// The gem inlay tab, its set list and gem bag, gem fusion.
#include <gtest/gtest.h>

#include "GemFixture.h"
#include "about_trade.pb.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemFusion.h"
#include "client/gems/GemInfoView.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagCell.h"
#include "client/kit/SysMsg.h"

using namespace testsupport;
using namespace client;

namespace {

// Drives the gem tab, its set list, the gem bag and the fusion window, and checks them by widget
// text, view snapshots and sent packets. A test fills the bag with gemBag and the sockets with
// state or one, opens the tab through open(), then taps widgets or calls the gem functions
// directly. Server messages go in through socket.feed and the client's requests are read back from
// the same socket. The screens are global to the client, so one must be closed before it can be
// opened again, and TearDown does this between tests.
class GemScreens : public GemFixture {
protected:
    // The screens go before the fixture's own teardown. A tab left open would make the next test's
    // open() return null, as the opening functions refuse a second instance.
    void TearDown() override {
        CloseUI_Gem_Main();
        CloseUI_Gem_Bag();
        CloseUI_Gem_Fusion();
        GemFixture::TearDown();
    }
    // Null means the tab was already open; nothing is pushed then. Tests use the result both ways,
    // as a precondition and as proof that a tab is still there.
    engine::Node* open() {
        engine::Node* root = UI_Gem_Main();
        if (root) PushUI(root);
        return root;
    }
    static std::string text(int tag) { return textOf(gemMainWidget(tag)); }
    // A missing widget counts as not shown, so a false result does not tell a hidden node from an
    // absent one.
    static bool shownNode(int tag) {
        engine::Node* n = gemMainWidget(tag);
        return n && n->isVisible();
    }
    // Every text of the list area's rows in order, one string a row.
    static std::vector<std::string> listTexts() {
        std::vector<std::string> out;
        for (engine::Node* n : gemListNodes()) out.push_back(textOf(n));
        return out;
    }
    void manyGems(int n) {
        // Each tuple is item id, gem type, bound flag and stack count. The gems get ids from 1000
        // up, life gems at even steps and attack gems at odd ones, each a bound stack of one.
        std::vector<std::tuple<int64_t, int64_t, int, int>> g;
        for (int i = 0; i < n; ++i) g.emplace_back(1000 + i, i % 2 ? kAtk1 : kHp1, 1, 1);
        gemBag(g);
    }
};

// 21 gems make pages of 10, 10 and 1.
TEST_F(GemScreens, TheListPagesTenGemsAndTheArrowsFollowThePages) {
    manyGems(21);
    ASSERT_TRUE(open());
    EXPECT_EQ(open(), nullptr) << "a second opening does nothing";
    GemMainView v = gemMainView();
    EXPECT_FALSE(v.attributeMode);
    EXPECT_EQ(v.position, 0);
    EXPECT_EQ(v.page, 1);
    EXPECT_EQ(v.pageCount, 3);
    EXPECT_EQ(v.pageItems.size(), 10u);
    // The previous arrow is shown on page 1 as well. Being at the end of the range does not hide
    // an arrow here; the turn itself is limited.
    EXPECT_TRUE(shownNode(kGemPrevTag));
    EXPECT_TRUE(shownNode(kGemNextTag));
    tapWidget(gemMainRoot(), kGemNextTag);
    tapWidget(gemMainRoot(), kGemNextTag);
    EXPECT_EQ(gemMainView().page, 3);
    EXPECT_EQ(gemMainView().pageItems.size(), 1u);
    gemMainTurnPage(+1);
    EXPECT_EQ(gemMainView().page, 3) << "the next arrow stops at the last page";
    // Five pages back from page 3 would be page -2, so this checks that the turn is clamped to
    // page 1.
    gemMainTurnPage(-5);
    EXPECT_EQ(gemMainView().page, 1);
}

// An empty bag gives a page count of 0, not one empty page, and that is the state in which both
// arrows go.
TEST_F(GemScreens, NoGemsHidesBothArrows) {
    ASSERT_TRUE(open());
    EXPECT_EQ(gemMainView().pageCount, 0);
    EXPECT_TRUE(gemMainView().pageItems.empty());
    EXPECT_FALSE(shownNode(kGemPrevTag));
    EXPECT_FALSE(shownNode(kGemNextTag));
}

TEST_F(GemScreens, KingsComeFirstThenHigherLevelsThenSmallerTypes) {
    // The two kings lead with the higher one first (15, 13), then the level 3 gem 17. At level 2
    // attack goes before life (14, 12), and the equal level 1 gems 11 and 16 come out in id order.
    gemBag({{11, kAtk1, 1, 1}, {12, kHp2, 1, 1}, {13, kKing1, 1, 1}, {14, kAtk2, 1, 1}, {15, kKing2, 1, 1},
            {16, kAtk1, 1, 1}, {17, kAtk3, 1, 1}});
    std::vector<int64_t> ids;
    for (const Item_Data* g : sortedGems()) ids.push_back(g->id);
    EXPECT_EQ(ids, (std::vector<int64_t>{15, 13, 17, 14, 12, 11, 16}));
    EXPECT_FALSE(gemKingsLast(Item_GetByTypes({ITEM_TYPE.ITEM_TYPE_GEMSTONE})));
}

TEST_F(GemScreens, ACellShowsNameAndAttributeAndAKingItsFightValue) {
    // The percent gem's list text carries the raw 300, while the attribute panel prints the same
    // value as 3%. Changing the formatting of one must not be assumed to change the other.
    gemBag({{21, kAtk1, 1, 1}, {22, kKing1, 1, 1}, {23, kAtkPct1, 1, 1}});
    ASSERT_TRUE(open());
    // 3.4 x 500 = 1700 for the king gem's critical damage.
    EXPECT_EQ(listTexts(), (std::vector<std::string>{"一级王者宝石战斗力:1700", "一级攻击宝石攻击:30",
                                                     "一级攻击加成宝石攻击加成:300"}));
}

TEST_F(GemScreens, SocketsShowLocksLevelsAndTheirGems) {
    // The first argument is the set id, then each position lists its four socketed gems, 0 for an
    // empty socket. The fourth socket is the king socket. Positions 0 and 9 are filled here.
    state(0, {{0, {kAtk1, 0, 0, 0}}, {9, {kHp1, 0, 0, 0}}});
    ASSERT_TRUE(open());
    // Level 50: the helmet's king socket opens at 60.
    EXPECT_EQ(text(kGemSocketNameTag + 1), "一级攻击宝石");
    // Widget tags count sockets from 1 while the messages count from 0, so tag offset 1 is socket
    // index 0.
    EXPECT_EQ(text(kGemSocketAttrTag + 1), "攻击:30");
    EXPECT_EQ(text(kGemSocketNameTag + 2), "未镶嵌");
    EXPECT_EQ(text(kGemSocketNameTag + 4), "王者宝石");
    // A locked king socket keeps its name and gives the opening level in the attribute line. A
    // locked plain socket gives it in the name line, as socket 3 of position 9 does below.
    EXPECT_EQ(text(kGemSocketAttrTag + 4), "60级开启");
    ASSERT_TRUE(gemMainWidget(kGemSocketTag + 4)->getChildByName(kGemLockName));
    EXPECT_EQ(gemMainWidget(kGemPosButtonTag)->getChildByName(kGemCheckName)->isVisible(), true);
    // The bracelet has two sockets closed; its small sockets show the open ones only.
    EXPECT_FALSE(gemMainWidget(kGemSmallSocketTag + 93)->isVisible());
    // Small socket tags are offset by position x 10 + socket number, so 92 is the second socket of
    // position 9 and 93 its third.
    EXPECT_TRUE(gemMainWidget(kGemSmallSocketTag + 92)->isVisible());
    auto* small = dynamic_cast<CBagCell*>(gemMainWidget(kGemSmallSocketTag + 91)->getChildByName(kGemSocketCellName));
    ASSERT_TRUE(small);
    EXPECT_FLOAT_EQ(small->getScale(), 0.4f);
    EXPECT_EQ(small->getOpacity(), 0);
    tapWidget(gemMainRoot(), kGemPosButtonTag + 9);
    EXPECT_EQ(gemMainView().position, 9);
    EXPECT_EQ(text(kGemSocketNameTag + 3), "70级开启");
    EXPECT_EQ(text(kGemSocketAttrTag + 4), "80级开启");
    // The check mark moves with the selection: it was on position 0 at opening and is gone once
    // position 9 is tapped.
    EXPECT_FALSE(gemMainWidget(kGemPosButtonTag)->getChildByName(kGemCheckName)->isVisible());
    // A tap on a lock and on an open empty socket.
    tapNode(gemMainWidget(kGemSocketTag + 3)->getChildByName(kGemLockName));
    tapWidget(gemMainRoot(), kGemSocketTag + 2);
    // The messages come in tap order: the lock of socket 3 first, then the empty socket 2.
    EXPECT_EQ(shown(), (std::vector<int>{kGemLockedMsg, kGemEmptySocketMsg}));
}

// A burst of socket updates redraws the open screen once, at the frame, with the last state.
TEST_F(GemScreens, ABurstOfSocketUpdatesRedrawsTheScreenOnceAtTheFrame) {
    state(0, {{0, {kAtk1, 0, 0, 0}}});
    ASSERT_TRUE(open());
    // Feeds one 18-48 update for set 0, position 0, socket index 0, so each call overwrites the
    // same socket.
    auto update = [this](int id) {
        netData::stOneGemStoneInfo m;
        m.set_nsetid(0);
        m.set_npart(0);
        m.set_nindex(0);
        m.set_ngemstoneid(id);
        socket.feed(make_cmd(18, 48), m);
    };
    // The last i is 9999, which is odd, so the burst ends on the attack gem that was drawn at the
    // start.
    for (int i = 0; i < 10000; ++i) update(i % 2 ? kAtk1 : kHp1);
    EXPECT_EQ(text(kGemSocketNameTag + 1), "一级攻击宝石") << "drawn before the burst";
    // The updates only mark the screen by its refresh function's name; the drawing is left to the
    // next frame, which also clears the mark.
    EXPECT_TRUE(isScreenMarkedChanged("UpdateUI_Gem_Main"));
    frames(1);
    EXPECT_FALSE(isScreenMarkedChanged("UpdateUI_Gem_Main"));
    EXPECT_EQ(text(kGemSocketNameTag + 1), "一级攻击宝石") << "the last update's gem";
    // The burst ended on the gem already drawn, so its text alone cannot prove a redraw. An update
    // to the life gem must change the text.
    update(kHp1);
    frames(1);
    EXPECT_NE(text(kGemSocketNameTag + 1), "一级攻击宝石");
}

TEST_F(GemScreens, AKingSocketShowsTheListsPower) {
    // The helmet's king socket opens at level 60. At the lower level the attribute line would hold
    // the opening level instead of the power.
    mainRole(60);
    state(0, {{0, {0, 0, 0, kKing2}}});
    ASSERT_TRUE(open());
    // 3.4 x (700 + 300) = 3400.
    EXPECT_EQ(text(kGemSocketAttrTag + 4), "战斗力:3400");
}

TEST_F(GemScreens, InlayFollowsTheSocketAndKingRules) {
    // Level 60 opens the king socket of position 0, which the king gem cases rely on.
    mainRole(60);
    gemBag({{31, kAtk1, 1, 1}, {32, kKing1, 1, 1}, {33, kHp1, 0, 1}});
    // Position 0 has only its king socket free, position 1 is empty and position 2 is full.
    // Position 5 is left without an entry on purpose.
    state(0, {{0, {kAtk1, kAtk1, kAtk1, 0}}, {1, {0, 0, 0, 0}}, {2, {kAtk1, kAtk1, kAtk1, kKing1}}});
    ASSERT_TRUE(open());
    struct Case {
        int position;
        int64_t gem;
        std::optional<int> index;  // sent socket index, none when nothing is sent
        std::vector<int> messages;
    };
    // The first case sends nothing and also says nothing, because a socket is still free, though
    // not one for a plain gem. The message comes when no socket is free or the position has no
    // entry.
    for (const Case& c : {Case{0, 31, std::nullopt, {}},          // plain gem, only the king socket left
                          Case{0, 32, 3, {}},                      // the king gem to its socket
                          Case{1, 32, 3, {}},                      // ahead of every empty socket
                          Case{1, 31, 0, {}},                      // the first empty socket
                          Case{2, 31, std::nullopt, {kGemNoSocketMsg}},
                          Case{5, 31, std::nullopt, {kGemNoSocketMsg}}}) {  // no entry
        // Packs position and gem id into one number for the failure text: position 1 with gem 32
        // reads 132.
        SCOPED_TRACE(c.position * 100 + c.gem);
        // Messages and sent packets pile up over the loop. Without both resets a case that expects
        // silence would see what the case before it left.
        resetSysMsg();
        socket.clear();
        gemMainSelectPosition(c.position);
        gemInlay(c.gem);
        if (c.index) {
            const auto sent = socket.last<netData::stQueryInlayGem>(make_cmd(18, 46));
            EXPECT_EQ(sent.npart(), c.position);
            EXPECT_EQ(sent.nindex(), *c.index);
        } else {
            EXPECT_EQ(socket.count(make_cmd(18, 46)), 0);
        }
        EXPECT_EQ(shown(), c.messages);
    }
    // An unbound gem asks first; its confirm sends.
    socket.clear();
    gemMainSelectPosition(1);
    // Gem 33 has bound flag 0, so the request is held back until the dialog is confirmed. Nothing
    // may be on the socket before that.
    gemInlay(33);
    EXPECT_EQ(socket.count(make_cmd(18, 46)), 0);
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_EQ(lastFuBenTrips()->text, "镶嵌后宝石将变为绑定，是否继续？");
    ASSERT_TRUE(fuBenTripsPress(true));
    EXPECT_EQ(socket.last<netData::stQueryInlayGem>(make_cmd(18, 46)).ngemstone64id(), 33);
}

// One row has two tap targets: the background sends the inlay request and the icon opens the tip.
TEST_F(GemScreens, ACellsBackgroundInlaysAndItsIconOpensTheTipWithoutButtons) {
    gemBag({{41, kAtk1, 1, 3}});
    state(0, {{0, {0, 0, 0, 0}}});
    ASSERT_TRUE(open());
    std::vector<engine::Node*> rows = gemListNodes();
    ASSERT_EQ(rows.size(), 1u);
    tapNode(FindWidByTagEx(rows[0], kGemCellBgTag));
    EXPECT_EQ(socket.last<netData::stQueryInlayGem>(make_cmd(18, 46)).nindex(), 0);
    tapNode(FindWidByTagEx(rows[0], kGemCellIconTag)->getChildByName("sender"));
    ASSERT_TRUE(gemTipView());
    // The same kind of stack, a bound attack gem with count 3, has sell, use and split in a plain
    // item tip. Opened from the inlay list it must have none.
    EXPECT_TRUE(gemTipView()->buttons.empty());
}

TEST_F(GemScreens, RemovalIsSentAtOnceAndItsReplyNamesTheGem) {
    state(0, {{0, {0, kHp1, 0, 0}}});
    ASSERT_TRUE(open());
    // The remembered id is a string, and "0" stands for no gem taken off yet.
    EXPECT_EQ(g_getGemOffId(), "0");
    tapNode(gemMainWidget(kGemSocketTag + 2)->getChildByName(kGemSocketCellName));
    const auto sent = socket.last<netData::stQueryRemoveGem>(make_cmd(18, 47));
    EXPECT_EQ(sent.npart(), 0);
    EXPECT_EQ(sent.nindex(), 1);
    // The id is noted when the request goes out, before any reply comes.
    EXPECT_EQ(g_getGemOffId(), std::to_string(kHp1));
    // The arguments are set, position, socket index and gem. The socket is emptied before the
    // reply arrives, so the message can take the gem's name only from the remembered id.
    one(0, 0, 1, 0);
    removeReply(0);
    EXPECT_EQ(shownText(kGemRemovedMsg), "成功卸下</F01,20,22-210-53-255,noneF/>一级生命宝石");
    EXPECT_EQ(text(kGemSocketNameTag + 2), "未镶嵌");
}

TEST_F(GemScreens, TheSetEffectPlaysOnEveryChangeToAnotherSet) {
    // Starts with set 1 active, so the later changes go up to set 2 and then down to none.
    state(1, {{0, {kAtk1, 0, 0, 0}}});
    ASSERT_TRUE(open());
    EXPECT_EQ(text(kGemSetLabelTag), "宝石套装1");
    client::g_sendMsgGemPutOn(0, 0, 1);  // notes set 1
    one(1, 0, 1, kAtk1);
    EXPECT_FALSE(gemMainRoot()->getChildByName(kGemEffectName)) << "the same set";
    one(2, 0, 2, kAtk1);
    engine::Node* first = gemMainRoot()->getChildByName(kGemEffectName);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getLocalZOrder(), 6);
    // This update repeats set 2 and the effect still starts anew, so the comparison is not with
    // the previous update. The set noted at the send is still 1.
    one(2, 0, 2, kAtk1);
    engine::Node* second = gemMainRoot()->getChildByName(kGemEffectName);
    EXPECT_TRUE(second);
    EXPECT_NE(first, second) << "a new effect replaces the running one";
    EXPECT_EQ(text(kGemSetLabelTag), "宝石套装2");
    // The running effect is taken away by hand; otherwise the check after the next update would
    // find the old node.
    gemMainRoot()->getChildByName(kGemEffectName)->removeFromParent();
    one(0, 0, 2, 0);
    EXPECT_FALSE(gemMainRoot()->getChildByName(kGemEffectName)) << "a lost set plays nothing";
    // With no set active the label still names set 1.
    EXPECT_EQ(text(kGemSetLabelTag), "宝石套装1");
    EXPECT_EQ(text(kGemPowerTag), std::to_string(gems().getGemTotalFight()));
}

TEST_F(GemScreens, TheAttributePanelListsSetBaseAndKingRows) {
    ASSERT_TRUE(open());
    // With nothing inlaid the panel is refused with a message and the tab stays in list mode.
    gemMainShowAttributes();
    EXPECT_EQ(shown(), std::vector<int>{kGemNothingInlaidMsg});
    EXPECT_FALSE(gemMainView().attributeMode);
    mainRole(60);
    state(2, {{0, {kAtkPct1, kAtk1, 0, kKing1}}, {1, {kGuard1, 0, 0, kKing2}}});
    // The tab is refreshed by hand here, so the panel is opened on a tab that already knows the
    // new state.
    UpdateUI_Gem_Main(std::nullopt);
    gemMainShowAttributes();
    EXPECT_TRUE(gemMainView().attributeMode);
    EXPECT_TRUE(shownNode(kGemBackButtonTag));
    EXPECT_FALSE(shownNode(kGemAttrButtonTag));
    // The set's bonuses share one row, then come the summed base values, then the numbered king
    // rows. Kings add up across positions: 5% critical damage from kKing1 and 7% from kKing2 give
    // 12%.
    EXPECT_EQ(listTexts(),
              (std::vector<std::string>{"宝石套装属性生命加成:2%攻击加成:2%", " 宝石属性", " 攻击:30",
                                        " 攻击加成:3%", " 王者1:暴伤加成12%", " 王者2:暴伤减免3%",
                                        " 王者3:对玩家伤害加成2%", " 王者4:对所有怪物伤害加成1%",
                                        " 王者5:对玩家伤害减免1%"}));
    // Removing every gem returns to the list at the next refresh.
    state(0, {});
    UpdateUI_Gem_Main(std::nullopt);
    EXPECT_FALSE(gemMainView().attributeMode);
    EXPECT_TRUE(shownNode(kGemAttrButtonTag));
}

TEST_F(GemScreens, TheSetListShowsEverySetAndClosesWithTheTab) {
    // Set 2 is active without any socketed gems; the list must still describe sets 1 and 4.
    state(2, {});
    ASSERT_TRUE(open());
    tapWidget(gemMainRoot(), kGemSetListButtonTag);
    engine::Node* list = gemSetListWidget(kGemSetListListTag);
    ASSERT_TRUE(list);
    const std::string all = textOf(list);
    EXPECT_NE(all.find("宝石套装1:镶嵌4个1级以上宝石攻击加成:1%防御加成:1%"), std::string::npos) << all;
    EXPECT_NE(all.find("宝石套装4:镶嵌16个4级以上宝石"), std::string::npos) << all;
    // The tab under the list is still open, so a new opening is refused.
    EXPECT_EQ(open(), nullptr);
    // The set list belongs to the tab: closing the tab must take the list with it.
    CloseUI_Gem_Main();
    EXPECT_FALSE(GetVisibleUI_Gem_SetList());
}

TEST_F(GemScreens, TheGemBagPacksGemsBySlotAndATapOpensFusion) {
    netData::stCretPackCellCountS size;
    size.set_btbagtype(1);
    size.set_btbagcount(40);
    socket.feed(make_cmd(3, 19), size);
    // The sword sits between the two gems. The expected row is 51, 53, -1, so it is skipped
    // without leaving a gap, and -1 marks a cell without a gem.
    gemBag({{51, kAtk1, 1, 7}, {52, kSword, 1, 1}, {53, kHp1, 0, 2}});
    ASSERT_TRUE(open());
    PushUI(UI_Gem_Bag());
    const auto rows = gemBagRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0][0], 51);
    EXPECT_EQ(rows[0][1], 53);
    EXPECT_EQ(rows[0][2], -1);
    EXPECT_EQ(UI_Gem_Bag(), nullptr);
    // Closing the bag refreshes the tab's list.
    CloseUI_Gem_Bag();
    // Two gem stacks remain in the tab's list; the sword is not counted.
    EXPECT_EQ(gemMainView().pageItems.size(), 2u);
}

TEST_F(GemScreens, FusionShowsCountsAndSendsAllOrOne) {
    // Stacks 61 and 62 are the same gem, one bound and one not, and fusion counts them together: 4
    // + 3 = 7.
    gemBag({{61, kAtk1, 1, 4}, {62, kAtk1, 0, 3}, {63, kHp1, 1, 2}, {64, kAtk10, 1, 5}, {65, kKingTop, 1, 5}});
    EXPECT_EQ(UI_Gem_Fusion(64), nullptr) << "level 10";
    EXPECT_EQ(UI_Gem_Fusion(65), nullptr) << "the top king gem";
    engine::Node* root = UI_Gem_Fusion(61);
    ASSERT_TRUE(root);
    PushUI(root);
    EXPECT_EQ(UI_Gem_Fusion(61), nullptr);
    EXPECT_EQ(textOf(gemFusionWidget(kGemFusionHaveTag)), "7/3");
    // Three gems make one, so 7 give 2 results and one gem is left over.
    EXPECT_EQ(textOf(gemFusionWidget(kGemFusionResultsTag)), "2个");
    EXPECT_EQ(textOf(gemFusionWidget(kGemFusionDestNameTag)), "二级攻击宝石");
    EXPECT_EQ(textOf(gemFusionWidget(kGemFusionRateTag)), "成功率:100%");
    tapWidget(root, kGemFusionAllTag);
    // The request carries the number of resulting gems, not the number of gems used up.
    EXPECT_EQ(socket.last<netData::stBatchExchangeItem>(make_cmd(4, 106)).m_undestitemnum(), 2);
    tapWidget(root, kGemFusionOneTag);
    EXPECT_EQ(socket.last<netData::stBatchExchangeItem>(make_cmd(4, 106)).m_undestitemnum(), 1);
    // The compose reply redraws while gems are left and closes at none.
    remove(62, LOC.BAG);
    netData::stExchangeItemResult reply;
    reply.set_m_unresult(11);
    socket.feed(make_cmd(4, 105), reply);
    // The reply only marks the window. The marked redraws have to run before the new count can be
    // read, or before the window closes itself.
    runMarkedRedraws();
    EXPECT_EQ(textOf(gemFusionWidget(kGemFusionHaveTag)), "4/3");
    remove(61, LOC.BAG);
    socket.feed(make_cmd(4, 105), reply);
    runMarkedRedraws();
    EXPECT_FALSE(GetVisibleUI_Gem_Fusion());
    // Short of gems: red, 0 results, and all asks for 0.
    root = UI_Gem_Fusion(63);
    ASSERT_TRUE(root);
    EXPECT_EQ(textOf(gemFusionWidget(kGemFusionHaveTag)), "2/3");
    EXPECT_EQ(textOf(gemFusionWidget(kGemFusionResultsTag)), "0个");
    // With too few gems the request is still sent, with a count of 0, rather than being held back.
    gemFuseAll();
    EXPECT_EQ(socket.last<netData::stBatchExchangeItem>(make_cmd(4, 106)).m_undestitemnum(), 0);
}

}  // namespace
