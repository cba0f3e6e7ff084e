#include "client/equip/EquipManager.h"

#include <optional>

#include "about_package.pb.h"
#include "client/equip/RedPoints.h"
#include "client/equip/RoleScreens.h"
#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/items/BagView.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemRefresh.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/treasure/TreasureScreens.h"

namespace client {

void EquipManager::init() {
    bindMsg(3, 43, &EquipManager::recvEquipOnBack, {"EquipManager::recvEquipOnBack", "equip"});
    bindMsg(3, 30, &EquipManager::recvFastPutBack, {"EquipManager::recvFastPutBack", "equip"});
}

void EquipManager::recvEquipOnBack(const netData::stCretWearItemRet& answer) {
    if (answer.nerrorcode() != 0) {
        if (const std::optional<int> id = sysMsgIdOfCode(kWearRefusedBase, answer.nerrorcode())) {
            pushMsg(*id);
        }
        return;
    }
    if (Item_Data* worn = Item_GetItem(answer.i64wearid())) {
        worn->btLocation = LOC.EQUIP;
        worn->btIndex = answer.btpos();
        if (Item_Data* off = Item_GetItem(answer.i64takeoffid(), std::nullopt, true)) {
            off->btLocation = LOC.BAG;
        }
        const int kind = worn->kind();
        if (kind == ITEM_TYPE.ITEM_TYPE_PRECIOUS) {
            // The treasure data keeps the worn treasure in its element's slot.
            worn->btLocation = LOC.PRECIOUS;
            runItemHook(kSyncEquipPreciousType,
                        {worn->id, worn->dwBaseID, static_cast<int>(LOC.PRECIOUS)});
            UpdateUI_WuXing_Property();
        } else if (kind == ITEM_TYPE.ITEM_TYPE_GODWEAPON) {
            worn->btLocation = LOC.GODWEAPON;
        }
    }
    UpdateUI_BagView();
    UpdateUI_BagWnd();
    UpdateUI_BagView_Role();
    runItemHook(kTipsDelWid, {answer.i64wearid(), 0, 0});
    UpdateUI_WuXing_BagPutOn();
    runItemHook(kZhiBaoCanMosaic, {answer.i64wearid(), 0, 0});
    UpdateIntensify_RedPoint();
}

void EquipManager::sendEquipOnReq(const Item_Data& record) {
    netData::stCretWearItem m;
    m.set_i64wearid(record.id);
    m.set_bypos(Item_GetEquipPos(record.kind()));
    send_msg(make_cmd(3, 7), m);
}

Item_Data* EquipManager::getEquipInfo(int64_t itemId) { return Item_GetItem(itemId, true, true); }

void EquipManager::recvFastPutBack(const netData::stCretWearAllEquipRet& answer) {
    if (answer.nerrorcode() == 0) {
        pushMsg(kFastWearDoneMsg);
    } else if (answer.nerrorcode() == 1) {
        pushMsg(kWearRefusedBase + 1, "穿装备失败");
    }
}

}  // namespace client
