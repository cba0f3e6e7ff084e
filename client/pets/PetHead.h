// The pet frame of the HUD as the world's health message reaches it.
// Least form: the frame is not drawn; the last fraction is kept.
#pragma once

#include <optional>

namespace client {

// The pet frame's HP bar: the part lost, 1 - HP / HPMax.
void UpdateUI_PetHead(double lostFraction);
std::optional<double> petHeadFraction();
void resetPetHead();

}  // namespace client
