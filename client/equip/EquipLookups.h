// Equipment look-ups and the UTF-8 text functions that other subsystems read: the piece the
// main role wears in a slot, the name of a refine slot, the length and a stretch of a text by
// character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace client {

// The template id of the piece the main role wears in the equipment slot, or nothing.
std::optional<int64_t> EquipBaseIDByPart(int64_t slot);
// The name of refine slot index of the piece in the equipment slot.
// Least form: refining is not built: every refine slot's name is "".
std::string EquipXiLianName(int64_t slot, int64_t index);
// The number of UTF-8 characters of the text.
int utf8len(std::string_view text);
// count characters from character first (from 1); fewer at the end of the text.
std::string utf8sub(std::string_view text, int first, int count);

}  // namespace client
