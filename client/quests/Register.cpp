#include "client/quests/Register.h"

#include "client/frame/StateReset.h"
#include "client/quests/ChuangJiaBaoManager.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestHud.h"

namespace client {

void registerQuests() {
    addStateReset("scripted NPC dialogs", ChuangJiaBaoManager::reset);
    addStateReset("quest tracker", resetQuestHud);
    addStateReset("tracked quests", resetMissionTrack);
}

}  // namespace client
