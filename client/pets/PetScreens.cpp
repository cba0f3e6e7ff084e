#include "client/pets/PetScreens.h"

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

void note(std::string call) { state().calls.push_back(std::move(call)); }

}  // namespace


const std::vector<std::string>& petScreenCalls() { return state().calls; }
void notePetScreenCall(std::string call) { note(std::move(call)); }
void resetPetScreens() { state() = ScreensState(); }

}  // namespace client
