/*
 * Holds the touched-NPC flags and the clan quest record for the other quest modules, and re-flags
 * row effects in the tracked list. Clear_Ani_ZhiXian changes the list entry first and then copies
 * it into the tracker's row copy, so both agree.
 */
#include "client/quests/QuestServices.h"

#include "client/frame/Commands.h"
#include "client/quests/MoRenDialog.h"
#include "client/quests/NpcQuestDialog.h"

namespace client {
namespace {

bool g_touchRiChang = false;
bool g_touchJiaZu = false;
JiaZuMisInfo g_jiaZu;

}  // namespace

void Clear_Ani_ZhiXian() {
    std::vector<Mission_Track_Data>& list = getMissionTotal();
    // Testing before the decrement keeps the unsigned index from wrapping: three entries are
    // visited as 2, 1, 0, and an empty list not at all.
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
            // Entries that match no case skip the copy below, so their row keeps what it had.
            continue;
        }
        std::vector<Mission_Track_Data>& copy = getT_MissionItem();
        // The row copy may be shorter than the list; a change at index 4 grows it to 5, with
        // default entries in any gap.
        if (copy.size() <= i) copy.resize(i + 1);
        copy[i] = e;
    }
}

void SendMsg_9_83() { send_msg(make_cmd(9, 83)); }


void setTouchRiChangNpc(bool on) { g_touchRiChang = on; }
bool touchRiChangNpc() { return g_touchRiChang; }
void setTouchJiaZuNpc(bool on) { g_touchJiaZu = on; }
bool touchJiaZuNpc() { return g_touchJiaZu; }
JiaZuMisInfo& getJiaZuMisInfo() { return g_jiaZu; }

void resetQuestServices() {
    g_touchRiChang = false;
    g_touchJiaZu = false;
    g_jiaZu = {};
    resetNpcQuestDialog();
    resetMoRenDialog();
}

}  // namespace client
