// The openers other features call: the god-weapon screen as the HUD and the unlock notice open
// it, the gem and god-weapon tips as the item tip hands over to them, the gem inlay tab as the
// development hub embeds it, and the fashion screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

struct Item_Data;

// The god-weapon screen on a tab (1 overview, 2 intensify, 3 smelt; any other counts as 1), or
// nothing while it is open. For PushUI.
engine::Node* UI_GodWeapon(std::optional<int> tab = std::nullopt);

// The tip of a gem: a 64-bit item id, or a template id when templateFlag is set, or a record the
// caller holds; noButtons given at all (any value) shows no buttons. For PushUI.
engine::Node* UI_GemInfoView(int64_t id, bool templateFlag, std::optional<bool> noButtons,
                             const Item_Data* record);
// The tip of a god weapon, read from the record when given, else from the store entry of the id.
engine::Node* UI_GodWeaponView(int64_t id, std::optional<bool> noButtons,
                               const Item_Data* record = nullptr);
// The fashion screen (rows of every fashion, the selected one's panel), or nothing while it is
// open; sends 19-66. For PushUI.
engine::Node* UI_SuperEquip_Main();

// Whether the fashion data have something to claim: an activatable inactive fashion or a
// pending aura attribute (false before the first registration).
bool getSuperEquipRedStatus();
// Asks the server which fashions can be activated (19-66, an empty body).
void g_getSuperEquipObtainStaus();
// The gem inlay tab as the equipment hub embeds it as its gem page, and its close.
engine::Node* UI_Gem_Main();
void CloseUI_Gem_Main();

// The picture of a fashion (SuperEquipScreens.cpp): "res/img/flag/" + model id + ".png", 204033
// showing 203033's.
std::string superEquipPicture(int64_t modelId);

}  // namespace client
