// What the gem and god-weapon screens share: a scrolling list that stacks rows from its top,
// and the button places of a tip's button panel filled from the first by the buttons shown.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <span>
#include <utility>
#include <vector>

#include "engine/node/Node.h"
#include "engine/ui/Widget.h"
#include "engine/ui/ScrollView.h"

namespace client {

// Rows (node, height) stacked from the top of a vertical list of the size, gap px apart; the
// inner container is as tall as the rows, at least the list.
using StackedRow = std::pair<engine::Ref<engine::Node>, float>;
engine::Ref<engine::ScrollView> stackedList(engine::Size size, const std::vector<StackedRow>& rows, float gap = 0);

// Lays markup out in a label from the label's top edge (the kit's rich text starts at the
// point given), aligned, wrapped at the label's width unless told otherwise.
void labelRich(engine::Node* label, const std::string& markup, const std::string& align = "左对齐",
               std::optional<float> wrapWidth = std::nullopt);

// A layer of the visible size under a dialog's panel that runs close on a tap; the panel is
// raised above it (Z order 2) and takes its own taps.
void closeOnTapOutside(engine::Node* root, engine::Widget* panel, std::function<void()> close);

// Hides the buttons of every place tag under panel, then shows the given (tag, action) buttons
// at the places in order, from the first; the tags shown, in order.
using TipButton = std::pair<int, std::function<void()>>;
std::vector<int> fillButtonPlaces(engine::Node* panel, std::span<const int> places,
                                  const std::vector<TipButton>& shown);

}  // namespace client
