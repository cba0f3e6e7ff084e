// The tracker's walk and teleport by the kind and state of the tracked row: which walk form,
// map and cell, which fight or screen, and which 2-141 request; the single row's teleport
// steps, the quest log button and the branch claim.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "about_activities.pb.h"
#include "about_logic_3.pb.h"
#include "about_quest.pb.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/DailyActivityList.h"
#include "client/frame/Commands.h"
#include "client/frame/Layout.h"
#include "client/hud/AutoFight.h"
#include "client/instances/FieldBoss.h"
#include "client/kit/SysMsg.h"
#include "client/quests/MissionItem.h"
#include "client/quests/MissionList.h"
#include "client/support/QuestActionsFixture.h"

using namespace client;

namespace {

using Form = QuestWalkForm;

// The fixture records walks and opened screens instead of running them, and requests are read back
// from the socket. Each test tracks rows, triggers an action and compares these records, so a
// wrong branch shows up as a wrong or extra record.
class TrackerActionsTest : public testsupport::QuestActionsFixture {
protected:
    void SetUp() override {
        QuestActionsFixture::SetUp();
        // Loads just the two messages these tests look for: 200048 for a stunned role and 380123
        // for an empty tracker. The loader returns the number of messages it took, hence the 2.
        ASSERT_EQ(loadSysMsgText(R"({"200048": {"CONTENT": "晕", "ENUM_TIPS_TYPE": 5,
                                      "ENUM_TIPS_POS": 2, "frequency": 1},
                                      "380123": {"CONTENT": "无", "ENUM_TIPS_TYPE": 5,
                                      "ENUM_TIPS_POS": 2, "frequency": 1}})",
                                 "test"),
                  2);
    }
    // Auto-fight is state outside the fixture and some tests leave it running, so it is reset
    // before the base class tears down or it would carry over into the next test.
    void TearDown() override {
        resetAutoFight();
        QuestActionsFixture::TearDown();
    }
    static std::optional<int> shown() {
        const auto& recent = sysMsgRecentList();
        if (recent.empty()) return std::nullopt;
        return recent.back()._nMsgId;
    }
    // Gives the last teleport request, or nothing if none was sent. The count is checked first so
    // that a missing request becomes a plain comparison failure in the test.
    std::optional<netData::stMomentMove> flown() const {
        if (!socket.count(make_cmd(2, 141))) return std::nullopt;
        return socket.last<netData::stMomentMove>(make_cmd(2, 141));
    }
};

// Takes the entry by value and returns the changed copy, so a case table can adjust one or two
// fields of a ready-made entry in place.
Mission_Track_Data with(Mission_Track_Data e, auto change) {
    change(e);
    return e;
}

// The goal is 5 kills with none done, so an entry from here counts as unfinished until a case sets
// NowMonsterNum to 5.
Mission_Track_Data at(int64_t kind, int64_t map, int64_t x, int64_t y) {
    Mission_Track_Data e;
    e.MissionCategory = kind;
    e.ShouldMonsterNum = 5;
    e.MapID = map;
    e.szMapPoint = {x, y};
    return e;
}

TEST_F(TrackerActionsTest, TheWalkFollowsKindAndState) {
    // An empty walk means that no walk may start, and an empty fight that no quest fight may
    // start. A case with both empty checks that neither happens.
    struct Case {
        const char* what;
        Mission_Track_Data e;
        std::optional<QuestWalk> walk;
        std::optional<int64_t> fight;  // the quest fight's kind, started at once
    };
    // Memoir rows follow the state first: 0 is not accepted, 1 in progress, 3 ended. In state 1
    // the quest type decides, with 0 walking to an NPC and 121 being a kill.
    const auto memoir = [](int64_t state, int64_t type, int64_t category) {
        Mission_Track_Data e = at(MemoirLine, 1001, 8, 9);
        e.nQuestId = 801;
        e.MissionState = state;
        e.dwQuestType = type;
        e.KillMonsterCategory = category;
        return e;
    };
    // The kills fought on the spot have their target on map 1004, and those that need a walk have
    // it on 1001. The clan collect row keeps the default status, with which a clan row otherwise
    // walks to the clan NPC, so its target type has to be looked at before the status.
    const Case cases[] = {
        {"main talk: to the end NPC's cell on the entry's map", mainQuest(107, 2),
         QuestWalk{Form::Npc, 1004, 14, 40, std::nullopt}, {}},
        {"main special map done: the same",
         with(mainQuest(108, 8), [](auto& e) { e.byQuestStatus = 2; }),
         QuestWalk{Form::Npc, 1001, 20, 21, std::nullopt}, {}},
        {"main special map open: its entry screen, no walk", mainQuest(108, 8), {}, {}},
        {"main count reached: the end NPC on its own map",
         with(mainQuest(108, 1, 5), [](auto& e) { e.MapID = 1004; }),
         QuestWalk{Form::Npc, 1001, 20, 21, std::nullopt}, {}},
        {"main kill next to the monster: fight here", mainQuest(107, 1), {}, MainLine},
        {"main kill elsewhere: monster walk, main line", mainQuest(108, 1),
         QuestWalk{Form::Monster, 1001, 40, 42, std::nullopt}, {}},
        {"rebirth: to the kill map", with(at(ZShengLine, 0, 0, 0), [](auto& e) { e.KillMapID = 2101; }),
         QuestWalk{Form::Map, 2101, 0, 0, std::nullopt}, {}},
        {"bounty offered: the bounty NPC", with(at(RewardLine, 0, 0, 0), [](auto& e) { e.monId = 72; }),
         QuestWalk{Form::Npc, 1004, 30, 31, std::nullopt}, {}},
        {"bounty count reached: the bounty NPC",
         with(at(RewardLine, 0, 0, 0), [](auto& e) { e.QuestState = 1; e.NowMonsterNum = 5; }),
         QuestWalk{Form::Npc, 1004, 30, 31, std::nullopt}, {}},
        {"bounty kill elsewhere: monster walk, bounty",
         with(at(RewardLine, 0, 0, 0), [](auto& e) { e.QuestState = 1; e.monId = 72; e.dwMapId = 1001; }),
         QuestWalk{Form::Monster, 1001, 40, 42, RewardLine}, {}},
        {"bounty kill here",
         with(at(RewardLine, 0, 0, 0), [](auto& e) { e.QuestState = 1; e.monId = 71; e.dwMapId = 1004; }),
         {}, RewardLine},
        {"memoir not accepted: NPC walk", memoir(0, 121, 0), QuestWalk{Form::Npc, 1001, 8, 9, std::nullopt}, {}},
        {"memoir talk in progress: NPC walk", memoir(1, 0, 0), QuestWalk{Form::Npc, 1001, 8, 9, std::nullopt}, {}},
        {"memoir kill elsewhere: monster walk, memoir", memoir(1, 121, 0),
         QuestWalk{Form::Monster, 1001, 8, 9, MemoirLine}, {}},
        {"memoir kill here", with(memoir(1, 121, 0), [](auto& e) { e.MapID = 1004; e.szMapPoint = {11, 39}; }),
         {}, MemoirLine},
        {"memoir ended: nothing", memoir(3, 121, 0), {}, {}},
        {"branch: its screen", at(BraLine, 0, 0, 0), {}, {}},
        {"clan collect: nothing", with(at(JiaZuLine, 1004, 11, 40), [](auto& e) { e.MissionTargetType = 2; }), {}, {}},
        {"clan not accepted: the clan NPC", at(JiaZuLine, 1001, 1, 1), QuestWalk{Form::Npc, 1004, 32, 33, std::nullopt}, {}},
        {"clan kill elsewhere: monster walk, clan",
         with(at(JiaZuLine, 1001, 1, 2), [](auto& e) { e.byQuestStatus = 1; e.MissionTargetType = 1; }),
         QuestWalk{Form::Monster, 1001, 1, 2, JiaZuLine}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        walks.clear();
        // The record of fights is not cleared between cases as the walks are, so each case
        // compares against the size it had before the action.
        const size_t fights = missionAutoFightCalls().size();
        // The case goes into row 2 behind a bounty row. Rows count from 1, so an action that used
        // the number as an index or took the first row would be noticed.
        track({quest(RewardLine), c.e});
        UIMission_FindRoad(2);
        ASSERT_EQ(walks.size(), c.walk ? 1U : 0U);
        if (c.walk) {
            // Compares the whole walk: form, map, cell and the kind handed on for the fight on
            // arrival. A main-line monster walk carries no kind, while bounty, memoir and clan
            // walks name theirs.
            EXPECT_EQ(walks.back(), *c.walk);
        }
        ASSERT_EQ(missionAutoFightCalls().size(), fights + (c.fight ? 1 : 0));
        if (c.fight) {
            EXPECT_EQ(missionAutoFightCalls().back().kind, *c.fight);
        }
        EXPECT_EQ(getMissionListNum(), 2) << "the walk token is the row";
    }
}

TEST_F(TrackerActionsTest, TheWalksScreensAndGates) {
    const auto kill = [](int64_t quest, int64_t category) {
        Mission_Track_Data e = at(MemoirLine, 1001, 8, 9);
        e.nQuestId = quest;
        e.MissionState = 1;
        e.dwQuestType = 121;
        e.KillMonsterCategory = category;
        return e;
    };
    // Five memoir kills that start no walk, followed by a branch row. The type 137 row opens the
    // biography, and the two KillFuBen rows open the same instance, hard for quest 801 and normal
    // for 802. The remaining two, KillBoss and KillYZ, account for the requests 2-24 and 28-133.
    track({with(kill(801, 0), [](auto& e) { e.dwQuestType = 137; }), kill(801, KillBoss),
           kill(801, KillFuBen), kill(802, KillFuBen), kill(801, KillYZ), at(BraLine, 0, 0, 0)});
    for (int row = 1; row <= 5; ++row) UIMission_FindRoad(row);
    EXPECT_EQ(opened, (std::vector<std::string>{"biography 801", "instance 2101 hard", "instance 2101"}));
    EXPECT_EQ(socket.count(make_cmd(2, 24)), 1) << "the boss list asked for";
    EXPECT_EQ(socket.count(make_cmd(28, 133)), 1);

    opened.clear();
    // The lock comes before the row's own action, so the branch screen does not open. At the
    // fixture's level the activities open instead, and at level 10 the quest log does. The log
    // record reads row 6, then 5 for a branch quest.
    setMissionCanDo(false);
    UIMission_FindRoad(6);
    role()->Attribute->Level = 10;
    UIMission_FindRoad(6);
    EXPECT_EQ(opened, (std::vector<std::string>{"daily 日常活动", "log 6 5"}))
        << "a level-locked tracker sends a branch row to the activities or the quest log";
    EXPECT_TRUE(walks.empty());

    setMissionCanDo(true);
    track({mainQuest(108, 1)});
    UIMission_FindRoad(3);
    EXPECT_TRUE(walks.empty()) << "a row outside the list walks nowhere";
    // The single row starts the same walk as the list would, but leaves its own route token
    // instead of a row number, so later code can tell the two apart.
    tapSingleRow();
    EXPECT_EQ(walks.size(), 1U);
    EXPECT_EQ(getMissionListNum(), kSingleRowRoute);
    EXPECT_TRUE(getMainMissionbState());
}

TEST_F(TrackerActionsTest, AutoFightIsStoppedForNpcWalksAndKeptForKillsHere) {
    // Both rows are the same kill quest: the first has no kills yet and its monster is close by,
    // the second has its 5 kills and leads to the end NPC. They differ just in progress, so that
    // alone decides whether auto-fight goes on.
    track({mainQuest(107, 1), mainQuest(107, 1, 5)});
    AutoFight();
    ASSERT_TRUE(GetIsAutoFight());
    UIMission_FindRoad(1);
    EXPECT_TRUE(GetIsAutoFight());
    EXPECT_TRUE(missionAutoFightCalls().empty()) << "a running auto-fight is left as it is";
    UIMission_FindRoad(2);
    EXPECT_FALSE(GetIsAutoFight()) << "the hand-in walk stops it";
    EXPECT_EQ(walks.size(), 1U);
}

TEST_F(TrackerActionsTest, TheTeleportAsksForTheRowsTarget) {
    // The request lists map, target id, x and y in the order they are compared below. Empty means
    // that no 2-141 may be sent.
    struct Case {
        const char* what;
        Mission_Track_Data e;
        std::optional<std::vector<int>> request;  // map, id, x, y
    };
    // Teleport and walk do not always share a target. An offered bounty walks to the bounty NPC on
    // map 1004 but teleports to its quest's end NPC, 62 on map 1001, and a rebirth row can be
    // walked but not teleported to.
    const Case cases[] = {
        {"main talk: the end NPC", mainQuest(107, 2), std::vector<int>{1004, 61, 14, 40}},
        {"main kill: the first monster", mainQuest(108, 1), std::vector<int>{1001, 72, 40, 42}},
        {"main count reached: the end NPC", mainQuest(108, 1, 5), std::vector<int>{1001, 62, 20, 21}},
        {"rebirth: nothing", at(ZShengLine, 1004, 1, 1), {}},
        {"bounty offered: its end NPC", with(at(RewardLine, 0, 0, 0), [](auto& e) { e.nQuestId = 501; }),
         std::vector<int>{1001, 62, 20, 21}},
        {"bounty kill: its monster",
         with(at(RewardLine, 0, 0, 0), [](auto& e) { e.QuestState = 1; e.monId = 71; }),
         std::vector<int>{1004, 71, 11, 41}},
        {"memoir: its target", with(at(MemoirLine, 1001, 8, 9), [](auto& e) { e.curNpcorMonster = 62; }),
         std::vector<int>{1001, 62, 8, 9}},
        {"clan not accepted: the clan NPC", at(JiaZuLine, 1001, 1, 1), std::vector<int>{1004, 61330, 32, 33}},
        {"clan kill: its target",
         with(at(JiaZuLine, 1001, 1, 2), [](auto& e) { e.byQuestStatus = 1; e.MissionTargetType = 1; e.MonsterId = 72; }),
         std::vector<int>{1001, 72, 1, 2}},
        {"clan collect: nothing",
         with(at(JiaZuLine, 1001, 1, 2), [](auto& e) { e.byQuestStatus = 1; e.MissionTargetType = 2; }), {}},
        {"main above the level: the activities, no request", mainQuest(109, 1), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, since the last request would otherwise still be found in the
        // cases that expect none.
        socket.clear();
        track({c.e});
        FlyTo_SendMessage();
        const std::optional<netData::stMomentMove> m = flown();
        ASSERT_EQ(m.has_value(), c.request.has_value());
        if (!m) continue;
        EXPECT_EQ((std::vector<int>{m->dwmapid(), m->dwnpcid(), m->swx(), m->swy()}), *c.request);
        // The target type is 1 for NPCs and monsters alike; the id alone tells them apart.
        EXPECT_EQ(m->dwtargettype(), 1);
    }
    // Checked after the loop, so it covers all the cases: the level-locked main quest opened the
    // activities, and the other cases without a request opened nothing.
    EXPECT_EQ(opened, (std::vector<std::string>{"daily 日常活动"}));
    role()->Attribute->Level = 10;
    // The level-locked quest from the last case is still tracked as row 1. Row 2 does not exist,
    // so the second call must add no record.
    FlyTo_SendMessage(1);
    FlyTo_SendMessage(2);
    EXPECT_EQ(opened.back(), "log 1 0") << "below the activities' level: the quest log";
    EXPECT_EQ(opened.size(), 2U) << "a row outside the list does nothing";
}

TEST_F(TrackerActionsTest, TheSingleRowsTeleportButton) {
    track({mainQuest(107, 2)});
    role()->Stun = 1;
    teleportSingleRow();
    EXPECT_EQ(shown(), 200048);
    EXPECT_EQ(socket.count(make_cmd(2, 141)), 0);
    // The touch index is set although the stunned role is refused, so it marks the tap and not a
    // teleport that went out.
    EXPECT_EQ(getTouchIndex(), 1);

    role()->Stun = 0;
    AutoFight();
    teleportSingleRow();
    EXPECT_EQ(socket.count(make_cmd(2, 141)), 1);
    EXPECT_FALSE(GetIsAutoFight()) << "the request stops auto-fight first";
    // The request leaves three pieces of shared state behind: the kind of target touched, the
    // purpose of the flight and the selected row.
    EXPECT_EQ(getTouchNpcOrMonster(), TouchClickNpc);
    EXPECT_EQ(getFlyFindTreasure(), QuestFlyQuest);
    EXPECT_EQ(getSelectedMissionIndex(), 1);

    // Both rows lead to a screen before a request is built. The socket is not cleared here, so the
    // count of 1 is still the request sent above.
    for (const Mission_Track_Data& e :
         {at(BraLine, 0, 0, 0), with(mainQuest(108, 8), [](auto& q) { q.byQuestStatus = 1; })}) {
        track({e});
        teleportSingleRow();
    }
    EXPECT_EQ(socket.count(make_cmd(2, 141)), 1) << "branch and open special-map quests open screens";
}

TEST_F(TrackerActionsTest, TheQuestLogButtonAndTheBranchClaim) {
    pushMainMission();
    EXPECT_EQ(shown(), 380123);
    // The main quest is chosen even though the branch row comes first, giving row 2 and the log
    // number 0. Without a main quest the bounty in row 1 is used, with the number 2.
    track({with(quest(BraLine), [](auto& e) { e.nQuestId = 1305; }), mainQuest(107, 2)});
    pushMainMission();
    track({quest(RewardLine)});
    pushMainMission();
    EXPECT_EQ(opened, (std::vector<std::string>{"log 2 0", "log 1 2"}));

    track({with(quest(BraLine), [](auto& e) { e.nQuestId = 1305; })});
    claimBranchReward();
    EXPECT_EQ(socket.last<netData::stGetBranchAward>(make_cmd(9, 67))._questid(), 1305);
    // With nothing tracked there is no quest id to claim, so the count stays at the one request
    // made before.
    track({});
    claimBranchReward();
    EXPECT_EQ(socket.count(make_cmd(9, 67)), 1);
}


TEST_F(TrackerActionsTest, TheDailyActivitiesOpenOnTheTabTheActionNames) {
    // Puts the real screens back in place of the recording ones. The layout has to be loaded
    // before the first of them opens.
    resetTrackerActions();  // the tracker's own screens, not the fixture's records
    loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/daily_activities.json");
    trackerScreens().dailyActivities("日常活动");
    EXPECT_EQ(currentActivityTab(), kActivityTabDaily);
    // Closed between the two openings, so that the second one has to choose its tab afresh and
    // cannot pass by keeping the daily tab.
    CloseUI_AcitivityInfo();
    trackerScreens().dailyActivities("无此页");
    EXPECT_EQ(currentActivityTab(), kActivityTabInstances) << "an unknown page: the default tab";
    CloseUI_AcitivityInfo();
}

}  // namespace
