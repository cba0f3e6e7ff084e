// The HUD's pet frame as the world reaches it: the name of the main role's pet with its step,
// and its HP bar.
// Least form: the frame is not drawn; the name, the step and the bar's fraction are only kept.
#pragma once

#include <cstdint>
#include <string>

namespace client {

void SetPetName(const std::string& name, int64_t step);
void UpdateUI_PetHead(double fraction);

// What the frame would show (tests).
struct PetHeadState {
    std::string name;
    int64_t step = 0;
    double fraction = 1;
};
const PetHeadState& petHeadState();
void resetPetHead();

}  // namespace client
