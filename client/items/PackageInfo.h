// The container sizes (PackageInfo) and the four item list messages that bring them and the
// item store up to date: 3-19 container sizes, 3-3 the full list of one location, 3-2 one
// added or changed item, 3-1 one removed item. After each store change the handler runs its
// refresh sequence (ItemRefresh.h). The handlers are bound by Item_Msg_Register (ItemMsg.h),
// so lists sent before the route table's second batch are not received.
#pragma once

#include <cstdint>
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

struct ContainerSettings {
    // The most cells a bag may have: the bag's screens build one cell per slot, so a size from
    // the server above this is held to it. No table or layout gives a bag more cells.
    int maxBagCells = 200;
};
ContainerSettings& containerSettings();
// Back to the defaults (the state reset).
void resetContainerSettings();

class CPackageInfo {
public:
    CPackageInfo() = default;

    // Stores the size of a kind, held to 0 to the largest the kind may have (the bag's
    // setting, the warehouse's kWarehouseCells), with a log line for a size held.
    void setPackageTotalNum(int kind, int64_t cells);
    // The size of a kind, -1 while none has been received.
    int getPackageTotalNum(int kind) const;
    int getStorageGridOpenNum() const { return warehouseGridOpen; }
    // Stores the number of open warehouse cells, held to 0 to kWarehouseCells with a log line.
    void setStorageGridOpenNum(int64_t cells);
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
