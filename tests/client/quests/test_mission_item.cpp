// The arrival action a quest teleport leaves pending, chosen from the touched entry's kind and
// progress; branch entries keep whatever was pending.
#include <gtest/gtest.h>

#include "client/quests/MissionItem.h"

using namespace client;

namespace {

// Both goals, ShouldMonsterNum and nTotalCount, are 5 because the kinds don't compare progress
// with the same one. NowMonsterNum 4 is therefore one short of the goal and 5 just meets it,
// whichever goal the kind reads.
Mission_Track_Data entry(int64_t kind) {
    Mission_Track_Data e;
    e.MissionCategory = kind;
    e.ShouldMonsterNum = 5;
    e.nTotalCount = 5;
    return e;
}

TEST(MissionItemTest, ArrivalActionFollowsKindAndProgress) {
    struct Case {
        const char* what;
        Mission_Track_Data e;
        int64_t expected;
    };
    // The entry is taken by value and the changed copy returned, so a table row starts from a
    // fresh entry and its change can't leak into the next row.
    auto with = [](Mission_Track_Data e, auto change) {
        change(e);
        return e;
    };
    const Case cases[] = {
        {"main talk", with(entry(MainLine), [](auto& e) { e.MissionTargetType = 2; }), TouchClickNpc},
        {"main kill running", with(entry(MainLine), [](auto& e) { e.MissionTargetType = 1; e.NowMonsterNum = 4; }), TouchQuestFight},
        {"main kill reached", with(entry(MainLine), [](auto& e) { e.MissionTargetType = 1; e.NowMonsterNum = 5; }), TouchClickNpc},
        {"rebirth status 1", with(entry(ZShengLine), [](auto& e) { e.byQuestStatus = 1; }), TouchClickNpc},
        {"rebirth status 3", with(entry(ZShengLine), [](auto& e) { e.byQuestStatus = 3; }), TouchClickNpc},
        {"rebirth running", with(entry(ZShengLine), [](auto& e) { e.byQuestStatus = 2; e.NowMonsterNum = 4; }), TouchQuestFight},
        {"rebirth total reached", with(entry(ZShengLine), [](auto& e) { e.byQuestStatus = 2; e.NowMonsterNum = 5; }), TouchClickNpc},
        {"bounty offered", with(entry(RewardLine), [](auto& e) { e.QuestState = 0; }), TouchClickNpc},
        {"bounty kill running", with(entry(RewardLine), [](auto& e) { e.QuestState = 1; }), TouchQuestFight},
        {"memoir talk", with(entry(MemoirLine), [](auto& e) { e.dwQuestType = 0; }), TouchClickNpc},
        {"memoir kill", with(entry(MemoirLine), [](auto& e) { e.dwQuestType = 121; }), TouchQuestFight},
        {"clan continue", with(entry(JiaZuLine), [](auto& e) { e.byQuestStatus = JiaZuContinue; }), TouchQuestFight},
        {"clan finished", with(entry(JiaZuLine), [](auto& e) { e.byQuestStatus = JiaZuFinished; }), TouchClickNpc},
    };
    for (const auto& c : cases) {
        // Neighbouring cases often expect the same action. Without this reset, a case that stored
        // nothing could pass on the value left by the one before it.
        resetMissionItem();
        Fun_TouchNpcOrMonter(c.e);
        EXPECT_EQ(getTouchNpcOrMonster(), c.expected) << c.what;
    }
    // TouchDig is a value none of the cases above produces, so reading it back shows that the call
    // stored nothing.
    setTouchNpcOrMonster(TouchDig);
    Fun_TouchNpcOrMonter(entry(BraLine));
    EXPECT_EQ(getTouchNpcOrMonster(), TouchDig) << "a branch entry keeps the pending action";
    // The reset has to restore the touched index to -1 as well as the action; 0 would not do as an
    // empty mark for an index.
    resetMissionItem();
    EXPECT_EQ(getTouchNpcOrMonster(), TouchNone);
    EXPECT_EQ(getTouchIndex(), -1);
}

}  // namespace
