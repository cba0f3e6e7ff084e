// What the dreamland's screens share: their coloured text runs, pictures swapped in place,
// item cells with their counts, and the log tag.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/frame/ScreenSlot.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kDreamlandTag = "dreamland";

// The options of a dreamland screen's slot: its log tag, the missing-widget line naming the
// layout, and taps that make their widget touchable and play the button sound (unless plain).
SlotOptions dreamlandSlotOptions(const char* layout, bool buttonTaps = true);

// A font run of size 20 in the colour (a g_rich_color value) followed by text.
std::string dreamlandRun(std::string_view colour, const std::string& text);
// Lays a rich text out centred (or left aligned) under the widget, wrapped at width.
void dreamlandText(engine::Node* widget, const std::string& richText, float width,
                   bool centred = true);
// Swaps the picture of an image or button widget; a missing picture keeps the widget's size.
void dreamlandPicture(engine::Node* widget, const std::string& path);
// An item cell of a template with its count (none: no count), centred in the holder,
// tappable for its tip; the holder's earlier cell replaced.
void dreamlandCell(engine::Node* holder, int64_t templateId, std::optional<int64_t> count,
                   bool tappable = true);
// The holder's cell, or null.
engine::Node* dreamlandCellOf(engine::Node* holder);

// Each screen module's state back to its start; resetDreamlandScreens runs them all.
void resetDreamlandPath();
void resetDreamlandRunAway();
void resetDreamlandPassReward();
void resetDreamlandCards();
void resetDreamlandUsingItem();

}  // namespace client
