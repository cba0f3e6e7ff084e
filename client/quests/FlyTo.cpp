/*
 * Works out where a tracked quest leads at the moment, asks the server to teleport there, and
 * holds the state that the reply is later judged by. FlyTo_SendMessage finds the row, flyTarget
 * turns its category and progress into a place, and Send_Message_2_141 packs that place into the
 * request. Apart from Mission_Change, the state sits in one function-local object reached through
 * fly(), so the accessors and the reset all work on the same copy.
 */
#include "client/quests/FlyTo.h"

#include "about_logic_3.pb.h"
#include "client/frame/Commands.h"
#include "client/hud/AutoFight.h"
#include "client/quests/QuestTargets.h"
#include "client/quests/TrackerActions.h"
#include "client/world/Actors.h"
#include "client/world/Movement.h"
#include "engine/core/Log.h"

namespace client {

bool Mission_Change = false;

namespace {

constexpr const char* kTag = "quests";
constexpr int kMomentMoveCmd = 141;
constexpr int64_t kNpcTargetType = 1;
constexpr const char* kDailyPage = "日常活动";

// The member defaults are the start state, and resetFlyTo relies on them.
struct FlyState {
    int flag = -1;
    int selectedMap = 0;
    int requests = 0;
    int routeNumber = 0;
    int purpose = QuestFlyNone;
    TreasureFly treasure;
};

FlyState& fly() {
    static FlyState s;
    return s;
}

// Passes an absent NPC id on as an absent place, so the callers need no check of their own.
std::optional<QuestPlace> atNpc(const std::optional<int64_t>& npc) {
    if (!npc) return std::nullopt;
    return npcPlace(*npc);
}

// The place the row's teleport goes to; nothing when the row's state sends no request.
std::optional<QuestPlace> flyTarget(const Mission_Track_Data& e) {
    switch (e.MissionCategory) {
        case MainLine:
            // Type 2, a reached count, and type 8 in state 2 lead to the quest's end NPC.
            // Everything else leads to the quest's monster, if it has one.
            if (e.MissionTargetType == 2 || countReached(e) ||
                (e.MissionTargetType == 8 && e.byQuestStatus == 2)) {
                return atNpc(mainQuestEndNpc(e.dwID));
            }
            if (const std::optional<int64_t> monster = mainQuestMonster(e.dwID)) {
                return monsterPlace(*monster);
            }
            return std::nullopt;
        case RewardLine:
            if (e.QuestState == 0 || countReached(e)) return atNpc(bountyEndNpc(e.nQuestId));
            return monsterPlace(e.monId);
        case MemoirLine:
            // A memoir row carries its own map, cell and target, so no table is consulted.
            return QuestPlace{e.MapID, e.szMapPoint.x, e.szMapPoint.y, e.curNpcorMonster};
        case JiaZuLine:
            if (e.byQuestStatus == JiaZuNoAchieve || countReached(e)) {
                // An NPC id of 0 falls back to kClanNpcId, so the lookup still has an NPC to find.
                return npcPlace(getJiaNpc_Id() ? getJiaNpc_Id() : kClanNpcId);
            }
            // Type 1 is a kill ring, whose monster cell was stored in the row when its 9-80
            // arrived.
            if (e.MissionTargetType == 1) {
                return QuestPlace{e.MapID, e.szMapPoint.x, e.szMapPoint.y, e.MonsterId};
            }
            return std::nullopt;  // a collect quest in progress
        default:
            return std::nullopt;  // rebirth and branch quests are not teleported to
    }
}

}  // namespace

void FlyTo_SendMessage(std::optional<int64_t> row) {
    // Counted before any check, so calls that end up sending nothing are included.
    ++fly().requests;
    const int64_t at = row.value_or(1);
    const Mission_Track_Data* e = trackedRow(at);
    if (!e) {
        engine::logInfo(kTag, "no tracked quest ", at, " to teleport to");
        return;
    }
    if (e->MissionCategory == MainLine && mainRoleLevel() < mainQuestLevel(e->dwID)) {
        if (dailyActivitiesOpen()) {
            trackerScreens().dailyActivities(kDailyPage);
        } else {
            trackerScreens().questLog(at, e->MissionCategory);
        }
        return;
    }
    const std::optional<QuestPlace> target = flyTarget(*e);
    if (!target) return;
    // Closed only once a target is known, so a row that leads nowhere does not interrupt the
    // fight.
    AutoFight_IsClose();
    Send_Message_2_141(target->mapId, target->id, target->x, target->y, kNpcTargetType);
}

int flyToRequests() { return fly().requests; }

void Send_Message_2_141(int64_t mapId, int64_t targetId, int64_t x, int64_t y,
                        int64_t targetType) {
    netData::stMomentMove request;
    // The 64-bit values are narrowed to 32 bits for the message, so ids and cells have to fit that
    // range.
    request.set_dwmapid(static_cast<int32_t>(mapId));
    request.set_dwnpcid(static_cast<int32_t>(targetId));
    request.set_swx(static_cast<int32_t>(x));
    request.set_swy(static_cast<int32_t>(y));
    request.set_dwtargettype(static_cast<int32_t>(targetType));
    send_msg(make_cmd(2, kMomentMoveCmd), request);
}

int getMapFly() { return fly().flag; }

void setMapFly(int value) { fly().flag = value; }

int getMapSelectedID() { return fly().selectedMap; }

void setMapSelectedID(int mapId) { fly().selectedMap = mapId; }

int getFlyFindTreasure() { return fly().purpose; }

void setFlyFindTreasure(int purpose) { fly().purpose = purpose; }

const TreasureFly& getTreasureFly() { return fly().treasure; }

void setTreasureFly(const TreasureFly& treasure) { fly().treasure = treasure; }

// The walker reads the number too: a walk of another number ends at its next step.
void setMissionListNum(int number) { fly().routeNumber = number; }

int getMissionListNum() { return fly().routeNumber; }

void resetFlyTo() {
    // A fresh FlyState restores every member at once, including any added later. Mission_Change
    // lives outside it and needs its own line.
    fly() = {};
    Mission_Change = false;
}

}  // namespace client
