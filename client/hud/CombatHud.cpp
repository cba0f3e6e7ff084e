#include "client/hud/CombatHud.h"

namespace client {
namespace {

struct State {
    std::vector<NumDisplayRecord> numbers;
    std::optional<PlayerDieRecord> revive;
    int maskCloses = 0;
    int pkUpdates = 0;
    int headUpdates = 0;
};

State& state() {
    static State s;
    return s;
}

// Numbers kept for the readers: the oldest go once this many wait.
constexpr size_t kKeptNumbers = 256;

}  // namespace

void Player_NumDisplay(const std::optional<ActorKey>& key, engine::Vec2 direction, int kind,
                       int64_t value, bool fromPet) {
    std::vector<NumDisplayRecord>& n = state().numbers;
    if (n.size() >= kKeptNumbers) n.erase(n.begin(), n.begin() + kKeptNumbers / 2);
    n.push_back({key, direction, kind, value, fromPet});
}

const std::vector<NumDisplayRecord>& numDisplays() { return state().numbers; }

void UI_ReviveViewNew(const PlayerDieRecord& record) { state().revive = record; }
std::optional<PlayerDieRecord> reviveViewRecord() { return state().revive; }
void CloseUI_ReviveView_Mask() { ++state().maskCloses; }
int reviveMaskCloses() { return state().maskCloses; }

void Update_PKModel() { ++state().pkUpdates; }
int pkModelUpdates() { return state().pkUpdates; }

void resetCombatHud() { state() = State(); }

}  // namespace client
