#include "client/skills/SkillBar.h"

#include <cstdint>

namespace client {
namespace {

struct Targets {
    std::optional<int> firstTouchNpc;
    engine::NodeHandle root;
    std::optional<int64_t> touchNpc;
    std::optional<ActorKey> touchNpcActor;
};

Targets& targets() {
    static Targets t;
    return t;
}

}  // namespace

// Not built yet: no root, nothing to refresh, show or hide.
engine::Node* getMainSkillNode() { return targets().root.get(); }
void setMainSkillNode(engine::Node* root) { targets().root = engine::NodeHandle(root); }
void UpdateUI_Main_Skill(bool) {}
void DisplayYzUI() {}
void HideYzUI() {}

void setFirstTouchNpcID(std::optional<int> modelId) { targets().firstTouchNpc = modelId; }
std::optional<int> firstTouchNpcID() { return targets().firstTouchNpc; }
void resetSkillTargets() { targets() = {}; }

void setTouchNpcID(int64_t modelId) { targets().touchNpc = modelId; }
void setID(const ActorKey& actor) { targets().touchNpcActor = actor; }
std::optional<int64_t> touchNpcID() { return targets().touchNpc; }
std::optional<ActorKey> touchNpcActor() { return targets().touchNpcActor; }

}  // namespace client
