// The warehouse messages: the four requests (open, store an item, take one back, buy cells)
// and their replies. A reply only opens or redraws the warehouse screen or shows the message
// of its code; where items lie and how many cells are open always come from the item list
// messages (PackageInfo.h).
#pragma once

#include <cstdint>

namespace netData {
class stQueryOpenStoreRet;
class stCretStorageItem;
class stCretGetBackItem;
class stBuyStorRet;
}  // namespace netData

namespace client {

// Result bases: the message shown for a non-zero code is base + code.
inline constexpr int kWareHouseOpenBase = 141000;
inline constexpr int kWareHouseStoreBase = 142000;
inline constexpr int kWareHouseTakeBase = 143000;
inline constexpr int kWareHouseBuyBase = 144000;

// Binds 3-20, 3-12, 3-11 and 3-37 (the route table's second batch).
void WareHouse_RegisterMsg();

// The requests.
void g_senderMsgOpenWareHouse(int openType);  // 3-18
void g_sendMsgItemMoveToWH(int64_t itemId);   // 3-12
void g_sendMsgItemMoveToBag(int64_t itemId);  // 3-11
void g_sendMsgBuyGridWH();                    // 3-36, no body

// The replies.
void CallBack_3_20(const netData::stQueryOpenStoreRet& reply);
void CallBack_3_12(const netData::stCretStorageItem& reply);
void CallBack_3_11(const netData::stCretGetBackItem& reply);
void CallBack_3_37(const netData::stBuyStorRet& reply);

// What the warehouse message module does when it loads: registers the replies and the
// registrar.
void loadWareHouseMsgModule();

}  // namespace client
