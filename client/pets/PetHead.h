// The HUD's pet frame: the entry points through which the pet and world messages report the
// pet that is out (its name and step, its HP, its revive cooldown). UI_PetHead makes no frame,
// so on the HUD each entry point ends at once. On a frame that exists (buildPetHeadFrame, which
// only tests call) they draw: the name in the colour of the step with the step's name in
// full-width brackets, the HP bar cut by the part lost, the revive wipe over the head, and the
// row of resting pets that a tap folds out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/node/Node.h"

namespace client {

struct Pet_Data;

// The frame's layout and its parts.
inline constexpr const char* kPetHeadLayout = "宠物头像01";
inline constexpr int kPetHeadName = 10820, kPetHeadFace = 33167, kPetHeadHp = 40092, kPetHeadRow = 42059;
// The revive wipe's full length, in seconds.
inline constexpr double kPetHeadReviveTotal = 300;

// Builds nothing and returns nothing (PushUI_Main ignores it).
engine::Node* UI_PetHead(const Pet_Data* pet);
// A frame for the pet from the frame's layout, held until CloseUI_PetHead; its root, for the
// caller to add. Nothing without a record or the layout.
engine::Node* buildPetHeadFrame(const Pet_Data* pet);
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
// The frame's tap: folds the row of the other recruited pets at rest out, or in again.
void PetHead_TapRow();
// "一阶" to "十阶" for steps 1 to 10, else empty.
std::string petStepName(int64_t step);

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
