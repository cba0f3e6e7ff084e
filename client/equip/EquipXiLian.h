// Refining: the refine page of the development hub (layout "装备强化03"), the roll dialog pushed
// over it (layout "装备强化04") and the confirm dialog that guards the choices that could lose a
// roll (layout "装备强化05").
//
// A roll is two steps on one command pair: a preview (20-78 with _RealLogic 0) that the server
// answers with a rolled level (20-79), animated for 0.5 s, and a resolution that either writes
// the rolled level into the slot (overwrite) or keeps the old one (keep old). The roll dialog
// resolves a pending roll itself whenever it is pointed at another slot or closed:
//
//     PushUI(UI_Equip_XiLian());          // the hub, once; then SetVisibleUI_Equip_XiLian
//     // slot tap: PushUI(UI_Equip_XiLian1()); UpdateUI_Equip_XiLian1(part, slot, level, key);
//
// Slots are 1 to 6 here and 0 to 5 on the wire; the slot levels are those of XiLianData.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/equip/EquipCalls.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace netData {
class stQueryXilianRet;
}  // namespace netData

namespace client {

inline constexpr const char* kXiLianPageLayout = "装备强化03";
inline constexpr const char* kXiLianRollLayout = "装备强化04";
inline constexpr const char* kXiLianConfirmLayout = "装备强化05";
// The level the roll dialog treats as a slot's top.
inline constexpr int64_t kXiLianTopLevel = 10;

// The page: null when it exists. Builds the indexes and binds the controls.
engine::Node* UI_Equip_XiLian();
// Showing rebuilds the list and selects its first item; hiding closes the roll dialog.
void SetVisibleUI_Equip_XiLian(bool shown);
std::optional<bool> GetVisibleUI_Equip_XiLian();
// Closes the roll dialog and removes the page.
void CloseUI_Equip_XiLian();
// Redraws the selected item (the first listed one when the selection is gone).
void UpdateUI_Equip_XiLian();
// Stores and redraws slot `slot` of an item: the list entry listIndex (0-based), else the worn
// item of itemKind, else the shown item. A new level is stored under that item's part (for an
// item kind: the part it maps to) even when the item is not shown; reopen points an open roll
// dialog at the slot again when it is the slot last tapped.
void Init_XiLianPart(int slot, std::optional<int> listIndex, std::optional<int64_t> newLevel,
                     bool reopen, std::optional<int> itemKind);
// The chosen-slot highlight on that slot only; without a slot on none.
void OperateChoose(std::optional<int> slot = std::nullopt);

// The roll dialog: null when open.
engine::Node* UI_Equip_XiLian1();
// Points the dialog at a slot (resolving a pending roll for the slot pointed at so far).
void UpdateUI_Equip_XiLian1(int part, int slot, int64_t level, int64_t attributeKey);
// Resolves a pending roll that has finished animating, hides the highlights, stops the
// animation and removes the dialog; the resolution runs even when the dialog is closed.
void CloseUI_Equip_XiLian1();
void SetVisibleUI_Equip_XiLian1(bool shown);
std::optional<bool> GetVisibleUI_Equip_XiLian1();
// The pending flag (a preview has arrived and is not resolved yet).
void setStat_PreRequest(bool pending);

// 20-79, bound by the route table.
void CallBack_20_79(const netData::stQueryXilianRet& reply);

// The confirm dialog: the close form when closeForm, the roll-again form when onConfirm is
// given (its confirmation runs it), else the overwrite-lower form. Null when one is open.
engine::Node* UI_Equip_XiLian2(int part, int slot, bool closeForm = false,
                               std::function<void()> onConfirm = nullptr);
void CloseUI_Equip_XiLian2();
void UpdateUI_Equip_XiLian2();
void SetVisibleUI_Equip_XiLian2(bool shown);
std::optional<bool> GetVisibleUI_Equip_XiLian2();

// What the roll dialog holds, for tests and the guide.
struct XiLianRollState {
    int part = 0;
    int slot = 0;
    std::string name;
    int64_t currentLevel = 0;
    int64_t currentKey = 0;
    int64_t rolledLevel = 0;
    int64_t owned = 0;
    bool rolling = false;
    bool pending = false;
    int animationTimer = 0;
};
const XiLianRollState& xiLianRollState();
// The level the animation shows now (the rolled level once it has ended).
int64_t xiLianShownLevel();

// The three modules' loads: the 20-79 handler by name and the guide's registrations.
void loadXiLianPageModule();
void loadXiLianRollModule();
// Every refine screen state back to load (the state reset).
void resetEquipXiLian();

}  // namespace client
