// The equipment hub as the HUD reaches it: opening it on a tab, the new marks of newly opened
// equipment slots, and its reincarnation tab.
// Least form: the hub is not built: it logs the tab it was asked for, opens nothing and takes no
// on-close; the slot marks are only kept, and the tab press only logs a line.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace client {

// The hub on a tab ("角色", "装备", "洗练", "武魂", ...); openedSlots (slot function ids 40 to
// 51) preselects a newly opened slot; onClose runs when it closes.
engine::Node* UI_Equip_Develop(const std::string& tab, const std::vector<int>& openedSlots,
                               std::function<void()> onClose);
// Sets the new mark of every slot id of the list except 51.
void g_EquipOpen_RetDot(const std::vector<int>& ids);
// The slots whose new mark is set.
const std::set<int>& equipSlotNewMarks();
// Acts as a tap on the hub's reincarnation tab.
void g_btn_11548_click();
void resetEquipHub();

// The help popup with its picture, and the hub's close, as the refine and enchant pages call them.
// Least form: the popup is not built and opens nothing; the hub's close does nothing.
engine::Node* UI_Equip_Note(const std::string& imagePath);
void CloseUI_Equip_Develop();
// The fight value of all worn equipment (the sum of each worn piece's value, rounded up), as
// the growth guide reads it.
int64_t g_GetEquipFightValue();

}  // namespace client
