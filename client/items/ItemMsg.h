// The message side of items: the registrar of the item replies (bound in the route table's
// second batch), the item cooldown bookkeeping of used items, the per-slot intensify levels,
// and the senders of the item requests that dialogs send.
//
// A used potion also starts the cooldown of its cooldown group (mydb_cdTeamTime_tbl) and of
// every potion of the same recovery kind, so that their icons show the sweep together; the
// server's own cooldown decides whether a use succeeds.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/items/ItemStore.h"

namespace netData {
class stCretUseItemRet;
class stItemUseCdInfo;
class stExchangeItemResult;
class stEquipIntensifyRet;
class stEquipIntensifyUpdate;
class stBulkSaleRet;
class stOneKeyResolveItemRet;
class stQueryGiftInfo;
class stGetGiftByIndex;
class stQueryGetSelledItemRet;
class stQueryBuySelledItemRet;
class stCretSplitItem;
}  // namespace netData

namespace client {

// Result bases: the system message shown is base + the reply's code.
inline constexpr int kUseResultBase = 1000;
inline constexpr int kComposeResultBase = 5000;
inline constexpr int kComposeSuccessMsg = 32003;
inline constexpr int kComposeShortMsg = 5011;
inline constexpr int kGemComposeShortMsg = 50011;
inline constexpr int kResolveResultBase = 23000;
inline constexpr int kSplitResultBase = 24000;
inline constexpr int kGiftResultBase = 75000;
inline constexpr int kBuyBackResultBase = 76000;

// Binds, in this order: 3-21, 3-79, 4-105, 2-39, 2-44, 4-37, 3-10, 3-19, 3-3, 3-2, 3-1,
// 3-44, 3-45, 4-113, 4-111, 3-15. A later call replaces the same bindings.
void Item_Msg_Register();

// The replies.
void CallBack_3_21(const netData::stCretUseItemRet& result);
void CallBack_3_79(const netData::stItemUseCdInfo& list);
void CallBack_4_105(const netData::stExchangeItemResult& result);
void CallBack_2_39(const netData::stEquipIntensifyRet& result);
void CallBack_2_44(const netData::stEquipIntensifyUpdate& levels);
void CallBack_4_37(const netData::stBulkSaleRet& result);
void CallBack_3_10(const netData::stOneKeyResolveItemRet& result);
void CallBack_3_44(const netData::stQueryGiftInfo& gift);
void CallBack_3_45(const netData::stGetGiftByIndex& result);
void CallBack_4_113(const netData::stQueryGetSelledItemRet& list);
void CallBack_4_111(const netData::stQueryBuySelledItemRet& result);
void CallBack_3_15(const netData::stCretSplitItem& result);

// The compose success text of 32003: "合成成功，获得【" name "】" count "个", the name in the
// result's quality colour, every run style 1 at size 20.
std::string composeSuccessText(const Item_Base_Data& result, int64_t count);

// One entry of the portable shop's buy-back list (4-113), in the server's order.
struct RepurchaseEntry {
    int64_t dwBaseID = 0;
    int priceType = 0;  // the item's btItemBuyedType
    int64_t nNum = 0;
    int64_t salePrice = 0;
    int index = 0;      // position in the server's list, from 0
    Item_Data itemData;
};
// Where the buy-back entries go (the portable shop installs UpdateUI_PShop); none: logged.
std::function<void(const std::vector<RepurchaseEntry>&)>& updatePShopRoute();

// The senders.
void sendMsg_BatchUseItems(int64_t itemId, int64_t count);      // 3-63
void sendMsg_GetGift(int64_t itemId, int64_t stage);             // 3-45
void sendMsg_BuyPShopItem(int64_t goodsId, int64_t count);       // 4-65
void sendMsg_getRepurchaseItemList();                            // 4-112
void sendMsg_RepurchaseItem(int64_t index);                      // 4-110
void sendMsg_itemSplit(int64_t itemId, int64_t count);           // 3-15
// The use request 2-108 of a stored item (the item tip, the auto-fight potion use, the
// treasure-map screen); remembers the item's template for the reply.
void sendMsg_UseItem(int64_t itemId);
// The template the last use request of itemId named, or nothing.
std::optional<int64_t> lastUsedTemplate(int64_t itemId);
// The item of the last use request sent, or nothing before the first.
std::optional<int64_t> lastUseRequestItem();

// What the item message module does when it loads: registers the replies by name and the
// registrar.
void loadItemMsgModule();
// The remembered use requests back to none (tests).
void resetItemMsg();

}  // namespace client
