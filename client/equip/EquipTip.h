// The equipment tip: the one pop-up that describes a piece of equipment or a five-element
// treasure and offers what the player can do with it. A header (icon, name in its quality's
// colour with its grade, slot name, intensify or swallow level) above the attribute blocks
// (base with the intensify bonus, extra, the treasure's possession skill, refine, fight value)
// and the description; for the main role's own items a column of buttons at its right edge.
//
// The tip is built on a transparent full-screen layer that the constructor returns for the
// caller to push; a tap on the layer closes tip and layer. One tip at a time; every opening
// builds it anew. A bag treasure whose element is worn opens as a pair: the worn one on the
// left without buttons, the bag one on the right with them.
//
// The tip's constructor and its arguments, and utf8len and utf8sub, are in EquipCalls.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/equip/EquipCalls.h"
#include "client/items/ItemStore.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kEquipTipLayout = "新装备展示01";
inline constexpr const char* kEquipTipButtonsLayout = "装备展示02";
// Widgets of the tip's layout.
inline constexpr int kEquipTipBg = 61001;
inline constexpr int kEquipTipFrame = 61002;
inline constexpr int kEquipTipIconHolder = 61003;
inline constexpr int kEquipTipName = 61004;
inline constexpr int kEquipTipType = 61005;
inline constexpr int kEquipTipLevel = 61006;
inline constexpr int kEquipTipArrow = 61007;
// The buttons (shared with the god-weapon tip).
inline constexpr int kTipBtnWear = 22083;
inline constexpr int kTipBtnSell = 7384;
inline constexpr int kTipBtnSmelt = 23830;
inline constexpr int kTipBtnUnnamed = 44612;
inline constexpr int kTipBtnFormation = 17197;
inline constexpr int kTipBtnSplit = 17769;
inline constexpr int kTipBtnPutIn = 35747;
inline constexpr int kTipBtnReplace = 51033;
inline constexpr int kTipBtnTakeOff = 57988;
inline constexpr int kTipBtnLock = 51321;
inline constexpr int kTipBtnUnlock = 2786;

inline constexpr float kEquipTipWidth = 373;
inline constexpr float kEquipTipContentLimit = 340;
inline constexpr float kEquipTipPairGap = 180;

void InitUI_EquipmentInfoNew(const Item_Data& record);
void UpdateUI_EquipmentInfoNew();
void CloseUI_EquipmentInfoNew();
// Closes the tip and its layer; nothing when none is open.
void CloseUI_EquipmentInfoNewLayout();
void SetVisibleUI_EquipmentInfoNew(bool visible);
std::optional<bool> GetVisibleUI_EquipmentInfoNew();

// What the open tip shows (tests and pictures): per tip built (the pair: the worn one first),
// its blocks with their heights and lines (the rich-text markup), the content height, whether
// it scrolls, and the buttons shown with their y in the button panel.
struct EquipTipBlock {
    std::string name;  // "base", "extra", "skill", "refine", "fv", "desc"
    float height = 0;
    std::vector<std::string> lines;
};
struct EquipTipView {
    engine::Node* panel = nullptr;
    std::string name, type, level;
    std::vector<EquipTipBlock> blocks;
    float contentHeight = 0;
    bool scrolls = false;
    double fightValue = 0;
    std::vector<std::pair<int, float>> buttons;
};
const std::vector<EquipTipView>& equipTipViews();
engine::Node* equipTipLayer();

// The tip's install into the item tap routing.
void installEquipmentTipRoute();
void resetEquipTip();

}  // namespace client
