#include "client/items/ItemRefresh.h"

#include <exception>
#include <map>

#include "engine/core/Log.h"

namespace client {
namespace {

std::map<std::string, ItemHook>& hooks() {
    static std::map<std::string, ItemHook> h;
    return h;
}

// The red dots of the pets, wings and mounts: HUD tips-bar entries and buttons set to what
// their managers say; one entry each.
const std::vector<std::string> kListOrder = {
    "UpdateUI_BagView_Right",
    "UpdateUI_BagWnd_Right",
    "UpdateUI_WareHouse",
    "UpdateUI_BagView_Role",
    "UpdateUI_Enchant2",
    "g_tipIsVisible",
    "petRedPoint",
    "wingRedPoint",
    "mountRedPoint",
    "UpdateUpgrade_RedPoint",
    "UpdateXiLian_RedPoint",
    "UpdateIntensify_RedPoint",
    "PlayerHead_UpdateDeleteWaBaoNum",
    "PetLingXiu01_RedPoint",
    "setCanEmployMounts",
    "UpdateEchant_RedPoint",
};

const std::vector<std::string> kUpdateOrder = {
    "UpdateUI_BagView_Right",
    "UpdateUI_BagWnd_Right",
    "UpdateUI_WareHouse",
    "UpdateUI_BagView_Role",
    "UpdateUI_ItemInfoView",
    "UpdateUI_YZ_Land",
    "UpdateUI_ChallengeBoss",
    "update_SingleFBSweep",
    "UpdateUI_Single_FuBen_Enter",
    "g_tipIsVisible",
    "petRedPoint",
    "wingRedPoint",
    "mountRedPoint",
    kIsSuperEquipActiveItem,
    "UpdateUpgrade_RedPoint",
    "UpdateXiLian_RedPoint",
    "UpdateIntensify_RedPoint",
    "PlayerHead_UpdateDeleteWaBaoNum",
    "PetLingXiu01_RedPoint",
    "UpdateUI_Enchant2",
    "setCanEmployMounts",
    "UpdateEchant_RedPoint",
};

const std::vector<std::string> kDeleteOrder = {
    "UpdateUI_BagView_Right",
    "UpdateUI_WareHouse",
    "UpdateUI_BagView_Role",
    "UpdateUI_YZ_Land",
    "g_tipIsVisible",
    "petRedPoint",
    "wingRedPoint",
    "mountRedPoint",
    kIsSuperEquipActiveItem,
    "UpdateUpgrade_RedPoint",
    "UpdateXiLian_RedPoint",
    "UpdateIntensify_RedPoint",
    "PlayerHead_UpdateDeleteWaBaoNum",
    "PetLingXiu01_RedPoint",
    "UpdateUI_Enchant2",
    "setCanEmployMounts",
    "UpdateEchant_RedPoint",
    "UpdateUI_BagWnd_Right",
    "UpdateUI_SuperEquip_FenJie",
};

}  // namespace

void registerItemHook(const std::string& name, ItemHook hook) { hooks()[name] = std::move(hook); }

void runItemHook(const std::string& name, const ItemHookArgs& args) {
    auto it = hooks().find(name);
    if (it == hooks().end() || !it->second) return;
    try {
        it->second(args);
    } catch (const std::exception& e) {
        engine::logError("items", name, " failed after an item change: ", e.what());
    }
}

const std::vector<std::string>& itemRefreshOrder(ItemRefresh which) {
    switch (which) {
        case ItemRefresh::List: return kListOrder;
        case ItemRefresh::Update: return kUpdateOrder;
        case ItemRefresh::Delete: return kDeleteOrder;
    }
    return kListOrder;
}

void runItemRefresh(ItemRefresh which, const ItemHookArgs& args) {
    for (const std::string& name : itemRefreshOrder(which)) runItemHook(name, args);
}

std::map<std::string, ItemHook> itemHooks() { return hooks(); }

void setItemHooks(std::map<std::string, ItemHook> h) { hooks() = std::move(h); }

}  // namespace client
