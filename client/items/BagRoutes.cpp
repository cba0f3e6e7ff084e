/*
 * Keeps one table of callable entries for the whole program, built on first use. A default entry
 * either opens one of the bag's own dialogs, closes the older bag screen, or logs its name and
 * returns null. Callers read and replace entries through the same reference.
 */
#include "client/items/BagRoutes.h"

#include "client/items/BagDialogs.h"
#include "client/items/BagView.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "items";

engine::Node* notRouted(const std::string& what) {
    engine::logInfo(kTag, what, ": no route installed");
    return nullptr;
}

BagRoutes leastRoutes() {
    // Designated initializers must stand in the order in which BagRoutes declares its fields; a
    // new entry goes at the matching place in both.
    return {
        .pShop = [] { return notRouted("portable shop"); },
        // The item dialogs are the bag's own.
        .itemSplit = [](const Item_Data& item) { return UI_ItemSplit(&item); },
        .batchUse = [](int64_t id) { return UI_BatchUseView(id); },
        .compose = [](int64_t templateId) { return UI_composeView(templateId); },
        .sellConfirm = [](int64_t id) { return UI_SellWnd(id); },
        .superEquipMain = [] { return notRouted("fashion screen"); },
        .fuBenEnter = [](const std::string& name) { return notRouted("instance entry " + name); },
        .faBaoLottery = [] { return notRouted("talisman lottery"); },
        .fuBenHub = [] { return notRouted("instance hub"); },
        .findTreasure = [](int kind) { return notRouted("treasure hunt " + std::to_string(kind)); },
        .equipDevelop = [](const std::string& tab) { return notRouted("equipment hub " + tab); },
        .gemTip = [](int64_t id, bool, std::optional<bool>, const Item_Data*) {
            return notRouted("gem tip " + std::to_string(id));
        },
        .godWeaponTip = [](int64_t id, std::optional<bool>) {
            return notRouted("god weapon tip " + std::to_string(id));
        },
        .closeBagView = CloseUI_BagView,
        .functionLocked = [](int) { return false; },
    };
}

}  // namespace

BagRoutes& bagRoutes() {
    static BagRoutes routes = leastRoutes();
    return routes;
}

// Assigns into the existing object, so references taken earlier from bagRoutes() stay valid and
// see the default entries.
void resetBagRoutes() { bagRoutes() = leastRoutes(); }

}  // namespace client
