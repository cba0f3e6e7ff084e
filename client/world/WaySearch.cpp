/*
 * Turns the texts of a link into a checked place, then walks the main role there or asks whether
 * to teleport. The place is read once, and the later checks and both answers to the question work
 * on that result, so a link that cannot be read starts no walk and sends nothing. The first check
 * that fails ends the call. The server's answer to a teleport arrives separately and at most shows
 * a message.
 */
#include "client/world/WaySearch.h"

#include <cmath>

#include "about_logic_4.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/kit/SysMsg.h"
#include "client/mapgrid/MapHeader.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/MapLoad.h"
#include "client/world/Movement.h"
#include "client/world/PlayerMsg.h"
#include "client/world/TeleportConfirm.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "world";
constexpr int kClanHelpMoveCmd = make_cmd(2, 105);

bool given(const std::optional<std::string>& text) { return text && !text->empty(); }

// NaN fails the comparison with its floor and infinity fails the 1e9 limit, which also keeps the
// cast within int. A value of 12.5 gives nothing, 12 gives 12.
std::optional<int> wholeNumber(const std::string& text) {
    std::optional<double> v = tonumber(text);
    if (!v || *v != std::floor(*v) || std::fabs(*v) > 1e9) return std::nullopt;
    return static_cast<int>(*v);
}

// A map without a row does not count as forbidden.
bool walkForbidden(const MapInfo_Data* map) { return map && map->Pathfinding == 0; }

struct Place {
    int mapId = 0;
    std::optional<int64_t> x;
    std::optional<int64_t> y;
};

// The place the link names, or nothing (with a log line) when it does not name one.
std::optional<Place> readPlace(const std::optional<std::string>& map,
                               const std::optional<std::string>& x,
                               const std::optional<std::string>& y) {
    const std::optional<int> mapId = given(map) ? wholeNumber(*map) : std::nullopt;
    if (!mapId || !findMapInfo(*mapId)) {
        engine::logWarn(kTag, "way search: \"", map.value_or(""), "\" names no map");
        return std::nullopt;
    }
    Place place{*mapId, std::nullopt, std::nullopt};
    // Two absent coordinates mean the map alone. One without the other is refused below: x "5"
    // with an empty y leaves cellY unset.
    if (!given(x) && !given(y)) return place;
    const std::optional<int> cellX = given(x) ? wholeNumber(*x) : std::nullopt;
    const std::optional<int> cellY = given(y) ? wholeNumber(*y) : std::nullopt;
    if (!cellX || !cellY) {
        engine::logWarn(kTag, "way search: the cell \"", x.value_or(""), "\", \"", y.value_or(""),
                        "\" of map ", *mapId, " is not two whole numbers");
        return std::nullopt;
    }
    // The header is looked up only after a successful load, so a map that fails to load refuses
    // the cell just as one outside the map does. With a Width of 100, x runs from 0 to 99.
    const Map_Info_Data* header =
        Map_LoadMapInfo(*mapId) ? Map_Info_System().find(*mapId) : nullptr;
    if (!header || *cellX < 0 || *cellY < 0 || *cellX >= header->Width ||
        *cellY >= header->Height) {
        engine::logWarn(kTag, "way search: cell ", *cellX, ",", *cellY, " is not on map ", *mapId);
        return std::nullopt;
    }
    place.x = *cellX;
    place.y = *cellY;
    return place;
}

void walkTo(const Place& place) {
    Player_RunMap_To(GameScene_GetNowMapID(), place.mapId, Player_GetMainRole(), place.x, place.y,
                     false, true, false, false, 1);
}

void teleportTo(const Place& place) {
    // With 19 yuanbao the role walks, with 20 the request goes out. Nothing is deducted here.
    if (Player_MainRoleYuanbao() < kClanHelpMoveCost) {
        walkTo(place);
        pushMsg(kWaySearchNoYuanbaoMsg);
        return;
    }
    netData::stClanHelpMove request;
    request.set_dwmapid(place.mapId);
    if (place.x) request.set_swx(static_cast<int32_t>(*place.x));
    if (place.y) request.set_swy(static_cast<int32_t>(*place.y));
    request.set_errorcode(0);
    send_msg(kClanHelpMoveCmd, request);
}

}  // namespace

void Map_WaySearch(const std::optional<std::string>& map, const std::optional<std::string>& x,
                   const std::optional<std::string>& y, const std::optional<std::string>& name,
                   const std::optional<std::string>& mode,
                   const std::optional<std::string>& /*extra*/) {
    const Actor_Data* self = Player_GetPlayers();
    if (!self) return;
    if (name && *name == self->Name) {
        pushMsg(kWaySearchOwnPlaceMsg);
        return;
    }
    const std::optional<Place> place = readPlace(map, x, y);
    if (!place) return;
    // Not null here, because readPlace gives a place only for a map that findMapInfo knows.
    const MapInfo_Data* target = findMapInfo(place->mapId);
    if (target->Recommendedgrade > mainRoleLevel()) {
        pushMsg(kWaySearchLevelMsg);
        return;
    }
    if (walkForbidden(target) || walkForbidden(findMapInfo(GameScene_GetNowMapID()))) {
        pushMsg(kWaySearchNoPathMsg);
        return;
    }
    if (!mode) {
        walkTo(*place);
        return;
    }
    // The answers capture this copy by value, so they do not depend on the locals of this call.
    const Place chosen = *place;
    PushUI(UI_Chronosphere(
        *mode == kHelpMode ? kHelpQuestion : "", [chosen] { teleportTo(chosen); },
        [chosen] { walkTo(chosen); }));
}

void CallBack_2_105(const netData::stClanHelpMove& reply) {
    if (reply.errorcode() == 0) return;
    // Code 5 with the base 100000 gives message 100005; a code without an id shows nothing.
    if (const std::optional<int> id = sysMsgIdOfCode(kClanHelpMoveErrorBase, reply.errorcode())) {
        pushMsg(*id);
    }
}

void defineMapModule() {
    ModuleDefiner definer("world");
    // The handler is registered when the module loads, not when it is defined here.
    defineModule(kMapModule, [] { registerHandler("CallBack_2_105", CallBack_2_105); });
}

}  // namespace client
