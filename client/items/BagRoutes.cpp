#include "client/items/BagRoutes.h"

#include "client/items/BagDialogs.h"
#include "client/items/BagView.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "items";

engine::Node* notBuilt(const std::string& what) {
    engine::logInfo(kTag, what, ": not built yet");
    return nullptr;
}

BagRoutes leastRoutes() {
    return {
        .pShop = [] { return notBuilt("portable shop"); },
        // The item dialogs are the bag's own.
        .itemSplit = [](const Item_Data& item) { return UI_ItemSplit(&item); },
        .batchUse = [](int64_t id) { return UI_BatchUseView(id); },
        .compose = [](int64_t templateId) { return UI_composeView(templateId); },
        .sellConfirm = [](int64_t id) { return UI_SellWnd(id); },
        .superEquipMain = [] { return notBuilt("fashion screen"); },
        .fuBenEnter = [](const std::string& name) { return notBuilt("instance entry " + name); },
        .faBaoLottery = [] { return notBuilt("talisman lottery"); },
        .fuBenHub = [] { return notBuilt("instance hub"); },
        .findTreasure = [](int kind) { return notBuilt("treasure hunt " + std::to_string(kind)); },
        .equipDevelop = [](const std::string& tab) { return notBuilt("equipment hub " + tab); },
        .gemTip = [](int64_t id, bool, std::optional<bool>, const Item_Data*) {
            return notBuilt("gem tip " + std::to_string(id));
        },
        .godWeaponTip = [](int64_t id, std::optional<bool>) {
            return notBuilt("god weapon tip " + std::to_string(id));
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

void resetBagRoutes() { bagRoutes() = leastRoutes(); }

}  // namespace client
