#include "client/world/ServerSwitch.h"

#include <memory>
#include <utility>

#include "about_logic_1.pb.h"
#include "about_login.pb.h"
#include "client/frame/Binding.h"
#include "client/frame/DebugLog.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/NumberText.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/kit/Tools.h"
#include "client/world/Actors.h"
#include "client/world/Camera.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoading.h"
#include "client/world/HudHooks.h"
#include "client/world/WorldHooks.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"
#include "native/SocketEngine.h"

namespace client {
namespace {

constexpr const char* kTag = "world";
constexpr const char* kBy = "server switch";
constexpr double kMapSwitchDelay = 1.5;
constexpr double kCameraLockSeconds = 0.5;
constexpr int64_t kMaxPort = 65535;

SwitchState g_state = SwitchState::Idle;

void failSwitch() {
    g_state = SwitchState::Idle;
    On_Net_Error();
}

void bindBack() {
    bindMsg(2, 40, findHandler("CallBack_2_40_ChangeFeature"), {"CallBack_2_40_ChangeFeature", "world"});
    bindMsg(2, 1, findHandler("CallBack_2_1_ChangeMapPos"), {"CallBack_2_1_ChangeMapPos", "world"});
}

// The map behind the loading screen; 2-9 once the screen is nearly done, when the two
// messages named the same role.
void onLook(int mapId, uint32_t mapTmpId, const netData::stCretChangeFeature& look) {
    const uint32_t lookTmpId = look.dwtmpid();
    bindBack();
    g_state = SwitchState::Loading;
    // The map is marked entered once it is both switched and nearly loaded, whichever of the
    // two comes last: with the screen's frame counts the switch, 1.5 s after the screen is
    // shown, comes after the nearly-done step.
    auto progress = std::make_shared<std::pair<bool, bool>>(false, false);  // switched, entered
    const auto shown = [mapId, progress] {
        Timer_Create(
            [mapId, progress] {
                GameScene_SetMap(mapId);
                Camera_Lock(true);
                Timer_Create([] { Camera_Lock(false); }, kCameraLockSeconds, 0.0,
                             std::string("换服镜头解锁"));
                progress->first = true;
                if (progress->second) GameScene_MapLoaded();
            },
            kMapSwitchDelay, 0.0, std::string("换服切换地图"));
    };
    const auto nearlyDone = [mapId, mapTmpId, lookTmpId, progress] {
        g_state = SwitchState::Idle;
        if (lookTmpId != mapTmpId) {
            FUN_System_Trips("非法的TmpId, 消息2-1传入的是" + std::to_string(mapTmpId) +
                             ",而消息2-40传入的是" + std::to_string(lookTmpId));
            engine::logWarn(kTag, "server switch: 2-1 named temporary id ", mapTmpId, ", 2-40 ",
                            lookTmpId, "; the switch failed");
            On_Net_Error();
            return;
        }
        netData::stUserSelPlayer inWorld;
        inWorld.set_szname("");
        send_msg(make_cmd(2, 9), inWorld);
        worldHudHooks().autoFightMap(mapId);
        progress->second = true;
        if (progress->first) GameScene_MapLoaded();
    };
    // A loading screen still open (the entry's, when the switch comes right after it) would
    // refuse this one and its two steps with it.
    if (Is_Loading_2()) CloseUI_Loading_2();
    PushUI(UI_Loading_2(shown, nearlyDone));
}

// The main role rebuilt under the new server's temporary id, alone on its cell.
void onMap(const netData::stMainPlayerChangeMap& map) {
    const ActorKey key = playerActorKey(map.dwtmpid());
    const ActorKey previousKey = Player_GetMainRole();
    const Actor_Data* previous = Player_GetPlayers();
    if (!previous || key != previousKey) {
        Player_Create(key, previous ? previous->sex : 0);
        Player_SetPos(key, map.ncurx(), map.ncury(), true);
        if (previous) Player_DataCopy(key, previousKey);
    }
    Player_SetMainRole(key);
    Player_SetFaceTo(key, std::nullopt);
    Player_InitAll(true);
    Player_SetPos(key, map.ncurx(), map.ncury());
    worldHudHooks().stopAutoFight();
    worldNoticeHooks().autoFightButton();
    const int mapId = map.mapid();
    const uint32_t mapTmpId = map.dwtmpid();
    g_state = SwitchState::AwaitLook;
    bindMsg(2, 40,
            [mapId, mapTmpId](const netData::stCretChangeFeature& look) { onLook(mapId, mapTmpId, look); },
            {"onSwitchLook", kBy});
}

void onLogin(const netData::stUserReLoginRet& ret) {
    if (ret.nerrorcode() != 0) {
        engine::logWarn(kTag, "the new game server refused the switch with code ", ret.nerrorcode());
        failSwitch();
        return;
    }
    g_state = SwitchState::AwaitMap;
    bindMsg(2, 1, onMap, {"onSwitchMap", kBy});
}

bool unicastIPv4(uint32_t ip) {
    // Lowest byte first: the first part of the dotted address.
    const uint32_t first = ip & 0xffu;
    return first != 0 && first < 224;
}

}  // namespace

std::optional<std::string> switchAddress(bool isChangeBS, uint32_t ip, int64_t port) {
    if (port < 1 || port > kMaxPort) return std::nullopt;
    if (!isChangeBS) return getIpv6();
    if (!unicastIPv4(ip)) return std::nullopt;
    return Return_IP_byInt(ip);
}

namespace {

// Connected to the new game server: the login as a switch (1-5) and the wait for its answer.
void logInAsSwitch(const std::string& address, int64_t port, int32_t serverIdType) {
    engine::logInfo(kTag, "server switch to game server ", serverIdType, " at ", address, ":",
                    port);
    netData::stUserReLoginGameSvr login;
    copyReLoginRecord(Game_stUserReLoginGameSvr, login);
    send_msg(make_cmd(1, 5), login);
    g_state = SwitchState::AwaitLogin;
    bindMsg(1, 6, onLogin, {"onSwitchLogin", kBy});
}

void connectFailed(const std::string& shownAddress, int64_t port, bool addressRefused) {
    cclog("error:链接端口失败！" + shownAddress + ":" + std::to_string(port));
    engine::logWarn(
        kTag, "server switch to ", shownAddress, ":", port,
        addressRefused ? " refused: not a game server's address" : " failed to connect");
    failSwitch();
}

void switchServer(const netData::stChangeGameSvrCmd& cmd) {
    ReLoginRecord& record = Game_stUserReLoginGameSvr;
    record.btReloginType = 1;
    record.gamesvr_id_type = cmd.gamesvr_id_type();
    const std::optional<std::string> address =
        switchAddress(cmd.ischangebs(), cmd.ip(), cmd.port());
    const std::string shownAddress = cmd.ischangebs() ? Return_IP_byInt(cmd.ip()) : getIpv6();
    const int64_t port = cmd.port();
    native::SocketEngine& socket = native::SocketEngine::getInstance();
    socket.stop_service();
    socket.start_service();
    if (!address) {
        connectFailed(shownAddress, port, true);
        return;
    }
    // The connect waits on the socket's worker and answers on a later frame, so the frames go
    // on while a game server that does not answer runs the time-out out; the next switch (or
    // any later connect or stop of the socket) drops this attempt's answer.
    socket.connectAsync(*address, static_cast<int>(port),
                        [address = *address, shownAddress, port,
                         serverIdType = cmd.gamesvr_id_type()](bool connected) {
                            if (!connected) {
                                connectFailed(shownAddress, port, false);
                                return;
                            }
                            logInAsSwitch(address, port, serverIdType);
                        });
}

}  // namespace

// The switch runs once a frame, to the last server the frame's messages named: a burst of
// switch commands does not reconnect once per message.
void CallBack_2_10(const netData::stChangeGameSvrCmd& cmd) {
    markScreenChanged("CallBack_2_10", [cmd] { switchServer(cmd); });
}

SwitchState serverSwitchState() { return g_state; }

void resetServerSwitch() { g_state = SwitchState::Idle; }

}  // namespace client
