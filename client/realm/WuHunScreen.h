// The martial-soul screen (layout "武魂新01"), the martial-soul tab of the equipment hub: the
// ring of steps with its seven icons around the core, the shown level, the step being
// activated, the power and six attributes with the gains of the current step, the value held
// against the step's price, and the tip on the next weapon glow. Its upgrade button sends
// 18-23 (at most once in 3 s); every change of step is animated: six balls fly into the core,
// the ring grows by an eighth and the icons move on. UI_newWuHun and CloseUI_newWuHun are
// declared in RealmScreens.h, where the hub reaches them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "client/realm/RealmScreens.h"
#include "client/realm/WuHunState.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

inline constexpr const char* kNewWuHunLayout = "武魂新01";
// Widgets of "武魂新01".
inline constexpr int kNwhUpgrade = 5114, kNwhGetMore = 36821, kNwhGuideTarget = 45063;
inline constexpr int kNwhCore = 66002, kNwhInfo = 66003, kNwhFirstIcon = 66011;
inline constexpr int kNwhLevelImage = 66020, kNwhActivating = 66021, kNwhTip = 66022;
inline constexpr int kNwhPower = 66030, kNwhPowerUp = 66031, kNwhPowerArrow = 66032;
inline constexpr int kNwhFirstAttr = 66040, kNwhFirstAttrUp = 66050, kNwhFirstAttrArrow = 66060;
inline constexpr int kNwhCost = 66070, kNwhDone = 66071;
inline constexpr int kNwhAppearance = 66080, kNwhAppearanceImage = 66081;
// What the screen puts on its widgets: the core effect, the ring, the step marks, the burst.
inline constexpr int kNwhCoreEffectTag = 66090, kNwhRingTag = 66091, kNwhMarkTag = 66092,
                     kNwhBurstTag = 66093, kNwhRingActionTag = 66094;
inline constexpr int kNwhBallZ = 9999;
inline constexpr double kNwhUpgradeThrottle = 3;

// 0 at load, 1 while the screen is open, 0 after it closes; the screen's schedules stop at
// their next tick once they find it 0.
extern int newWuHunStatus;

// One ball of the upgrade animation: from (700, 130) on the root to the core in 1 s along a
// curve, after its delay.
class NewWuHunBallClass {
public:
    engine::Node* uMainLayout = nullptr;

    NewWuHunBallClass() = default;
    void create(double delay, std::function<void()> onArrive);
};

// The seven step icons around the core.
class NewWuHunIconClass {
public:
    std::array<engine::Widget*, 7> tLvIcon{};
    int nCurrIconId = 1;

    NewWuHunIconClass() = default;
    void create();
    void AniArray1(std::function<void()> onDone);
    void setIconSelect(int n);
    void setIconOver(int n);
    void nextLv();

    // The name of icon n's mark ("44157_start", "44159_start"), or nothing.
    std::optional<std::string> markOf(int n) const;
};

// The progress ring: the angle drawn and the angle aimed at, in degrees.
class NewWuHunProcessClass {
public:
    engine::Node* uMainLayout = nullptr;
    double nProcessNumber = 0;
    double nTarProcessNumber = 0;
    std::function<void(std::optional<int>)> fOverCallBack;

    NewWuHunProcessClass() = default;
    void create();
    void maxLv();
    void fNextLv(std::function<void(std::optional<int>)> onReached, std::optional<int> arg);
    void fNextLvMax(std::function<void(std::optional<int>)> onReached, std::optional<int> arg);

private:
    void draw() const;
    void runClamped(std::function<void(std::optional<int>)> onReached, std::optional<int> arg);
};

// The progress part: the ring, the icons, the level image, the step being activated and the
// appearance tip.
class NewWuHunProcessInfoClass {
public:
    int64_t nWuHunNoId = 1;
    int64_t nWuHunChongLv = 1;
    int nWuHunLv = 1;
    int nFast = 1;
    NewWuHunProcessClass uActionAni;
    NewWuHunIconClass NewWuHunIcon;

    NewWuHunProcessInfoClass() = default;
    void upDateCurrLvContent() {}
    void create();
    void EquipAppearanceTips();
    void upDateNextLvContentN(int64_t id);
    void upDateNextLvImageN(int64_t level);
    void upDate();
    void setCore();

private:
    void drawTexts();
    void openAllComplete();
    void openCurrent();
    void afterUpgrade();
};

// The numbers part: the power and the six attributes, each with its gain and arrow.
class NewWuHunShowInfoClass {
public:
    engine::Node *nCombat = nullptr, *nCombatUp = nullptr, *uCombatUpArrow = nullptr;
    engine::Node *nAtt = nullptr, *nAttUp = nullptr, *uAttUpArrow = nullptr;
    engine::Node *nDef = nullptr, *nDefUp = nullptr, *uDefUpArrow = nullptr;
    engine::Node *nHit = nullptr, *nHitUp = nullptr, *uHitUpArrow = nullptr;
    engine::Node *nDodge = nullptr, *nDodgeUp = nullptr, *uDodgeUpArrow = nullptr;
    engine::Node *nCrit = nullptr, *nCritUp = nullptr, *uCritUpArrow = nullptr;
    engine::Node *nDCrit = nullptr, *nDCritUp = nullptr, *uDCritUpArrow = nullptr;

    NewWuHunShowInfoClass() = default;
    void create();
    void close() {}
    void upDate();
    void setShowNumber(int64_t power, int64_t powerGain, const WuHunSums& before,
                       const WuHunSums& after, int64_t held, int64_t need);

private:
    std::array<engine::Node*, kWuHunAttrCount> values() const;
    std::array<engine::Node*, kWuHunAttrCount> gains() const;
    std::array<engine::Node*, kWuHunAttrCount> arrows() const;
};

void InitUI_newWuHun();
// The progress part, then the numbers part; nothing while closed.
void UpdateUI_newWuHun();
// UpdateUI_newWuHun at the frame's next tick, for the opening open now: the successes of one
// frame play one ball and ring animation and show the frame's last step, however many arrive.
void redrawNewWuHunAtFrame();
void SetVisibleUI_newWuHun(bool visible);
std::optional<bool> GetVisibleUI_newWuHun();

// The parts of the open screen (null while closed).
NewWuHunProcessInfoClass* newWuHunProcessPart();
NewWuHunShowInfoClass* newWuHunNumbersPart();
// The time of the last accepted upgrade tap, in wall-clock seconds (0 at load).
double newWuHunLastUpgradeTap();

// The screen's state forgotten and the guide's buttons registered (the module's load).
void loadNewWuHunModule();
void resetNewWuHun();

}  // namespace client
