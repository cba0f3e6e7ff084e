// The container sizes (PackageInfo) and the four item list messages that bring them and the
// item store up to date: 3-19 container sizes, 3-3 the full list of one location, 3-2 one
// added or changed item, 3-1 one removed item. After each store change the handler runs its
// refresh sequence (ItemRefresh.h). The handlers are bound by Item_Msg_Register (ItemMsg.h),
// so lists sent before the route table's second batch are not received.
#pragma once

#include <map>
#include <optional>

namespace netData {
class stCretPackCellCountS;
class stCretItems;
class stCretUpdateItem;
class stCretDeleteItem;
}  // namespace netData

namespace client {

// Container kinds: the key of the sizes.
inline constexpr struct {
    int Bag = 1;
    int Storage = 2;  // the warehouse
} g_PackageType;

// The warehouse always has this many cells; the first getStorageGridOpenNum() are usable.
inline constexpr int kWarehouseCells = 100;

class CPackageInfo {
public:
    CPackageInfo() = default;

    void setPackageTotalNum(int kind, int cells) { packageGridNum[kind] = cells; }
    // The size of a kind, -1 while none has been received.
    int getPackageTotalNum(int kind) const;
    int getStorageGridOpenNum() const { return warehouseGridOpen; }
    void setSortCD(std::optional<int> value) { sortCD = value; }
    std::optional<int> getSortCD() const { return sortCD; }
    // True when the bag holds at least as many records (stacks) as it has cells; always true
    // before the bag's size is known.
    bool roleBagIsFull() const;
    // The number of bag records, and of warehouse records.
    int roleBagGridNum() const;
    int roleWareHouseGridNum() const;

    std::map<int, int> packageGridNum;
    int warehouseGridOpen = 0;
    std::optional<int> sortCD;
};

// The one container record, made when its module loads.
extern CPackageInfo PackageInfo;

// The four handlers.
void CallBack_3_19(const netData::stCretPackCellCountS& sizes);
void CallBack_3_3(const netData::stCretItems& list);
void CallBack_3_2(const netData::stCretUpdateItem& update);
void CallBack_3_1(const netData::stCretDeleteItem& removal);

// What the container module does when it loads: a new PackageInfo.
void loadPackageInfoModule();

}  // namespace client
