// The boss rooms: the server's entry-cost question 2-118 and its answer, the two entry-cost
// dialogs (layouts "挑战BOSS03", "挑战BOSS04") that serve the question and the field-boss
// list, and the panel shown on a boss-room map (layout "挑战BOSS02") with its drops, skills,
// refresh line, slide toggle and leave question (28-136).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/instances/InstanceScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stSendExpendBoaaShowBox;
}  // namespace netData

namespace client {

inline constexpr const char* kBossMissingLayout = "挑战BOSS03";
inline constexpr const char* kBossConfirmLayout = "挑战BOSS04";
inline constexpr const char* kBossRoomLayout = "挑战BOSS02";
// The module's place among the instance screens.
inline constexpr const char* kBossRoomModule = "res/UIEditor/Code/instances/4-15";
// The boss ticket every entry-cost dialog shows.
inline constexpr int64_t kBossTicket = 5301364;

// The missing-item dialog's widgets.
inline constexpr int kMissingNeed = 61531, kMissingCell = 61532, kMissingGetItem = 61533;
inline constexpr int kMissingCancel = 61534;
// The confirm dialog's widgets.
inline constexpr int kConfirmNeed = 61541, kConfirmQuestion = 61542, kConfirmCell = 61543;
inline constexpr int kConfirmYes = 61544, kConfirmNo = 61545;
// The boss-room panel's widgets.
inline constexpr int kRoomPanel = 61550, kRoomToggle = 61551, kRoomLeave = 61552;
inline constexpr int kRoomSkills = 61553, kRoomSkillsLight = 61554, kRoomSkillsAnchor = 61555;
inline constexpr int kRoomDrops = 61556, kRoomFace1 = 61557, kRoomFace2 = 61558;
inline constexpr int kRoomName1 = 61559, kRoomName2 = 61560, kRoomRefresh = 61561;
inline constexpr int kRoomHp = 61562, kRoomAttack = 61563, kRoomReduce = 61564;

void CallBack_2_118(const netData::stSendExpendBoaaShowBox& msg);

// The missing-item dialog; fromQuestion marks one answering the 2-118 question about mapId.
engine::Node* UI_ChallengeBoss_choose1(int64_t need, bool fromQuestion = false, int64_t mapId = 0);
void InitUI_ChallengeBoss_choose1(int64_t need);
void UpdateUI_ChallengeBoss_choose1();
void CloseUI_ChallengeBoss_choose1();
void SetVisibleUI_ChallengeBoss_choose1(bool visible);
std::optional<bool> GetVisibleUI_ChallengeBoss_choose1();
engine::Node* getChallengeBossChoose1Node();

// The confirm dialog for a boss: list mode (22-11 on confirm) unless fromQuestion.
engine::Node* UI_ChallengeBoss_choose2(int64_t need, int64_t bossId, bool fromQuestion = false,
                                       int64_t mapId = 0);
void InitUI_ChallengeBoss_choose2(int64_t need, int64_t bossId);
void UpdateUI_ChallengeBoss_choose2();
void CloseUI_ChallengeBoss_choose2();
void SetVisibleUI_ChallengeBoss_choose2(bool visible);
std::optional<bool> GetVisibleUI_ChallengeBoss_choose2();
engine::Node* getChallengeBossChoose2Node();

// The boss-room panel (UI_ChallengeBoss_Info and its close are declared with the map-bound
// screens in InstanceScreens.h).
void InitUI_ChallengeBoss_Info(int64_t bossId);
void UpdateUI_ChallengeBoss_Info();
void SetVisibleUI_ChallengeBoss_Info(bool visible);
std::optional<bool> GetVisibleUI_ChallengeBoss_Info();
engine::Node* getChallengeBossInfoNode();
// Whether the panel stands in its place (false once slid out); nothing while closed.
std::optional<bool> challengeBossInfoSlidIn();
// The refresh line: true "Boss已刷新", false "下次刷新时间:" and the text.
void setRefreshCurBoss(std::optional<bool> alive, const std::string& text = {});

void loadBossRoomModule();
void resetBossRoom();

}  // namespace client
