// The go-to dispatch of the daily activity list: a row's dwType names the feature it leads to,
// and the dispatch opens that feature's screen, sends the request whose reply opens it, or sends
// the player to the feature's NPC. The list closes after every dispatch.
#include <string>

#include "about_activities.pb.h"
#include "about_fight.pb.h"
#include "about_logic_2.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityHudHooks.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/BeastHunt.h"
#include "client/activities/CarnivalKill.h"
#include "client/activities/DailyActivityTable.h"
#include "client/activities/DayActivities.h"
#include "client/activities/WorldEventInfo.h"
#include "client/copies/CopyScreens.h"
#include "client/duels/DuelScreens.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceScreens.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetScreens.h"
#include "client/quests/QuestCalls.h"
#include "client/quests/FlyTo.h"
#include "client/realm/RealmScreens.h"
#include "engine/core/Log.h"
#include "client/world/NpcClick.h"

namespace client {
namespace {

constexpr const char* kTag = "activities";
constexpr int kNotMadeMsg = 32003;
constexpr const char* kNotMadeText = "相关功能暂未制作！";

// Reads the NPC's map and point from its table row, passes them to Send_Message_2_141, and then
// starts the NPC click for the same map. A missing table and a missing row end alike: a warning,
// and nothing sent.
void bountyNpc() {
    const DataTable* npcs = findDataTable("mydb_npcgen_tbl");
    const DataRow* npc = npcs ? npcs->row(kBountyNpc) : nullptr;
    if (!npc) {
        engine::logWarn(kTag, "go-to: no row for the bounty NPC ", kBountyNpc);
        return;
    }
    const int64_t map = npc->integer("MapID");
    Send_Message_2_141(map, kBountyNpc, npc->integer("PointX"), npc->integer("PointY"), 1);
    Mission_ClickNpc(true, map);
}

// The numbers have gaps: 10 to 12, 15 and 23, for example, have no case and end in the default
// message. A new feature needs its case here, or its row shows only that message.
void dispatch(int64_t dwType) {
    switch (dwType) {
        case 6:
            // Without a room the entry screen opens; with one, the room screen opens directly,
            // built from the getbMuster state.
            if (!getbHaveRoom()) {
                PushUI(UI_Multiplayer_FuBen_Enter());
            } else {
                PushUI(UI_Multiplayer_FuBen_Home(getbMuster()));
            }
            break;
        case 7: PushUI(UI_Main_FuBen()); break;
        case 8: PushUI(UI_LeiTai_Main()); break;
        case 9: PushUI(UI_Main_FuBen(4, false, nullptr)); break;
        case 13: bountyNpc(); break;
        case 14: PushUI(UI_PetMain(std::nullopt, nullptr)); break;
        case 16:
            PushUI(UI_Main_FuBen(1, false, nullptr));
            g_SetSingleFB_Clicked2();
            break;
        case 17: PushUI(UI_Main_FuBen_Enter("经验副本", nullptr)); break;
        case 18: PushUI(UI_Main_FuBen_Enter("金币副本", nullptr)); break;
        case 19: PushUI(UI_Main_FuBen_Enter("宠物副本", nullptr)); break;
        // Nothing is pushed in this case, nor in 21 and 26: each sends a message with no field set
        // and returns, so the list closes without waiting for a reply.
        case 20: send_msg(make_cmd(2, 24), netData::stQueryGetBossInfo()); break;
        case 21: send_msg(make_cmd(28, 133), netData::stDemonBurialWsatelandPanel_Req()); break;
        case 22: PushUI(UI_Main_FuBen_Enter("藏宝阁", nullptr)); break;
        // This case and the next share one screen and differ only in the category passed to it.
        case 24: PushUI(UI_ActivityView(ActivityCategory::kMonCity)); break;
        case 25: PushUI(UI_ActivityView(ActivityCategory::kDemonTurtoil)); break;
        case 26: send_msg(make_cmd(7, 70), netData::stQueryRaceUI()); break;
        case 27: PushUI(UI_WCZB_Main()); break;
        case 28: PushUI(activityHudHooks().guaJiSend()); break;
        case 29: PushUI(UI_QiShou_Find()); break;
        case 30: PushUI(UI_Carnival_Kill()); break;
        case 31: PushUI(UI_Catch_JS()); break;
        case 32: PushUI(UI_Dreamland()); break;
        case 33: Click_GoBtn_MRBZ(); break;
        case 34: Player_bHaveNewMultiply_Room(); break;
        case 35: PushUI(UI_MarsTower()); break;
        default: pushMsg(kNotMadeMsg, kNotMadeText); break;
    }
}

}  // namespace

void g_OpenPanel_huoyue(int64_t dwType) {
    // Runs before the close, so a new screen is pushed while the list is still open. The close
    // follows even when the dispatch only showed the not-made message or found no bounty NPC.
    dispatch(dwType);
    CloseUI_AcitivityInfo();
}

void g_OpenLimitAcitity(int64_t index) {
    for (const DataRow* row : dailyActivityRows()) {
        // The fallback of -1 keeps rows without a value from matching an index of 0 or more.
        if (row->integer("timeHuodong", -1) == index) {
            // Returning after the first match keeps one request from opening two features: for
            // index 3 and rows holding -1, 3 and 3, the second row is dispatched and the third is
            // never read.
            g_OpenPanel_huoyue(row->integer("dwType"));
            return;
        }
    }
}

}  // namespace client
