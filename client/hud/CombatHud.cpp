#include "client/hud/CombatHud.h"

#include "client/kit/FullScreen.h"

namespace client {
namespace {

struct State {
    std::vector<NumDisplayRecord> numbers;
    int warnings = 0;
    std::optional<PlayerDieRecord> revive;
    int maskCloses = 0;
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

void UI_FullScreenBeenAttack() {
    if (!Get_FULLSCREEN_UI_OPEN_MODE()) return;
    ++state().warnings;
}

int beenAttackWarnings() { return state().warnings; }

void UI_ReviveViewNew(const PlayerDieRecord& record) { state().revive = record; }
std::optional<PlayerDieRecord> reviveViewRecord() { return state().revive; }
void CloseUI_ReviveView_Mask() { ++state().maskCloses; }
int reviveMaskCloses() { return state().maskCloses; }

void resetCombatHud() { state() = State(); }

}  // namespace client
