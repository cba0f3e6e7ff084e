// The demon-burial wasteland: its panel (layout "妖冢荒原01") with the zone, rewards, token
// count and boss rows (28-134), the enter request and reply (28-137), the row modules of the
// panel list and of the skill bar's side list, and the exit question (28-136).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/instances/InstanceScreens.h"
#include "client/instances/InstanceData.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace netData {
class stDemonBurialWastelandPanel_Ret;
class stDemonBurialWastelandEnterMap;
class stDemonBurialWastelandQuit;
}  // namespace netData

namespace client {

inline constexpr const char* kYZLandLayout = "妖冢荒原01";
inline constexpr const char* kYZRowLayout = "妖冢荒原02";
inline constexpr const char* kYZExitLayout = "妖冢荒原04";
inline constexpr const char* kYZSideRowLayout = "妖冢荒原05";
inline constexpr const char* kYZTable = "mydb_yaozhonghuangyuan_tbl";
inline constexpr const char* kYZLandModule = "res/UIEditor/Code/instances/4-14";
// The entry token.
inline constexpr int64_t kYZToken = 12223;

// The panel's widgets.
inline constexpr int kYZClose = 61601, kYZEnter = 61602, kYZZone1 = 61603, kYZZone2 = 61604;
inline constexpr int kYZZone3 = 61605, kYZMark1 = 61606, kYZMark2 = 61607, kYZMark3 = 61608;
inline constexpr int kYZRange = 61609, kYZRewards = 61610, kYZTokens = 61611, kYZBosses = 61612;
inline constexpr int kYZScrollBar = 61613, kYZEffectArea = 61614;
// A panel row's widgets.
inline constexpr int kYZRowLevel = 61621, kYZRowName = 61622, kYZRowKiller = 61623;
inline constexpr int kYZRowState = 61624, kYZRowFace = 61625;
// A side-list row's widgets.
inline constexpr int kYZSideFrame = 61631, kYZSideLabel = 61632, kYZSideName = 61633;
inline constexpr int kYZSideTime = 61634, kYZSideButton = 61635;
// The exit question's buttons.
inline constexpr int kYZExitYes = 61641, kYZExitNo = 61642;
// The portrait a side-list row puts into its frame.
inline constexpr int kYZSideFaceTag = 1;

// The zone (1 to 3) of a realm level, and a zone's range text.
int JingJie_QuYu(int64_t realmLevel);
std::string yzZoneRange(int zone);
// The realm name of a monster level, or nothing outside 1 to 400.
std::optional<std::string> yzLevelBand(int64_t level);

void InitUI_YZ_Land(int zone);
void UpdateUI_YZ_Land();
void SetVisibleUI_YZ_Land(bool visible);
std::optional<bool> GetVisibleUI_YZ_Land();
engine::Node* getYZLandNode();
// The zone the open panel shows.
std::optional<int> yzLandZone();
const std::vector<YZ_BossEntry>& g_getYZBossList();

void CallBack_28_134(const netData::stDemonBurialWastelandPanel_Ret& msg);
void CallBack_28_137(const netData::stDemonBurialWastelandEnterMap& msg);
void CallBack_28_136(const netData::stDemonBurialWastelandQuit& msg);

// The panel rows.
ListView_ItemFUNs ListView_YZ_LandItem();
engine::Widget* UI_YZ_LandItem(int index, bool circular = false);
void SetDataUI_YZ_LandItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                           std::optional<float> gap);
bool UpdateUI_YZ_LandItem(int index);
void CloseUI_YZ_LandItem();
engine::Widget* UI_YZ_LandListItem(int index, bool circular = false);
void SetDataUI_YZ_LandListItem(const ListData& data, std::optional<int> mode,
                               std::optional<int> perRow, std::optional<float> gap);
void CloseUI_YZ_LandListItem();

void InitUI_YZ_Exit();
void UpdateUI_YZ_Exit();
void CloseUI_YZ_Exit();
void SetVisibleUI_YZ_Exit(bool visible);
std::optional<bool> GetVisibleUI_YZ_Exit();
engine::Node* getYZExitNode();

void declareYZTable();
void loadWastelandModule();
void resetWasteland();

}  // namespace client
