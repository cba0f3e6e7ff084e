#include "client/quests/QuestServices.h"

#include "client/frame/Commands.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "quests";
bool g_touchRiChang = false;
bool g_touchJiaZu = false;
JiaZuMisInfo g_jiaZu;
int g_dialogs = 0;

}  // namespace

void Clear_Ani_ZhiXian() {
    std::vector<Mission_Track_Data>& list = getMissionTotal();
    for (size_t i = list.size(); i-- > 0;) {
        Mission_Track_Data& e = list[i];
        if (e.MissionCategory == BraLine && e.byState == 2) {
            e.UpdatePlayAni = 1;
        } else if (e.MissionCategory == RewardLine && e.QuestState == 2) {
            e.DisplayKilMonsterAni = 0;
        } else if (e.MissionCategory == MainLine && e.NowMonsterNum >= e.ShouldMonsterNum) {
            e.DisplayKilMonsterAni = 0;
        } else if ((e.MissionCategory == JiaZuLine || e.MissionCategory == ZShengLine) &&
                   e.byQuestStatus == 2) {
            e.DisplayKilMonsterAni = 1;
        } else {
            continue;
        }
        std::vector<Mission_Track_Data>& copy = getT_MissionItem();
        if (copy.size() <= i) copy.resize(i + 1);
        copy[i] = e;
    }
}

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
    g_touchRiChang = false;
    g_touchJiaZu = false;
    g_jiaZu = {};
    g_dialogs = 0;
}

}  // namespace client
