/*
 * Brings the container sizes and the item store in line with the server, then tells the item hooks
 * and screens what changed. Counts from the server are clamped before they are stored, while the
 * number of occupied cells is never stored: it is counted from the item store on each request. The
 * handlers that touch items run their refresh sequence last, so it sees the store as the message
 * left it.
 */
#include "client/items/PackageInfo.h"

#include <string>

#include "about_package.pb.h"
#include "client/frame/DebugLog.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemRefresh.h"
#include "client/items/ItemStore.h"
#include "engine/core/Log.h"

namespace client {

CPackageInfo PackageInfo;

namespace {

constexpr const char* kTag = "items";

ContainerSettings g_settings;

// A container count from the server held to 0 to most, with a line for a count held.
int heldCount(int64_t cells, int most, const char* what) {
    // The range is checked in 64 bits, so the cast to int cannot cut a value. With the default bag
    // limit of 200, a count of 250 gives 200 and -3 gives 0.
    if (cells >= 0 && cells <= most) return static_cast<int>(cells);
    const int64_t held = cells < 0 ? 0 : most;
    engine::logWarn(kTag, what, " of ", cells, " cells is refused; it is held to ", held);
    return static_cast<int>(held);
}

int countAt(int location) {
    int n = 0;
    for (const auto& [id, item] : Item_ItemsGroup()) n += item.btLocation == location;
    return n;
}

}  // namespace

ContainerSettings& containerSettings() { return g_settings; }
void resetContainerSettings() { g_settings = ContainerSettings{}; }

void CPackageInfo::setPackageTotalNum(int kind, int64_t cells) {
    const bool bag = kind == g_PackageType.Bag;
    packageGridNum[kind] = heldCount(cells, bag ? g_settings.maxBagCells : kWarehouseCells,
                                     bag ? "a bag size" : "a warehouse size");
}

void CPackageInfo::setStorageGridOpenNum(int64_t cells) {
    warehouseGridOpen = heldCount(cells, kWarehouseCells, "an open warehouse count");
}

int CPackageInfo::getPackageTotalNum(int kind) const {
    // Looking up with find adds no entry for an unknown kind. The -1 is what makes roleBagIsFull
    // true before a size arrives: even an empty bag gives 0 >= -1.
    auto it = packageGridNum.find(kind);
    return it == packageGridNum.end() ? -1 : it->second;
}

bool CPackageInfo::roleBagIsFull() const {
    return roleBagGridNum() >= getPackageTotalNum(g_PackageType.Bag);
}

int CPackageInfo::roleBagGridNum() const { return countAt(LOC.BAG); }
int CPackageInfo::roleWareHouseGridNum() const { return countAt(LOC.WAREHOUSE); }

void CallBack_3_19(const netData::stCretPackCellCountS& sizes) {
    const int64_t count = sizes.btbagcount();
    if (sizes.btbagtype() == g_PackageType.Bag) {
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, count);
        return;
    }
    // For a kind other than the bag the message's count means open cells; the size itself is the
    // constant.
    PackageInfo.setPackageTotalNum(sizes.btbagtype(), kWarehouseCells);
    PackageInfo.setStorageGridOpenNum(count);
}

void CallBack_3_3(const netData::stCretItems& list) {
    if (list.btposition() == LOC.WAREHOUSE) PackageInfo.setStorageGridOpenNum(list.btopencount());
    PackageInfo.setSortCD(list.dwsortcd());
    // The message holds the location's full list, so the old records go first; otherwise items it
    // no longer names would linger.
    Item_RemoveItemList(list.btposition());
    for (const netData::stItem& wire : list.items()) {
        Item_Data& item = Item_Create(wire.i64itemid(), wire.dwbaseid());
        Item_FillFromWire(item, wire);
        const ItemHookArgs args{item.id, item.dwBaseID, item.btLocation};
        if (item.kind() == ITEM_TYPE.ITEM_TYPE_PRECIOUS) runItemHook(kSyncEquipPreciousType, args);
        runItemHook(kIsSuperEquipActiveItem, args);
    }
    runItemRefresh(ItemRefresh::List, {0, 0, list.btposition()});
}

void CallBack_3_2(const netData::stCretUpdateItem& update) {
    // An unset protobuf field reads as a default item, which without this check would reach the
    // store.
    if (!update.has_item()) {
        engine::logWarn(kTag, "3-2 without an item; nothing changes");
        return;
    }
    const Item_Data* item = Item_CreateByObj(&update.item());
    const ItemHookArgs args{item->id, item->dwBaseID, item->btLocation};
    runItemHook(kEquipRepTipsNN, args);
    runItemHook(kZhiBaoCanMosaic, args);
    runItemRefresh(ItemRefresh::Update, args);
}

void CallBack_3_1(const netData::stCretDeleteItem& removal) {
    const Item_Data* item = Item_GetItem(removal.i64id(), true);
    if (!item) return;
    // Copied before the record can be deleted, since the refresh at the end still needs these
    // values.
    const ItemHookArgs args{item->id, item->dwBaseID, item->btLocation};
    runItemHook(kTipsDelWid, args);
    runItemHook(kZhiBaoTipsDelWid, args);
    if (item->btLocation == removal.btposition()) {
        Item_Delete(item->id);
    } else {
        engine::logInfo(kTag, "3-1: item ", removal.i64id(), " lies in location ",
                        item->btLocation, ", not ", removal.btposition(), "; kept");
    }
    runItemRefresh(ItemRefresh::Delete, args);
}

// Assigns into the existing object, so references to it stay valid while the sizes return to
// unknown and the open cells to 0.
void loadPackageInfoModule() { PackageInfo = CPackageInfo(); }

}  // namespace client
