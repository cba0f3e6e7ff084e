// The in-instance HUD (layout "副本界面03"): the countdown, the run's progress by kind, the exit
// button and the warnings; it leaves a cleared run by itself. The progress messages of the
// instances (20-10 to 20-85, 7-67 to 7-69) live in its module and share its state. What it
// asks of the HUD above it (the kill-streak counter, auto-fight, the buff view) comes through
// instanceHudHooks(), which the HUD installs when it registers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <optional>
#include <string>
#include <utility>

#include "client/instances/InstanceHooks.h"
#include "client/instances/InstanceScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stExpCopyRightInfo;
class stExpCopyCompleteInfo;
class stSendGoldCloneInsMsg;
class stSendGoldCloneKillTop;
class stSendStateInfo;
class stSendGoldCloneMonGoldMsg;
class stTDEveFloorMSG;
class stCopyLeftTime;
class stPCRightInfo;
class stOpenFirstAwardPan;
class stGetPCFirstAward;
class stWuhunCopyInfo;
class stWHCopyResult;
}  // namespace netData

namespace client {

inline constexpr const char* kFightingLayout = "副本界面03";
inline constexpr const char* kFightingModule = "res/UIEditor/Code/instances/10-1";
inline constexpr const char* kGoldInstanceType = "金币副本";
inline constexpr int kGoldInstanceMap = 6011;

// The HUD's widgets.
inline constexpr int kFightExit = 10301, kFightCountFrame = 10302, kFightCountText = 10303;
inline constexpr int kFightInfo = 10304, kFightWave = 10305, kFightReward = 10306;
inline constexpr int kFightRecScore = 10307, kFightWaveReward = 10308;
inline constexpr int kFightPersonalWave = 10309, kFightRemaining = 10310;
inline constexpr int kFightBadgeIcon = 10311, kFightBadgeValue = 10312, kFightSide = 10313;
// The exit pointer's tag on the exit button, and the tower badge's on the info panel.
inline constexpr int kExitPointerTag = 7;
inline constexpr int kTowerBadgeTag = 1;

engine::Node* UI_FuBen_Fighting(std::optional<double> seconds = std::nullopt);
void InitUI_FuBen_Fighting();
void UpdateUI_FuBen_Fighting();
std::optional<bool> GetVisibleUI_FuBen_Fighting();
void LeaveTips();
int getTTT_degree();
double get_tttAllTime();
// Sets the first-start mark by hand; nothing in the client calls it (the HUD sets the mark as
// it opens).
void setThisTheFirst(bool flag);
// The first-start mark of the start countdown: true (and cleared) when it was set.
bool takeFirstStartMark();
engine::Node* getFuBenFight_Node();
void UI_FuBen_SetBuffViewPos();
// The countdown now, and the gold total widget's value (nothing before one).
double fuBenCountdown();
bool fuBenCleared();
bool ComCangBao();

// The progress messages.
void CallBack_20_14(const netData::stExpCopyRightInfo& msg);
void CallBack_20_15(const netData::stExpCopyCompleteInfo& msg);
void CallBack_20_19(const netData::stSendGoldCloneKillTop& msg);
void CallBack_20_85(const netData::stSendGoldCloneMonGoldMsg& msg);
void CallBack_20_17(const netData::stSendGoldCloneInsMsg& msg);
void CallBack_20_25(const netData::stSendStateInfo& msg);
void CallBack_20_10(const netData::stTDEveFloorMSG& msg);
void CallBack_20_12(const netData::stCopyLeftTime& msg);
void CallBack_7_67(const netData::stPCRightInfo& msg);
void CallBack_7_68(const netData::stOpenFirstAwardPan& msg);
void CallBack_7_69(const netData::stGetPCFirstAward& msg);
void CallBack_20_80(const netData::stWuhunCopyInfo& msg);
void CallBack_20_83(const netData::stWHCopyResult& msg);

// The gold instance's total, and the gold of each monster template (20-85).
void FuBen_Fighting_JinBi_Reload(int64_t amount);
const std::unordered_map<int64_t, int64_t>& goldPerMonster();
// One pass of the gold instance's death watcher over the actors (its 0.1 s timer runs it): a
// monster seen alive that is dead now pops its gold 0.3 s later.
void goldWatch();
// The text over a slain monster: "金币x" + its gold times the streak multiplier (nothing: 1).
std::string goldKillText(int64_t monsterGold);

// The sky tower's current floor record (20-10).
struct TTT_FightData {
    int64_t Floor = 0, Exp = 0, RecScore = 0, RecDPS = 0, ReAck = 0, ReDef = 0;
    int64_t ReDamageUpPercent = 0, ReDamageReducePercent = 0;
    std::string BaZhu;
    int64_t dwFastTime = 0;
};
TTT_FightData& getTTTFightData();

// The module's load: the route table's handlers by name and 20-85 bound at once.
void loadFuBenFightingModule();
void resetFuBenFighting();

}  // namespace client
