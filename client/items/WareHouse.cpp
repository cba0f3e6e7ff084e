/*
 * Shows two item grids, their counts and a sort button on one screen slot, with all state in
 * function-local statics made at first use. UI_WareHouse opens the slot and InitUI_WareHouse fills
 * it; later changes go through UpdateUI_WareHouse, which refills the same grids from the item
 * store. The cooldown outlasts a close, and resetWareHouse ends it early.
 */
#include "client/items/WareHouse.h"

#include <memory>
#include <string>

#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagPackage.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"
#include "client/items/SortCooldown.h"
#include "client/kit/RichText.h"

namespace client {
namespace {

constexpr const char* kTag = "items";
constexpr int kPerRow = 4;
constexpr int kCountFontSize = 18;
constexpr float kCountWidth = 100;

ScreenSlot& page() {
    static ScreenSlot slot(kWareHouseLayout,
                           {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(
                                                kWareHouseLayout, "widget")});
    return slot;
}

// Building the cooldown calls page(), so the slot is made before it and destroyed after it. The
// static lifetime also keeps the object valid for the per-second check, which holds a pointer to
// it.
SortCooldown& sortButton() {
    static SortCooldown cooldown(page(), {.key = kWareHouseSortKey,
                                          .buttonTag = kWareHouseSort,
                                          .readyTag = kWareHouseSortReady,
                                          .countdownTag = kWareHouseSortCountdown,
                                          .countdownWidth = 96});
    return cooldown;
}

struct Grids {
    std::unique_ptr<CBagPackage> bag;
    std::unique_ptr<CBagPackage> store;
};

// The grids hold list views of the screen: they go with the frame's reset and the exit.
Grids& grids() {
    static Grids g;
    static ReleaseHook hook([] {
        g.bag.reset();
        g.store.reset();
    });
    return g;
}

ItemList bagItems() { return Item_GetItemFormBag(LOC.BAG); }
ItemList storeItems() { return Item_GetItemFormBag(LOC.WAREHOUSE); }

// "records/size": the records in green, the size in pale gold.
void drawCount(int tag, int records, int size) {
    engine::Node* host = page().need(tag);
    if (!host) return;
    const std::string run = "</F0," + std::to_string(kCountFontSize) + ",";
    // With 12 records and 80 cells the text reads 12/80; the slash belongs to the second colour
    // run.
    const std::string text = run + std::string(g_rich_color.Green) + ",noneF/>" +
                             std::to_string(records) + run + std::string(g_rich_color.PaleGold) +
                             ",noneF/>/" + std::to_string(size);
    MMR_EditRichText_Plus(host, text, "居中", 0.0f, host->getContentSize().height, kCountWidth);
}

void drawCounts() {
    drawCount(kWareHouseStoreCount, PackageInfo.roleWareHouseGridNum(),
              PackageInfo.getStorageGridOpenNum());
    drawCount(kWareHouseBagCount, PackageInfo.roleBagGridNum(),
              PackageInfo.getPackageTotalNum(g_PackageType.Bag));
}

// One side's grid on its placeholder: items at their own slots, single selection whose
// callback does nothing, move taps of that side, a long press for the tip.
std::unique_ptr<CBagPackage> makeGrid(int placeholder, bool bagSide) {
    auto* container = page().need<engine::Widget>(placeholder);
    // Without its placeholder a side gets no grid, which is why UpdateUI_WareHouse tests each
    // pointer.
    if (!container) return nullptr;
    auto grid = std::make_unique<CBagPackage>();
    grid->setCanUsePos(true);
    grid->setClickType(true);
    // bagSide decides three things that have to agree: the type flag set here, and the item list
    // and package type given to init.
    if (bagSide) {
        grid->setStorageBagType(true);
    } else {
        grid->setStorageType(true);
    }
    grid->init(container, bagSide ? bagItems() : storeItems(),
               [](const CBagPackage::Selection&) {}, true, std::nullopt, kPerRow,
               bagSide ? g_PackageType.Bag : g_PackageType.Storage);
    return grid;
}

// The cooldown starts as soon as the request is sent, without waiting for an answer, so the button
// is already disabled for a second tap.
void sort() {
    send_msg(make_cmd(3, 6));
    sortButton().start();
}

}  // namespace

engine::Node* UI_WareHouse() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the warehouse screen does not open");
    if (!root) return nullptr;
    page().onTap(kWareHouseSort, sort);
    page().onTap(kWareHouseClose, CloseUI_WareHouse);
    // This has to follow open, because InitUI_WareHouse returns at once while the slot is closed.
    InitUI_WareHouse();
    return root;
}

void InitUI_WareHouse() {
    if (!page().isOpen()) return;
    grids().bag = makeGrid(kWareHouseBagList, true);
    grids().store = makeGrid(kWareHouseStoreList, false);
    drawCounts();
    sortButton().showOnOpen();
}

// Replies can ask for a redraw after the player has closed the screen, hence the open check. The
// sort button is left out because its own per-second check keeps it current.
void UpdateUI_WareHouse() {
    if (!page().isOpen()) return;
    if (grids().bag) grids().bag->updateItemList(bagItems(), page().find<engine::Widget>(kWareHouseBagList));
    if (grids().store) {
        grids().store->updateItemList(storeItems(), page().find<engine::Widget>(kWareHouseStoreList));
    }
    drawCounts();
}

// The grids go first, while the screen whose list views they hold still exists. resetWareHouse
// calls this without asking whether the screen is open; resetting an empty grid pointer does
// nothing.
void CloseUI_WareHouse() {
    grids().bag.reset();
    grids().store.reset();
    page().close();
}

void SetVisibleUI_WareHouse(bool visible) { page().setVisible(visible); }

std::optional<bool> GetVisibleUI_WareHouse() { return page().visible(); }

engine::Node* getWareHouseNode() { return page().root(); }

CBagPackage* wareHouseBagGrid() { return grids().bag.get(); }

CBagPackage* wareHouseStoreGrid() { return grids().store.get(); }

int64_t wareHouseSortCooldownEnd() { return sortButton().end(); }

// The per-second check stays registered. With the end at 0, its next run on an open screen takes
// the ready path and unregisters it.
void resetWareHouse() {
    CloseUI_WareHouse();
    sortButton().reset();
}

}  // namespace client
