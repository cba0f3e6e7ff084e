#include "client/shop/ConvenienceBuy.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_ConvenienceBuy(int shopType, int64_t goodsId) {
    engine::logDebug("shop", "UI_ConvenienceBuy: the buy dialog is not built (kind ", shopType,
                     ", good ", goodsId, ")");
    return nullptr;
}

}  // namespace client
