/*
 * Takes quest marks off NPCs by walking the actor registry and matching type, template and a
 * present node. One function clears a given mark from every match, the other stops at the first
 * mark it removes.
 */
#include "client/quests/QuestNpcs.h"

#include "client/world/Actors.h"
#include "engine/node/Node.h"

namespace client {

void removeNpcMarks(int64_t templateId, int mark) {
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (actor->Type != kActorNPC || actor->TableModelID != templateId || !actor->Sender) {
            continue;
        }
        if (engine::Node* m = actor->Sender->getChildByTag(mark)) m->removeFromParent();
    }
}

bool removeFirstNpcMark(int64_t templateId, std::initializer_list<int> marks) {
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (actor->Type != kActorNPC || actor->TableModelID != templateId || !actor->Sender) {
            continue;
        }
        // The NPC order outranks the mark order: with marks 101 and 100, a first NPC carrying just
        // 100 loses it even when a later NPC carries 101.
        for (int mark : marks) {
            if (engine::Node* m = actor->Sender->getChildByTag(mark)) {
                m->removeFromParent();
                return true;
            }
        }
    }
    return false;
}

}  // namespace client
