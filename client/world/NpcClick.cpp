/*
 * Answers a click on an NPC or the main role's arrival beside one. NPC_ClickEvent filters the
 * offer by kind and distance, turns the two toward each other and then takes the first answer that
 * applies: the offline hook, the function of the NPC's table row, the beast dialog, the memoir
 * dialogs or a visit message to the server. Screens are reached through npcClickHooks, so this
 * code decides which one opens but builds none itself.
 */
#include "client/world/NpcClick.h"

#include <cmath>
#include <optional>
#include <string>

#include "about_activities.pb.h"
#include "about_fight.pb.h"
#include "about_logic_2.pb.h"
#include "about_logic_3.pb.h"
#include "about_trade.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/kit/SysMsg.h"
#include "client/world/ActorPass.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/WorldHooks.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "world";

// Counts calls of NPC_ClickEvent, those it turns away included.
int g_offers = 0;
// False while the timer started by the last bracket request is still running.
bool g_tournamentGateOpen = true;

bool onSkyTowerFloor() {
    const int map = GameScene_GetNowMapID();
    for (int m : kSkyTowerMaps) {
        if (m == map) return true;
    }
    return false;
}

void showStatue(const std::string& name) {
    if (name.empty() || name == kVacantStatue) return;
    // A known role's detail opens at once. For another name the server is asked first, and the
    // detail opens after a fixed delay rather than on the reply.
    if (npcClickHooks().knownRole(name)) {
        npcClickHooks().roleDetail(name);
        return;
    }
    netData::stCretViewPlayer view;
    view.set_emtype(0);
    view.set_szname(Return_ASC(name));
    view.set_dwonlyid(0);
    send_msg(make_cmd(2, 168), view);
    // The name is captured by value because the NPC's record may be gone when the timer fires.
    Timer_Create([name] { npcClickHooks().roleDetail(name); }, kStatueDetailDelay, 0.0,
                 std::string("查看玩家属性"));
}

void askBracket() {
    // Requests made while the gate is closed are dropped, not queued for later.
    if (!g_tournamentGateOpen) return;
    g_tournamentGateOpen = false;
    Timer_Create([] { g_tournamentGateOpen = true; }, kTournamentGateSeconds, 0.0,
                 std::string("一秒后才能执行下一次发送消息"));
    npcClickHooks().askBracket();
}

// The code is the row's "functions" value and is not 0 here. An unknown code is only logged, yet
// the click still counts as answered and no visit is sent.
void runFunction(int64_t code, const Actor_Data& npc) {
    switch (code) {
    case 1: PushUI(npcClickHooks().instanceEntry("金币副本")); break;
    case 2: PushUI(npcClickHooks().instanceEntry("经验副本")); break;
    case 3: PushUI(npcClickHooks().instanceEntry("宠物副本")); break;
    case 4: send_msg(make_cmd(2, 24), netData::stQueryGetBossInfo()); break;
    case 5: PushUI(npcClickHooks().instanceHub(4)); break;
    case 6: PushUI(npcClickHooks().instanceHub(1)); break;
    case 7: send_msg(make_cmd(28, 133), netData::stDemonBurialWsatelandPanel_Req()); break;
    case 8:
        if (const FunctionLock lock = worldMsgHudHooks().functionLock(kRankingDuelFunction); !lock.Learned) {
            pushMsg(lock.msg);
        } else {
            send_msg(make_cmd(7, 70), netData::stQueryRaceUI());
        }
        break;
    case 9: PushUI(npcClickHooks().instanceEntry("藏宝阁")); break;
    // A statue's Name is used as the name of the player whose details are shown.
    case kNpcStatue: showStatue(npc.Name); break;
    case 11: npcClickHooks().warehouse(); break;
    case 12: PushUI(npcClickHooks().towerScreen()); break;
    case 13: PushUI(npcClickHooks().blessingScreen()); break;
    case kNpcTournament: askBracket(); break;
    default: engine::logDebug(kTag, "NPC ", npc.id, " has function ", code, ", which does nothing");
    }
}

void visit(const Actor_Data& npc, const Actor_Data& role) {
    netData::stToNpcVisit v;
    v.set_dwtmpid(static_cast<uint32_t>(npc.TmpId));
    v.set_xdes(static_cast<int32_t>(npc.LogicPos->x));
    v.set_ydes(static_cast<int32_t>(npc.LogicPos->y));
    send_msg(make_cmd(4, 40), v);
    npcClickHooks().visited(npc, role);
}

}  // namespace

void NPC_ClickEvent(const ActorKey& actor, bool arrived) {
    ++g_offers;
    if (actor == Player_GetMainRole()) return;
    const std::string& text = actor.text();
    // Tests the part before the first dash: "NPC-12" passes and "NPCX-12" does not. Without a dash
    // the whole text is compared.
    if (text.substr(0, text.find('-')) != "NPC") return;
    const Actor_Data* npc = Player_GetPlayers(actor);
    const Actor_Data* role = Player_GetPlayers();
    if (!npc || !role) return;
    // Both ends of the model range are included. These NPCs are ignored on the tower's maps only.
    if (onSkyTowerFloor() && npc->TableModelID >= kSkyTowerFirstModel &&
        npc->TableModelID <= kSkyTowerLastModel) {
        return;
    }
    const double dx = static_cast<double>(npc->LogicPos->x - role->LogicPos->x);
    const double dy = static_cast<double>(npc->LogicPos->y - role->LogicPos->y);
    if (std::sqrt(dx * dx + dy * dy) > kNpcClickReach) return;
    // A click must also pass a limit on the sum of both axes, from which an arrival is exempt. An
    // NPC one cell off on each axis has distance 1.41 but sum 2.
    if (!arrived && std::abs(dx) + std::abs(dy) > static_cast<double>(kNpcClickNearReach)) return;
    // Copied because the record, and the reference passed in, may not outlast the turns below.
    const ActorKey npcKey = npc->id;
    Player_SetFaceToFace(std::nullopt, npcKey);
    // The NPC turns back when AutoFaceTo is absent or 1; another value keeps its direction.
    if (!npc->AutoFaceTo || *npc->AutoFaceTo == 1) Player_SetFaceToFace(npcKey, Player_GetMainRole());
    // The turns may redraw: look the records up again.
    npc = Player_GetPlayers(npcKey);
    role = Player_GetPlayers();
    if (!npc || !role) return;
    if (Test_OffLine_Mode) {
        npcClickHooks().offlineClick(npcKey);
        return;
    }
    const DataTable* npcs = findDataTable("mydb_npcgen_tbl");
    // A missing table or row is no error: both row tests are skipped and the click goes on to the
    // dialogs and the visit.
    const DataRow* row = npcs ? npcs->row(npc->TableModelID) : nullptr;
    // Tested before NpcType, so a row with both a function and type 1 runs the function.
    if (row && row->integer("functions") != 0) {
        runFunction(row->integer("functions"), *npc);
        return;
    }
    if (row && row->integer("NpcType") == 1) {
        npcClickHooks().beastDialog(npc->TmpId, npc->TableModelID, npc->LogicPos->x,
                                    npc->LogicPos->y);
        return;
    }
    // A true result means the hook has dealt with the click, and the server gets no visit.
    if (npcClickHooks().memoirDialogs(*npc)) return;
    visit(*npc, *role);
}

int npcClickOffers() { return g_offers; }

void resetNpcClick() {
    g_offers = 0;
    g_tournamentGateOpen = true;
}

}  // namespace client
