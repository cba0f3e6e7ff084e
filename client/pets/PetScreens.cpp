#include "client/pets/PetScreens.h"

#include <cstddef>

#include "client/frame/ScreenSlot.h"
#include "client/pets/PetDataManage.h"

namespace client {
namespace {

struct ScreensState {
    std::vector<std::string> calls;
};

ScreensState& state() {
    static ScreensState s;
    return s;
}

// The calls kept: the newest, at least this many; past twice as many the oldest are dropped
// down to this many, so that a run's calls cost no more memory than a few screens' worth.
constexpr size_t kCallsKept = 1024;

void note(std::string call) {
    std::vector<std::string>& calls = state().calls;
    if (calls.size() >= 2 * kCallsKept) {
        calls.erase(calls.begin(), calls.end() - static_cast<std::ptrdiff_t>(kCallsKept - 1));
    }
    calls.push_back(std::move(call));
}

}  // namespace


const std::vector<std::string>& petScreenCalls() { return state().calls; }
void notePetScreenCall(std::string call) { note(std::move(call)); }
void resetPetScreens() { state() = ScreensState(); }

}  // namespace client
