#include "client/shop/ConvenienceBuy.h"

#include "engine/core/Log.h"

namespace client {
namespace {

std::optional<ConvenienceBuyCall>& lastCall() {
    static std::optional<ConvenienceBuyCall> call;
    return call;
}

}  // namespace

engine::Node* UI_ConvenienceBuy(int shopType, int64_t goodsId, std::optional<std::string> name,
                                std::optional<int64_t> price, std::optional<int> costType,
                                std::optional<int64_t> maxCount) {
    engine::logDebug("shop", "UI_ConvenienceBuy: the buy dialog is not built (kind ", shopType,
                     ", good ", goodsId, ")");
    lastCall() = ConvenienceBuyCall{shopType, goodsId, std::move(name), price, costType, maxCount};
    return nullptr;
}

const std::optional<ConvenienceBuyCall>& lastConvenienceBuy() { return lastCall(); }

void resetConvenienceBuy() { lastCall().reset(); }

}  // namespace client
