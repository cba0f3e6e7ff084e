// The shared buy dialog for one mall good.
// Least form: the dialog is not built; opening it logs the good and gives nothing.
#pragma once

#include <cstdint>

#include "engine/node/Node.h"

namespace client {

// The kinds of goods the buy dialog sells.
struct ShopTypes {
    int SHOP = 1;
};
inline constexpr ShopTypes g_shopType{};

// Opens the buy dialog for the good of that kind and returns its root for PushUI; null while
// the dialog is not built.
engine::Node* UI_ConvenienceBuy(int shopType, int64_t goodsId);

}  // namespace client
