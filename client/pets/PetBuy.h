// The pet purchase dialog ("宠物界面08"): buys a count of one mall goods with yuanbao. The
// minus and plus buttons repeat while held (after 0.6 s, every 0.1 s); the buy sends 4-62 and
// closes, or shows 30003 when the total passes the yuanbao held. No screen opens it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace client {

// The dialog of a goods key of mydb_ShopMall_tbl; nothing when open, without a key or for
// goods the mall lacks.
engine::Node* UI_PetBuy(std::optional<int64_t> goodsId);
void InitUI_PetBuy();
void UpdateUI_PetBuy();
void CloseUI_PetBuy();
void SetVisibleUI_PetBuy(bool visible);
std::optional<bool> GetVisibleUI_PetBuy();
// The chosen count (tests); 0 while closed or empty.
int64_t petBuyCount();

void resetPetBuy();

}  // namespace client
