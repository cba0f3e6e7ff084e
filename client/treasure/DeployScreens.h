// The formation screens: the main screen with its strip, totals and battle-skill slots, the
// battle-skill setup screen with its rows, the upgrade screen with the member card and the
// slide through the ring of formations, the next-level preview, and the older
// page-per-formation upgrade screen that nothing opens. Every refresh does nothing while its
// screen is closed; the screens read the formation manager at each refresh and keep no
// formation state of their own. UI_DeployMain is declared with the treasure screens, which its
// openers reach; UpdateUI_DeployMain with the refreshes, which the lottery reaches.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/kit/ListViewPlus.h"
#include "client/treasure/AutoPageView.h"
#include "client/treasure/DeployInfo.h"
#include "engine/node/Node.h"
#include "engine/ui/Layout.h"

namespace client {

// A battle-skill slot on the layout "阵法面板03": an icon holder, a name and a lock.
class CDeployCell1 {
public:
    // new(): a cell of its own layout; its root is what screens place.
    static std::shared_ptr<CDeployCell1> create();
    // The skill's row at that level: the icon (tapping opens its detail popup) and
    // "name lv.level"; a skill without that row leaves the cell as it was.
    void setInfo(int64_t skillId, int64_t level);
    // No icon, no lock, "无技能".
    void setInfoEmpty();
    // The lock and level + "级开启".
    void setLock(int64_t level);
    engine::Layout* root() const { return root_.get(); }

private:
    engine::Ref<engine::Layout> root_;
};

// An attribute line on a holder of the layout "阵法面板04".
class CDeployCell2 {
public:
    static std::shared_ptr<CDeployCell2> create();
    void setInfo(const std::string& text);
    engine::Layout* root() const { return root_.get(); }

private:
    engine::Ref<engine::Layout> root_;
    engine::Ref<engine::Layout> line_;  // the layout's own root, under root_
};

// The main screen.
void InitUI_DeployMain();
void CloseUI_DeployMain();
void SetVisibleUI_DeployMain(bool visible);
std::optional<bool> GetVisibleUI_DeployMain();
// The formation cell module that no list uses (its fill binds only the tap).
ListView_ItemFUNs ListView_DeployListItem();

// The battle-skill setup screen and its rows.
engine::Node* UI_setDeploySkill();
void InitUI_setDeploySkill();
void UpdateUI_setDeploySkill();
void CloseUI_setDeploySkill();
void SetVisibleUI_setDeploySkill(bool visible);
std::optional<bool> GetVisibleUI_setDeploySkill();
ListView_ItemFUNs ListView_depInfo();
engine::Widget* UI_depInfo(int index, bool circular);
void CloseUI_depInfo();
void SetDataUI_depInfo(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                       std::optional<float> spacing);
bool UpdateUI_depInfo(int index);

// The upgrade screen (on a live record of DeployInfoManage).
engine::Node* UI_NewDeployUpgrade(Deploy_Data* record);
void InitUI_NewDeployUpgrade();
void UpdateUI_NewDeployUpgrade();
void CloseUI_NewDeployUpgrade();
void SetVisibleUI_NewDeployUpgrade(bool visible);
std::optional<bool> GetVisibleUI_NewDeployUpgrade();
// The member card again from the current formation's live record.
void g_update_deployMember();
// After a successful activation or upgrade: the card and the screen refreshed, the effect.
void g_deploy_up_success();
// The record the upgrade screen shows, or null while it is closed.
Deploy_Data* deployUpgradeRecord();
// The two cards (the shown one first), and whether a slide runs (tests, pictures).
engine::Node* deployShownCard();
engine::Node* deploySpareCard();
bool deploySlideRunning();

// The member card: one card held at a time, the one built last or handed to a refresh.
engine::Node* UI_DeployMember(Deploy_Data* record);
void UpdateUI_DeployMember(Deploy_Data* record, engine::Node* card = nullptr);
void InitUI_DeployMember();
void CloseUI_DeployMember();
void SetVisibleUI_DeployMember(bool visible);
std::optional<bool> GetVisibleUI_DeployMember();
// The inlay buttons of a card (un)touchable, slots 1 up to the first without an item cell.
void setDeployInlayTouch(engine::Node* card, bool touchable);

// The next-level preview, built once when it opens.
engine::Node* UI_DeployNextProperty(Deploy_Data* record);
void InitUI_DeployNextProperty();
void UpdateUI_DeployNextProperty();
void CloseUI_DeployNextProperty();
void SetVisibleUI_DeployNextProperty(bool visible);
std::optional<bool> GetVisibleUI_DeployNextProperty();

// The older page-per-formation upgrade screen, which nothing opens, and the list-cell form of
// its card.
engine::Node* UI_DeployUpgrade(Deploy_Data* record);
void UpdateUI_DeployUpgrade();
void CloseUI_DeployUpgrade();
// The item shown by its carousel (tests).
int deployUpgradeOldIndex();
AutoPageView& deployUpgradeOldPages();
ListView_ItemFUNs ListView_List_Deploy_Upgrad();

// The screens' state forgotten (the frame's reset), screen by screen and all at once.
void resetDeployMainState();
void resetDeploySetupState();
void resetDeployUpgradeState();
void resetDeployMemberState();
void resetDeployPreviewState();
void resetDeployUpgradeOldState();
void resetDeployScreens();

}  // namespace client
