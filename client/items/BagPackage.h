// The item grid: a scrolling grid of item cells laid out by container positions, with empty
// positions, locked warehouse positions that can be bought, single or multiple selection with
// check marks, and the tap modes of the screens that use it (both sides of the warehouse, the
// gem bag, the consignment picker, fashion decomposition, the treasure pickers). It owns no
// item data: screens hand it their item lists at creation and whenever the store changes.
//
// Positions count from 1; an item's position is its slot (page x 20 + cell) + 1. A position
// holds an item id, -1 (empty) or -2 (a locked warehouse position). The rows follow the
// container's size, not the number of items: a refill with another number of items refills
// the rows in place, a changed container size builds the list again.
//
// Also here: the older list item BagBox_Item (rows of template icons), which no screen opens.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/kit/AutoListViewHandler.h"
#include "client/items/ItemStore.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace client {

class CBagCell;

inline constexpr int64_t kGridEmpty = -1;
inline constexpr int64_t kGridLocked = -2;

class CBagPackage {
public:
    using Selection = std::vector<int64_t>;
    using OnSelect = std::function<void(const Selection&)>;
    // One row of the grid: the ids of its positions.
    using Row = std::vector<int64_t>;

    static constexpr float kRowWidth = 400;
    static constexpr float kRowHeight = 82;
    static constexpr float kSlotStep = 95;
    static constexpr double kMoveGuardSeconds = 0.4;

    CBagPackage() = default;
    ~CBagPackage();
    CBagPackage(const CBagPackage&) = delete;
    CBagPackage& operator=(const CBagPackage&) = delete;

    // Builds the positions, the rows and the list view over container (a placeholder of the
    // screen's layout); once per grid. Both container and the list are required.
    void init(engine::Widget* container, const ItemList& items, OnSelect onSelect = nullptr,
              bool radio = false, std::optional<int> limit = std::nullopt, int perRow = 5,
              int gridType = 1);
    // New positions from a new list; the container kind is the one init recorded for
    // container's tag, else Bag. Only after init.
    void updateItemList(const ItemList& items, engine::Widget* container = nullptr);

    // Click type: unset (taps only select), false (taps also open the item tip), true (a long
    // press opens a tip).
    void setClickType(std::optional<bool> value) { click = value; }
    void setStorageBagType(bool flag) { StorageBag = flag; }
    void setStorageType(bool flag) { Storage = flag; }
    void setJiShouType(std::optional<bool> flag) { JiShou_SJia = flag; }
    void setUseDefFun(bool flag) { _useDefFun = flag; }
    // Before init for the first fill: items stand at their own positions, with gaps.
    void setCanUsePos(bool flag) { _canUsePos = flag; }
    void setCheckBox(bool flag) { _isRightImg = flag; }
    // Presets the selection (single selection keeps the first id), redraws the check marks
    // and calls onSelect.
    void setSelectItem(const Selection& ids);

    // The rows now shown (each position's id).
    const std::vector<Row>& rows() const { return dataList; }
    // The slot widget of a position (from 1) while its row is held, else null; its cell.
    engine::Widget* slotOf(int position) const;
    CBagCell* cellOf(int position) const;
    engine::ListView* listView() const { return customListView.list_view.get(); }

    // The positions of a list for a container kind (-1 and -2 placeholders).
    std::vector<int64_t> positionsOf(ItemList items, int kind) const;

    bool initFlag = false;
    std::vector<Row> dataList;
    Selection selectList;
    bool bRadio = true;
    std::optional<int> limit;
    OnSelect eventSelect;
    std::optional<bool> click;
    std::optional<bool> JiShou_SJia;
    bool StorageBag = false;
    bool Storage = false;
    int _nGridNum = 5;
    int _nGridType = 1;
    double _clickSpeed = 0;
    bool _canUsePos = false;
    bool _useDefFun = true;
    bool _isRightImg = false;
    AutoListViewHandler<Row> customListView;

private:
    void fill(const ItemList& items, int kind);
    engine::Ref<engine::Widget> makeRow(const Row& row);
    engine::Widget* fillRow(engine::Widget* rowWidget, const Row& row);
    void onCellTouch(engine::Widget* cell, int phase);
    void onTap(int64_t id);
    bool moveGuardPasses();
    void longPress(int64_t id);
    void syncCheckMarks();
    void setCheckMark(engine::Widget* slot, bool on);

    // Set by a long press whose release is not a tap.
    bool ignoreRelease_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The container kind init recorded for a container's tag, or nothing.
std::optional<int> bagPackageKindOf(int containerTag);

// The confirmation before buying warehouse cells: text, then what a confirmation runs. The
// instance side's two-button dialog installs itself here; until then the purchase is asked
// through the system-message box of style 2.
using BuyCellsConfirm = std::function<void(const std::string& text, std::function<void()> yes)>;
void setBuyCellsConfirm(BuyCellsConfirm confirm);
inline constexpr const char* kBuyCellsText = "消耗100元宝开启10个仓库格子，是否开启？";

// The older list item: row items of template icons. setData takes the template ids, the
// direction (0 horizontal, else vertical), the icons per row item (index i shows the ids
// (i - 1) x perItem + 1 to i x perItem) and the gap between icons. create(index) makes the
// row item (one copy of "背包格子" per icon, each further copy one layout extent plus the gap
// along the direction) and keeps it until close; nothing past the data.
struct BagBoxItemFunctions {
    std::function<engine::Ref<engine::Widget>(int index)> create;
    std::function<void()> close;
    std::function<void(std::vector<int64_t> ids, int direction, int perItem, float gap)> setData;
};
// Whether the row item of an index has been made and not closed.
bool BagBox_Item_exists(int index);
BagBoxItemFunctions ListView_BagBox_Item();

}  // namespace client
