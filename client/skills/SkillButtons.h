// The skill bar's buttons outside the four weapon slots (bond skill, transform, auto-fight,
// the side panel, call icons, NPC, bag and development hub), bound in one go when the bar
// binds its widgets:
//
//     engine::Node* root = ...;             // the bar's layout "主界面_技能"
//     bindSkillBarButtons(root);            // taps, the collapsed function menu, the hidden bag
//
// and the pieces those buttons share: widget lookup on the bar, the button zoom, the
// double-tap guard of all skill buttons and the skill a bar slot holds.
#pragma once

#include <cstdint>

#include "engine/node/Node.h"

namespace client {

struct Actor_Skill_Data;

inline constexpr int kButtonPressed = 0;
inline constexpr int kButtonMoved = 1;
inline constexpr int kButtonReleased = 2;
inline constexpr int kButtonCancelled = 3;

// Binds the buttons of this file's family on the bar's root and runs their creation steps.
void bindSkillBarButtons(engine::Node* root);

// The bar's widget with the tag; null without a bar.
engine::Node* skillBarWidget(int tag);
// Touch feedback: anchored at its centre (staying in place), 1.2 on touch-down, 1 on release
// and on cancel. Nothing for a null widget.
void skillButtonZoom(engine::Node* widget, int phase);
// The double-tap guard of every skill button: false while it is taken; else it is taken and
// given back after 0.1 s.
bool takeSkillButtonGuard();
// The main role's skill that the bar shows in slot 1 to 4 for the active weapon: a skill of
// that weapon that opens the attack (IsSkillAssault 1), not a bond skill, whose stage row puts
// it at that Order (the last of several); null for none.
const Actor_Skill_Data* barSlotSkill(int slot);

// The message binding, the debug line and the state resets (called from client/app/).
void registerSkillButtons();

}  // namespace client
