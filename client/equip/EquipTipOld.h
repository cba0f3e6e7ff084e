// The older equipment tip, for the worn kinds and the fabao: no treasure support, but a pair
// marks the differences between a bag item and the worn item of its kind (a red "↓" where the
// tip's item is below the other, a green "↑" where it is above). Nothing opens it in play; the
// wear reply does not close it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/items/ItemStore.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kOldTipHeaderLayout = "装备展示01";
inline constexpr int kOldTipIconHolder = 62001;
inline constexpr int kOldTipName = 62002;
inline constexpr int kOldTipType = 62003;
inline constexpr int kOldTipLevel = 62004;
inline constexpr float kOldTipWidth = 342, kOldTipPairGap = 171;

struct OldTipArgs {
    // Only exactly false asks for buttons.
    std::optional<bool> noButtons;
    // False: the lock mode.
    std::optional<bool> lockMode;
    bool templateMode = false;
    bool external = false;
};

engine::Node* UI_EquipmentInfo_Item(const Item_Data& record, const OldTipArgs& args = {});
engine::Node* UI_EquipmentInfo_Item(int64_t templateId, const OldTipArgs& args);
void InitUI_EquipmentInfo(const Item_Data& record);
void UpdateUI_EquipmentInfo();
void CloseUI_EquipmentInfo();
void CloseUI_EquipmentInfoLayout();

// What the open older tip shows (tests and pictures), per tip built (the worn one first).
struct OldTipView {
    engine::Node* panel = nullptr;
    std::vector<std::string> baseLines, refineLines;
    double fightValue = 0;
    bool scrolls = false;
    std::vector<int> buttons;  // shown, top place first
};
const std::vector<OldTipView>& oldTipViews();
engine::Node* oldTipLayer();
void resetEquipTipOld();

}  // namespace client
