// The field bosses: the status map of every boss of the boss table the server has reported
// (2-25, 2-27; an id the table lacks is logged and not kept), the field-boss list (layout
// "挑战BOSS01") with its portraits, drops, model and entry line, the go-to request 22-11 and
// its result 22-12, and the boss reminders reported to the HUD.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "client/instances/InstanceData.h"
#include "client/instances/InstanceHooks.h"
#include "client/instances/InstanceScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stQueryGetBossInfoRet;
class stSendCurBoosRoomInfo;
class stBossBorithNoticeGoCheck;
}  // namespace netData

namespace client {

inline constexpr const char* kBossListLayout = "挑战BOSS01";
inline constexpr const char* kBossModule = "res/UIEditor/Code/instances/4-16";

// The list's widgets.
inline constexpr int kBossClose = 61501, kBossPortraits = 61502, kBossModelArea = 61503;
inline constexpr int kBossName = 61504, kBossHp = 61505, kBossAttack = 61506;
inline constexpr int kBossReduce = 61507, kBossMap = 61508, kBossLevel = 61509;
inline constexpr int kBossRefreshRule = 61510, kBossStatus = 61511, kBossEntry = 61512;
inline constexpr int kBossEntryCell = 61513, kBossEntryCount = 61514, kBossGetItem = 61515;
inline constexpr int kBossDrops = 61516, kBossEnter = 61517;
// The highlight frame a tapped portrait carries, and the corner badge of a normal drop.
inline constexpr int kBossHighlightTag = 7, kBossBadgeTag = 8;

// One reported boss.
struct ChallengeBoss_Status {
    int64_t dwCurHP = 0;
    int64_t boIsLive = 0;  // 1 alive; any other value killed
    int64_t btFreshHour = 0, btFreshMin = 0;
    // The portrait on the open list; none while the list is closed or the boss has none.
    engine::NodeHandle bossBlock;
};

// The status map by boss id.
const std::map<int64_t, ChallengeBoss_Status>& challengeBossStatus();
// The selected boss (0: none) and the pending one of g_OpenBossPanel.
int64_t challengeBossSelected();
void setChallengeBossSelected(int64_t bossId);
std::optional<int64_t> challengeBossPending();

void InitUI_ChallengeBoss(std::optional<int64_t> bossId);
// Recounts the selected boss's entry items and redraws the count (the items' refresh).
void UpdateUI_ChallengeBoss();
void CloseUI_ChallengeBoss();
void SetVisibleUI_ChallengeBoss(bool visible);
std::optional<bool> GetVisibleUI_ChallengeBoss();
engine::Node* getChallengeBossNode();
// The selected boss's entry items in the bag, as last counted.
int64_t challengeBossHave();

void CallBack_2_25(const netData::stQueryGetBossInfoRet& msg);
void CallBack_2_27(const netData::stSendCurBoosRoomInfo& msg);
void CallBack_22_12(const netData::stBossBorithNoticeGoCheck& msg);

// The boss tables' fields, declared once.
void declareBossTable();
void loadFieldBossModule();

}  // namespace client
