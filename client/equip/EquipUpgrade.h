// The upgrade page (layout "装备强化02") of the hub's equipment tab: an item at the last level
// of its intensify table becomes the next item of its line for two materials. The page shows
// the item now and the item it becomes, their order and main attribute, and the materials
// with the counts held and needed; the server performs the upgrade (20-38, answered by 20-39).
#pragma once

#include <cstdint>
#include <optional>

#include "client/items/ItemStore.h"
#include "engine/node/Node.h"

namespace netData {
class stUpgradeEqupRet;
}  // namespace netData

namespace client {

inline constexpr const char* kEquipUpgradeLayout = "装备强化02";
inline constexpr int kUpgradeButtonTag = 61144;
inline constexpr int kUpgradeHelpTag = 42001, kUpgradeSource1Tag = 42002,
                     kUpgradeSource2Tag = 42003, kUpgradeOrderCaptionTag = 42004,
                     kUpgradeOrderTag = 42005, kUpgradeNextOrderTag = 42006,
                     kUpgradeAttrCaptionTag = 42007, kUpgradeAttrTag = 42008,
                     kUpgradeNextAttrTag = 42009, kUpgradeTopPanelTag = 42010,
                     kUpgradeTopNameTag = 42011, kUpgradeTopIconTag = 42012,
                     kUpgradeTopFrameTag = 42013, kUpgradeCurrentTag = 42014,
                     kUpgradeCurNameTag = 42015, kUpgradeCurIconTag = 42016,
                     kUpgradeCurFrameTag = 42017, kUpgradeNextTag = 42018,
                     kUpgradeNextNameTag = 42019, kUpgradeNextIconTag = 42020,
                     kUpgradeNextFrameTag = 42021, kUpgradeMaterialsTag = 42022,
                     kUpgradeMat1IconTag = 42023, kUpgradeMat1NameTag = 42024,
                     kUpgradeMat1CountTag = 42025, kUpgradeMat2IconTag = 42026,
                     kUpgradeMat2NameTag = 42027, kUpgradeMat2CountTag = 42028,
                     kUpgradeReadyTag = 42029;
// Children of an icon holder: the icon, its "+10" label, its loop, the success animations.
inline constexpr int kUpgradeIconTag = 1, kUpgradeIconLabelTag = 2, kUpgradeIconLoopTag = 3,
                     kUpgradeSuccessTag = 4;

inline constexpr int kUpgradeRefusedBase = 49000;
inline constexpr int kUpgradeShortMsg = 49014;

// The intensify row of the item's current level, as the page reads it.
struct UpgradeRow {
    int64_t TheType_1 = 0;
    int64_t TheValue_1 = 0;
    int64_t nextitemid = 0;
    int64_t GradeTool_1 = 0;
    int64_t GradeTool_2 = 0;
    int64_t GradeToolCount_1 = 0;
    int64_t GradeToolCount_2 = 0;
};

// The item shown and the record of the last redraw.
const std::optional<Item_Data>& EquipInfo();
const UpgradeRow& UpgradeMaterialList();

engine::Node* UI_Equip_Upgrade();
void InitUI_Equip_Upgrade();
void UpdateUI_Equip_Upgrade(const Item_Data& item, const UpgradeRow& row);
void CloseUI_Equip_Upgrade();
void SetVisibleUI_Equip_Upgrade(bool visible);
std::optional<bool> GetVisibleUI_Equip_Upgrade();
engine::Node* equipUpgradeWidget(int tag);
void pressUpgrade();
// 20-39.
void CallBack_20_39(const netData::stUpgradeEqupRet& ret);
void loadEquipUpgradeModule();
void resetEquipUpgrade();

}  // namespace client
