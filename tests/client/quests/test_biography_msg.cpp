// The memoir quest messages: 9-20 feeding the model and the tracked list (the popup offer that
// waits for the completion card, the walk to an offering NPC, progress in place), the accept
// and hand-in results with their walks, marks and refusals, 9-23's card, and the go action.
#include <gtest/gtest.h>

#include "about_activities.pb.h"
#include "about_logic_4.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/FieldBoss.h"
#include "client/instances/InstanceCalls.h"
#include "client/quests/BiographyCard.h"
#include "client/quests/BiographyFixture.h"
#include "client/quests/BiographyMsg.h"
#include "client/quests/BiographyScreens.h"
#include "client/quests/FlyTo.h"
#include "client/quests/MissionItem.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestServices.h"

using namespace client;

namespace {

// Calls the handlers of the memoir messages directly with built messages and checks what they
// leave behind: the tracked list, its toasts, the tracker rows, the role's path, the NPC marks and
// the requests sent. A 9-20 report creates and updates tracked entries; accept and hand-in results
// act on entries that already exist, so those tests fill the list by hand first. The click flag
// set by the popup, the toast queue and the path outlive a single call, which is why tests with
// several cases clear or set them before each one.
class BiographyMsgTest : public testsupport::BiographyFixture {
protected:
    // Code 0 is success for an accept; another code is a refusal, such as 3, which shows message
    // 88003.
    static void accept(int32_t quest, int32_t code) {
        netData::stRecMemoirQuest m;
        m.set_nquestid(quest);
        m.set_errorcode(code);
        CallBack_9_21(m);
    }
    // Here success is code 1, not 0 as for an accept; code 4 shows message 88004.
    static void finish(int32_t quest, int32_t code) {
        netData::stFinMemoirQuest m;
        m.set_nquestid(quest);
        m.set_errorcode(code);
        CallBack_9_22(m);
    }
    // walking() only asks whether the role has a path, so a path left by an earlier case would
    // look like a new walk.
    void standStill() {
        Player_StopMove();
        Player_AStar(roleKey).clear();
    }
};

TEST_F(BiographyMsgTest, AnEmptyListReachesTheModelAndChangesNothing) {
    CallBack_9_20(report({}));
    EXPECT_TRUE(getMissionTotal().empty());
    EXPECT_EQ(BiographyInfoManage()->getBiography(2)->state, BiographyStatus::Status_Disabled);
    CallBack_9_20(report({info(353012, 1, 121, 40001)}));
    EXPECT_EQ(BiographyInfoManage()->getBiography(2)->state, BiographyStatus::Status_Ing)
        << "the list reaches the model before the tracked list";
}

TEST_F(BiographyMsgTest, AnNpclessOfferOpensItsPopupOnlyOnceTheCompletionCardHasClosed) {
    // The card goes up before the offer arrives. The entry and its toast appear at once all the
    // same; only the popup waits.
    PushUI(UI_UI_ZJComplete_Ani(1));
    ASSERT_TRUE(getZjCompleteMainNode());
    CallBack_9_20(report({info(353011, 0)}));
    const Mission_Track_Data* e = tracked(353011);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->YouXianCategory, MemoirLine);
    EXPECT_EQ(e->btNeedNpc, 0);
    EXPECT_EQ(e->curNpcorMonster, 315301) << "its target is the offering NPC";
    EXPECT_EQ(e->szMapPoint, (Mission_Track_Data::Point{30, 40}));
    ASSERT_FALSE(getMissionAni().empty());
    EXPECT_EQ(getMissionAni().back().MissionName, "新传记.铁匠传开启");
    EXPECT_FALSE(walking());
    // Nothing taps the card, so it closes by itself after its rest. A quest id of 0 means that no
    // popup has been opened.
    frames(60);
    EXPECT_EQ(popAchieveQuestId(), 0) << "the card is still up";
    frames(60 * 3);
    EXPECT_EQ(getZjCompleteMainNode(), nullptr);
    frames(20);
    EXPECT_EQ(popAchieveQuestId(), 353011);
    // The same offer again finds its entry by quest id and adds no second one.
    CallBack_9_20(report({info(353011, 0)}));
    EXPECT_EQ(getMissionTotal().size(), 1u) << "an offer already tracked changes nothing";
}

TEST_F(BiographyMsgTest, AnOfferAtAnNpcIsTrackedSilentlyAndWalksThere) {
    // Unlike 353011, this quest is taken at an NPC, so the report sends the role there instead of
    // queueing a toast and a popup.
    CallBack_9_20(report({info(353013, 0)}));
    const Mission_Track_Data* e = tracked(353013);
    ASSERT_TRUE(e);
    EXPECT_TRUE(getMissionAni().empty()) << "silent";
    EXPECT_TRUE(walking());
    frames(30);
    EXPECT_EQ(popAchieveQuestId(), 0) << "no popup for a quest taken at an NPC";
}

TEST_F(BiographyMsgTest, ProgressReplacesTheTrackedEntryInPlace) {
    // The main line entry takes index 0, so the checks can tell an entry updated in place from one
    // added or moved.
    getMissionTotal().push_back({.MissionCategory = MainLine});
    CallBack_9_20(report({info(353012, 1, 121, 40001, 0, 5)}));
    ASSERT_EQ(getMissionTotal().size(), 2u);
    EXPECT_EQ(getMissionAni().back().MissionName, "接受到了新传记任务");
    Mission_Track_Data* e = tracked(353012);
    ASSERT_TRUE(e);
    EXPECT_EQ(e, &getMissionTotal()[1]) << "after the main line";
    EXPECT_EQ(e->DisplayKilMonsterAni, 1);
    EXPECT_EQ(e->curNpcorMonster, 40001) << "a kill quest in progress aims at its monster";
    EXPECT_EQ(e->MapID, 1004);
    EXPECT_EQ(getT_MissionItem().size(), 2u) << "the tracker rebuilt";

    // Clearing the toasts lets the check below prove that progress on a tracked quest announces
    // nothing. The count has to reach both the list and the tracker row, which holds its own copy.
    getMissionAni().clear();
    CallBack_9_20(report({info(353012, 1, 121, 40001, 3, 5)}));
    ASSERT_EQ(getMissionTotal().size(), 2u);
    EXPECT_EQ(tracked(353012)->NowMonsterNum, 3);
    EXPECT_EQ(getT_MissionItem()[1].NowMonsterNum, 3) << "the row's copy too";
    EXPECT_TRUE(getMissionAni().empty());
    CallBack_9_20(report({info(353012, 2, 121, 40001, 5, 5)}));
    EXPECT_EQ(tracked(353012)->curNpcorMonster, 315301) << "done: back to the hand-in NPC";

    // The entry was at state 2 after the last report, so either of these two entries would show if
    // it were applied.
    CallBack_9_20(report({info(353012, 0), info(353012, 3)}));
    EXPECT_EQ(tracked(353012)->MissionState, 2) << "state 0 of a tracked quest and state 3 change nothing";
    // Neither quest is tracked yet, so a valid report in progress would add an entry, as the first
    // one did for 353012. The first lacks a quest row and the second names monster 777, which has
    // no row.
    CallBack_9_20(report({info(999999, 1), info(353013, 1, 121, 777)}));
    EXPECT_EQ(getMissionTotal().size(), 2u) << "a quest or target without its row";
}

TEST_F(BiographyMsgTest, AnAcceptWalksOnlyWhenItCameFromAnNpc) {
    struct Case {
        const char* what;
        int32_t quest;
        bool fromPopup;
        bool walks;
    };
    // The two talk cases differ only in the popup flag, and that alone decides the walk. The
    // story-instance quest does not walk even with the flag down.
    const Case cases[] = {
        {"talk quest at the NPC", 353013, false, true},
        {"talk quest from the popup", 353013, true, false},
        {"kill quest at the NPC", 353012, false, true},
        {"story-instance quest", 353014, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is set to exactly one entry, at the default state 0, so the check at the end of
        // the loop shows that an accept leaves the state alone.
        getMissionTotal() = {{.MissionCategory = MemoirLine, .nQuestId = c.quest}};
        getMissionAni().clear();
        standStill();
        setbClickJieQButton(c.fromPopup);
        accept(c.quest, 0);
        EXPECT_EQ(walking(), c.walks);
        // The flag is used up by the result, whichever way it was set; left up, it would stop the
        // walk of the next accept.
        EXPECT_FALSE(getbClickJieQButton());
        ASSERT_EQ(getMissionAni().size(), 1u);
        EXPECT_EQ(getMissionAni().back().Offset_height, 50);
        EXPECT_EQ(getMissionAni().back().Mission_category, MemoirLine);
        EXPECT_EQ(tracked(c.quest)->MissionState, 0) << "the entry waits for the next 9-20";
    }
    // The toasts are cleared at the start of each case, so this one comes from the last case,
    // quest 353014.
    EXPECT_EQ(getMissionAni().back().MissionName, "新传记:通关剧情副本:旧梦");
}

TEST_F(BiographyMsgTest, AnAcceptClearsTheOfferingNpcsMarksAndARefusalShowsItsCode) {
    // Two NPCs of the same template, both of which must lose mark 100. Mark 102 on the first must
    // survive.
    Actor_Data* first = npc("NPC-1", 315301, {100, 102});
    Actor_Data* second = npc("NPC-2", 315301, {100});
    getMissionTotal() = {{.MissionCategory = MemoirLine, .nQuestId = 353012}};
    accept(353012, 0);
    EXPECT_EQ(first->Sender->getChildByTag(100), nullptr);
    EXPECT_EQ(second->Sender->getChildByTag(100), nullptr);
    EXPECT_NE(first->Sender->getChildByTag(102), nullptr);

    // A refusal also lowers the flag, though it adds no toast.
    setbClickJieQButton(true);
    getMissionAni().clear();
    accept(353012, 3);
    EXPECT_EQ(shownMessages().back(), 88003);
    EXPECT_FALSE(getbClickJieQButton());
    EXPECT_TRUE(getMissionAni().empty());
}

TEST_F(BiographyMsgTest, AHandInRemovesTheQuestAndOneMarkOfOneNpc) {
    Actor_Data* a = npc("NPC-A", 315302, {101, 102});
    Actor_Data* b = npc("NPC-B", 315302, {100, 101});
    // The quest is listed twice around a main line entry, so a hand-in that stopped at the first
    // match, or that skipped one while erasing, would leave a wrong count.
    getMissionTotal() = {{.MissionCategory = MemoirLine, .nQuestId = 353013},
                         {.MissionCategory = MainLine},
                         {.MissionCategory = MemoirLine, .nQuestId = 353013}};
    finish(353013, 4);
    EXPECT_EQ(shownMessages().back(), 88004);
    EXPECT_EQ(getMissionTotal().size(), 3u);

    // Both copies go, each with its own completion toast (category -1), and the tracker is left
    // with the one main line row.
    finish(353013, 1);
    ASSERT_EQ(getMissionTotal().size(), 1u);
    EXPECT_EQ(getMissionTotal()[0].MissionCategory, MainLine);
    EXPECT_EQ(getT_MissionItem().size(), 1u);
    int completions = 0;
    for (const auto& t : getMissionAni()) completions += t.category == -1;
    EXPECT_EQ(completions, 2);
    // Which of the two NPCs is met first is not fixed, so the test accepts either: A without its
    // 101 or B without its 100, but not both. B carries 100 and 101, and its 101 must stay in
    // either case, so at most one mark goes.
    const bool aLost = a->Sender->getChildByTag(101) == nullptr;
    const bool bLost = b->Sender->getChildByTag(100) == nullptr;
    EXPECT_NE(aLost, bLost) << "exactly one NPC loses a mark";
    EXPECT_NE(a->Sender->getChildByTag(102), nullptr);
    EXPECT_NE(b->Sender->getChildByTag(101), nullptr);
}

TEST_F(BiographyMsgTest, AFinishedBiographyPlaysItsCardOnce) {
    netData::stMemoirQuestOver over;
    over.set_nattribution(2);
    CallBack_9_23(over);
    engine::Node* card = getZjCompleteMainNode();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->getParent()) << "pushed";
    // While the card is up, a second message keeps the same node, and the builder returns null
    // even for another biography.
    CallBack_9_23(over);
    EXPECT_EQ(getZjCompleteMainNode(), card);
    EXPECT_EQ(UI_UI_ZJComplete_Ani(3), nullptr);
}

TEST_F(BiographyMsgTest, GoActsOnTheLastTrackedEntryByStateTypeAndKillKind) {
    // The rows hold only the monster, so the instance to enter has to be found through it.
    writeTable("mydb_MemoirQuest_tbl", R"({"1": {"dwMonID": 40003}, "2": {"dwMonID": 1402},
                                           "3": {"dwMonID": 40001}})");
    enum Action { Teleport, Boss, Instance, DemonField, StoryCopy, Nothing };
    struct Case {
        const char* what;
        Mission_Track_Data entry;
        Action action;
    };
    // Builds a tracked entry; a kind of 0 stands for a plain kill.
    auto memoir = [](int64_t quest, int64_t type, int64_t state, int64_t kind = 0) {
        return Mission_Track_Data{.MissionCategory = MemoirLine, .MissionState = state,
                                  .dwQuestType = type, .nQuestId = quest, .KillMonsterCategory = kind};
    };
    // Only a quest in progress, state 1, lets its type and kill kind choose the action. A story
    // quest at state 2 and a boss quest at state 0 both teleport to their target instead.
    const Case cases[] = {
        {"talk quest", memoir(3, 0, 1), Teleport},
        {"done story quest", memoir(3, 137, 2), Teleport},
        {"story quest", memoir(3, 137, 1), StoryCopy},
        {"kill quest not accepted", memoir(1, 121, 0, KillBoss), Teleport},
        {"field boss", memoir(1, 121, 1, KillBoss), Boss},
        {"personal instance, even map", memoir(1, 121, 1, KillFuBen), Instance},
        {"personal instance, odd map", memoir(2, 121, 1, KillFuBen), Instance},
        {"demon-burial field", memoir(3, 121, 1, KillYZ), DemonField},
        {"sky tower", memoir(3, 121, 1, KillTTT), Nothing},
        {"plain kill", memoir(3, 121, 1), Teleport},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These records keep their values between calls, so without the resets one case's teleport
        // or request would count for the next.
        resetFieldBoss();
        resetSingleFuBenEnter();
        resetFlyTo();
        resetMissionItem();
        socket.clear();
        // The same quest stands first and last, so a touch index of 3 rather than 1 proves that
        // the last match is used.
        getMissionTotal() = {c.entry, {.MissionCategory = MainLine}, c.entry};
        Memoir_FlyToFun(c.entry.nQuestId);
        // The checks cover every action in each case, so a case fails also when a second action
        // runs beside the expected one. For the sky tower none of them may move.
        EXPECT_EQ(flyToRequests(), c.action == Teleport ? 1 : 0);
        EXPECT_EQ(getTouchIndex(), c.action == Teleport ? 3 : -1) << "the last entry, counted from 1";
        EXPECT_EQ(socket.count(make_cmd(2, 24)), c.action == Boss ? 1 : 0);
        EXPECT_EQ(lastSingleFuBenEnter().has_value(), c.action == Instance);
        EXPECT_EQ(socket.count(make_cmd(28, 133)), c.action == DemonField ? 1 : 0);
        EXPECT_EQ(socket.count(make_cmd(9, 54)), c.action == StoryCopy ? 1 : 0);
    }
    getMissionTotal() = {memoir(2, 121, 1, KillFuBen)};
    Memoir_FlyToFun(2);
    EXPECT_EQ(lastSingleFuBenEnter(), (SingleFuBenEnterCall{6011, false})) << "an odd map is its own normal row";
    // Row 1003 with the hard flag stands for map 1004, one above it; the odd map 6011 before was
    // passed on unchanged and without the flag.
    getMissionTotal() = {memoir(1, 121, 1, KillFuBen)};
    Memoir_FlyToFun(1);
    EXPECT_EQ(lastSingleFuBenEnter(), (SingleFuBenEnterCall{1003, true}))
        << "an even map is the hard row of the map before it";
    getMissionTotal() = {memoir(1, 121, 1, KillBoss)};
    socket.clear();
    Memoir_FlyToFun(1);
    EXPECT_EQ(socket.count(make_cmd(2, 24)), 1) << "the boss list asked for";
    getMissionTotal() = {memoir(3, 137, 1)};
    socket.clear();
    Memoir_FlyToFun(3);
    EXPECT_EQ(socket.last<netData::stQueryQuestCopy>(make_cmd(9, 54)).nquestid(), 3);

    // The last case of the loop left one fly request on record, so the zero below means something
    // only after this reset.
    resetFlyTo();
    Memoir_FlyToFun(77);
    EXPECT_EQ(flyToRequests(), 0) << "an untracked quest does nothing";
    getMissionTotal() = {memoir(3, 0, 1)};
    Memoir_FlyToFun(3);
    EXPECT_EQ(getTouchNpcOrMonster(), TouchClickNpc);
}

}  // namespace
