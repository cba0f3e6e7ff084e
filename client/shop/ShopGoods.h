// The mall goods state the server keeps for the player: 4-60 the whole list, 4-101 one goods.
// Both replies refresh the treasure shop after storing it.
// Least form: the mall screens that also read the state are not built.
#pragma once

#include <cstdint>
#include <vector>

namespace netData {
class stMallGetAllItemRet;
class stFreshSigleGoods;
}  // namespace netData

namespace client {

// One goods: what the player may still buy (-1 no personal limit, 0 sold out for the player)
// and what the server may still sell (-1 no server limit, 0 sold out).
struct ShopGoodsState {
    int64_t nGoodsID = 0;
    int64_t nStock = -1;
    int64_t btServNum = -1;
};

class CShopInfoManager {
public:
    // The rows in the order the server sent them; a goods updated by 4-101 keeps its place,
    // a new one goes last.
    const std::vector<ShopGoodsState>& getShopItemList() const { return goods_; }
    void setAll(std::vector<ShopGoodsState> goods) { goods_ = std::move(goods); }
    void setOne(const ShopGoodsState& goods);
    void reset() { goods_.clear(); }

private:
    std::vector<ShopGoodsState> goods_;
};

extern CShopInfoManager ShopInfoManager;

void CallBack_4_60(const netData::stMallGetAllItemRet& reply);
void CallBack_4_101(const netData::stFreshSigleGoods& reply);

}  // namespace client
