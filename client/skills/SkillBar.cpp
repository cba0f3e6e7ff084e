#include "client/skills/SkillBar.h"

namespace client {
namespace {

ActorKey& selectedTarget() {
    static ActorKey key = kNoSelectedTar;
    return key;
}

}  // namespace

ActorKey GetNowSelectedTar() { return selectedTarget(); }
void SetNowSelectedTar(const ActorKey& key) { selectedTarget() = key; }

// Not built yet: no root, nothing to refresh, show or hide.
engine::Node* getMainSkillNode() { return nullptr; }
void UpdateUI_Main_Skill(bool) {}
void DisplayYzUI() {}
void HideYzUI() {}

}  // namespace client
