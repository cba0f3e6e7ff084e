#include "client/quests/Register.h"

#include "client/frame/StateReset.h"
#include "client/quests/ChuangJiaBaoManager.h"

namespace client {

void registerQuests() { addStateReset("scripted NPC dialogs", ChuangJiaBaoManager::reset); }

}  // namespace client
