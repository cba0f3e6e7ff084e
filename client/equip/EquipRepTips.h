// The better-equipment prompt: a small panel offering to wear a bag piece that beats the worn
// one of its kind. The prompt is switched off: equipRepTipsNN returns at once, so none is ever
// shown and tipsDelWid finds nothing to remove. The builder stays, reached by nothing but its
// tests: it checks the items of a reason, keeps one prompt per slot group, and shows the item,
// the gain in fight value, a bobbing arrow and the wear and close buttons.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kEquipRepLayout = "新装备";
inline constexpr int kEquipRepCell = 63001;
inline constexpr int kEquipRepGain = 63002;
inline constexpr int kEquipRepArrow = 63003;
inline constexpr int kEquipRepWear = 63004;
inline constexpr int kEquipRepClose = 63005;

enum class ENUM_EQU_REP_SRC { PickUp = 1, LvUp = 2, Login = 3 };

// Switched off: returns at once.
void equipRepTipsNN(ENUM_EQU_REP_SRC reason, int64_t itemId);
// Removes the prompt of that item when one is shown.
void tipsDelWid(int64_t itemId);

// The builder. PickUp (after the login scan ran) checks the item 1 s later, LvUp every bag
// equipment item now, Login (once per run) all of them 5 s later.
void equipRepTipsBuild(ENUM_EQU_REP_SRC reason, int64_t itemId);
// Offers one item now: shown when its level is within the role's and it beats the worn piece
// of its kind (or none is worn), unless its slot group shows one of equal or higher gain.
bool equipRepOffer(int64_t itemId);
// The items with a prompt, and the prompt of one.
std::vector<int64_t> equipRepShown();
engine::Node* equipRepPrompt(int64_t itemId);
void resetEquipRepTips();

}  // namespace client
