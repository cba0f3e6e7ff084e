// The older martial-soul pages, which only the older role-and-bag screen stacks on its soul
// tab, working the progress model (the current step's dwSpeed fills to its _DoneValue): the
// smelting page (layout "武魂系统01": the bag equipment below a chosen order, smelted with one
// 18-2), the progress page ("武魂系统02": the level, the step marks around a ring filled by the
// progress) and the attribute page ("武魂系统03": power, six sums, the step's gains, the
// yuanbao price of an activation and the progress missing). 18-3 answers both requests.
// Each page forgets its root once the root has left the scene.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/realm/WuHunState.h"
#include "engine/node/Node.h"

namespace netData {
class stQueryUpgradeWuhunValueRet;
}

namespace client {

inline constexpr const char* kWuHunSmeltLayout = "武魂系统01";
inline constexpr const char* kWuHunProgressLayout = "武魂系统02";
inline constexpr const char* kWuHunAttrLayout = "武魂系统03";
inline constexpr int kWuHunProgressWidthTag = 14300;
// The attribute page under its parent: its tag and z (in front); the page behind.
inline constexpr int kWuHunAttributeTag = 999;
inline constexpr int kWuHunFrontZOrder = 10000, kWuHunBackZOrder = 1;
// Widgets of the three layouts.
inline constexpr int kWh1OrderDown = 66202, kWh1OrderUp = 66203, kWh1Smelt = 66204,
                     kWh1SmeltLabel = 66205, kWh1Count = 66206, kWh1Value = 66207, kWh1Back = 4750,
                     kWh1List = 66208;
inline constexpr int kWh2Core = 66301, kWh2FirstMark = 66311, kWh2Level = 66320,
                     kWh2StepName = 66321, kWh2Hint = 66322;
inline constexpr int kWh3Power = 66402, kWh3PowerArrow = 66403, kWh3Attrs = 66404,
                     kWh3Price = 66405, kWh3PriceRich = 66406, kWh3Missing = 66407,
                     kWh3Activate = 66408, kWh3Switch = 66409;
// What the pages put on their widgets.
inline constexpr int kWh2MarkTag = 66390, kWh2CoreEffectTag = 66391, kWh2RingTag = 66392,
                     kWh2BurstTag = 66393, kWh2FollowTag = 66394, kWh2FinishedTag = 66395,
                     kWh3GainTag = 66490;

inline constexpr struct { int BAR = 1, NET = 2; } ENUM_WU_HUN_SRC{};
inline constexpr struct { int NON = 0, MAIN = 1, BAR = 2; } ENUM_WU_HUN_SHOW{};
inline constexpr struct { int MAIN = 1, BAR = 2; } ENUM_TAB_ID{};
// The progress page's step marks.
enum WuHunMark { NON = 0, OVER_BULE = 1, CURRENT_GOLDEN_YELLOW = 2 };

// 1 once the main role's step is the last row of the step table; never lowered while the
// client runs.
extern int g_wuHunMaxLv;
// Raised to 1 before the pages are built; the progress page uses and lowers them: with the
// first the next step refresh draws every mark anew and the ring's arrival enables the
// attribute page's buttons; with the second the opening ring runs fast once.
extern int __wuHuHunSrc;
extern int __wuHuHunSrcSc;
// The smelting page and the progress page as the bag screen built them (weak).
extern engine::NodeHandle _wuhunSysWuHun01;
extern engine::NodeHandle _wuhunSysWuHun02;
// Which page is in front: MAIN the progress page, BAR the smelting page.
extern int _wuHunnTabId;
// The yuanbao price of the next activation as the attribute page last drew it.
extern std::string _money;
// The layer setWuHunSysUEN made (weak).
extern engine::NodeHandle _wuHunuParent;

// Requests: one yuanbao activation, or smelting the bag equipment below the order (18-2).
void wuHunUserYb();
void wuHunOneKey(int order);
void CallBack_18_3(const netData::stQueryUpgradeWuhunValueRet& msg);

// Smelting page.
engine::Ref<engine::Node> UI_wuHun01();
void InitUI_wuHun01();
void UpdateUI_wuHun01();
void CloseUI_wuHun01();
void setCloseSta(bool visible);
void Btn_4750_Click();
void g_run_action();
struct WuHunSmeltView {
    int count = 0;
    int64_t value = 0;
    int highestOrder = 10;
    int chosenOrder = -1;
    std::vector<int64_t> candidates;
    int bursts = 0;
};
// What the smelting page shows (tests).
WuHunSmeltView wuHunSmeltView();
void wuHunSmeltOrder(int delta);
void wuHunSmeltTapped();

// Progress page.
engine::Ref<engine::Node> UI_wuHun02(int64_t stepId);
void InitUI_wuHun02(int64_t level, int step);
void UpdateUI_wuHun02();
void CloseUI_wuHun02();
std::optional<int64_t> g_nGetWuHundwSpeed();
// The step refresh for a level and step number (after an answer or a rebuild).
void wuHunStepRefresh(int64_t level, int step);
struct WuHunRingView {
    int angle = 1;
    int target = 0;
    bool running = false;
    std::array<std::optional<std::string>, 7> marks;
};
WuHunRingView wuHunRingView();

// Attribute page.
void UI_wuHun03(engine::Node* parent, int64_t stepId);
void InitUI_wuHun03(int64_t stepId);
void upAttrInfoN(int64_t stepId);
WuHunSums tGetWuHunNumber(int64_t stepId);
void UpdateUI_wuHun03();
void CloseUI_wuHun03();
void g_wuHunSetButtonStaB(bool enabled);
// The step the attribute page shows; nothing while it is gone.
std::optional<int64_t> wuHunAttributeStep();
// The activation price for a row's cCost, _Max and the activations used (nothing without a
// price that is a number).
std::optional<int64_t> wuHunActivationPrice(const DataRow& row, int64_t used);
// The old pages' power of rows 1 to n: floor(1.5 x (attack + defence) + 0.9 x the rest).
int64_t wuHunOldPower(int64_t n);

engine::Ref<engine::Node> setWuHunSysUEN(engine::Node* parent, int show, int64_t stepId);
void WuHunSysClose();

void loadWuHunPagesModule();
// Flags at 0, globals and pages forgotten (the screens that hold the pages remove them).
void resetWuHunPages();

}  // namespace client
