/*
 * Turns the player's taps on the quest tracker into walks, fights, screens or server requests.
 * UIMission_FindRoad looks up the tapped row, stores the walk token and hands a copy of the entry
 * to the helper for its kind. That helper either fights on the spot, opens a screen or builds a
 * QuestWalk. Walks leave through walker() and the screens of other subsystems through screens();
 * both are replaceable slots that live until resetTrackerActions puts the defaults back. The
 * teleport button takes its own path, which sets up the fly before the message goes out.
 */
#include "client/quests/TrackerActions.h"

#include <cstdlib>
#include <optional>

#include "about_activities.pb.h"
#include "about_quest.pb.h"
#include "client/activities/ActivityScreens.h"
#include "client/frame/Commands.h"
#include "client/hud/AutoFight.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/InstanceCalls.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/quests/BiographyScreens.h"
#include "client/quests/FlyTo.h"
#include "client/quests/GuideQuests.h"
#include "client/quests/MissionItem.h"
#include "client/quests/MissionList.h"
#include "client/quests/MissionMain.h"
#include "client/quests/MissionRows.h"
#include "client/quests/QuestTables.h"
#include "client/quests/QuestTargets.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "engine/core/Log.h"
#include "client/world/NpcClick.h"

namespace client {

namespace {

constexpr const char* kTag = "quests";
constexpr const char* kDailyPage = "日常活动";
constexpr int kNoQuestsMsg = 380123;
constexpr int kBranchAwardCmd = 67;
constexpr int kWastelandPanelCmd = 133;
constexpr int kSkyTowerPage = 4;
// The mode argument that runWalk gives Player_RunMap_To for the map and monster forms; the NPC
// form passes none.
constexpr int kMapWalkMode = 3;
constexpr int kMonsterWalkMode = 2;
constexpr int64_t kStoryInstanceQuest = 137;
constexpr int64_t kTalkMemoirQuest = 0;

struct TrackerState {
    std::vector<FindRoadCall> findRoadCalls;
};

TrackerState& tracker() {
    static TrackerState s;
    return s;
}

TrackerScreens defaultScreens() {
    TrackerScreens s;
    s.dailyActivities = [](const std::string& page) {
        PushUI(UI_AcitivityInfo(activityTabNamed(page), std::nullopt, nullptr));
    };
    // Rows count from 1 here but UI_MissionMain gets an index from 0, so row 3 opens index 2.
    s.questLog = [](int64_t row, int64_t kind) { PushUI(UI_MissionMain(row - 1, kind)); };
    s.singleInstance = [](int64_t mapId, bool hard) {
        PushUI(UI_Single_FuBen_Enter(mapId, hard));
    };
    // The push order matters: the list goes first so that the quest's detail lies on top of it.
    s.biographyQuest = [](int64_t questId) {
        PushUI(UI_Biography());
        PushUI(UI_BiographyQuest(questId));
    };
    return s;
}

TrackerScreens& screens() {
    static TrackerScreens s = defaultScreens();
    return s;
}

int nowMap() { return GameScene_GetNowMapID(); }

// Called before the walks to an NPC or a bare map in the main, bounty, clan and ZShengLine
// branches. Without a running auto fight AutoFight() is not called at all.
void stopAutoFight() {
    if (getAutoFightTimeID()) AutoFight();
}

// The main role stands within one cell of (x, y) on the map.
bool atTarget(int64_t mapId, int64_t x, int64_t y) {
    // The tolerance holds on each axis separately, so diagonal neighbours count: for a target at
    // (10, 20) a role at (11, 19) is there, one at (12, 20) is not. Without a role, or on another
    // map, the answer is false and fightOrWalk chooses the walk.
    const Actor_Data* role = Player_GetPlayers();
    if (!role || mapId != nowMap()) return false;
    return std::abs(role->LogicPos->x - x) <= 1 && std::abs(role->LogicPos->y - y) <= 1;
}

// A fight that already runs goes on as it is; a tap neither restarts it nor changes its kind.
void questFight(int64_t kind) {
    if (!getAutoFightTimeID()) Mission_AutoFight(true, -1, kind);
}

// The default walker: turns each form into its Player_RunMap_To call, always starting from the map
// the role is on now.
void runWalk(const QuestWalk& w) {
    const int here = nowMap();
    const int dst = static_cast<int>(w.mapId);
    const ActorKey role = Player_GetMainRole();
    switch (w.form) {
        case QuestWalkForm::Npc:
            Player_RunMap_To(here, dst, role, w.x, w.y, false, true, true, true);
            return;
        case QuestWalkForm::Monster:
            // fightKind travels on as an optional; an empty one stands for the main line.
            Player_RunMap_To(here, dst, role, w.x, w.y, false, true, false, false,
                             kMonsterWalkMode, true, w.fightKind);
            return;
        case QuestWalkForm::Map:
            // A map walk has no target cell, so the x and y of the QuestWalk are ignored.
            Player_RunMap_To(here, dst, role, std::nullopt, std::nullopt, false, true, false,
                             false, kMapWalkMode);
            return;
    }
}

// Returned by reference so that questWalker() callers can assign another function, which then
// receives the walks of this file and the automatic main-line walk in TrackerAnims.cpp.
std::function<void(const QuestWalk&)>& walker() {
    static std::function<void(const QuestWalk&)> w = runWalk;
    return w;
}

void npcWalk(int64_t mapId, int64_t x, int64_t y) {
    walker()({QuestWalkForm::Npc, mapId, x, y, std::nullopt});
}

// An empty place means no walk, so callers can pass a failed lookup straight in.
void npcWalk(const std::optional<QuestPlace>& place) {
    if (place) npcWalk(place->mapId, place->x, place->y);
}

void monsterWalk(int64_t mapId, int64_t x, int64_t y, std::optional<int64_t> kind) {
    walker()({QuestWalkForm::Monster, mapId, x, y, kind});
}

// Fights here when the role stands at the target, else walks there to fight.
void fightOrWalk(int64_t mapId, int64_t x, int64_t y, int64_t kind,
                 std::optional<int64_t> walkKind) {
    if (atTarget(mapId, x, y)) {
        questFight(kind);
    } else {
        monsterWalk(mapId, x, y, walkKind);
    }
}

// The order of the tests decides the target: first the talk quests, then special maps, then
// finished kill counts, and only what is left goes to a monster.
void walkMainLine(const Mission_Track_Data& e) {
    const bool special = e.MissionTargetType == 8;
    // A special-map quest (type 8) goes to its end NPC only in status 2; in any other status it
    // falls through to Find_MapCategory below.
    if (e.MissionTargetType == 2 || (special && e.byQuestStatus == 2)) {
        stopAutoFight();
        const std::optional<int64_t> npc = mainQuestEndNpc(e.dwID);
        // Both lookups can fail: a quest without an end NPC, or an NPC without a place, gives no
        // walk. The map comes from the tracked entry, only the cell from the NPC.
        if (const std::optional<QuestPlace> place = npc ? npcPlace(*npc) : std::nullopt) {
            npcWalk(e.MapID, place->x, place->y);
        }
        return;
    }
    if (special) {
        Find_MapCategory(e.MapID);
        return;
    }
    if (countReached(e)) {
        stopAutoFight();
        const std::optional<int64_t> npc = mainQuestEndNpc(e.dwID);
        npcWalk(npc ? npcPlace(*npc) : std::nullopt);
        return;
    }
    const std::optional<int64_t> monster = mainQuestMonster(e.dwID);
    const std::optional<QuestPlace> place = monster ? monsterPlace(*monster) : std::nullopt;
    if (!place) return;
    // On the spot the fight is given MainLine explicitly; the walk gets no kind, which the monster
    // form reads as the main line.
    fightOrWalk(place->mapId, place->x, place->y, MainLine, std::nullopt);
}

// State 0 and a reached count both lead to the same bounty NPC; in between, the walk goes to the
// monster's cell on the entry's own map.
void walkBounty(const Mission_Track_Data& e) {
    if (e.QuestState == 0 || countReached(e)) {
        stopAutoFight();
        npcWalk(npcPlace(kBountyNpc));
        return;
    }
    const std::optional<QuestPlace> place = monsterPlace(e.monId);
    if (!place) return;
    fightOrWalk(e.dwMapId, place->x, place->y, RewardLine, RewardLine);
}

void walkMemoir(const Mission_Track_Data& e) {
    // These cases walk to the point stored in the entry itself; no NPC lookup is involved.
    if (e.MissionState == MisionNoAchieve || e.MissionState == MisionComplete ||
        (e.MissionState == MisionAchieve && e.dwQuestType == kTalkMemoirQuest)) {
        npcWalk(e.MapID, e.szMapPoint.x, e.szMapPoint.y);
        return;
    }
    // From here on the quest is in MisionAchieve and not a talk quest; any other state does
    // nothing.
    if (e.MissionState != MisionAchieve) return;
    if (e.dwQuestType == kStoryInstanceQuest) {
        screens().biographyQuest(e.nQuestId);
        return;
    }
    const DataRow* quest = questRow("mydb_MemoirQuest_tbl", e.nQuestId);
    // A missing table row gives monster 0, which is then passed on like any other id.
    const int64_t monster = quest ? quest->integer("dwMonID") : 0;
    switch (e.KillMonsterCategory) {
        case KillBoss:
            g_OpenBossPanel(monster);
            return;
        case KillTTT:
            PushUI(UI_Main_FuBen(kSkyTowerPage, false, nullptr));
            return;
        case KillFuBen: {
            const std::optional<QuestPlace> place = monsterPlace(monster);
            if (!place) return;
            // Even map ids are opened as the hard mode of the odd id before them: map 12 opens
            // entry 11 with hard set, map 11 opens entry 11 without it.
            if (place->mapId % 2 == 0) {
                screens().singleInstance(place->mapId - 1, true);
            } else {
                screens().singleInstance(place->mapId, false);
            }
            return;
        }
        case KillYZ:
            // Only the request is sent here; no screen is pushed by this branch.
            send_msg(make_cmd(28, kWastelandPanelCmd),
                     netData::stDemonBurialWsatelandPanel_Req());
            return;
        default:
            fightOrWalk(e.MapID, e.szMapPoint.x, e.szMapPoint.y, MemoirLine, MemoirLine);
    }
}

void walkClan(const Mission_Track_Data& e) {
    if (e.MissionTargetType == 2) return;  // collect quests are not walked to
    if (e.byQuestStatus == JiaZuNoAchieve || countReached(e)) {
        stopAutoFight();
        // The clan's own NPC id is used when it is not 0, else the fixed kClanNpcId.
        npcWalk(npcPlace(getJiaNpc_Id() ? getJiaNpc_Id() : kClanNpcId));
        return;
    }
    fightOrWalk(e.MapID, e.szMapPoint.x, e.szMapPoint.y, JiaZuLine, JiaZuLine);
}

// A stunned main role: 200048 and true.
bool stunned() {
    if (!trackerRoleStunned()) return false;
    pushMsg(kStunnedMsg);
    return true;
}

// The quest mark, the selected row and the arrival action are all set before FlyTo_SendMessage
// starts the fly.
void questFlyTo(const Mission_Track_Data& e) {
    setFlyFindTreasure(QuestFlyQuest);
    setSelectedMissionIndex(1);
    Fun_TouchNpcOrMonter(e);
    FlyTo_SendMessage(1);
}

}  // namespace

void UIMission_FindRoad(int64_t row, bool fromSingleRow) {
    // Recorded before the lookup; the list grows until resetTrackerActions.
    tracker().findRoadCalls.push_back({row, fromSingleRow});
    const Mission_Track_Data* found = trackedRow(row);
    if (!found) {
        engine::logInfo(kTag, "no tracked quest ", row, " to walk to");
        return;
    }
    // The walks below may change the list; the entry is read from a copy.
    const Mission_Track_Data e = *found;
    // This case returns before the walk token is set, so the token of an earlier walk stays.
    if (!missionCanDo() && e.MissionCategory == BraLine) {
        if (dailyActivitiesOpen()) {
            screens().dailyActivities(kDailyPage);
        } else {
            screens().questLog(row, e.MissionCategory);
        }
        return;
    }
    // Set before the walk starts: a tap on row 3 stores 3, a tap on the single row stores -2
    // although it also uses row 1.
    setMissionListNum(static_cast<int>(fromSingleRow ? kSingleRowRoute : row));
    switch (e.MissionCategory) {
        case MainLine:
            walkMainLine(e);
            return;
        case ZShengLine:
            stopAutoFight();
            // The zeros only fill the cell, which a map walk does not use.
            walker()({QuestWalkForm::Map, e.KillMapID, 0, 0, std::nullopt});
            return;
        case RewardLine:
            walkBounty(e);
            return;
        case MemoirLine:
            walkMemoir(e);
            return;
        case BraLine:
            PushYinDaoUI(e.nQuestId);
            return;
        case JiaZuLine:
            walkClan(e);
            return;
        default:
            engine::logWarn(kTag, "tracked quest ", row, " has unknown kind ", e.MissionCategory);
    }
}

void tapSingleRow() {
    setMainMissionbState(true);
    UIMission_FindRoad(1, true);
}

void teleportSingleRow() {
    // Set even when row 1 turns out not to be tracked.
    setTouchIndex(1);
    const Mission_Track_Data* found = trackedRow(1);
    if (!found) return;
    const Mission_Track_Data e = *found;
    if (e.MissionCategory == BraLine) {
        PushYinDaoUI(e.nQuestId);
        return;
    }
    if (e.MissionCategory == MainLine) {
        setFlyFindTreasure(QuestFlyQuest);
        setSelectedMissionIndex(1);
        // The entry screen opens without the stun check, as nothing is flown; in status 2 the
        // quest goes on to the teleport below.
        if (e.MissionTargetType == 8 && (e.byQuestStatus == 0 || e.byQuestStatus == 1)) {
            Find_MapCategory(e.MapID);
            return;
        }
    }
    if (stunned()) return;
    questFlyTo(e);
}

void claimBranchReward() {
    const Mission_Track_Data* e = trackedRow(1);
    if (!e) return;
    netData::stGetBranchAward request;
    request.set__questid(static_cast<int32_t>(e->nQuestId));
    send_msg(make_cmd(9, kBranchAwardCmd), request);
}

void goBranchQuest() {
    if (const Mission_Track_Data* e = trackedRow(1)) PushYinDaoUI(e->nQuestId);
}

void pushMainMission() {
    const std::vector<Mission_Track_Data>& list = getMissionTotal();
    if (list.empty()) {
        pushMsg(kNoQuestsMsg);
        return;
    }
    if (const std::optional<size_t> main = Find_ZhuXianMission()) {
        // Find_ZhuXianMission gives an index from 0, the slot wants a row from 1: index 2 becomes
        // row 3.
        screens().questLog(static_cast<int64_t>(*main) + 1, MainLine);
        return;
    }
    screens().questLog(1, list.front().MissionCategory);
}

TrackerScreens& trackerScreens() { return screens(); }

std::function<void(const QuestWalk&)>& questWalker() { return walker(); }

const std::vector<FindRoadCall>& findRoadCalls() { return tracker().findRoadCalls; }

// Also drops any walker and screens that were put into the slots.
void resetTrackerActions() {
    tracker() = {};
    screens() = defaultScreens();
    walker() = runWalk;
}

}  // namespace client
