#include "client/quests/QuestServices.h"

#include "client/frame/Commands.h"
#include "client/quests/MoRenDialog.h"
#include "client/quests/NpcQuestDialog.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "quests";
std::vector<Mission_Track_Data> g_trackerCopy;
bool g_touchRiChang = false;
bool g_touchJiaZu = false;
JiaZuMisInfo g_jiaZu;
MissionFinger g_finger;

}  // namespace

bool missionTrackerWidgetVisible(int) { return false; }
void UpdateUI_UI_Mission_List(bool all) { engine::logDebug(kTag, "UpdateUI_UI_Mission_List ", all); }
void UpdateUI_Mission_Item(int row) { engine::logDebug(kTag, "UpdateUI_Mission_Item ", row); }
void UpdateUI_Mission_Monster(int row) {
    engine::logDebug(kTag, "UpdateUI_Mission_Monster ", row);
}
std::vector<Mission_Track_Data>& getT_MissionItem() { return g_trackerCopy; }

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
        if (g_trackerCopy.size() <= i) g_trackerCopy.resize(i + 1);
        g_trackerCopy[i] = e;
    }
}

void Change_Mission_UI() {
    g_trackerCopy = getMissionTotal();
    UpdateUI_UI_Mission_List(true);
}

void Update_MainMissionFingerAni() {
    const std::optional<size_t> main = Find_ZhuXianMission();
    if (getMissionTotal().size() == 1) {
        g_finger = {true, std::nullopt};
    } else if (main) {
        UpdateUI_AddFingerAni(*main);
    }
}
void UpdateUI_AddFingerAni(size_t row) { g_finger = {true, row}; }
void UpdateUI_DeleteFingerAni(std::optional<size_t> row) {
    if (row && g_finger.shown && g_finger.row == row) g_finger = {};
}
void removePanelFingerAni() {
    if (g_finger.shown && !g_finger.row) g_finger = {};
}
const MissionFinger& missionFinger() { return g_finger; }

void SendMsg_9_83() { send_msg(make_cmd(9, 83)); }


void setTouchRiChangNpc(bool on) { g_touchRiChang = on; }
bool touchRiChangNpc() { return g_touchRiChang; }
void setTouchJiaZuNpc(bool on) { g_touchJiaZu = on; }
bool touchJiaZuNpc() { return g_touchJiaZu; }
JiaZuMisInfo& getJiaZuMisInfo() { return g_jiaZu; }

void resetQuestServices() {
    g_trackerCopy.clear();
    g_touchRiChang = false;
    g_touchJiaZu = false;
    g_jiaZu = {};
    resetNpcQuestDialog();
    resetMoRenDialog();
    g_finger = {};
}

}  // namespace client
