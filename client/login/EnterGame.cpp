#include "client/login/EnterGame.h"

#include "about_activities.pb.h"
#include "about_logic_1.pb.h"
#include "about_logic_2.pb.h"
#include "about_login.pb.h"
#include "client/frame/Binding.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/DebugLog.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/hud/AutoFight.h"
#include "client/hud/HudCalls.h"
#include "client/instances/InstanceScreens.h"
#include "client/kit/SysMsg.h"
#include "client/login/Channel.h"
#include "client/login/LoginGame.h"
#include "client/login/LoginScreen.h"
#include "client/login/Roles.h"
#include "client/login/ServerSelect.h"
#include "client/shop/ShopScreens.h"
#include "client/skills/SkillCalls.h"
#include "client/social/SocialCalls.h"
#include "client/world/Actors.h"
#include "client/world/ControlPin.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoading.h"
#include "client/world/World.h"
#include "engine/core/Log.h"
#include "native/GameDirector.h"
#include "native/SocketEngine.h"

namespace client {
namespace {

constexpr const char* kTag = "login";
constexpr int kUnreachableMsg = 100;
constexpr const char* kUnreachableText = "服务器维护中...";
constexpr double kStaleScreensSeconds = 0.6;

bool g_loadedMark = false;
// Set when this entry's map could not be loaded: the entry has ended, and nothing may tell the
// server the client is in the world.
bool g_entryEnded = false;
// The answers (1-6) of the login attempt under way. Only the first is acted on: a later one,
// accepted or refused, would enter the world again or fail a world that is entering.
int g_reLoginAnswers = 0;

bool repeatedReLoginAnswer() {
    if (g_reLoginAnswers <= 1) return false;
    engine::logWarn(kTag, "a repeated game server login answer (1-6) is ignored: the login "
                          "has its answer");
    return true;
}

void closeLoginScreens() {
    CloseUI_Login();
    CloseUI_SererListUi();
    CloseUI_RoleCreate();
}

// The main role of a first entry: a new world on the map, the role's appearance and place.
// False when the map cannot be loaded: no world is built.
bool createMainRole(const netData::stMainPlayerChangeMap& map,
                    const netData::stCretChangeFeature& look, const ActorKey& key,
                    const std::string& displayName) {
    engine::Node* layer = createWorld(map.mapid(), map.ncurx(), map.ncury(), key);
    if (!layer) return false;
    if (native::GameScene* scene = native::GameDirector::getInstance().get_game_scene()) {
        scene->setBackGroup(layer);
    }
    if (Actor_Data* role = Player_GetPlayers(key)) {
        const netData::stCretFeature& f = look.feature();
        role->sex = f.sex();
        role->GroupId = f.dwgroupid();
        // 0 keeps the speed the role has; a negative speed is no speed and keeps it too.
        if (f.movespeed() > 0) {
            role->RunSpeed = 1000.0 / (static_cast<double>(f.movespeed()) + 1);
        } else if (f.movespeed() < 0) {
            engine::logWarn(kTag, "the appearance gives move speed ", f.movespeed(),
                            "; the role keeps speed ", role->RunSpeed);
        }
        role->OnlyID = f.dwonlyid();
        role->ClanName = Return_UTF8_Name(f.szclanname());
        role->ClanID = f.clanid();
        role->Name = displayName;
        if (role->Attribute) role->Attribute->Level = f.level();
    }
    Player_SetPos(key, map.ncurx(), map.ncury());
    Player_SetFaceTo(key, map.m_bydefaultface2());
    createControlPin();
    SDK_EnterGameWorld();
    return true;
}

// A re-entry into the running world: the main role rebuilt under its new key, every other
// actor removed, the map switched. False when the map cannot be loaded: the world stays on
// its map.
bool rebuildMainRole(const netData::stMainPlayerChangeMap& map, const ActorKey& key) {
    const Actor_Data* previous = Player_GetPlayers();
    const ActorKey previousKey = Player_GetMainRole();
    // The server may give the role its old temporary id again: the role is then there already.
    if (!previous || key != previousKey) {
        Player_Create(key, previous ? previous->sex : 0);
        Player_SetPos(key, map.ncurx(), map.ncury(), true);
        if (previous) Player_DataCopy(key, previousKey);
    }
    Player_SetMainRole(key);
    Player_InitAll(true);
    Player_SetPos(key, map.ncurx(), map.ncury());
    if (!GameScene_SetMap(map.mapid())) return false;
    Timer_Create(
        [] {
            CloseUI_ChallengeBoss();
            CloseUI_YZ_Land();
            CloseUI_VIP_Info();
        },
        kStaleScreensSeconds, 0.0, std::string("关闭废弃UI"));
    return true;
}

// 2-40 after the 2-1 of this entry.
void onAppearance(const netData::stMainPlayerChangeMap& map, const std::string& displayName,
                  const netData::stCretChangeFeature& look) {
    loginReplyArrived();
    closeLoginScreens();
    Res_Msg_RegisterBatchB();
    if (look.dwtmpid() != map.dwtmpid()) {
        cclog("error:进入游戏的形象消息与地图消息的临时ID不一致", logText(look.dwtmpid()),
              logText(map.dwtmpid()));
        engine::logWarn(kTag, "the appearance names temporary id ", look.dwtmpid(),
                        ", the map change ", map.dwtmpid(), "; the entry failed");
        On_Net_Error();
        return;
    }
    // The game server has let the role in: a reconnection under way is complete.
    Reconnect_Completed();
    const ActorKey key = playerActorKey(map.dwtmpid());
    if (GameScene_GetNowMapID() == 0) {
        if (!createMainRole(map, look, key, displayName)) {
            // No world to enter: the entry ends in the connection-failure dialog.
            g_entryEnded = true;
            On_Net_Error();
            return;
        }
    } else if (!rebuildMainRole(map, key)) {
        // The world stays where it was; the server is not told of an entry that did not happen.
        g_entryEnded = true;
        return;
    }
    send_msg(make_cmd(2, 24), netData::stQueryGetBossInfo());
    send_msg(make_cmd(28, 133), netData::stDemonBurialWsatelandPanel_Req());
    g_loadedMark = false;
    PushUI(UI_Loading_2(
        nullptr, [] { g_loadedMark = true; }, 4, true));
}

// 2-1 of this entry: the main role's map and cell.
void onMainRoleMap(const std::string& displayName, const netData::stMainPlayerChangeMap& map) {
    AutoFight_IsClose();
    UpdateAutoFightBtn();
    g_SetActivityVisible(map.mapid());
    bindMsg(20, 77, findHandler("CallBack_20_77"), {"CallBack_20_77", "login"});
    bindMsg(2, 40,
            [map, displayName](const netData::stCretChangeFeature& look) {
                onAppearance(map, displayName, look);
            },
            {"onAppearance", "login"});
    // Should 2-40 not come, neither it nor a late 2-1 may continue the abandoned entry.
    awaitLoginReply({make_cmd(2, 1), make_cmd(2, 40)});
}

// 1-6: the game server's answer to the login.
void onReLoginRet(const std::string& displayName, const netData::stUserReLoginRet& ret) {
    if (repeatedReLoginAnswer()) return;
    if (ret.nerrorcode() != 0) {
        engine::logWarn(kTag, "the game server refused the login with code ", ret.nerrorcode());
        On_Net_Error();
        return;
    }
    bindMsg(2, 1,
            [displayName](const netData::stMainPlayerChangeMap& map) {
                onMainRoleMap(displayName, map);
            },
            {"onMainRoleMap", "login"});
    awaitLoginReply({make_cmd(2, 1)});
}

// Connected to the game server: the game login 1-5 and the wait for its answer.
void logInToGameServer(const std::string& displayName) {
    netData::stUserReLoginGameSvr login;
    copyReLoginRecord(Game_stUserReLoginGameSvr, login);
    SDK_NEED_INFO_DATA.roleId = Game_stUserReLoginGameSvr.dwUserOnlyId;
    SDK_NEED_INFO_DATA.roleName = displayName;
    if (SDK_NEED_INFO_DATA.isCreat && roleCreationReportPending()) {
        SDK_setCreateRole();
        roleCreationReported();
    }
    send_msg(make_cmd(1, 5), login);
    // The first answer's arrival ends the reply wait and binds batch A, before its body is
    // read; a first answer that does not parse fails the entry. Later answers change nothing.
    bindMsg(1, 6,
            TypedHandler([displayName](const netData::stUserReLoginRet& ret) {
                onReLoginRet(displayName, ret);
            })
                .before([] {
                    if (++g_reLoginAnswers > 1) return;
                    loginReplyArrived();
                    Res_Msg_RegisterBatchA();
                })
                .onBadBody([] {
                    if (!repeatedReLoginAnswer()) On_Net_Error();
                }),
            {"onReLoginRet", "login"});
    awaitLoginReply({make_cmd(1, 6)});
}

}  // namespace

void EnterGame(const std::string& name, const std::string& addressText, int port) {
    g_entryEnded = false;
    g_reLoginAnswers = 0;
    const std::string displayName = Return_UTF8_Name(name);
    native::SocketEngine& socket = native::SocketEngine::getInstance();
    socket.stop_service();
    socket.start_service();
    const std::string host = getIpv6();
    // The connect waits on the socket's worker and answers on a later frame, so that the
    // frames go on while a game server that does not answer runs the time-out out.
    socket.connectAsync(host, port, [displayName, host, addressText, port](bool connected) {
        if (!connected) {
            engine::logWarn(kTag, "connect to the game server at ", host, ":", port, " (named ",
                            addressText, ") failed");
            pushMsg(kUnreachableMsg, std::string(kUnreachableText));
            return;
        }
        logInToGameServer(displayName);
    });
}

void wait_entergame(bool force) {
    hideHudPrologueExit();
    if (g_entryEnded) {
        engine::logWarn(kTag, "the entry ended on a map that could not be loaded: no 2-9");
        return;
    }
    if (!force) {
        if (!g_loadedMark) return;
        g_loadedMark = false;
    }
    netData::stUserSelPlayer inWorld;
    inWorld.set_szname("");
    send_msg(make_cmd(2, 9), inWorld);
    Init_Friends_List_Group();
    closeLoginScreens();
    g_AutoFight_Map(GameScene_GetNowMapID());
    GameScene_MapLoaded();
    // The one line of the default log that says the road reached the world.
    if (const Actor_Data* role = Player_GetPlayers()) {
        engine::logInfo(kTag, "the role entered map ", GameScene_GetNowMapID(), " at (",
                        role->LogicPos->x, ", ", role->LogicPos->y, ")");
    }
}

bool enterGameLoadedMark() { return g_loadedMark; }

void resetEnterGame() {
    g_loadedMark = false;
    g_entryEnded = false;
    g_reLoginAnswers = 0;
}

}  // namespace client
