// The item cells of the shop's gift screens: a gift text of the tables ("id<sep>count|...") read
// into at most six items, and an item cell placed at the centre of a holder widget.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/items/BagCell.h"
#include "engine/node/Node.h"

namespace client {

// One item of a gift text: its template id and its count as the text writes it.
struct GiftItem {
    int64_t id = 0;
    std::string count;
};

inline constexpr size_t kGiftCells = 6;

// The items of a gift text in their order, at most six; an entry that does not read as two
// whole numbers joined by sep is skipped with a log line naming the table.
std::vector<GiftItem> readGiftItems(const std::string& text, char sep, const char* table);

// Puts an item cell of the template (or stored item) into the holder, centred, without a tap;
// the holder's earlier cell of the tag goes first. Null without a holder.
CBagCell* placeItemCell(engine::Node* holder, int64_t id, int tag);
// Puts an item cell of the template into the holder, centred, with the count as written and a
// tap that opens the item's tip; the holder's earlier cell goes first. Null without a holder.
CBagCell* placeGiftCell(engine::Node* holder, const GiftItem& item, int tag);

// The centre of a node on screen.
engine::Vec2 screenCentre(const engine::Node* node);

}  // namespace client
