// The god-weapon screen as the HUD opens it; the gem and god-weapon tips and the fashion screen
// as the item tip hands over to them.
// Least form: not built yet; each logs the call and opens nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace client {

struct Item_Data;

engine::Node* UI_GodWeapon();

// The tip of a gem: a 64-bit item id, or a template id when templateFlag is set, or a record the
// caller holds; noButtons given at all (any value) shows no buttons. For PushUI.
engine::Node* UI_GemInfoView(int64_t id, bool templateFlag, std::optional<bool> noButtons,
                             const Item_Data* record);
// The tip of a god weapon, read from the record when given, else from the store entry of the id.
engine::Node* UI_GodWeaponView(int64_t id, std::optional<bool> noButtons,
                               const Item_Data* record = nullptr);
// The fashion screen, for PushUI.
engine::Node* UI_SuperEquip_Main();

// Whether the fashion data have something to claim; never yet.
bool getSuperEquipRedStatus();
// Asks the server which fashions can be activated (19-66, an empty body).
void g_getSuperEquipObtainStaus();
// The gem inlay screen as the equipment hub embeds it as its gem page.
// Least form: the gem screen is not built: it makes no page, and closing does nothing.
engine::Node* UI_Gem_Main();
void CloseUI_Gem_Main();

}  // namespace client
