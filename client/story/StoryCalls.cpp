/*
 * Keeps the story step in one integer, zero until Update_SingleStory sets it and again after a
 * reset; the click and finish calls only log.
 */
#include "client/story/StoryCalls.h"

#include "engine/core/Log.h"

namespace client {
namespace {

int64_t g_step = 0;

}  // namespace

void Update_SingleStory(int64_t step) { g_step = step; }
int64_t singleStoryStep() { return g_step; }
void Story_NPC_CLICKEVEN(const ActorKey& npc) {
    engine::logDebug("story", "Story_NPC_CLICKEVEN ", npc);
}
void resetStoryCalls() { g_step = 0; }

void SendSevers_SingleStory_IsFinished() {
    engine::logDebug("story", "SendSevers_SingleStory_IsFinished");
}

}  // namespace client
