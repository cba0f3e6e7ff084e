// The equipment development hub (layout "装备强化01"): the full-screen screen in which the
// player grows the worn equipment. A row of tabs whose pages are other screens (the role panel,
// the slots with the intensify view or the upgrade page, refining, the martial soul, enchanting,
// gems, reincarnation), the ten equipment slots with their auto choice, the new marks of newly
// opened slots, and the help popup (layout "装备强化06").
//
//     PushUI(UI_Equip_Develop("装备"));                        // the HUD's equipment button
//     PushUI(UI_Equip_Develop("角色", items, player));          // another player's role panel
//     PushUI(UI_Equip_Develop("装备", {}, {}, {}, nullptr, 44)); // the jade slot selected
//
// One hub at a time; its state lives in the module and the red-point flags (RedPoints.h), the
// new marks and the intensify index outlive it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/equip/EquipCalls.h"
#include "client/items/ItemStore.h"
#include "client/world/Actors.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kEquipHubLayout = "装备强化01";
inline constexpr const char* kEquipNoteLayout = "装备强化06";

// Tab buttons.
inline constexpr int kHubRoleTab = 58674, kHubEquipTab = 30671, kHubRefineTab = 10057,
                     kHubWuHunTab = 38445, kHubEnchantTab = 54897, kHubGemTab = 57810,
                     kHubReincarnateTab = 11548, kHubDrugTab = 27304;
// The label image beside each tab button: its button's tag + this.
inline constexpr int kHubTabLabelOffset = 100000;
// Controls of the hub.
inline constexpr int kHubCloseTag = 28964, kHubIntensifyTag = 40867, kHubOneKeyTag = 31179;
inline constexpr int kHubHelpTag = 41201, kHubGoldSourceTag = 41202, kHubTitleTag = 41203,
                     kHubFigureTag = 41204, kHubSlotAreaTag = 41205, kHubPageAreaTag = 41206;
// The intensify panel, which the quest guide outlines for its forging quest.
inline constexpr int kHubIntensifyPanelTag = 40834;
// Slot widgets, level labels and new marks: these + the slot function id.
inline constexpr int kHubSlotTagBase = 41300, kHubSlotLevelTagBase = 41400,
                     kHubSlotNewTagBase = 41500;
// Inside a slot widget: the item cell, and in it the icon and the lock image.
inline constexpr int kHubSlotCellTag = 1, kHubSlotIconTag = 2, kHubSlotLockTag = 3;
// The red mark on a tab button and the selection frame in a slot.
inline constexpr int kHubTabMarkTag = 1, kHubSelectFrameTag = 4;

inline constexpr const char* kHubHelpImage = "res/UIEditor/zerarurezudare/beibao/qh_06.png";
inline constexpr const char* kHubWomenFigure = "res/UIEditor/zerarurezudare/beibao/women.png";
inline constexpr const char* kHubRoleTitle = "res/UIEditor/zerarurezudare/beibao/jiaose_02.png";
inline constexpr const char* kHubOtherTitle = "res/UIEditor/zerarurezudare/beibao/jiaose_03.png";
inline constexpr const char* kHubSlotFrame = "res/UIEditor/zerarurezudare/beibao/gezi_2.png";
inline constexpr const char* kHubSlotLock = "res/UIEditor/zerarurezudare/beibao/suo_32.png";
inline constexpr const char* kHubSelectFrame = "res/UIEditor/zerarurezudare/beibao/13176_3.png";
inline constexpr const char* kHubTabMark = "res/img/FB_02.png";

// Function ids of the tabs' gates, the reincarnation row of mydb_FunctionOpen_tbl and its
// message (filled with the level).
inline constexpr int kFunctionEquip = 5, kFunctionWuHun = 9, kFunctionRefine = 11,
                     kFunctionGem = 60, kFunctionReincarnate = 61;
inline constexpr int kReincarnateLevelMsg = 380058;

// The hub's tabs.
enum class HubTab { Role, Equip, Refine, WuHun, Enchant, Gem, Reincarnate, Drug };

// One slot of the hub: its function id (the unlock table entry that opens it and the hub's key
// of the slot), the worn kind it shows and its rank in the auto choice.
struct HubSlot {
    int fn;
    int kind;
    int rank;
};
// The ten slots, by auto-choice rank.
const std::vector<HubSlot>& equipHubSlots();
// The slot of a function id, or null when the id is no slot.
const HubSlot* equipHubSlot(int fn);
// The slot function id that shows a worn kind, or nothing (talisman, fashion).
std::optional<int> equipHubSlotOfKind(int kind);

void InitUI_Equip_Develop(const std::string& tab, const std::vector<int>& openedSlots,
                          std::optional<int> slotFnId);
void UpdateUI_Equip_Develop();
void SetVisibleUI_Equip_Develop(bool visible);
std::optional<bool> GetVisibleUI_Equip_Develop();

// The current tab and the selected slot, nothing when none.
std::optional<HubTab> equipHubTab();
std::optional<int> equipHubSelectedSlot();
// The worn item a slot shows, by the last slot-list build; null when none.
Item_Data* equipHubSlotItem(int fn);
// A widget of the open hub, or null.
engine::Node* equipHubWidget(int tag);

// Selects a tab as a tap on its button does (the reincarnation tab without its level test).
void selectEquipHubTab(HubTab tab, const std::vector<int>& openedSlots = {},
                       std::optional<int> slotFnId = std::nullopt);
// Rebuilds the slot list: mode 0 only that, 1 also selects slotFnId or the auto choice, 2 also
// renders the selected slot again.
void InitRoleEquip(int mode, const std::vector<int>& openedSlots = {},
                   std::optional<int> slotFnId = std::nullopt);
// The slot the equipment tab opens on.
int equipHubAutoChoice();
// Selects a slot (none: the selected one); force renders a slot that is already selected.
void update_SelectEquip(std::optional<int> slot, bool force = false);

// The slots whose new mark is set, and whether some mark waits to be seen.
const std::set<int>& equipSlotNewMarks();
bool equipHubNewPending();
// The aggregation's part on the open hub: the tab marks of the flags.
void drawEquipHubTabMarks();

// The handlers of the intensify button and the close button.
std::function<void()> getButtonClick_QiangHua();
std::function<void()> getButtonClick_Click();

// The help popup: one picture over a transparent layer that closes on a tap.
engine::Node* UI_Equip_Note(const std::string& imagePath);
void InitUI_Equip_Note();
void UpdateUI_Equip_Note();
void CloseUI_Equip_Note();
void SetVisibleUI_Equip_Note(bool visible);
std::optional<bool> GetVisibleUI_Equip_Note();
inline constexpr int kNotePictureTag = 41601;

// The module's load: the guide's handlers of the hub's controls.
void loadEquipHubModule();
void resetEquipHub();

// The fight value of all worn equipment (the sum of each worn piece's value, rounded up), as
// the growth guide reads it.
int64_t g_GetEquipFightValue();

}  // namespace client
