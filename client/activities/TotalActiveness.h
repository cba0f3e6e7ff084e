// The total activeness level: the level and exp the server keeps (2-159 to 2-161), the
// activeness tasks with their finished marks, and the screen "活跃度界面03" with its task rows,
// the carousel of display levels, the attribute popup and the level-up reward popup.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "client/activities/ActivityCalls.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace netData {
class stHyueTotalUpLvRet;
class stHyueActiUpdate;
class stHuoyueToatlInfo;
}  // namespace netData

namespace client {

struct DataRow;

inline constexpr const char* kActivenessTable = "mydb_huoyuetotal_tbl";
inline constexpr int kActivenessRefusedBase = 179000;
inline constexpr int kDailyListButton = 38024;

struct Huoyue_TaskData {
    const DataRow* row = nullptr;
    int64_t dwType = 0;
    int64_t dwAttach = 0;
    int64_t dwLevel = 0;
    bool bfinish = false;
    int64_t nIndex = 0;
    int nDataIndex = 0;
};

struct ActivenessState {
    int64_t level = 1;
    int64_t exp = 0;
    std::vector<Huoyue_TaskData> tasks;
    bool claimable = false;
    int selected = 1;
    int page = 1;
    std::vector<const DataRow*> display;
};
const ActivenessState& activenessState();

// The screen's opener and close are in ActivityCalls.h.
void InitUI_AcitivityInfo_All();
void UpdateUI_AcitivityInfo_All();
void SetVisibleUI_AcitivityInfo_All(bool visible);
std::optional<bool> GetVisibleUI_AcitivityInfo_All();
bool g_ActivityAll_RedDot();

// The task row module of the list.
struct AllActivityItemModule {
    std::function<engine::Ref<engine::Widget>(int index, bool circular)> UI_AllAcitivity_Item;
    std::function<void()> CloseUI_AllAcitivity_Item;
    std::function<void(const std::vector<Huoyue_TaskData>& rows, int mode, int perRow, float spacing)>
        SetDataUI_AllAcitivity_Item;
    std::function<bool(int index)> UpdateUI_AllAcitivity_Item;
};
const AllActivityItemModule& ListView_AllAcitivity_Item();

engine::Node* UI_ActivityAttr_info(int64_t level);
void InitUI_ActivityAttr_info(int64_t level);
void UpdateUI_ActivityAttr_info();
void CloseUI_ActivityAttr_info();
void SetVisibleUI_ActivityAttr_info(bool visible);
std::optional<bool> GetVisibleUI_ActivityAttr_info();

engine::Node* UI_AllActivity_Reward(int64_t level);
void InitUI_AllActivity_Reward(int64_t level);
void UpdateUI_AllActivity_Reward();
void CloseUI_AllActivity_Reward();
void SetVisibleUI_AllActivity_Reward(bool visible);
std::optional<bool> GetVisibleUI_AllActivity_Reward();

// The carousel's page after a drag that ended at offset p (in pages, 0 the first).
double carouselSnap(double p);

void CallBack_2_159(const netData::stHyueTotalUpLvRet& msg);
void CallBack_2_160(const netData::stHyueActiUpdate& msg);
void CallBack_2_161(const netData::stHuoyueToatlInfo& msg);

void resetTotalActiveness();
void registerTotalActivenessHandlers();

}  // namespace client
