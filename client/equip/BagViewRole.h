// The role equipment panel (layout "人物装备") and its attribute page (layout "人物属性02",
// with the list page "人物属性03" of entries "人物属性04"). The panel shows a player's worn
// equipment on a figure of ten slots, the name and the buttons of the one-key wear, the
// attribute toggle, titles, target achievements and fashion; the attribute page shows the
// level, realm, clan, PK value, experience, fight score and the combat attributes.
//
// The panel shows the main role, or another player whose items and record the caller passes
// (read-only in part: no titles, achievements or fashion). It is no screen of its own: the
// caller places the root (the hub's role tab, the older role-and-bag screen). One panel at a
// time; once its root is gone (closed, or removed by the screen that placed it) the panel
// counts as closed.
#pragma once

#include <optional>
#include <vector>

#include "client/equip/EquipCalls.h"
#include "client/equip/RoleScreens.h"
#include "client/items/ItemStore.h"
#include "client/world/Actors.h"
#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kRolePanelLayout = "人物装备";
inline constexpr const char* kRoleAttributeLayout = "人物属性02";
inline constexpr const char* kRoleListLayout = "人物属性03";
inline constexpr const char* kRoleEntryLayout = "人物属性04";

// The panel: the doll on its left, the attribute page's place on its right.
inline constexpr float kRolePanelWidth = 850, kRolePanelHeight = 560;
// The attribute page's container: its size, its x from the panel's right edge, and its z above
// everything of the panel.
inline constexpr float kRoleAttributeWidth = 427, kRoleAttributeHeight = 557;
inline constexpr float kRoleAttributeInset = 444;
inline constexpr int kRoleAttributeZOrder = 100;
// The list page's holder.
inline constexpr float kRoleListWidth = 367, kRoleListHeight = 230;

// Panel widgets.
inline constexpr int kRoleFigureTag = 43001, kRoleNameTag = 43002, kRoleAchieveTag = 43003,
                     kRoleTitlesTag = 43004, kRoleOneKeyTag = 43005, kRoleAttrToggleTag = 43006,
                     kRoleFashionTag = 43007;
// The ten doll containers: this + the index of kRoleDollContainers.
inline constexpr int kRoleDollTagBase = 43010;
inline constexpr const char* kRoleDollContainers[10] = {
    "ctnHelmet", "ctnNecklace", "ctnWeapon", "ctnViceWeapon", "ctnClothes",
    "ctnBracelet", "ctnRing", "ctnBelt", "ctnShoes", "ctnJade"};
// Attribute page widgets.
inline constexpr int kPropLevelTag = 43101, kPropRealmTag = 43102, kPropClanTag = 43103,
                     kPropPkTag = 43104, kPropExpTag = 43105, kPropScoreTag = 43106,
                     kPropInfoTag = 43107, kPropListTag = 43108;
// The score's looping animation.
inline constexpr int kPropScoreEffectTag = 8888;
// List page widgets.
inline constexpr int kListLifeCaptionTag = 43201, kListLifeTag = 43202, kListLifeBarTag = 43203,
                     kListManaCaptionTag = 43204, kListManaTag = 43205, kListManaBarTag = 43206,
                     kListEntriesTag = 43207, kListHeadingTag = 43208;
inline constexpr int kEntryTextTag = 43301;
inline constexpr float kListBarWidth = 234;
// The red dot on a button (child tag 1).
inline constexpr int kRoleDotTag = 1;

// A new panel for the caller to place; it replaces the one the module knew.
engine::Ref<engine::Node> UI_BagView_Role(std::optional<std::vector<Item_Data>> otherItems = std::nullopt,
                                          std::optional<Actor_Data> otherPlayer = std::nullopt);
// The same with the attribute page open.
engine::Ref<engine::Node> UI_BagView_RolePr(std::optional<std::vector<Item_Data>> otherItems = std::nullopt,
                                            std::optional<Actor_Data> otherPlayer = std::nullopt);
void InitUI_BagView_Role();
// UpdateUI_BagView_Role and update_property_node: RoleScreens.h.
void CloseUI_BagView_Role();
// The panel's root, or nothing while closed.
engine::Node* g_getRolePage();
// The attribute page's container while the panel and its page are open, else nothing.
engine::Node* getRoleAttributePage();
// A widget of the open panel or of its attribute page, or null.
engine::Node* roleWidget(int tag);
// The attribute toggle and the explanation popup.
void toggleRoleAttributes();
engine::Node* roleExplanationPopup();

// The list page of a record.
engine::Ref<engine::Node> UI_Role_ProPage(const Actor_Data& record);
void InitUI_Role_ProPage();
void UpdateUI_Role_ProPage(const std::optional<Actor_Data>& record = std::nullopt);
void CloseUI_Role_ProPage();
void SetVisibleUI_Role_ProPage(bool visible);
std::optional<bool> GetVisibleUI_Role_ProPage();
engine::Node* roleListPage();

// Held by the panel and reached by nothing: the plus images on empty doll slots that the bag
// can fill, their tap's wear of the best item, and the role animation.
void roleDollPlusMarks();
void roleDollPlusTap(int slot);
engine::Ref<engine::Node> roleFightAnimation();

void resetBagViewRole();

}  // namespace client
