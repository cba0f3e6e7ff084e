// The HUD's pet frame: the entry points through which the pet and world messages report the
// pet that is out (its name and step, its HP, its revive cooldown). The frame is never built:
// UI_PetHead makes nothing, so each entry point ends at once.
// Least form: what the operations would draw on a frame (name colour, HP cut, cooldown wipe,
// the row of resting pets) is not built; the entry points keep what they were asked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/node/Node.h"

namespace client {

struct Pet_Data;

// Builds nothing and returns nothing (PushUI_Main ignores it).
engine::Node* UI_PetHead(const Pet_Data* pet);
void InitUI_PetHead();
void CloseUI_PetHead();
void SetVisibleUI_PetHead(bool visible);
bool GetVisibleUI_PetHead();
// The name of the main role's pet with its step.
void SetPetName(const std::string& name, int64_t step);
// The HP bar: the part lost, 1 - HP / HPMax.
void UpdateUI_PetHead(double lostFraction);
// The revive cooldown of a pet that died.
void UpdateUI_PetHead_CD(int64_t petId, int64_t reviveSeconds);

// What the entry points were last asked, frame or not (tests): the name and step, the lost
// part (absent until a health message), the cooldown.
struct PetHeadState {
    std::string name;
    int64_t step = 0;
    std::optional<double> lostFraction;
    std::optional<std::pair<int64_t, int64_t>> cooldown;  // pet id, seconds
};
const PetHeadState& petHeadState();
std::optional<double> petHeadFraction();

void resetPetHead();

}  // namespace client
