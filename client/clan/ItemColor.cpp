/*
 * Looks up an item template's quality and turns it into a colour, once as a drawing colour and
 * once as a rich-text colour string; the two switches have to be changed together, or one item
 * shows in two colours.
 */
#include "client/clan/ItemColor.h"

#include "client/frame/Colors.h"
#include "client/items/ItemBase.h"

namespace client {
namespace {

// The quality of a template, 0 without a row.
int qualityOf(int64_t templateId) {
    const Item_Base_Data* base = findItemBase(templateId);
    return base ? base->nQuality : 0;
}

}  // namespace

engine::Color3B Item_Color(int64_t templateId) {
    switch (qualityOf(templateId)) {
        case 1: return g_color.Green;
        case 2: return g_color.Blue;
        case 3: return g_color.Purple;
        case 4: return g_color.Orange;
        case 5: return g_color.Red;
        // Quality 0, a template without a row and values above 5 are white.
        default: return g_color.White;
    }
}

std::string_view Item_RichColor(int64_t templateId) {
    switch (qualityOf(templateId)) {
        case 1: return g_rich_color.Green;
        case 2: return g_rich_color.Blue;
        case 3: return g_rich_color.Purple;
        case 4: return g_rich_color.Orange;
        case 5: return g_rich_color.Red;
        default: return g_rich_color.White;
    }
}

}  // namespace client
