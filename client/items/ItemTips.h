// Tap routing: the entry points through which every screen opens the tip of an item. A
// stored item of class equipment (kinds 10 to 20 and treasures) opens the equipment tip, every
// other item the item tip; a template without an item behind it opens either tip in template
// mode (no buttons). The tip is pushed on the game scene; the functions return nothing.
//
// The two tips belong to the item tip screen and to the equipment side, which this client does
// not build yet: the routes call UI_ItemInfoView and equipmentTipRoute(), least forms that
// log what they would show and open nothing, until those screens grow them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/node/Node.h"

namespace client {

struct Item_Data;

// The tip of a stored item (any location, the warehouse included). noButtons false when not
// given.
void g_Item_ClickEvent(int64_t id, bool showSellMark = false, bool noButtons = false);
// The tip of a template. A template without a row opens nothing (logged).
void Item_ClickEvent_Model(int64_t templateId);

// The item tip: of a stored item (templateMode false, id an item id) or of a template
// (templateMode true, id a template id).
// Least form: no tip screen yet; logs what it would show and returns null.
engine::Node* UI_ItemInfoView(int64_t id, bool templateMode, bool noButtons = false,
                              bool showSellMark = false);
// Redraws the open item tip. Least form: no tip is ever open, so it does nothing.
void UpdateUI_ItemInfoView();

// How the equipment tip is opened: of a stored record (noButtons, showSellMark), or of a
// template (no buttons, template mode). Installed by the equipment side.
struct EquipmentTipRoute {
    std::function<engine::Node*(const Item_Data& item, bool noButtons, bool showSellMark)> item;
    std::function<engine::Node*(int64_t templateId)> model;
};
// Least form: until the equipment side installs its tip, both log what they would show and
// return null.
EquipmentTipRoute& equipmentTipRoute();
// Back to the least forms (tests).
void resetEquipmentTipRoute();

}  // namespace client
