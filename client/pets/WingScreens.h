// The wing screens: the wing list with its flip-in cards, the wing detail, the wing-obtained
// and wing-opened popups, the step-up panel with its bless-card prompt (and the older step-up
// panel that nothing opens), and the two ascension panels. The functions the pet messages and
// the HUD call (UI_WingMain, UpdateUI_WingMain, UpdateUI_WingDetail, UI_WingNew,
// g_wing_up_success, g_WingYuHuaOver, UpdateUI_Wing_YH_Fly, UpdateUI_WingUpgrade) are declared
// in PetScreens.h with the other pet screens.
//
//     PushUI(UI_WingMain(20101, nullptr));      // the list, 20101 selected after the flip-in
//     PushUI(UI_WingDetail(PetDataManage->getPetById(20101)));
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/pets/PetDataManage.h"
#include "client/pets/PetScreens.h"
#include "engine/ui/Layout.h"

namespace client {

// The wing list ("翅膀界面04").
void InitUI_WingMain();
void CloseUI_WingMain();
void SetVisibleUI_WingMain(bool visible);
std::optional<bool> GetVisibleUI_WingMain();
// The selected wing's model in parent at (x, y); nothing when no wing is selected.
void g_showWingAnimation(engine::Node* parent, float x, float y);
// The selected wing number (-1 none); it outlives a close.
int64_t wingMainSelected();

// One wing card of the list: 140 x 199, anchored at its centre, the face "翅膀界面05".
class CWingCell1 : public engine::Layout {
public:
    CWingCell1();
    static engine::Ref<CWingCell1> create();

    void setWingInfo(const Pet_Data* wing);
    void setSelect(bool flag);
    std::optional<bool> isSelect() const { return select_; }
    std::optional<bool> getSelect() const { return select_; }
    // The raised state counts never-set as raised.
    bool raisedOrUnset() const { return !select_ || *select_; }

    engine::Node* cellLayer() const { return cellLayer_.get(); }
    engine::Node* cover() const { return cover_.get(); }
    engine::Node* imgIcon() const { return imgIcon_.get(); }
    const Pet_Data* wingData() const { return wingData_; }

private:
    void decideButtons();
    void placeGlow();

    engine::NodeHandle cellLayer_, cover_, imgIcon_, imgLock_, btnCheck_, btnEmploy_, bg_, onBattle_,
        tipsShow_;
    std::vector<engine::NodeHandle> stars_;
    const Pet_Data* wingData_ = nullptr;
    std::optional<bool> select_;
    engine::Vec2 facePos_, battlePos_, checkPos_, employPos_;
    float deltaY_ = 0;
};

// The wing detail ("翅膀界面03").
engine::Node* UI_WingDetail(const Pet_Data* wing);
void InitUI_WingDetail();
void CloseUI_WingDetail();
void SetVisibleUI_WingDetail(bool visible);
std::optional<bool> GetVisibleUI_WingDetail();
// The wing the detail shows (0 while closed).
int64_t wingDetailShown();

// The wing-obtained popup ("翅膀界面02") and the wing-opened popup ("翅膀界面01").
void InitUI_WingNew();
void UpdateUI_WingNew();
void CloseUI_WingNew();
void SetVisibleUI_WingNew(bool visible);
std::optional<bool> GetVisibleUI_WingNew();
engine::Node* UI_WingOpen();
void InitUI_WingOpen();
void UpdateUI_WingOpen();
void CloseUI_WingOpen();
void SetVisibleUI_WingOpen(bool visible);
std::optional<bool> GetVisibleUI_WingOpen();

// The step-up panel ("翅膀界面07") and the bless-card prompt ("翅膀界面09").
engine::Node* UI_WingUpgradeNew(const Pet_Data* wing);
void InitUI_WingUpgradeNew();
void UpdateUI_WingUpgradeNew();
void CloseUI_WingUpgradeNew();
void SetVisibleUI_WingUpgradeNew(bool visible);
std::optional<bool> GetVisibleUI_WingUpgradeNew();
// The rate text's parts: the shown number, its colour and font size.
struct WingRate {
    double rate = 0;
    std::string number;
    std::string_view colour;
    int size = 19;
};
WingRate wingSuccessRate(int64_t bless, int64_t maxBless);
// One frame of the bless bar's easing and the pulse (the panel's two timers).
void wingUpgradeFrame();
// The bar's shown width (0 to 344) while the panel is open.
float wingBlessBarWidth();

using BlessCallback = std::function<void(int bless, int usecard)>;
engine::Node* UI_BlessingCardUse(BlessCallback callback);
void InitUI_BlessingCardUse();
void UpdateUI_BlessingCardUse();
void CloseUI_BlessingCardUse();
void SetVisibleUI_BlessingCardUse(bool visible);
std::optional<bool> GetVisibleUI_BlessingCardUse();
void g_setUI_BlessingUseHid(bool flag);
bool blessingUseHid();

// The older step-up panel ("翅膀界面06"), which nothing opens.
engine::Node* UI_WingUpgrade(const Pet_Data* wing);
void InitUI_WingUpgrade();
void CloseUI_WingUpgrade();
void SetVisibleUI_WingUpgrade(bool visible);
std::optional<bool> GetVisibleUI_WingUpgrade();
void g_wing_success();

// The ascension panel ("翅膀羽化01") and the bonus panel ("翅膀羽化03").
engine::Node* UI_Wing_YH_Fly(const Pet_Data* wing);
void InitUI_Wing_YH_Fly();
void CloseUI_Wing_YH_Fly();
void SetVisibleUI_Wing_YH_Fly(bool visible);
std::optional<bool> GetVisibleUI_Wing_YH_Fly();
engine::Node* UI_Wing_YH_Pro(const Pet_Data* wing);
void InitUI_Wing_YH_Pro();
void UpdateUI_Wing_YH_Pro();
void CloseUI_Wing_YH_Pro();
void SetVisibleUI_Wing_YH_Pro(bool visible);
std::optional<bool> GetVisibleUI_Wing_YH_Pro();

// The state resets of the wing modules.
void resetWingMain();
void resetWingDetail();
void resetWingPopups();
void resetWingUpgrade();
void resetWingAscension();

}  // namespace client
