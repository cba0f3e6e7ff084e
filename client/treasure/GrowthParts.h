// What the treasure growth tabs share: the five worn slots with their cells and the starting
// slot, the selection marker, the rich-text runs of their labels, the attribute value text and
// the bars' widths.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/frame/ScreenSlot.h"
#include "client/treasure/WuXingData.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kGrowthMarkerImage = "res/UIEditor/zerarurezudare/tz_boss/tz_08.png";
inline constexpr float kGrowthBarWidth = 344;
inline constexpr float kGrowthBarHeight = 19;
// The marker made in code on the chosen slot.
inline constexpr int kGrowthMarkerTag = 49699;

// A font run of style 1: "</F1,size,colour,noneF/>" + text (text as given: escape outside text
// first).
std::string growthRun(std::string_view colour, const std::string& text, int size = 20);
// Lays rich text out in a label (nothing without one), centred when asked.
void growthRich(engine::Node* label, const std::string& text, bool centred = false);

// The slot (1 to 5) a screen on worn treasures starts on: the first worn slot, except that
// with slot 1 empty and slot 3 worn it is slot 3; nothing when no slot is worn.
std::optional<int> growthDefaultSlot(const CWuXingData::Slots& slots);

// How a screen shows one worn slot: slot i's holder slotBase + i and frame frameBase + i.
struct GrowthSlots {
    int slotBase = 0;
    int frameBase = 0;
    // A worn slot's cell is released (its treasure's id), a slot tapped as a whole (1 to 5).
    std::function<void(int slot)> onWorn;
    std::function<void(int slot)> onEmpty;
};
// Fills the five slots from the worn set: a worn slot shows its frame and a cell of its
// treasure (a 0.65 s hold opens its tip without buttons; the release selects); every slot
// takes taps as a whole.
void fillGrowthSlots(ScreenSlot& page, const CWuXingData::Slots& slots, const GrowthSlots& how);
// The marker centred on slot i's holder.
void moveGrowthMarker(ScreenSlot& page, int slotBase, int slot);

// The tip without buttons of a stored item, pushed; nothing (logged) when the store lacks it.
void openGrowthTip(int64_t itemId);
// An item cell of the stored item in holder (its children replaced), centred, scaled, whose
// tap opens the tip without buttons; null without a holder.
engine::Node* putGrowthCell(engine::Node* holder, int64_t itemId, float scale = 1);

// The value of an attribute of that code: value / 100 and "%" for the seven percent codes.
std::string growthAttrValue(int code, int64_t value);
bool isGrowthPercentCode(int code);

// A bar's width: (344 x part) / whole, the full 344 once part reaches whole (a whole of 0
// included).
float growthBarWidth(int64_t part, int64_t whole);
void setGrowthBar(engine::Node* bar, float width);

void showWidget(ScreenSlot& page, int tag, bool shown);

// The ids of a list of records, in order.
std::vector<int64_t> itemIdsOf(const ItemList& items);

}  // namespace client
