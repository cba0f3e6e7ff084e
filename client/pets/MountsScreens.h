// The mount screens as the mount messages and the other screens reach them: the list
// ("战骑界面02"), the detail hub ("战骑界面01"), the level-up and exp-item panels, the advance,
// star and flight panels and the flight result popup. Every Update and Close function does
// nothing while its screen is closed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/pets/MountsDataManage.h"
#include "client/pets/PetScreens.h"
#include "engine/node/Node.h"

namespace client {

// The list (UI_Mounts_Main and its close, declared with the pet screens): its refresh, close and visibility.
void InitUI_Mounts_Main();
void UpdateUI_Mounts_Main();
void SetVisibleUI_Mounts_Main(bool visible);
std::optional<bool> GetVisibleUI_Mounts_Main();
// The mount the list shows as selected, -1 none (tests and the guide).
int64_t mountsMainSelected();

// The detail hub (UI_Mounts_Detail, declared with the pet screens).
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
// The star-up burst at the centre of a holder, above what it shows: particles of "反向扩散"
// starting 76 to 150 px out and pulled to the centre, for a second (tag kMountsBurstTag).
inline constexpr int kMountsBurstTag = 13;
void mountsStarBurst(engine::Node* holder);
// Hundredths of a percent as a percentage in shortest form ("2.5%"), and an attribute's value
// as the screens show it: the percent codes so, the others as plain numbers.
std::string mountsPercentText(int64_t hundredths);
std::string mountsAttrValueText(int code, int64_t value);
// Turns a node about its centre, once per `seconds`, without end (its anchor moved to its
// centre, its place kept).
void mountsTurnForever(engine::Node* node, float seconds);
// Where a mount's materials come from: the material dialog of its kind (100 to 500, 700),
// closing the detail when a source is followed; 380173 for 600; nothing for another id.
void mountsWhereToGet(int64_t rideid);
void resetMountsDetail();

// The level-up panel of a mount (nothing while open) and the exp-item panel of a record and
// an exp item; closing the exp-item panel refreshes the level-up panel.
engine::Node* UI_Mounts_UpLevel(int64_t rideid);
void InitUI_Mounts_UpLevel();
void UpdateUI_Mounts_UpLevel();
void CloseUI_Mounts_UpLevel();
void SetVisibleUI_Mounts_UpLevel(bool visible);
std::optional<bool> GetVisibleUI_Mounts_UpLevel();
engine::Node* UI_Mounts_UseExpItem(const MountRecord& mount, int64_t itemId);
void InitUI_Mounts_UseExpItem();
void UpdateUI_Mounts_UseExpItem();
void CloseUI_Mounts_UseExpItem();
void SetVisibleUI_Mounts_UseExpItem(bool visible);
std::optional<bool> GetVisibleUI_Mounts_UseExpItem();
// The amount chosen and the feeding limit of the open exp-item panel, 0 while closed (tests).
int64_t mountsUseExpAmount();
int64_t mountsUseExpLimit();
// The advance effect at the centre of the screen, whatever is open.
void g_UplevSussecc();
void resetMountsLevel();
// The advance panel of a record (kept as opened; nothing while open); closing it refreshes the
// level-up panel first.
engine::Node* UI_Mounts_UpLevStrong(const MountRecord& mount);
void InitUI_Mounts_UpLevStrong();
void UpdateUI_Mounts_UpLevStrong();
void CloseUI_Mounts_UpLevStrong();
void SetVisibleUI_Mounts_UpLevStrong(bool visible);
std::optional<bool> GetVisibleUI_Mounts_UpLevStrong();
// The mount the advance panel shows, 0 while closed (tests).
int64_t mountsAdvanceShown();
void resetMountsAdvance();
// The star panel of a mount (nothing while open), closing itself at the top star, and its
// burst below the top star.
engine::Node* UI_Mounts_UpStar(const MountRecord& mount);
void InitUI_Mounts_UpStar();
void UpdateUI_Mounts_UpStar();
void CloseUI_Mounts_UpStar();
void SetVisibleUI_Mounts_UpStar(bool visible);
std::optional<bool> GetVisibleUI_Mounts_UpStar();
void resetMountsStar();
void g_MountsUpStarSuccessNew();
// The flight panel of a mount (nothing while open; closing it refreshes the detail), its
// success (the result popup of the current record with the bonuses before the last request;
// nothing before any mount was shown) and the result popup (nothing while one is open;
// closing it refreshes the flight panel).
engine::Node* UI_Mounts_Fly(const MountRecord& mount);
void InitUI_Mounts_Fly();
void UpdateUI_Mounts_Fly();
void CloseUI_Mounts_Fly();
void SetVisibleUI_Mounts_Fly(bool visible);
std::optional<bool> GetVisibleUI_Mounts_Fly();
void g_MountsFlySuccess();
engine::Node* UI_Mounts_FlyOver(const MountRecord& mount, const std::array<int64_t, 4>& old);
void InitUI_Mounts_FlyOver();
void UpdateUI_Mounts_FlyOver();
void CloseUI_Mounts_FlyOver();
void SetVisibleUI_Mounts_FlyOver(bool visible);
std::optional<bool> GetVisibleUI_Mounts_FlyOver();
// The pill chosen on the open flight panel, 0 while closed, and the open result popup's root
// (tests).
int64_t mountsFlyPill();
engine::Node* mountsFlyOverRoot();
void resetMountsFly();

// The screen modules: the list and its cards, the detail (its guide registration), the rest.
void registerMountsDetailGuide();
void resetMountsScreens();

}  // namespace client
