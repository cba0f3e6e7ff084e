// The story instances (maps of kind 44): the story HUD ("任务剧情01") with its countdown, wave
// and monster counts, leave button and the arrow over the main role pointing to the wave's
// place; the story rows of mydb_Juqing_tbl that play a dialogue chain at the opening, at a
// wave's start and after the last wave; the chain player startCG, which walks the rows of
// mydb_CGgroup_tbl; the driver that keeps auto-fight on between chains and walks on to the
// next wave; and the pass screen ("任务剧情02").
//
//     Open_JuQing_UI();              // after every map load: the HUD on kind 44, closed elsewhere
//     startCG(9001, true);           // a chain, the pass screen at its end (kinds 44 and 38)
//     setJuQingSpecialMark(false);   // the auto-fight button's new state silences the driver
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/story/StoryCalls.h"
#include "engine/node/Node.h"

namespace netData {
class stQuestCopyInfo;
class stQuestCopyRet;
}  // namespace netData

namespace client {

inline constexpr int kStoryInstanceKind = 44;

// The HUD's widgets.
inline constexpr int kStoryHudTimeTag = 14370;
inline constexpr int kStoryHudWaveTag = 35770;
inline constexpr int kStoryHudMonsterTag = 3556;
inline constexpr int kStoryHudLeaveTag = 26370;
// The pass screen's widgets.
inline constexpr int kStoryPassTextTag = 59389;
inline constexpr int kStoryPassGlowTag = 56701;
inline constexpr int kStoryPassLeaveTag = 4621;

inline constexpr double kStoryDriverPeriod = 0.8;
inline constexpr double kStoryStartCheckPeriod = 0.2;

engine::Node* UI_JuQing_FuBen_Fighting();
void InitUI_JuQing_FuBen_Fighting();
// Applies a report: nothing without nLeftTime or while the HUD is closed.
void UpdateUI_JuQing_FuBen_Fighting(std::optional<int64_t> nLeftTime, int64_t nTotalMon,
                                    int64_t nLeftMon, int64_t nTotalWave, int64_t nWaveNow);
void CloseUI_JuQing_FuBen_Fighting();
void SetVisibleUI_JuQing_FuBen_Fighting(bool visible);
std::optional<bool> GetVisibleUI_JuQing_FuBen_Fighting();
engine::Node* juQingHudRoot();
// "MM分SS秒" of a number of seconds (whole minutes with at least two digits).
std::string juQingCountdownText(double seconds);

void CallBack_9_61(const netData::stQuestCopyInfo& msg);
void CallBack_9_55(const netData::stQuestCopyRet& msg);

// The steps of the chain that startCG last started.
void changeCameraToPos();
void pushAnotherTalk();
void c_c_t_p();
void changeCameraToPlayer();

bool juQingDriverSwitch();
bool juQingFightMark();
bool juQingFollowArm();
// One run of the open HUD's driver, as its 0.8 s timer makes it; false when it has ended.
bool juQingDriverTick();

engine::Node* UI_JuQing_FuBen_Pass(const std::string& instanceName);
void InitUI_JuQing_FuBen_Pass();
void UpdateUI_JuQing_FuBen_Pass();
void CloseUI_JuQing_FuBen_Pass();
void SetVisibleUI_JuQing_FuBen_Pass(bool visible);
std::optional<bool> GetVisibleUI_JuQing_FuBen_Pass();
engine::Node* juQingPassRoot();

// The story tables' field types, declared before they load.
void declareStoryTables();
// The HUD module: the handlers of 9-61 and 9-55.
void loadJuQingFuBenFightingModule();
void resetStoryHud();

}  // namespace client
