/*
 * Reads a table's gift text into items and fills holder widgets with item cells. readGiftItems
 * splits the text at each bar and drops entries it cannot read, and its items then go one by one
 * to placeGiftCell, which builds on placeItemCell and adds the count and the tap. No state is kept
 * here: a cell is found again by its tag on the holder.
 */
#include "client/shop/ShopCells.h"

#include <charconv>

#include "engine/core/Log.h"

namespace client {
namespace {

// from_chars reports overflow through ec and stops at the first foreign character, so "12x" fails
// the end check.
bool readWhole(std::string_view text, int64_t& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::vector<GiftItem> readGiftItems(const std::string& text, char sep, const char* table) {
    std::vector<GiftItem> out;
    size_t at = 0;
    while (at <= text.size() && out.size() < kGiftCells) {
        size_t bar = text.find('|', at);
        if (bar == std::string::npos) bar = text.size();
        const std::string_view entry = std::string_view(text).substr(at, bar - at);
        // A text ending in a bar yields one last empty entry, and then at passes the size and ends
        // the loop.
        at = bar + 1;
        if (entry.empty()) continue;
        const size_t cut = entry.find(sep);
        int64_t id = 0, count = 0;
        if (cut == std::string_view::npos || !readWhole(entry.substr(0, cut), id) ||
            !readWhole(entry.substr(cut + 1), count)) {
            engine::logWarn("shop", table, ": the gift entry \"", std::string(entry),
                            "\" is not an item and a count; skipped");
            continue;
        }
        // The count is parsed only as a check; "05" stays "05".
        out.push_back({id, std::string(entry.substr(cut + 1))});
    }
    return out;
}

CBagCell* placeItemCell(engine::Node* holder, int64_t id, int tag) {
    if (!holder) return nullptr;
    // Removing the old cell first lets a screen refill the same holder without stacking cells.
    holder->removeChildByTag(tag);
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = holder->getContentSize();
    cell->setPosition(size.width / 2, size.height / 2);
    holder->addChild(cell.get(), 1, tag);
    cell->setItem(id);
    return cell.get();
}

CBagCell* placeGiftCell(engine::Node* holder, const GiftItem& item, int tag) {
    CBagCell* cell = placeItemCell(holder, item.id, tag);
    if (!cell) return nullptr;
    if (cell->num()) {
        cell->num()->setString(item.count);
        cell->num()->setVisible(true);
    }
    cell->setTouchEvent();
    return cell;
}

engine::Vec2 screenCentre(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

}  // namespace client
