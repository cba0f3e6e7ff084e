/*
 * Small lookups for worn equipment by position and for text measured or cut by characters.
 */
#include "client/equip/EquipLookups.h"

#include <vector>

#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"

namespace client {

std::optional<int64_t> EquipBaseIDByPart(int64_t slot) {
    for (const Item_Data* record : Item_GetEquips(LOC.EQUIP))
        if (record && record->btIndex == slot) return record->dwBaseID;
    return std::nullopt;
}

std::string EquipXiLianName(int64_t, int64_t) { return ""; }

int utf8len(std::string_view text) { return g_nGetUtfStrLen(text); }

// Counts from 1: first 2 and count 2 take the second and third characters. A first below 1 starts
// at the beginning, and a count past the end stops there.
std::string utf8sub(std::string_view text, int first, int count) {
    const std::vector<std::string> chars = Tools_String(text);
    std::string out;
    for (int i = std::max(first, 1) - 1; i < static_cast<int>(chars.size()) && count > 0; ++i, --count)
        out += chars[static_cast<size_t>(i)];
    return out;
}

}  // namespace client
