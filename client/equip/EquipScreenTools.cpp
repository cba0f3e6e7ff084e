/*
 * Sets or takes back the grey look of a control, lists the worn equipment ids by kind and reads
 * whole numbers strictly from text.
 */
#include "client/equip/EquipScreenTools.h"

#include <algorithm>
#include <charconv>

#include "client/effects/NodeLooks.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"

namespace client {
namespace {

const engine::Color3B kGreyTint{178, 178, 178};
const engine::Color3B kPlainTint{255, 255, 255};

// Records without equipment attributes are ordered by their own kind instead.
int64_t kindOf(const Item_Data* r) {
    return r->E_Attribute ? r->E_Attribute->integer("nEquipPos") : int64_t(r->kind());
}

}  // namespace

void equipGreyLook(engine::Node* node, bool grey) {
    if (!node) return;
    if (grey) {
        FUN_Shader_HD(node);
        node->setColor(kGreyTint);
    } else {
        FUN_Shader_Close(node);
        node->setColor(kPlainTint);
    }
}

std::vector<int64_t> wornEquipmentByKind() {
    ItemList worn = Item_GetEquips(LOC.EQUIP);
    // Pieces of the same kind keep the order in which the store lists them.
    std::stable_sort(worn.begin(), worn.end(),
                     [](const Item_Data* a, const Item_Data* b) { return kindOf(a) > kindOf(b); });
    std::vector<int64_t> out;
    for (const Item_Data* r : worn) out.push_back(r->id);
    return out;
}

std::optional<int64_t> equipWholeNumber(std::string_view text) {
    int64_t v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    // All of the text must be used up: "12" and "-5" pass, while "12a", " 12", "+5", an empty text
    // and a number too large for 64 bits give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return v;
}

}  // namespace client
