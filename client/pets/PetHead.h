// The HUD's pet frame as the world reaches it: the name of the main role's pet with its step,
// and its HP bar.
// Least form: the frame is not drawn; the name, the step and the bar's lost part are only kept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace client {

void SetPetName(const std::string& name, int64_t step);
// The pet frame's HP bar: the part lost, 1 - HP / HPMax.
void UpdateUI_PetHead(double lostFraction);

// What the frame would show (tests); the lost part is absent until a health message.
struct PetHeadState {
    std::string name;
    int64_t step = 0;
    std::optional<double> lostFraction;
};
const PetHeadState& petHeadState();
std::optional<double> petHeadFraction();
void resetPetHead();

}  // namespace client
