#include "client/treasure/Register.h"

#include "client/frame/StateReset.h"
#include "client/treasure/DeployInfo.h"
#include "client/items/ItemRefresh.h"
#include "client/items/ItemDefs.h"
#include "client/treasure/WuXingData.h"

namespace client {

void registerTreasure() {
    addStateReset("formation data", [] { DeployInfoManage.reset(); });
    addStateReset("treasure data", resetWuXingData);
    // The item messages' notices: a worn treasure of the list, and the reminder's scan (a new
    // item is a pick-up, 1; without one, the login scan, 3).
    registerItemHook(kSyncEquipPreciousType, [](const ItemHookArgs& a) {
        WuXingDataManage::syncEquipPreciousType(a.location, a.itemId);
    });
    registerItemHook(kZhiBaoCanMosaic,
                     [](const ItemHookArgs& a) { zhiBaoCanMosaic(a.itemId != 0 ? 1 : 3); });
}

}  // namespace client
