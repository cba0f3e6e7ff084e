#include "client/quests/MissionItem.h"

#include "engine/core/Log.h"

namespace client {

namespace {

int64_t g_touchAction = TouchNone;
int64_t g_touchIndex = -1;

bool countReached(const Mission_Track_Data& e, int64_t should) { return e.NowMonsterNum >= should; }

}  // namespace

int64_t getTouchNpcOrMonster() { return g_touchAction; }
void setTouchNpcOrMonster(int64_t action) { g_touchAction = action; }
int64_t getTouchIndex() { return g_touchIndex; }
void setTouchIndex(int64_t row) { g_touchIndex = row; }

void Fun_TouchNpcOrMonter(const Mission_Track_Data& e) {
    bool click = false;
    switch (e.MissionCategory) {
    case MainLine:
        click = e.MissionTargetType == 2 || countReached(e, e.ShouldMonsterNum);
        break;
    case ZShengLine:
        click = e.byQuestStatus == 1 || e.byQuestStatus >= 3 || countReached(e, e.nTotalCount);
        break;
    case RewardLine:
        click = e.QuestState == 0 || countReached(e, e.ShouldMonsterNum);
        break;
    case MemoirLine:
        click = e.dwQuestType == 0 || countReached(e, e.ShouldMonsterNum);
        break;
    case JiaZuLine:
        click = e.byQuestStatus != JiaZuContinue;
        break;
    default:
        return;  // branch entries keep the pending action
    }
    g_touchAction = click ? TouchClickNpc : TouchQuestFight;
}

void Find_MapCategory(int64_t mapId) { engine::logDebug("quests", "Find_MapCategory ", mapId); }

void resetMissionItem() {
    g_touchAction = TouchNone;
    g_touchIndex = -1;
}

}  // namespace client
