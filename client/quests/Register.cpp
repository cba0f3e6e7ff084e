#include "client/quests/Register.h"

#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/quests/ChuangJiaBaoManager.h"
#include "client/quests/FlyReply.h"
#include "client/quests/FlyTo.h"
#include "client/quests/MissionItem.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestArrival.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestTables.h"
#include "client/quests/TrackerActions.h"

namespace client {

void registerQuests() {
    addDataModules(defineQuestTableModules);
    addModules("quests", [] { defineModule("src/Main/Mission_Msg", loadMissionMsgModule); });
    addStateReset("scripted NPC dialogs", ChuangJiaBaoManager::reset);
    addStateReset("quest tracker", resetQuestHud);
    addStateReset("quest teleport", resetFlyTo);
    addStateReset("tracked quests", resetMissionTrack);
    addStateReset("quest touch action", resetMissionItem);
    addStateReset("tracker actions", resetTrackerActions);
    addStateReset("quest teleport arrival", resetQuestArrival);
}

}  // namespace client
