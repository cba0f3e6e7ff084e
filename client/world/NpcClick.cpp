#include "client/world/NpcClick.h"

#include <cmath>
#include <optional>
#include <string>

#include "about_activities.pb.h"
#include "about_fight.pb.h"
#include "about_logic_2.pb.h"
#include "about_logic_3.pb.h"
#include "about_trade.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/duels/DuelCalls.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceScreens.h"
#include "client/items/BagRefresh.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/LotteryScreens.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestServices.h"
#include "client/social/SocialCalls.h"
#include "client/story/StoryCalls.h"
#include "client/world/ActorPass.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "world";
// Memoir quest states and the talk quest kind.
constexpr int64_t kNotAccepted = 0;
constexpr int64_t kInProgress = 1;
constexpr int64_t kDone = 2;
constexpr int64_t kTalkQuest = 0;
constexpr int kAcceptMode = 3;
constexpr int kCompleteMode = 4;
constexpr int64_t kPeakStage = 3;

int g_offers = 0;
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
    if (Get_RoleData_byName(name)) {
        Check_Role_Detail(name);
        return;
    }
    netData::stCretViewPlayer view;
    view.set_emtype(0);
    view.set_szname(Return_ASC(name));
    view.set_dwonlyid(0);
    send_msg(make_cmd(2, 168), view);
    Timer_Create([name] { Check_Role_Detail(name); }, kStatueDetailDelay, 0.0,
                 std::string("查看玩家属性"));
}

void askBracket() {
    if (!g_tournamentGateOpen) return;
    g_tournamentGateOpen = false;
    Timer_Create([] { g_tournamentGateOpen = true; }, kTournamentGateSeconds, 0.0,
                 std::string("一秒后才能执行下一次发送消息"));
    if (Return_TournamentsMatchTime() == kPeakStage) {
        setCurMatchType(kPeakStage);
        SendMsg_30_4(0);
    } else {
        SendMsg_30_4(Return_TournamentsRaceArea());
    }
}

void runFunction(int64_t code, const Actor_Data& npc) {
    switch (code) {
    case 1: PushUI(UI_Main_FuBen_Enter("金币副本", nullptr)); break;
    case 2: PushUI(UI_Main_FuBen_Enter("经验副本", nullptr)); break;
    case 3: PushUI(UI_Main_FuBen_Enter("宠物副本", nullptr)); break;
    case 4: send_msg(make_cmd(2, 24), netData::stQueryGetBossInfo()); break;
    case 5: PushUI(UI_Main_FuBen(4, true, nullptr)); break;
    case 6: PushUI(UI_Main_FuBen(1, true, nullptr)); break;
    case 7: send_msg(make_cmd(28, 133), netData::stDemonBurialWsatelandPanel_Req()); break;
    case 8:
        if (const FunctionLock lock = worldMsgHudHooks().functionLock(kRankingDuelFunction); !lock.Learned) {
            pushMsg(lock.msg);
        } else {
            send_msg(make_cmd(7, 70), netData::stQueryRaceUI());
        }
        break;
    case 9: PushUI(UI_Main_FuBen_Enter("藏宝阁", nullptr)); break;
    case kNpcStatue: showStatue(npc.Name); break;
    case 11: g_senderMsgOpenWareHouse(0); break;
    case 12: PushUI(UI_MarsTower()); break;
    case 13: PushUI(UI_Lucky_Cat_Main()); break;
    case kNpcTournament: askBracket(); break;
    default: engine::logDebug(kTag, "NPC ", npc.id, " has function ", code, ", which does nothing");
    }
}

// The memoir quests that wait for this NPC; each opens its dialog. True when one did.
bool openMemoirDialogs(const Actor_Data& npc) {
    const DataTable* memoirs = findDataTable("mydb_MemoirQuest_tbl");
    if (!memoirs) return false;
    bool opened = false;
    for (const Mission_Track_Data& entry : getMissionTotal()) {
        if (entry.MissionCategory != MemoirLine) continue;
        const DataRow* row = memoirs->row(entry.nQuestId);
        if (!row) continue;
        const int64_t model = npc.TableModelID;
        int mode = 0;
        if (entry.MissionState == kNotAccepted && model == row->integer("dwBegNpcID")) {
            mode = kAcceptMode;
        } else if (((entry.MissionState == kInProgress && entry.dwQuestType == kTalkQuest) ||
                    entry.MissionState == kDone) &&
                   model == row->integer("dwEndNpcID")) {
            mode = kCompleteMode;
        }
        if (mode == 0) continue;
        UI_New_Mission_Reward(entry, mode, MemoirLine, model,
                              {npc.TmpId, npc.LogicPos->x, npc.LogicPos->y});
        opened = true;
    }
    return opened;
}

void visit(const Actor_Data& npc, const Actor_Data& role) {
    netData::stToNpcVisit v;
    v.set_dwtmpid(static_cast<uint32_t>(npc.TmpId));
    v.set_xdes(static_cast<int32_t>(npc.LogicPos->x));
    v.set_ydes(static_cast<int32_t>(npc.LogicPos->y));
    send_msg(make_cmd(4, 40), v);
    if (npc.TableModelID == kBountyNpc) setTouchRiChangNpc(true);
    const int64_t clanNpc = getJiaNpc_Id();
    if (clanNpc == 0 || npc.TableModelID != clanNpc) return;
    if (role.ClanID.value_or(0) == 0) {
        UI_Mission_MoRenDLG(clanNpc);
        return;
    }
    const int64_t status = getJiaZuMisInfo().byQuestStatus;
    if (status == JiaZuContinue || status == JiaZuEnd) {
        UI_Mission_MoRenDLG(clanNpc);
    } else {
        setTouchJiaZuNpc(true);
    }
    SendMsg_9_83();
}

}  // namespace

void NPC_ClickEvent(const ActorKey& actor, bool arrived) {
    ++g_offers;
    if (actor == Player_GetMainRole()) return;
    const std::string& text = actor.text();
    if (text.substr(0, text.find('-')) != "NPC") return;
    const Actor_Data* npc = Player_GetPlayers(actor);
    const Actor_Data* role = Player_GetPlayers();
    if (!npc || !role) return;
    if (onSkyTowerFloor() && npc->TableModelID >= kSkyTowerFirstModel &&
        npc->TableModelID <= kSkyTowerLastModel) {
        return;
    }
    const double dx = static_cast<double>(npc->LogicPos->x - role->LogicPos->x);
    const double dy = static_cast<double>(npc->LogicPos->y - role->LogicPos->y);
    if (std::sqrt(dx * dx + dy * dy) > kNpcClickReach) return;
    if (!arrived && std::abs(dx) + std::abs(dy) > static_cast<double>(kNpcClickNearReach)) return;
    const ActorKey npcKey = npc->id;
    Player_SetFaceToFace(std::nullopt, npcKey);
    if (!npc->AutoFaceTo || *npc->AutoFaceTo == 1) Player_SetFaceToFace(npcKey, Player_GetMainRole());
    // The turns may redraw: look the records up again.
    npc = Player_GetPlayers(npcKey);
    role = Player_GetPlayers();
    if (!npc || !role) return;
    if (Test_OffLine_Mode) {
        Story_NPC_CLICKEVEN(npcKey);
        return;
    }
    const DataTable* npcs = findDataTable("mydb_npcgen_tbl");
    const DataRow* row = npcs ? npcs->row(npc->TableModelID) : nullptr;
    if (row && row->integer("functions") != 0) {
        runFunction(row->integer("functions"), *npc);
        return;
    }
    if (row && row->integer("NpcType") == 1) {
        UI_QiShou_Dia(std::nullopt, npc->TmpId, npc->TableModelID, npc->LogicPos->x, npc->LogicPos->y);
        return;
    }
    if (openMemoirDialogs(*npc)) return;
    visit(*npc, *role);
}

int npcClickOffers() { return g_offers; }

void resetNpcClick() {
    g_offers = 0;
    g_tournamentGateOpen = true;
}

}  // namespace client
