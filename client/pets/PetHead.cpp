#include "client/pets/PetHead.h"

namespace client {
namespace {

PetHeadState& frame() {
    static PetHeadState s;
    return s;
}

}  // namespace

void SetPetName(const std::string& name, int64_t step) {
    frame().name = name;
    frame().step = step;
}

void UpdateUI_PetHead(double lostFraction) { frame().lostFraction = lostFraction; }

const PetHeadState& petHeadState() { return frame(); }
std::optional<double> petHeadFraction() { return frame().lostFraction; }

void resetPetHead() { frame() = PetHeadState{}; }

}  // namespace client
