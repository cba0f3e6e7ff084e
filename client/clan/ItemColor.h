// The colour of an item's quality, as the clan shop and the consignment dialog name items.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Geometry.h"

namespace client {

// The template's nQuality: 1 green, 2 blue, 3 purple, 4 orange, 5 red; anything else (and a
// template without a row) white.
engine::Color3B Item_Color(int64_t templateId);
// The same choice as a colour of the rich-text markup (g_rich_color).
std::string_view Item_RichColor(int64_t templateId);

}  // namespace client
