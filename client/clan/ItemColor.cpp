#include "client/clan/ItemColor.h"

#include "client/frame/Colors.h"
#include "client/items/ItemBase.h"

namespace client {

engine::Color3B Item_Color(int64_t templateId) {
    const Item_Base_Data* base = findItemBase(templateId);
    if (!base) return g_color.White;
    switch (base->nQuality) {
        case 1: return g_color.Green;
        case 2: return g_color.Blue;
        case 3: return g_color.Purple;
        case 4: return g_color.Orange;
        case 5: return g_color.Red;
        default: return g_color.White;
    }
}

}  // namespace client
