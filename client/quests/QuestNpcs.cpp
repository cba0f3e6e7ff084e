#include "client/quests/QuestNpcs.h"

#include <cstdlib>
#include <vector>

#include "client/frame/Timer.h"
#include "client/quests/MissionItem.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/NpcClick.h"
#include "engine/node/Node.h"

namespace client {
namespace {

constexpr double kClickSameMap = 0.5;
constexpr double kClickOtherMap = 3.0;

}  // namespace

int64_t questRoleLevel() {
    const Actor_Data* role = Player_GetPlayers();
    return role && role->Attribute ? role->Attribute->Level : 0;
}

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
        for (int mark : marks) {
            if (engine::Node* m = actor->Sender->getChildByTag(mark)) {
                m->removeFromParent();
                return true;
            }
        }
    }
    return false;
}

void questClickNpcsBeside() {
    const Actor_Data* role = Player_GetPlayers();
    if (!role) return;
    const ActorKey self = Player_GetMainRole();
    std::vector<ActorKey> beside;
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (key == self || actor->Type != kActorNPC) continue;
        if (std::llabs(actor->LogicPos->x - role->LogicPos->x) <= 1 &&
            std::llabs(actor->LogicPos->y - role->LogicPos->y) <= 1) {
            beside.push_back(key);
        }
    }
    // The clicks may change the actor table, so the NPCs are gathered first.
    for (const ActorKey& npc : beside) {
        NPC_ClickEvent(npc, true);
        setTouchNpcOrMonster(TouchNone);
    }
}

void questClickNpcAfterFly(int64_t mapId) {
    const double delay = mapId == GameScene_GetNowMapID() ? kClickSameMap : kClickOtherMap;
    Timer_Create(
        [] {
            questClickNpcsBeside();
            return false;
        },
        delay, std::nullopt, "quest NPC click after a fly");
}

}  // namespace client
