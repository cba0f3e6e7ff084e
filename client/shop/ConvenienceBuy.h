// The shared buy dialog for one mall good.
// Least form: the dialog is not built (nor its 4-62); opening it records the call and gives
// nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

// The kinds of goods the buy dialog sells.
struct ShopTypes {
    int SHOP = 2;
};
inline constexpr ShopTypes g_shopType{};

// Opens the buy dialog for the good of that kind and returns its root for PushUI: without a
// name the good's item names it; the quantity goes up to maxCount at price in costType. Null
// while the dialog is not built.
engine::Node* UI_ConvenienceBuy(int shopType, int64_t goodsId, std::optional<std::string> name = std::nullopt,
                                std::optional<int64_t> price = std::nullopt,
                                std::optional<int> costType = std::nullopt,
                                std::optional<int64_t> maxCount = std::nullopt);

// The last opening asked for (tests).
struct ConvenienceBuyCall {
    int shopType = 0;
    int64_t goodsId = 0;
    std::optional<std::string> name;
    std::optional<int64_t> price;
    std::optional<int> costType;
    std::optional<int64_t> maxCount;
    bool operator==(const ConvenienceBuyCall&) const = default;
};
const std::optional<ConvenienceBuyCall>& lastConvenienceBuy();
void resetConvenienceBuy();

}  // namespace client
