/*
 * Turns each reported cell into at most one notice and one move request, judged against a single
 * state shared by the whole program. SendMainRolePos settles the safe flag first; after that story
 * mode, a repeated cell or a blocked cell each ends the report before a request is built. The
 * remaining functions read, switch or reset that state.
 */
#include "client/world/MainRolePos.h"

#include "about_logic_1.pb.h"
#include "client/frame/Commands.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/mapgrid/CellSets.h"
#include "client/mapgrid/MapHeader.h"
#include "client/world/GameScene.h"
#include "client/world/WorldHooks.h"

namespace client {
namespace {

constexpr int kMoveCmd = make_cmd(2, 30);

struct RolePosState {
    MapCell lastSent;
    std::optional<bool> safe;
    bool story = false;
};

RolePosState& state() {
    static RolePosState s;
    return s;
}

bool onSafeCell(int mapId, int64_t x, int64_t y) {
    const Map_Info_Data* info = Map_Info_System().find(mapId);
    const Map_Cell_Set* safe = Map_Safe_System().find(mapId);
    if (!info || !safe) return false;
    return safe->has(static_cast<double>(mapCellIndex(x, y, info->Width)), info->cellCount());
}

// A map without its tables counts as not blocked, so its cells are still sent.
bool blockedCell(int mapId, int64_t x, int64_t y) {
    const Map_Info_Data* info = Map_Info_System().find(mapId);
    const Map_Way_Data* way = Map_Way_System().find(mapId);
    return info && way && way->blocked(x, y, info->Width);
}

}  // namespace

void SendMainRolePos(int64_t x, int64_t y) {
    RolePosState& s = state();
    const int mapId = GameScene_GetNowMapID();
    const bool safe = onSafeCell(mapId, x, y);
    // The flag is empty before the first report, so that report sets it without a notice.
    if (s.safe && *s.safe != safe) pushMsg(safe ? kSafeCellEnterMsg : kSafeCellLeaveMsg);
    s.safe = safe;
    if (s.story) return;
    worldNoticeHooks().mainRoleCell(x, y);
    if (s.lastSent.x == x && s.lastSent.y == y) return;
    if (blockedCell(mapId, x, y)) return;
    netData::stCretMove request;
    request.set_ncurx(static_cast<int32_t>(x));
    request.set_ncury(static_cast<int32_t>(y));
    // The step is measured before lastSent moves on: from (10, 20) to (11, 20) it is (1, 0).
    request.set_dir(returnTheWayByPoint(static_cast<double>(x - s.lastSent.x),
                                        static_cast<double>(y - s.lastSent.y)));
    s.lastSent = MapCell{x, y};
    send_msg(kMoveCmd, &request);
}

void SetStoryMode(bool on) { state().story = on; }

bool storyMode() { return state().story; }

MapCell lastSentRolePos() { return state().lastSent; }

std::optional<bool> roleOnSafeCell() { return state().safe; }

void resetMainRolePos() { state() = RolePosState{}; }

}  // namespace client
