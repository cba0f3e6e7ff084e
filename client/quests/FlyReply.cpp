#include "client/quests/FlyReply.h"

#include <string>

#include "about_logic_1.pb.h"
#include "client/frame/Registry.h"
#include "client/hud/AutoFight.h"
#include "client/kit/SysMsg.h"
#include "client/quests/FlyTo.h"
#include "client/quests/QuestHud.h"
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

// Copy and mission maps: codes 6 and 7 show nothing there.
bool isMissionMap(int mapId) { return mapId >= 2301 && mapId <= 2350; }

// The first "%s" of text becomes name and the first "%d" level.
std::string withNameAndLevel(std::string text, const std::string& name, int level) {
    if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, name);
    if (const auto at = text.find("%d"); at != std::string::npos) {
        text.replace(at, 2, std::to_string(level));
    }
    return text;
}

void granted() {
    Player_AStar(Player_GetMainRole()).clear();
    AutoFight_IsClose();
    if (Mission_Change) {
        Mission_Change = false;
        return;
    }
    engine::logInfo(kTag, "teleport granted; no quest arrival step to run");
}

void walkInstead(int code) {
    pushMsg(kWalkInsteadMsg);
    if (getMapFly() == 1) {
        setMapFly(-1);
        const int target = getMapSelectedID();
        const MapInfo_Data* map = findMapInfo(target);
        if (!map || map->ResurPointX < 0 || map->ResurPointY < 0) {
            engine::logError(kTag, "map ", target, " has no revive cell; the walk is dropped");
            return;
        }
        Player_RunMap_To(GameScene_GetNowMapID(), target, Player_GetMainRole(),
                         map->ResurPointX, map->ResurPointY);
        return;
    }
    if (code == 9) engine::logInfo(kTag, "no main quest target to walk to");
}

}  // namespace

void CallBack_2_68(const netData::stQueryFlyMoveRet& ret) {
    b_GameBegin.reset();
    const int code = ret.code();
    const int dst = ret.dstmapid();
    switch (code) {
        case 0:
            granted();
            return;
        case 1:
        case 9:
            walkInstead(code);
            return;
        case 2:
        case 3:
        case 4:
        case 5:
        case 8:
            pushMsg(kRefusalBase + code);
            return;
        case 6: {
            if (isMissionMap(dst)) return;
            const SysMsgRow* row = findSysMsgRow(kNeedLevelMsg);
            const MapInfo_Data* map = findMapInfo(dst);
            if (!row || !map) {
                engine::logError(kTag, "teleport refused for level ", ret.dwneedlevel(),
                                 " on map ", dst, " without its message or map row");
                return;
            }
            pushMsg(kNeedLevelMsg, withNameAndLevel(row->CONTENT, map->MapName, ret.dwneedlevel()));
            return;
        }
        case 7:
            if (!isMissionMap(dst)) pushMsg(kRefusalBase + code);
            return;
        default:
            engine::logWarn(kTag, "teleport reply with unknown code ", code);
    }
}

void loadMissionMsgModule() { registerHandler("CallBack_2_68", CallBack_2_68); }

}  // namespace client
