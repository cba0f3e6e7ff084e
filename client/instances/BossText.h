// Small pieces shared by the boss screens: a coloured run of the rich-text markup, a table
// piece read as an item or boss id, and the size of a list row.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/node/Node.h"

namespace client {

// A list row built from a layout takes the size of its first widget, the row's background
// (the layout's root is the full design size).
inline void fitRowToBackground(engine::Node* row) {
    if (row && !row->getChildren().empty()) row->setContentSize(row->getChildren().front()->getContentSize());
}

// One run of text in the colour (a "r-g-b-a" markup colour) at the screens' 20 px.
inline std::string bossRun(std::string_view rgba, const std::string& text) {
    return "</F0,20," + std::string(rgba) + ",noneF/>" + text;
}

// A whole decimal number, or nothing for an empty piece or one with anything else in it.
inline std::optional<int64_t> bossNumber(std::string_view piece) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

}  // namespace client
