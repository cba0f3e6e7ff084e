// What the refine, enchant and growth screens share: the grey look of a control that cannot be
// used, the worn equipment in the order the pages list it, and whole numbers read from data.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/node/Node.h"

namespace client {

// Grey: the grey shader and the colour 178.5-178.5-178.5; plain: both taken back.
void equipGreyLook(engine::Node* node, bool grey);
// The ids of the worn equipment, by item kind (nEquipPos), highest first.
std::vector<int64_t> wornEquipmentByKind();
// The text as a whole number, all of it; nothing for anything else.
std::optional<int64_t> equipWholeNumber(std::string_view text);

}  // namespace client
