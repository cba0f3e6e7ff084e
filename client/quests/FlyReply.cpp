/*
 * Acts on the server's reply to a teleport request: it follows up a landing, walks to the target
 * instead, or tells the player why the request was refused. CallBack_2_68 chooses by code, and the
 * walking branch then reads what the sender left in the FlyTo state: the map flag, the selected
 * map, the purpose and the treasure. The flag and the purpose serve one reply each and are cleared
 * before the walk begins, so a later refusal does not repeat an old walk.
 */
#include "client/quests/FlyReply.h"

#include <string>

#include "about_logic_1.pb.h"
#include "client/frame/Registry.h"
#include "client/hud/AutoFight.h"
#include "client/kit/Placeholders.h"
#include "client/kit/SysMsg.h"
#include "client/quests/FlyTo.h"
#include "client/quests/MissionList.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestArrival.h"
#include "client/quests/QuestHud.h"
#include "client/quests/TrackerActions.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/Movement.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "quests";
constexpr int kWalkInsteadMsg = 380140;
constexpr int kNeedLevelMsg = 18007;
constexpr int kRefusalBase = 4000;
constexpr double kStopLockSeconds = 0.1;
constexpr int64_t kTreasureMapOne = 16000061;
constexpr int64_t kTreasureMapTwo = 16000062;

// Copy and mission maps: codes 6 and 7 show nothing there.
bool isMissionMap(int mapId) { return mapId >= 2301 && mapId <= 2350; }

void granted() {
    Player_StopMove(std::nullopt, kStopLockSeconds);
    b_GameBegin.reset();
    // A timer id means auto-fight is running; without one the call is skipped.
    if (getAutoFightTimeID()) AutoFight();
    // The flag serves one reply. Returning here also leaves the quest route number as it is.
    if (Mission_Change) {
        Mission_Change = false;
        return;
    }
    // The teleport ends a cross-map walk still in progress. Left running, that walk would end
    // itself on the landing map (off its route, or stopped) and set the route number then,
    // which the arrival check would take for a newer walk and give up.
    setMissionListNum(-1);
    startQuestArrival();
}

void walkToDigPoint() {
    const TreasureFly& treasure = getTreasureFly();
    // Stays null for any item other than the two treasure maps, and then neither the walk nor the
    // dig is asked for.
    const DigPoint* point = nullptr;
    if (treasure.itemId == kTreasureMapOne) point = &treasure.points[0];
    if (treasure.itemId == kTreasureMapTwo) point = &treasure.points[1];
    if (!point) {
        engine::logWarn(kTag, "treasure fly with map item ", treasure.itemId,
                        " has no dig point to walk to");
        return;
    }
    const ActorKey role = Player_GetMainRole();
    Player_RunMap_To(GameScene_GetNowMapID(), static_cast<int>(point->MapId), role, point->nx,
                     point->ny);
    Player_Action_List(role, kDigAction);
}

void walkInstead() {
    pushMsg(kWalkInsteadMsg);
    // The map screen's flight is tested first. When it applies, a treasure or quest purpose that
    // is also set stays set.
    if (getMapFly() == 1) {
        // Cleared before the map is checked, so a map without a revive cell does not leave the
        // flag behind for the next refusal.
        setMapFly(-1);
        const int target = getMapSelectedID();
        const MapInfo_Data* map = findMapInfo(target);
        // A negative coordinate means there is no revive cell, while 0 is accepted as a cell.
        if (!map || map->ResurPointX < 0 || map->ResurPointY < 0) {
            engine::logError(kTag, "map ", target, " has no revive cell; the walk is dropped");
            return;
        }
        Player_RunMap_To(GameScene_GetNowMapID(), target, Player_GetMainRole(),
                         map->ResurPointX, map->ResurPointY);
        return;
    }
    switch (getFlyFindTreasure()) {
        case QuestFlyTreasure:
            setFlyFindTreasure(QuestFlyNone);
            walkToDigPoint();
            return;
        case QuestFlyQuest:
            setFlyFindTreasure(QuestFlyNone);
            // With a single tracked quest the selected index is not consulted and row 1 is used.
            if (getMissionTotal().size() == 1) {
                UIMission_FindRoad(1, true);
            } else {
                UIMission_FindRoad(getSelectedMissionIndex());
            }
            return;
        default:
            return;
    }
}

// Both rows are fetched before anything is shown, because the text needs the map's name first and
// the level second. If either is missing, the player sees no message and the log gets the details.
void levelRefusal(const netData::stQueryFlyMoveRet& ret) {
    const SysMsgRow* row = findSysMsgRow(kNeedLevelMsg);
    const MapInfo_Data* map = findMapInfo(ret.dstmapid());
    if (!row || !map) {
        engine::logError(kTag, "teleport refused for level ", ret.dwneedlevel(), " on map ",
                         ret.dstmapid(), " without its message or map row");
        return;
    }
    pushMsg(kNeedLevelMsg,
            fillPlaceholders(row->CONTENT, {map->MapName, std::to_string(ret.dwneedlevel())}));
}

}  // namespace

void CallBack_2_68(const netData::stQueryFlyMoveRet& ret) {
    const int code = ret.code();
    const int dst = ret.dstmapid();
    switch (code) {
        case 0:
            granted();
            return;
        case 1:
        case 9:
            walkInstead();
            return;
        case 2:
        case 3:
        case 4:
        case 5:
        case 8:
            // The message id follows from the code: code 3 shows 4003.
            pushMsg(kRefusalBase + code);
            return;
        case 6:
            // Inside the mission maps the refusal is dropped without a message or a log line.
            if (!isMissionMap(dst)) levelRefusal(ret);
            return;
        case 7:
            if (!isMissionMap(dst)) pushMsg(kRefusalBase + code);
            return;
        default:
            engine::logWarn(kTag, "teleport reply with unknown code ", code, "; ignored");
    }
}

void loadMissionMsgModule() { registerHandler("CallBack_2_68", CallBack_2_68); }

}  // namespace client
