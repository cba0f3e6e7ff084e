// The item tip and tap routing: the entry points through which every screen opens the tip of
// an item. A stored item of class equipment (kinds 10 to 20 and treasures) opens the
// equipment tip, every other item the item tip; a template without an item behind it opens
// either tip in template mode (no buttons). The routes push the tip on the game scene.
//
// The item tip describes one item that is not equipment: its cell, name in its quality's
// colour, kind text, required level, binding or sale tag, description, how-to-get text and
// price text in a frame that grows with its texts, and a column of up to five buttons (sell,
// use, compose, batch use, split) in that order without gaps. Its use button carries the
// special routes of items that open the screen that consumes them instead of going to the
// server. Gems and god weapons are handed to their own tips. Only one tip exists at a time; a
// tap anywhere outside its buttons closes it.
//
// The equipment tip belongs to the equipment side, which installs it in equipmentTipRoute().
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/node/Node.h"

namespace client {

struct Item_Data;

// The tip of a stored item (any location, the warehouse included). noButtons as the item tip
// takes it: given at all, no buttons.
void g_Item_ClickEvent(int64_t id, bool showSellMark = false,
                       std::optional<bool> noButtons = std::nullopt);
// The tip of a template. A template without a row opens nothing (logged).
void Item_ClickEvent_Model(int64_t templateId);

// Layouts "装备展示00" (the tip) and "装备展示03" (the button column) and their widgets.
inline constexpr const char* kItemTipLayout = "装备展示00";
inline constexpr const char* kItemTipButtonsLayout = "装备展示03";
inline constexpr int kTipIconHolder = 44572;
inline constexpr int kTipName = 52866;
inline constexpr int kTipKind = 5817;
inline constexpr int kTipLevel = 105817;
inline constexpr int kTipTag = 205817;
inline constexpr int kTipHeader = 52099;
inline constexpr int kTipDescription = 33717;
inline constexpr int kTipHowToGet = 39825;
inline constexpr int kTipSlotMarker = 30076;
inline constexpr int kTipUse = 46706;
inline constexpr int kTipSell = 10103;
inline constexpr int kTipCompose = 29494;
inline constexpr int kTipBatchUse = 39651;
inline constexpr int kTipSplit = 30066;
// The children the tip adds: the frame, the inner panel, the closing layer.
inline constexpr int kTipFrameTag = 938201;
inline constexpr int kTipPanelTag = 938202;
inline constexpr int kTipCloseLayerTag = 938203;

// The item tip. Instance mode: id is a stored item; template mode (templateMode true): id is
// a template; record mode: a record the caller holds outside the store (id may be 0, its
// dwBaseID then shows). noButtons given at all (false included) shows no buttons; a tagMode
// of 0 or 1 hides the binding or sale tag. The node to push, or null (an id or template that
// is not found; a gem or god weapon, whose own tip is returned instead).
engine::Node* UI_ItemInfoView(int64_t id, bool templateMode = false,
                              std::optional<bool> noButtons = std::nullopt,
                              std::optional<int> tagMode = std::nullopt, bool showSellMark = false,
                              const Item_Data* externalRecord = nullptr);
// Fills the open tip by its mode (UI_ItemInfoView calls it).
void InitUI_ItemInfoView();
// An open instance-mode tip whose item is still stored and of class Type_Item: its icon cell
// is set again (count and marks). Texts and buttons stay.
void UpdateUI_ItemInfoView();
// Removes the tip; nothing when none is open.
void CloseUI_ItemInfoView();
engine::Node* getItemInfoViewNode();
// The frame's height of the open tip (0 while none is open), and the buttons shown in slot
// order (tests, pictures).
float itemTipFrameHeight();
std::vector<int> itemTipButtons();

// How the equipment tip is opened: of a stored record (noButtons, showSellMark), or of a
// template (no buttons, template mode). Installed by the equipment side.
struct EquipmentTipRoute {
    std::function<engine::Node*(const Item_Data& item, bool noButtons, bool showSellMark)> item;
    std::function<engine::Node*(int64_t templateId)> model;
};
// Before the equipment side installs its tip (tests of the tip alone), both log what they
// would show and return null.
EquipmentTipRoute& equipmentTipRoute();
// Back to those (tests).
void resetEquipmentTipRoute();

}  // namespace client
