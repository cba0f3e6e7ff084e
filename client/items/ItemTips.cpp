#include "client/items/ItemTips.h"

#include <string>

#include "client/frame/DebugLog.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "items";

EquipmentTipRoute leastRoute() {
    return {
        .item = [](const Item_Data& item, bool, bool) -> engine::Node* {
            engine::logInfo(kTag, "equipment tip of item ", item.id, ": not built yet");
            return nullptr;
        },
        .model = [](int64_t templateId) -> engine::Node* {
            engine::logInfo(kTag, "equipment tip of template ", templateId, ": not built yet");
            return nullptr;
        },
    };
}

// The kinds whose template tip is the equipment tip: the eleven wearable kinds and treasures.
bool modelOpensEquipmentTip(int kind) { return itemClassOfKind(kind) == g_ItemType.Type_Equip; }

}  // namespace

EquipmentTipRoute& equipmentTipRoute() {
    static EquipmentTipRoute route = leastRoute();
    return route;
}

void resetEquipmentTipRoute() { equipmentTipRoute() = leastRoute(); }

engine::Node* UI_ItemInfoView(int64_t id, bool templateMode, bool noButtons, bool showSellMark) {
    engine::logInfo(kTag, "item tip: ", id, templateMode ? " (template)" : " (item)",
                    noButtons ? " without buttons" : "", showSellMark ? " with the sale tag" : "",
                    "; not built yet");
    return nullptr;
}

void UpdateUI_ItemInfoView() {}

void g_Item_ClickEvent(int64_t id, bool showSellMark, bool noButtons) {
    const Item_Data* item = Item_GetItem(id, true);
    if (!item) return;
    if (!item->Attribute()) {
        engine::logWarn(kTag, "item ", id, ": no template row, no tip");
        return;
    }
    if (Item_GetItemTypeById(id) == g_ItemType.Type_Equip) {
        PushUI(equipmentTipRoute().item(*item, noButtons, showSellMark));
    } else {
        PushUI(UI_ItemInfoView(id, false, noButtons, showSellMark));
    }
}

void Item_ClickEvent_Model(int64_t templateId) {
    const Item_Base_Data* base = findItemBase(templateId);
    if (!base) {
        engine::logWarn(kTag, "item tip: template ", templateId,
                        " is not in mydb_item_base_tbl; nothing opens");
        return;
    }
    if (modelOpensEquipmentTip(base->dwType)) {
        PushUI(equipmentTipRoute().model(templateId));
    } else {
        PushUI(UI_ItemInfoView(templateId, true));
    }
}

}  // namespace client
