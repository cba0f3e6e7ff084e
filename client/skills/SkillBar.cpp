#include "client/skills/SkillBar.h"

#include <cstdint>

namespace client {
namespace {

struct Targets {
    ActorKey selected = kNoSelectedTar;
    std::optional<int> firstTouchNpc;
};

Targets& targets() {
    static Targets t;
    return t;
}

}  // namespace

// Not built yet: no root, nothing to refresh, show or hide.
engine::Node* getMainSkillNode() { return nullptr; }
void UpdateUI_Main_Skill(bool) {}
void DisplayYzUI() {}
void HideYzUI() {}

ActorKey GetNowSelectedTar() { return targets().selected; }
void SetNowSelectedTar(const ActorKey& key) { targets().selected = key; }
void setFirstTouchNpcID(std::optional<int> modelId) { targets().firstTouchNpc = modelId; }
std::optional<int> firstTouchNpcID() { return targets().firstTouchNpc; }
void resetSkillTargets() { targets() = {}; }

}  // namespace client
