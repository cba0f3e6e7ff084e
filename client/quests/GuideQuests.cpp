#include "client/quests/GuideQuests.h"

#include "engine/core/Log.h"

namespace client {

void PushYinDaoUI(int64_t questId) { engine::logDebug("quests", "PushYinDaoUI ", questId); }

}  // namespace client
