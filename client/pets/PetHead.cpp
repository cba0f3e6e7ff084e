#include "client/pets/PetHead.h"

namespace client {
namespace {

struct PetHeadModule {
    PetHeadState asked;
    // The frame's root; nothing ever makes one.
    engine::Node* frame = nullptr;
};

PetHeadModule& module() {
    static PetHeadModule s;
    return s;
}

}  // namespace

engine::Node* UI_PetHead(const Pet_Data*) { return nullptr; }

void InitUI_PetHead() {}

void CloseUI_PetHead() {}

void SetVisibleUI_PetHead(bool visible) {
    if (!module().frame) return;
    module().frame->setVisible(visible);
}

bool GetVisibleUI_PetHead() { return module().frame && module().frame->isVisible(); }

void SetPetName(const std::string& name, int64_t step) {
    module().asked.name = name;
    module().asked.step = step;
}

void UpdateUI_PetHead(double lostFraction) {
    module().asked.lostFraction = lostFraction;
}

void UpdateUI_PetHead_CD(int64_t petId, int64_t reviveSeconds) {
    module().asked.cooldown = std::make_pair(petId, reviveSeconds);
}

const PetHeadState& petHeadState() { return module().asked; }
std::optional<double> petHeadFraction() { return module().asked.lostFraction; }

void resetPetHead() { module() = PetHeadModule(); }

}  // namespace client
