// The field bosses: first and later status replies, the list's selection, portraits, lines,
// drops and model, the single-boss update, entering and the go-to result.
#include <gtest/gtest.h>

#include "BossFixture.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/BossRoom.h"
#include "client/items/ItemRefresh.h"
#include "engine/ui/ListView.h"
#include "support/LogCapture.h"

namespace {

using namespace client;

// The tests feed whole status lists through reply() and single bosses through update(), then look
// at three places: the status map, the reminders handed to the HUD, and the list's widgets.
// Whether a reply opens the list depends on g_ChallengeBossInit, which the first filled reply
// sets.
class FieldBossTest : public testsupport::BossFixture {
protected:
    engine::Node* list() { return getChallengeBossNode(); }
    std::string text(int tag) { return texts(under(list(), tag)); }
    // The portraits' boss ids in strip order.
    std::vector<std::string> portraits() {
        // Stays empty when the strip is not found; each item's name is its boss id.
        std::vector<std::string> out;
        if (auto* strip = dynamic_cast<engine::ListView*>(under(list(), kBossPortraits))) {
            for (const auto& item : strip->getItems()) out.push_back(item->getName());
        }
        return out;
    }
    engine::Node* portrait(int64_t id) {
        // at() throws for a boss without a status entry. The portrait handle in an entry is live
        // while the list shows that boss and dead after a close.
        const ChallengeBoss_Status& s = challengeBossStatus().at(id);
        return s.bossBlock.get();
    }
    // Past the first reply, so that the next one opens the list.
    void informed() {
        // Leaves 3604 out, so that tests can bring it in as a new boss, and drops the reminders of
        // this first reply so that later checks see just their own.
        reply({boss(3601, 1), boss(3602, 0, 8, 5), boss(3603, 1)});
        reminders.clear();
    }
};

TEST_F(FieldBossTest, TheFirstReplyOnlyFillsAndReportsThenTheNextOpensOnTheAskedBoss) {
    // An empty reply does not use up the first-reply step; the next filled one still counts as the
    // first.
    reply({});
    EXPECT_FALSE(g_ChallengeBossInit) << "an empty reply changes nothing";
    // Notes the asked boss and sends the request 2-24. The list itself is opened by a reply, not
    // here.
    g_OpenBossPanel(3602);
    EXPECT_EQ(challengeBossPending(), 3602);
    EXPECT_EQ(socket.count(make_cmd(2, 24)), 1);

    reply({boss(3601, 1), boss(3602, 0, 8, 5), boss(3603, 1)});
    // One reminder for each boss in the reply's order, with its id second and its alive flag
    // third.
    EXPECT_EQ(reminders, (decltype(reminders){{2, 3601, true, 1}, {2, 3602, false, 1}, {2, 3603, true, 1}}));
    EXPECT_EQ(list(), nullptr) << "the first reply never opens the list";
    EXPECT_TRUE(g_ChallengeBossInit);
    EXPECT_EQ(challengeBossStatus().at(3603).btFreshHour, 0) << "left out: 0";

    reminders.clear();
    reply({boss(3601, 1), boss(3602, 0, 8, 5), boss(3603, 1), boss(3604, 0, 22, 30)});
    EXPECT_TRUE(reminders.empty()) << "later replies report nothing";
    ASSERT_NE(list(), nullptr);
    // The asked boss was noted before the first reply, which opened nothing, and has to last until
    // this one.
    EXPECT_EQ(challengeBossSelected(), 3602);
    EXPECT_EQ(portraits(), (std::vector<std::string>{"3601", "3602", "3603", "3604"}));
    // The HD shader marks the dead boss; the living 3601 goes without it.
    EXPECT_TRUE(wears(portrait(3602), ShaderKey::HD));
    EXPECT_FALSE(wears(portrait(3601), ShaderKey::HD));
    EXPECT_NE(portrait(3602)->getChildByTag(kBossHighlightTag), nullptr) << "selected as if tapped";
    EXPECT_EQ(text(kBossStatus), "已击杀-下次刷新:8时5分") << "no leading zeros";
    EXPECT_EQ(text(kBossName), "玄冰蛟");
    EXPECT_EQ(text(kBossHp), "150000");
    EXPECT_EQ(text(kBossAttack), "1800");
    EXPECT_EQ(text(kBossReduce), "15");
    EXPECT_EQ(text(kBossMap), "寒冰潭");
    EXPECT_EQ(text(kBossLevel), "80级");

    // Reconnecting makes the next reply a first reply again; the map survives it.
    CloseUI_ChallengeBoss();
    EXPECT_EQ(challengeBossPending(), std::nullopt) << "forgotten at close";
    // The portraits go with the list while the status entries remain, so a handle has to be
    // checked before it is used after a close.
    EXPECT_FALSE(challengeBossStatus().at(3602).bossBlock.alive());
    g_ClearChallengeBossInit();
    reply({boss(3602, 1)});
    EXPECT_EQ(list(), nullptr);
    // The reply names one boss, yet all four entries remain: a reply updates the map and does not
    // replace it.
    EXPECT_EQ(challengeBossStatus().size(), 4u);
    EXPECT_EQ(challengeBossStatus().at(3602).boIsLive, 1);
}

TEST_F(FieldBossTest, AnUnknownAskedBossKeepsTheSelectionOrTakesTheReplysFirst) {
    informed();
    g_OpenBossPanel(999);
    // An id without a boss is not noted, but the next reply opens the list all the same.
    EXPECT_EQ(challengeBossPending(), std::nullopt);
    reply({boss(3603, 1), boss(3601, 1)});
    // 3601 has the lower id, so this shows that the reply's order decides and not the id's.
    EXPECT_EQ(challengeBossSelected(), 3603) << "none selected yet: the reply's first";
    CloseUI_ChallengeBoss();
    // The default NPC dialog opens it directly, on the boss selected before.
    PushUI(UI_ChallengeBoss());
    // Unlike the asked boss, the selection outlives the close.
    EXPECT_EQ(challengeBossSelected(), 3603);
    EXPECT_EQ(text(kBossName), "雷鸣巨猿");
    EXPECT_EQ(UI_ChallengeBoss(), nullptr) << "nothing while open";
}

TEST_F(FieldBossTest, UpdatesWhileOpenReshadeAndRedrawWithoutMovingTheSelection) {
    informed();
    g_OpenBossPanel(3601);
    reply({boss(3601, 1), boss(3602, 0, 8, 5)});
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(text(kBossStatus), "可击杀");

    // 3602 is not selected: its portrait loses the shader, while the status line belongs to 3601.
    update(boss(3602, 1));
    EXPECT_EQ(reminders, (decltype(reminders){{2, 3602, true, 1}})) << "every 2-27 is reported";
    EXPECT_FALSE(wears(portrait(3602), ShaderKey::HD));
    update(boss(3601, 0, 13));
    EXPECT_TRUE(wears(portrait(3601), ShaderKey::HD));
    // 3601 is the selected boss, so this update also redraws the line; the minute left out reads
    // as 0.
    EXPECT_EQ(text(kBossStatus), "已击杀-下次刷新:13时0分");
    reply({boss(3604, 1)});
    EXPECT_EQ(challengeBossSelected(), 3601) << "an open list keeps its boss";
    EXPECT_EQ(portraits().size(), 3u) << "a boss first reported while open waits for the next opening";

    // A portrait tap shows its boss; a second tap on it changes nothing.
    tap(portrait(3602));
    EXPECT_EQ(challengeBossSelected(), 3602);
    // The highlight is a child node of the portrait and has to move with the selection, or two
    // portraits would carry it.
    EXPECT_EQ(portrait(3601)->getChildByTag(kBossHighlightTag), nullptr);
    EXPECT_NE(portrait(3602)->getChildByTag(kBossHighlightTag), nullptr);
}

TEST_F(FieldBossTest, DropsSkipZerosAndEmptyPiecesAndTheModelPlaysThenStandsLowered) {
    informed();
    g_OpenBossPanel(3601);
    reply({boss(3601, 1)});
    auto* drops = dynamic_cast<engine::ListView*>(under(list(), kBossDrops));
    ASSERT_NE(drops, nullptr);
    // "11105|0|12306" with badges, then "5301364-0-12223" plain.
    ASSERT_EQ(drops->getItems().size(), 4u);
    // Two drops come from each of the two texts, as their zeros are skipped; the first two frames
    // are the ones with badges.
    for (size_t i = 0; i < 4; ++i) {
        engine::Node* frame = drops->getItems()[i]->getChildren().front().get();
        EXPECT_EQ(frame->getChildByTag(kBossBadgeTag) != nullptr, i < 2) << i;
    }
    engine::Node* area = under(list(), kBossModelArea);
    ASSERT_EQ(area->getChildren().size(), 1u);
    const float middle = area->getContentSize().height / 2;
    EXPECT_FLOAT_EQ(area->getChildren().front()->getPositionY(), middle - 82) << "41502 is lowered by 82";
    frames(120);
    // Still one child: the stand loop takes the greeting's place and is not laid over it.
    ASSERT_EQ(area->getChildren().size(), 1u) << "the greeting gives way to the stand loop";

    // 3602: an empty PropsFall, "12223-" plain; its model is not in the offset table.
    tap(portrait(3601));
    update(boss(3602, 0));
    CloseUI_ChallengeBoss();
    // Chosen while the list is closed, because opening it directly takes over the selection as it
    // stands.
    setChallengeBossSelected(3602);
    PushUI(UI_ChallengeBoss());
    drops = dynamic_cast<engine::ListView*>(under(list(), kBossDrops));
    // The text "12223-" ends in an empty piece, which must not become a second, blank drop.
    EXPECT_EQ(drops->getItems().size(), 1u);
    area = under(list(), kBossModelArea);
    ASSERT_EQ(area->getChildren().size(), 1u);
    // A model without an offset entry stands exactly in the middle.
    EXPECT_FLOAT_EQ(area->getChildren().front()->getPositionY(), middle);
}

TEST_F(FieldBossTest, TheEntryLineAndEnterFollowTheBossCost) {
    informed();
    // A free boss: no entry line, entered with one tap.
    g_OpenBossPanel(3601);
    reply({boss(3601, 1)});
    // With a cost of 0 the entry line is hidden, and the button sends 22-11 without a dialog in
    // between.
    EXPECT_FALSE(under(list(), kBossEntry)->isVisible());
    tap(under(list(), kBossEnter));
    EXPECT_EQ(socket.last<netData::stBossBorithNoticeGo>(make_cmd(22, 11)).monsterid(), 3601);
    CloseUI_ChallengeBoss();

    // One ticket needed: short, then enough after a bag update.
    socket.clear();
    g_OpenBossPanel(3602);
    reply({boss(3602, 1)});
    EXPECT_TRUE(under(list(), kBossEntry)->isVisible());
    EXPECT_EQ(text(kBossEntryCount), "0/1");
    tap(under(list(), kBossEnter));
    EXPECT_EQ(GetVisibleUI_ChallengeBoss_choose1(), true) << "the missing-item dialog";
    // The socket was emptied after the free boss, so that boss's 22-11 does not count here.
    EXPECT_EQ(socket.count(make_cmd(22, 11)), 0);
    CloseUI_ChallengeBoss_choose1();
    holdInBag(kBossTicket, 1);
    // Filling the bag leaves the drawn count alone; the item refresh and a frame are needed before
    // the list shows 1/1.
    runItemRefresh(ItemRefresh::Update);
    frames(1);
    EXPECT_EQ(challengeBossHave(), 1);
    EXPECT_EQ(text(kBossEntryCount), "1/1");
    tap(under(list(), kBossEnter));
    // A paid boss takes one step more than a free one: enter opens the confirm dialog, and its yes
    // sends the request.
    ASSERT_EQ(GetVisibleUI_ChallengeBoss_choose2(), true);
    tap(under(getChallengeBossChoose2Node(), kConfirmYes));
    EXPECT_EQ(socket.last<netData::stBossBorithNoticeGo>(make_cmd(22, 11)).monsterid(), 3602);
}

TEST_F(FieldBossTest, TheGoToResultShowsItsMessageForCodesZeroToFour) {
    // -1 and 5 lie just outside the range. Seven codes give five toasts, each 39000 plus its code.
    for (int code : {-1, 0, 1, 2, 3, 4, 5}) {
        netData::stBossBorithNoticeGoCheck msg;
        msg.set_retcode(code);
        CallBack_22_12(msg);
    }
    EXPECT_EQ(shown(), (std::vector<int>{39000, 39001, 39002, 39003, 39004}));
}

// Ids the boss table lacks are reported to the HUD on a first reply but not kept: the status
// map stays as long as the table, with one line for the reply.
TEST_F(FieldBossTest, BossesTheTableLacksAreNotKept) {
    // Has to exist before the reply, as it counts the lines logged from then on.
    testsupport::LogCapture log;
    reply({boss(3601, 1), boss(424242, 1), boss(424243, 0)});
    EXPECT_EQ(reminders.size(), 3u);
    EXPECT_EQ(challengeBossStatus().size(), 1u);
    // Two unknown ids in one reply share a single log line, so a long list of them cannot flood
    // the log.
    EXPECT_EQ(log.count("have no row"), 1);
    netData::stSendCurBoosRoomInfo one;
    *one.mutable_bossdata() = boss(424244, 1);
    CallBack_2_27(one);
    // The single-boss update follows the same rule and adds no entry for an id without a row.
    EXPECT_EQ(challengeBossStatus().size(), 1u);
    reply({boss(3602, 1), boss(424245, 1)});
    ASSERT_NE(list(), nullptr);
    // The first reply is over, so this one opens the list, though no boss was asked for. The
    // unknown id gets no portrait, while 3601, kept from before, does.
    EXPECT_EQ(portraits(), (std::vector<std::string>{"3601", "3602"}));
}

}  // namespace
