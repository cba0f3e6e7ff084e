// The seven-day forbidden area: its 14 stages (mydb_forbidarea_tbl) on the stage screen
// (layout "七天活动") with the event state of 2-124, the HUD's countdown icon, the fight HUD
// of a stage (layout "七天副本01"), the claim screen of a cleared stage's reward (layout
// "活动07") and the reward preview (layout "活动08"). Deadlines and the HUD icon count against
// the device clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/instances/InstanceScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stNoticeForbidArea;
class stQueryEnterForbidArea_Ret;
class stForbidAreaLeftTime;
class stForbidSecDamage;
class stForbidArea_QueryPrize_Ret;
}  // namespace netData

namespace client {

struct DataRow;

inline constexpr const char* kForbidTable = "mydb_forbidarea_tbl";
// The boss figures' downward shifts in pixels by figure id (0 for a figure without a row).
inline constexpr const char* kForbidFigureTable = "forbidarea_figure_offsets";
inline constexpr const char* kForbidModule = "res/UIEditor/Code/instances/4-9";

struct MinMaxFloor {
    int MAX_FLOOR = 14;
    int MIN_FLOOR = 1;
};
inline constexpr MinMaxFloor Min_Max_Floor{};
inline constexpr int64_t kWeekSeconds = 604800;

// The stage screen.
inline constexpr const char* kForbidStageLayout = "七天活动";
inline constexpr int kKFClose = 65401, kKFPrev = 65402, kKFNext = 65403, kKFChallenge = 65404;
inline constexpr int kKFFigure = 65405, kKFSuper = 65406, kKFNormal1 = 65407, kKFNormal2 = 65408;
inline constexpr int kKFAdvice = 65409, kKFFightValue = 65410, kKFDamage = 65411, kKFCleared = 65412;
inline constexpr int kKFLevel = 65413, kKFStage = 65414, kKFDeadline = 65415;
inline constexpr const char* kKFStageImage = "res/UIEditor/zerarurezudare/huodong/kffb_05_";
// The fight HUD.
inline constexpr const char* kForbidFightLayout = "七天副本01";
inline constexpr int kKFLeave = 65430, kKFPanel = 65431, kKFLineStage = 65432, kKFLineZhanLi = 65433;
inline constexpr int kKFLineMiaoShang = 65434, kKFLineDamage = 65435, kKFLineTime = 65436, kKFPreview = 65437;
inline constexpr int kKFDoorTag = 1;
// The claim screen.
inline constexpr const char* kForbidCompleteLayout = "活动07";
inline constexpr int kKFCLight = 65451, kKFCSlot1 = 65452, kKFCClaim = 65458, kKFCClose = 65459;
inline constexpr int kKFCThird = 65460, kKFCCountdown = 65462;
// The reward preview.
inline constexpr const char* kForbidPreviewLayout = "活动08";
inline constexpr int kKFPSuper = 65471, kKFPNormal1 = 65472, kKFPNormal2 = 65473, kKFPCountdown = 65474;
inline constexpr int kKFPClose = 65475, kKFPSecond = 65476;

void declareForbidTables();
// A stage's row (1..14), or null.
const DataRow* forbidStageRow(int stage);
// The "id-count" entries of a reward field joined by "|" (a bad entry logged and skipped).
std::vector<std::pair<int64_t, int64_t>> forbidRewards(const std::string& field);

// --- the stages ---------------------------------------------------------------------------
void CloseUI_KF_FuBen_Main();
void InitUI_KF_FuBen_Main();
void UpdateUI_KF_FuBen_Main();
void SetVisibleUI_KF_FuBen_Main(bool visible);
std::optional<bool> GetVisibleUI_KF_FuBen_Main();
engine::Node* getKFFuBenMainNode();
void CallBack_2_124(const netData::stNoticeForbidArea& msg);
void Display_KFFuBen(int stage);
void Send_2_122_Msg(int stage);
void Send_2_125();
void CallBack_2_123(const netData::stQueryEnterForbidArea_Ret& msg);
// The stored deadline, the server's end time and the seconds left of the shown stage.
int64_t getFuWuQiTime();
int64_t getFUWUQITIME();
int64_t getKFLeftTime();
// The stage screen's next and shown stages.
int kfNextStage();
int kfShownStage();
// "1天1时1分", "24时0分", "60分", "1分", "60秒" ...
std::string Return_XiaoXiaoTime_All(double seconds);

// --- the fight and the claim ----------------------------------------------------------------
struct KFFuBenRecord {
    int MaxFloor = 14;
    int NowFloor = 2;
    int64_t ZhanLi = 0;
    int64_t MiaoShang = 0;
};
KFFuBenRecord& getKFFuBen();
int64_t kfFightSecondsLeft();
engine::Node* UI_KFFuBen_Fight(const netData::stQueryEnterForbidArea_Ret& reply);
void CallBack_2_128(const netData::stForbidAreaLeftTime& msg);
void Update_FuBenTime();
void CallBack_2_131(const netData::stForbidSecDamage& msg);
void Update_MiaoShang(int64_t damage);

engine::Node* UI_KF_FuBen_Complete(int stage, int kind);
void CloseUI_KF_FuBen_Complete();
std::optional<bool> GetVisibleUI_KF_FuBen_Complete();
engine::Node* getKFFuBenCompleteNode();
void CallBack_2_127(const netData::stForbidArea_QueryPrize_Ret& msg);
// The claim screen's icons and their points, for the flight to the bag.
const std::vector<int>& kfCompleteIcons();

engine::Node* UI_KF_FuBen_ReWard(int stage);
void CloseUI_KF_FuBen_ReWard();
std::optional<bool> GetVisibleUI_KF_FuBen_ReWard();
engine::Node* getKFFuBenReWardNode();

// The super list and the two normal slots of a stage, as the stage screen and the preview
// draw them.
void drawForbidRewards(engine::Node* superList, engine::Node* normal1, engine::Node* normal2, int stage);

// The module's load: the handlers by name (2-124 in batch A, the others in B).
void loadForbiddenAreaModule();
void resetForbiddenStages();
void resetForbiddenFight();

}  // namespace client
