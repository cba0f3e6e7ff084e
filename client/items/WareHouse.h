// The warehouse screen: the bag and the personal warehouse side by side, each an item grid
// (BagPackage.h) of four cells a row by container slot. A tap on a bag item stores it (3-12),
// a tap on a warehouse item takes it back (3-11), at most one move per 0.4 s per grid; a long
// press opens the item's tip instead (the warehouse side's without buttons); locked warehouse
// cells offer more cells for sale. Under the grids the counts "records/size" of both sides,
// and the warehouse's own sort button with its 30-second cooldown under the server clock's
// key "countSortCDWH", independent of the bag window's.
//
// Opened only by the reply 3-20 with code 0 (WareHouseMsg.h); not a full-screen screen. The
// screen changes only when an item list message or a successful warehouse reply refreshes it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace client {

class CBagPackage;

// Layout "仓库01" and its widgets.
inline constexpr const char* kWareHouseLayout = "仓库01";
inline constexpr int kWareHouseBagList = 12195;
inline constexpr int kWareHouseStoreList = 50369;
inline constexpr int kWareHouseBagCount = 59753;
inline constexpr int kWareHouseStoreCount = 54663;
inline constexpr int kWareHouseSort = 4124;
inline constexpr int kWareHouseSortReady = 12339;
inline constexpr int kWareHouseSortCountdown = 18484;
inline constexpr int kWareHouseClose = 5240;
inline constexpr const char* kWareHouseSortKey = "countSortCDWH";

// Opens the screen and returns its root for PushUI; null when it is already open (or its
// layout is missing, logged).
engine::Node* UI_WareHouse();
// Builds the two grids, the counts and the sort button's look (UI_WareHouse calls it).
void InitUI_WareHouse();
// When open: both grids refilled from the item store and both counts redrawn.
void UpdateUI_WareHouse();
void CloseUI_WareHouse();
void SetVisibleUI_WareHouse(bool visible);
std::optional<bool> GetVisibleUI_WareHouse();
// The open screen's root, or null.
engine::Node* getWareHouseNode();

// The open screen's grids (null while closed) and the warehouse sort cooldown's end (a server
// second, 0 = none).
CBagPackage* wareHouseBagGrid();
CBagPackage* wareHouseStoreGrid();
int64_t wareHouseSortCooldownEnd();
// Closed, and no cooldown (the client's state reset).
void resetWareHouse();

}  // namespace client
