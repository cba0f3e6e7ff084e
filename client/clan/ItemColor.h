// The colour of an item's quality, as the clan shop and the consignment dialog name items: the
// colour itself, Item_Color, is in ClanData.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "client/clan/ClanData.h"
#include "engine/math/Geometry.h"

namespace client {

// The same choice as a colour of the rich-text markup (g_rich_color).
std::string_view Item_RichColor(int64_t templateId);

}  // namespace client
