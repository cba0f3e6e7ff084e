#include "client/equip/EquipHub.h"

#include <cmath>

#include "client/equip/FvCalc.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "engine/core/Log.h"

namespace client {
namespace {

// The second weapon's slot carries no new mark.
constexpr int kUnmarkedSlot = 51;

std::set<int>& marks() {
    static std::set<int> m;
    return m;
}

}  // namespace

engine::Node* UI_Equip_Develop(const std::string& tab, const std::vector<int>&,
                               std::function<void()>) {
    engine::logDebug("equip", "UI_Equip_Develop ", tab);
    return nullptr;
}

void g_EquipOpen_RetDot(const std::vector<int>& ids) {
    for (const int id : ids) {
        if (id != kUnmarkedSlot) marks().insert(id);
    }
}

const std::set<int>& equipSlotNewMarks() { return marks(); }

void g_btn_11548_click() { engine::logDebug("equip", "g_btn_11548_click"); }

void resetEquipHub() { marks().clear(); }

engine::Node* UI_Equip_Note(const std::string& imagePath) {
    engine::logDebug("equip", "UI_Equip_Note ", imagePath);
    return nullptr;
}

void CloseUI_Equip_Develop() { engine::logDebug("equip", "CloseUI_Equip_Develop"); }

int64_t g_GetEquipFightValue() {
    double sum = 0;
    for (const Item_Data* item : Item_GetEquips(LOC.EQUIP)) sum += FvCalc::Val(*item);
    return static_cast<int64_t>(std::ceil(sum));
}

}  // namespace client
