/*
 * Sends rune purchases and shares the shops' reply 4-41 between the rune screens and the general
 * shop handling. The constructor binds the reply and reset() unbinds it, so the binding lasts as
 * long as the single instance.
 */
#include "client/shop/CommonShopManager.h"

#include <optional>

#include "about_trade.pb.h"
#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/gems/RuneWords.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Ticker.h"
#include "client/shop/ShopSale.h"
#include "engine/core/Log.h"

namespace client {
namespace {

// Never destroyed but by the frame's reset: the binding of 4-41 calls it until then.
CommonShopManager*& instance() {
    static CommonShopManager* p = nullptr;
    return p;
}

constexpr int64_t kMaxCount = 2147483647;

}  // namespace

CommonShopManager& CommonShopManager::get_instance() {
    if (!instance()) instance() = new CommonShopManager;
    return *instance();
}

void CommonShopManager::reset() {
    CommonShopManager* m = instance();
    if (!m) return;
    // Cleared first, so that instance() no longer hands out the object while it is unbound and
    // deleted.
    instance() = nullptr;
    LuaDirector::get_instance().unregister_msg(make_cmd(4, 41));
    delete m;
}

CommonShopManager::CommonShopManager() {
    bindMsg(4, 41, TypedHandler(&CommonShopManager::deal_stToNpcCancel, this),
            {"CommonShopManager::deal_stToNpcCancel", "shop"});
}

void CommonShopManager::on_choose_by_rune(int64_t goodsId, int64_t count) {
    // The message's count has 32 bits; a larger value would be changed by the cast below.
    if (count < 1 || count > kMaxCount) {
        engine::logWarn("shop", "rune purchase of ", count, " is outside what 4-65 carries; not sent");
        return;
    }
    netData::stBuyItemInNpc m;
    m.set_dwgoodsid(static_cast<int32_t>(goodsId));
    m.set_count(static_cast<int32_t>(count));
    send_msg(make_cmd(4, 65), m);
}

void CommonShopManager::deal_stToNpcCancel(const netData::stToNpcCancel& reply) {
    RuneWordsManager& runes = RuneWordsManager::get_instance();
    // The rune screens are brought up to date first, whichever action the reply answers.
    if (reply.btcanceltype() == 0) {
        runes.update_rune_shop_layer_with_no_create();
        runes.update_rune_bag_layer();
        runes.update_whole_rune_words();
    } else {
        runes.unlock_confirm_buy_dlg();
    }
    // Action type 1 with a refusal ends here; its success, and every other action type with any
    // result, goes on to CallBack_4_41.
    if (reply.btactiontype() == 1 && reply.btcanceltype() != 0) {
        if (const std::optional<int> id = sysMsgIdOfCode(kSaleResultBase, reply.btcanceltype()))
            g_push_msg_by_id(*id);
        return;
    }
    // A completed purchase refreshes what shows what was bought; a sale reports its result.
    CallBack_4_41(reply);
}

}  // namespace client
