// The fashion screens: the fashion screen with its rows, the growth screen with its slot rows,
// the attribute level dialog and the decomposition screen. The refresh entry points, which the
// fashion replies call, do nothing while their screen is closed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/gems/GemScreens.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace client {

struct SuperEquipRecord;
struct SuperEquipLYAttr;
class CBagPackage;

// Layouts and widget tags.
inline constexpr const char* kFashionMainLayout = "时装01";
inline constexpr const char* kFashionGrowLayout = "时装02";
inline constexpr const char* kFashionLevelLayout = "时装03";
inline constexpr const char* kFashionRowLayout = "时装04";
inline constexpr const char* kFashionSlotLayout = "时装05";
inline constexpr const char* kFashionResolveLayout = "时装06";

inline constexpr int kFashionCloseTag = 73102, kFashionListTag = 73103, kFashionPictureTag = 73104,
                     kFashionWearTag = 73105, kFashionTakeOffTag = 73106, kFashionSourceTag = 73107,
                     kFashionDecomposeTag = 73108, kFashionCondFrameTag = 73109, kFashionCondTag = 73110;
inline constexpr int kFashionRowTouchTag = 73401, kFashionRowIconTag = 73402, kFashionRowNameTag = 73403,
                     kFashionRowFightTag = 73404, kFashionRowWornTag = 73405, kFashionRowSelectTag = 73406,
                     kFashionRowGrowTag = 73407, kFashionRowActivateTag = 73408,
                     kFashionRowActivateLabelTag = 73409;
inline constexpr int kFashionGrowCloseTag = 73202, kFashionGrowListTag = 73203, kFashionGrowPictureTag = 73204,
                     kFashionGrowRollTag = 73205, kFashionGrowRecycleTag = 73206, kFashionGrowSourceTag = 73207,
                     kFashionGrowStoneIconTag = 73208, kFashionGrowStoneCountTag = 73209,
                     kFashionGrowPendNameTag = 73210, kFashionGrowPendValueTag = 73211,
                     kFashionGrowPendMaxTag = 73212, kFashionGrowPendExpTag = 73213, kFashionGrowAuraTag = 73214,
                     kFashionGrowBaseTag = 73221;  // the first of six
inline constexpr int kFashionSlotNameTag = 73501, kFashionSlotValueTag = 73502, kFashionSlotLevelUpTag = 73503,
                     kFashionSlotEmptyTag = 73504, kFashionSlotPlaceTag = 73505, kFashionSlotReplaceTag = 73506;
inline constexpr int kFashionLevelPanelTag = 73301, kFashionLevelTitleTag = 73302, kFashionLevelNextTag = 73303,
                     kFashionLevelCostTag = 73304, kFashionLevelHeldTag = 73305, kFashionLevelHelpTag = 73306,
                     kFashionLevelUpTag = 73307, kFashionLevelHelpPanelTag = 73308;
inline constexpr int kFashionResolvePanelTag = 73601, kFashionResolveGridTag = 73602,
                     kFashionResolveFashionTag = 73603, kFashionResolveMaterialTag = 73604,
                     kFashionResolveButtonTag = 73605;

// ---- the fashion screen ----

// The fashion screen, or nothing while it is open; sends 19-66. For PushUI (UI_SuperEquip_Main
// itself stands in GemScreens.h).
void InitUI_SuperEquip_Main();
// Selects modelId when given, then redraws every row and the panel; nothing while closed.
void UpdateUI_SuperEquip_Main(std::optional<int64_t> modelId = std::nullopt);
// Tears the rows down, removes the screen, then closes the growth screen.
void CloseUI_SuperEquip_Main();
void SetVisibleUI_SuperEquip_Main(bool visible);
std::optional<bool> GetVisibleUI_SuperEquip_Main();
// The selected fashion as a model id (kept after closing; nothing before the first opening or
// while the selection is a fashion whose model id is not resolved yet).
std::optional<int64_t> g_getNowSuperEquipId();

// The fashion rows of layout "时装04".
ListView_ItemFUNs ListView_SuperEquip_Members();
engine::Widget* UI_SuperEquip_Members(int index, bool circular);
void CloseUI_SuperEquip_Members();
void SetDataUI_SuperEquip_Members(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                  std::optional<float> spacing);
bool UpdateUI_SuperEquip_Members(int index);

// The older fashion list on the same layout: the rows and a close button, no selection. No
// loader step loads its module and nothing opens it.
engine::Node* UI_SuperEauip_Main();
void CloseUI_SuperEauip_Main();

// ---- the growth screen ----

// The growth screen of an active fashion, or nothing while it is open. For PushUI.
engine::Node* UI_SuperEquip_GrowUp(const SuperEquipRecord& record);
void InitUI_SuperEquip_GrowUp();
// Takes the record again, redraws the cost, the pending panel, the slots and the experience.
void UpdateUI_SuperEquip_GrowUp();
// Tears the slot rows down, refreshes the fashion screen and removes the screen.
void CloseUI_SuperEquip_GrowUp();
void SetVisibleUI_SuperEquip_GrowUp(bool visible);
std::optional<bool> GetVisibleUI_SuperEquip_GrowUp();
// The record the growth screen was last opened with (still set after it closes).
const SuperEquipRecord* g_getSuperEquipGrowUpInfo();
// Does nothing; nothing calls it.
void UpdateUI_SuperEauipLYRepalce();
// The slot rows of layout "时装05".
ListView_ItemFUNs ListView_SuperEquip_Attrs();

// ---- the attribute level dialog ----

// The next level of one slot attribute, or nothing while open or at the table's maximum level.
engine::Node* UI_SuperEquip_UpProLv(const SuperEquipLYAttr& entry);
void InitUI_SuperEquip_UpProLv(const SuperEquipLYAttr& entry);
// Does nothing.
void UpdateUI_SuperEquip_UpProLv();
void CloseUI_SuperEquip_UpProLv();
void SetVisibleUI_SuperEquip_UpProLv(bool visible);
std::optional<bool> GetVisibleUI_SuperEquip_UpProLv();

// ---- the decomposition screen ----

engine::Node* UI_SuperEquip_FenJie();
void InitUI_SuperEquip_FenJie();
// Empties the selection and rebuilds the list and the (now empty) preview.
void UpdateUI_SuperEquip_FenJie();
void CloseUI_SuperEquip_FenJie();
void SetVisibleUI_SuperEquip_FenJie(bool visible);
std::optional<bool> GetVisibleUI_SuperEquip_FenJie();
// The selected item ids in selection order, and the grid (tests and pictures read them).
const std::vector<int64_t>& superEquipFenJieSelection();
CBagPackage* superEquipFenJieGrid();

void resetSuperEquipMain();
void resetSuperEquipGrowUp();
void resetSuperEquipFenJie();

}  // namespace client
