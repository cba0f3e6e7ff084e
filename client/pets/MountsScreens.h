// The mount screens as the mount messages and the other screens reach them: the list
// ("战骑界面02"), the detail hub ("战骑界面01"), the level-up and exp-item panels, the advance,
// star and flight panels and the flight result popup. Every Update and Close function does
// nothing while its screen is closed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/pets/MountsDataManage.h"
#include "engine/node/Node.h"

namespace client {

// The list (UI_Mounts_Main, declared with the pet screens): its refresh, close and visibility.
void InitUI_Mounts_Main();
void UpdateUI_Mounts_Main();
void CloseUI_Mounts_Main();
void SetVisibleUI_Mounts_Main(bool visible);
std::optional<bool> GetVisibleUI_Mounts_Main();
// The mount the list shows as selected, -1 none (tests and the guide).
int64_t mountsMainSelected();

// The detail hub of a mount: nothing while open or without a record.
engine::Node* UI_Mounts_Detail(const MountRecord& mount);
void InitUI_Mounts_Detail();
void UpdateUI_Mounts_Detail();
// Closes the advance, level-up, flight and star panels, then the detail.
void CloseUI_Mounts_Detail();
void SetVisibleUI_Mounts_Detail(bool visible);
std::optional<bool> GetVisibleUI_Mounts_Detail();
// The mount the detail shows, 0 while closed (tests).
int64_t mountsDetailShown();
// The burst of the detail at the top star.
void g_MountsUpStarSuccess();
// Where a mount's materials come from: the material dialog of its kind (100 to 500, 700),
// closing the detail when a source is followed; 380173 for 600; nothing for another id.
void mountsWhereToGet(int64_t rideid);
void resetMountsDetail();

// The level-up and exp-item panels and the advance effect.
engine::Node* UI_Mounts_UpLevel(int64_t rideid);
void CloseUI_Mounts_UpLevel();
void UpdateUI_Mounts_UpLevel();
void CloseUI_Mounts_UseExpItem();
void g_UplevSussecc();
// The advance panel.
engine::Node* UI_Mounts_UpLevStrong(const MountRecord& mount);
void CloseUI_Mounts_UpLevStrong();
// The star panel and its burst below the top star.
engine::Node* UI_Mounts_UpStar(const MountRecord& mount);
void CloseUI_Mounts_UpStar();
void UpdateUI_Mounts_UpStar();
void g_MountsUpStarSuccessNew();
// The flight panel and its success.
engine::Node* UI_Mounts_Fly(const MountRecord& mount);
void CloseUI_Mounts_Fly();
void g_MountsFlySuccess();

// The screen modules: the list and its cards, the detail (its guide registration), the rest.
void registerMountsDetailGuide();
void resetMountsScreens();

// Least form: the level-up, exp-item, advance, star and flight panels are not built: their
// functions open nothing and keep only their call here (the message and detail tests read it).
const std::vector<std::string>& mountScreenCalls();
void resetMountsPanels();

}  // namespace client
