// What the other subsystems call of the equipment screens: the development hub's opening,
// closing and new marks, the growth guide and the fight value of one system, the equipment tip,
// the refine dialog's controls for the guide, the role panel's fashion dot, and the look-ups
// of worn pieces, refine slot names and UTF-8 text lengths.
//
//     PushUI(UI_Equip_Develop("装备"));                 // the HUD's equipment button
//     PushUI(UI_EquipmentInfoNew_Item(record));          // an item tap
//     int64_t pets = GetFightValue_TypeSystem(5);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/items/ItemStore.h"
#include "client/world/Actors.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

// Opens the hub on a tab (a name of the tab table; any other name or none: equipment);
// otherItems and otherPlayer show another player on the role tab; openedSlots are outlined on
// the equipment tab; onClose runs after the hub has closed; slotFnId is the slot to select.
// Nothing, and nothing changes, while the hub is open.
engine::Node* UI_Equip_Develop(const std::string& tab = {},
                               std::optional<std::vector<Item_Data>> otherItems = std::nullopt,
                               std::optional<Actor_Data> otherPlayer = std::nullopt,
                               const std::vector<int>& openedSlots = {},
                               std::function<void()> onClose = nullptr,
                               std::optional<int> slotFnId = std::nullopt);

void CloseUI_Equip_Develop();

engine::Node* getEquipDevelopNode();

// Marks the slots of the list as new (every slot of the table but 51).
void g_EquipOpen_RetDot(const std::vector<int>& ids);

// Acts as a tap on the hub's reincarnation tab.
void g_btn_11548_click();

// The fight value of one growth system: 0 the role's total, 1 worn equipment, 2 treasures,
// 3 skill stars, 4 martial soul, 5 pets, 6 realm, 7 formations, 8 wings, 9 mounts,
// 10 enchanting; any other kind 0.
int64_t GetFightValue_TypeSystem(int kind);

engine::Node* UI_Strengthen2();

// What the caller asks of the tip (the constructor's arguments 2 to 8).
struct EquipTipArgs {
    // Argument 2: true, no buttons.
    std::optional<bool> noButtons;
    // Argument 3: false, a bag item gets the lock mode; true or absent, the ordinary buttons
    // and the comparison.
    std::optional<bool> lockMode;
    // Argument 4: argument 1 is a template id.
    bool templateMode = false;
    // Argument 5: the record is outside the main role's item store.
    bool external = false;
    // Argument 7 = 1: no comparison.
    bool single = false;
    // Argument 8: the icon shows the sell mark.
    bool sellMark = false;
};

// The layer holding the tip (or the pair), for the caller to push; null when a template id has
// no item row.
engine::Node* UI_EquipmentInfoNew_Item(const Item_Data& record, const EquipTipArgs& args = {});

engine::Node* UI_EquipmentInfoNew_Item(int64_t templateId, const EquipTipArgs& args);

// The number of UTF-8 characters (a character's length follows from its lead byte; a lead
// byte promising more bytes than remain ends the walk at the end).
int utf8len(std::string_view s);

// count characters from character first (from 1); fewer at the end, "" from beyond it.
std::string utf8sub(std::string_view s, int first, int count);

// The roll button (2636) and the overwrite button (9584) for the guide; null while closed.
engine::Widget* GetXilianWid_Equip_XiLian1();

engine::Widget* GetFUgaiWid_Equip_XiLian1();

// The red dot of the fashion button, while the panel is open.
void AddShiZhuangRedTips();

// The name of slot index0 + 1 of the part (builds the indexes); "" when there is no cost row.
std::string EquipXiLianName(int64_t part, int64_t index0);

// The template of the first worn equipment of the part; nothing when none is worn there.
std::optional<int64_t> EquipBaseIDByPart(int64_t part);

}  // namespace client
