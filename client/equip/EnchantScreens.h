// The enchant screens: the hub's enchant tab (layout "装备附魔01") with the worn equipment, the
// four tier rows of the selected item ("装备附魔02"), its star total and halo; the roll dialog of
// one tier ("装备附魔03") with the current and the candidate enchant, the costs, the lock option,
// roll and replace; and the halo preview ("装备附魔04"). Only the item cells play a sound.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kEnchantTabLayout = "装备附魔01";
inline constexpr const char* kEnchantRowLayout = "装备附魔02";
inline constexpr const char* kEnchantRollLayout = "装备附魔03";
inline constexpr const char* kEnchantHaloLayout = "装备附魔04";

// The tab: null when open. Selects the first worn item.
engine::Node* UI_Enchant1();
void UpdateUI_Enchant1();
void CloseUI_Enchant1();
void SetVisibleUI_Enchant1(bool shown);
std::optional<bool> GetVisibleUI_Enchant1();
// The item the tab shows, by id; nothing with no worn equipment.
std::optional<int64_t> enchantSelectedItem();

// The roll dialog of an item's tier: null when one is open or when the item's part has no
// attribute row for the tier.
engine::Node* UI_Enchant2(int64_t itemId, int tier);
void UpdateUI_Enchant2();
// The material counts only (the bag's item changes).
void UpdateUI_Enchant2_Items();
// The replace animation, then the redraw.
void UpdateUI_Enchant2EX();
void CloseUI_Enchant2();
std::optional<bool> GetVisibleUI_Enchant2();
// The lock box's state, and whether a locked roll still asks first (tests).
bool enchantLockOn();
bool enchantLockReminder();

// The halo preview: null when open.
engine::Node* UI_Enchant3();
void UpdateUI_Enchant3();
void CloseUI_Enchant3();

void resetEnchantScreens();

}  // namespace client
