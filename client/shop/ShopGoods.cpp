#include "client/shop/ShopGoods.h"

#include <algorithm>

#include "about_trade.pb.h"
#include "client/treasure/TreasureRefresh.h"
#include "engine/core/Log.h"

namespace client {

CShopInfoManager ShopInfoManager;

namespace {

ShopGoodsState stateOf(const netData::stClientMallItem& item) {
    return {item.ngoodsid(), item.nstock(), item.btservnum()};
}

}  // namespace

void CShopInfoManager::setOne(const ShopGoodsState& goods) {
    const auto it = std::find_if(goods_.begin(), goods_.end(),
                                 [&](const ShopGoodsState& g) { return g.nGoodsID == goods.nGoodsID; });
    if (it == goods_.end()) {
        goods_.push_back(goods);
    } else {
        *it = goods;
    }
}

void CallBack_4_60(const netData::stMallGetAllItemRet& reply) {
    std::vector<ShopGoodsState> goods;
    goods.reserve(static_cast<size_t>(reply.mallitems_size()));
    for (const netData::stClientMallItem& item : reply.mallitems()) goods.push_back(stateOf(item));
    ShopInfoManager.setAll(std::move(goods));
    UpdateUI_WuXing_Shop();
}

void CallBack_4_101(const netData::stFreshSigleGoods& reply) {
    if (!reply.has_umallitem()) {
        engine::logWarn("shop", "4-101 without its goods; nothing changes");
        return;
    }
    ShopInfoManager.setOne(stateOf(reply.umallitem()));
    UpdateUI_WuXing_Shop();
}

}  // namespace client
