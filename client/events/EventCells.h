// What the event screens' lines and pages share: the item cells of an item-count string laid
// into slots (a template cell with its count and its tip on a tap), and the looks of their
// buttons (greyed or normal, shown or hidden).
#pragma once

#include <functional>
#include <string_view>

#include "client/events/EventData.h"
#include "engine/node/Node.h"

namespace client {

class CBagCell;

// The child tag of the cell that a slot holds.
inline constexpr int kLineCellTag = 900;

// One cell of the item's template centred in the slot (replacing the one it held), with its
// count and its own tip touch; null without a slot.
CBagCell* placeEventCell(engine::Node* slot, const OAItemCount& item, float scale = 1);
void clearEventCell(engine::Node* slot);
// Every slot emptied, then one cell per pair in slot order (pairs beyond the slots are not
// shown); with hideEmpty the slots left without a cell are hidden and the others shown.
void fillEventSlots(const std::vector<engine::Node*>& slots, std::string_view items, std::string_view where,
                    float scale = 1, bool hideEmpty = false);

void showNode(engine::Node* node, bool shown);
void setTouchable(engine::Node* node, bool on);
// Greyed: the grey look (FUN_Shader_HD) and grey tint on the button and its caption, no touch.
// Normal: the plain look, white, touchable.
void greyedButton(engine::Node* button, engine::Node* caption);
void normalButton(engine::Node* button, engine::Node* caption);
// Binds the ended phase of a button to an action; an empty action clears what an earlier
// drawing bound.
void bindEventTap(engine::Node* button, std::function<void()> action);
// A plain text label's text; nothing for a node that is not one.
void setLabelText(engine::Node* label, const std::string& text);

}  // namespace client
