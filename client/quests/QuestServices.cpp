#include "client/quests/QuestServices.h"

#include "client/frame/Commands.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "quests";
std::vector<Mission_Track_Data> g_trackerCopy;
bool g_touchRiChang = false;
bool g_touchJiaZu = false;
JiaZuMisInfo g_jiaZu;
int g_dialogs = 0;

}  // namespace

bool missionTrackerWidgetVisible(int) { return false; }
void UpdateUI_UI_Mission_List(bool all) { engine::logDebug(kTag, "UpdateUI_UI_Mission_List ", all); }
void UpdateUI_Mission_Item(int row) { engine::logDebug(kTag, "UpdateUI_Mission_Item ", row); }
void Clear_Ani_ZhiXian() { engine::logDebug(kTag, "Clear_Ani_ZhiXian"); }
std::vector<Mission_Track_Data>& getT_MissionItem() { return g_trackerCopy; }

void SendMsg_9_83() { send_msg(make_cmd(9, 83)); }

void Add_Limit_Map(int mapId) { engine::logDebug(kTag, "Add_Limit_Map ", mapId); }

void UI_New_Mission_Reward(const Mission_Track_Data& entry, int mode, int64_t kind, int64_t npcId,
                           const NpcVisitInfo& npc) {
    ++g_dialogs;
    engine::logDebug(kTag, "UI_New_Mission_Reward quest ", entry.nQuestId, " mode ", mode, " kind ",
                     kind, " npc ", npcId, " tmp ", npc.dwtmpid);
}

void UI_Mission_MoRenDLG(int64_t npcId) {
    ++g_dialogs;
    engine::logDebug(kTag, "UI_Mission_MoRenDLG ", npcId);
}

void setTouchRiChangNpc(bool on) { g_touchRiChang = on; }
bool touchRiChangNpc() { return g_touchRiChang; }
void setTouchJiaZuNpc(bool on) { g_touchJiaZu = on; }
bool touchJiaZuNpc() { return g_touchJiaZu; }
JiaZuMisInfo& getJiaZuMisInfo() { return g_jiaZu; }
int missionDialogsOpened() { return g_dialogs; }

void resetQuestServices() {
    g_trackerCopy.clear();
    g_touchRiChang = false;
    g_touchJiaZu = false;
    g_jiaZu = {};
    g_dialogs = 0;
}

}  // namespace client
