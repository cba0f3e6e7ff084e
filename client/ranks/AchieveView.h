// The target-achievement screens: the window "称号成就01" with the seven groups as tabs and the
// targets of the current group as rows with their claim buttons, and the popup "称号成就04" that
// announces a target just reached and leads into the window at its group.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/ranks/AchieveInfo.h"
#include "client/ranks/RankScreens.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"
#include "engine/ui/Layout.h"

namespace client {

inline constexpr const char* kAchieveViewLayout = "称号成就01";
inline constexpr const char* kAchieveTabLayout = "称号成就02";
inline constexpr const char* kAchieveRowLayout = "称号成就03";
inline constexpr const char* kAchievePopupLayout = "称号成就04";
// The tab images of groups 1 to 7.
inline constexpr const char* kAchieveGroupImages[7] = {
    "res/UIEditor/zerarurezudare/chenghao/ch_03.png",   "res/UIEditor/zerarurezudare/chenghao/ch_03_2.png",
    "res/UIEditor/zerarurezudare/chenghao/ch_03_3.png", "res/UIEditor/zerarurezudare/chenghao/ch_03_8.png",
    "res/UIEditor/zerarurezudare/chenghao/ch_03_5.png", "res/UIEditor/zerarurezudare/chenghao/ch_03_6.png",
    "res/UIEditor/zerarurezudare/chenghao/ch_03_4.png"};
// The popup closes itself after this long.
inline constexpr double kAchievePopupSeconds = 3;

// Widgets of "称号成就01".
inline constexpr int kAVClose = 14702, kAVTabs = 14703, kAVRows = 14704;
// Of "称号成就02".
inline constexpr int kAVTabImage = 14710, kAVTabSelected = 14711, kAVTabIdle = 14712;
// Of "称号成就03".
inline constexpr int kAVRowIcon = 14720, kAVRowName = 14721, kAVRowCondition = 14722, kAVRowReward = 14723,
                     kAVRowReached = 14724, kAVRowClaim = 14725, kAVRowTaken = 14726;
// Of "称号成就04".
inline constexpr int kAVPopupPanel = 14730, kAVPopupIcon = 14731, kAVPopupName = 14732, kAVPopupCondition = 14733,
                     kAVPopupReward = 14734;

// A group's tab: 180 x 82.
class CAchieveCell01 : public engine::Layout {
public:
    static constexpr float kWidth = 180, kHeight = 82;
    CAchieveCell01();
    static engine::Ref<CAchieveCell01> create();
    void setDataName(const std::string& path);
    void setSelect(bool selected);
    // The dot while the cell's group has a claimable target.
    void setRedPoint();

    int group = 0;
    engine::Node* groupImage() const { return image_.get(); }
    engine::Node* selectedBackground() const { return selected_.get(); }
    engine::Node* idleImage() const { return idle_.get(); }
    engine::Node* redDot() const { return dot_.get(); }

private:
    engine::NodeHandle image_, selected_, idle_, dot_;
};

// A target's row: 680 x 110.
class CAchieveCell02 : public engine::Layout {
public:
    static constexpr float kWidth = 680, kHeight = 110;
    CAchieveCell02();
    static engine::Ref<CAchieveCell02> create();
    void refreshData(const Achieve_Data& target);

    Achieve_Data target;
    engine::Node* part(int tag) const;
    // How often the icon was loaded and the name set (a row rewrites them only on a change).
    int iconLoads = 0, nameSets = 0;

private:
    engine::NodeHandle root_;
    std::string shownPicture_, shownName_;
};

// UI_AchieveView is declared with the other openers in RankScreens.h.
void InitUI_AchieveView();
void UpdateUI_AchieveView();
void CloseUI_AchieveView();
void SetVisibleUI_AchieveView(bool visible);
bool GetVisibleUI_AchieveView();

engine::Node* UI_AchieveAccomplish(const Achieve_Data& target);
engine::Node* UI_AchieveAccomplish(const netData::stTarget& target);
void InitUI_AchieveAccomplish();
void UpdateUI_AchieveAccomplish();
void CloseUI_AchieveAccomplish();
void SetVisibleUI_AchieveAccomplish(bool visible);
std::optional<bool> GetVisibleUI_AchieveAccomplish();

// What the screens hold (tests, the pictures and the benchmarks).
engine::Node* achieveViewRoot();
engine::Node* achievePopupRoot();
int achieveViewGroup();
// The tab of a group and the row of a target while held, or null.
CAchieveCell01* achieveTab(int group);
CAchieveCell02* achieveRow(int64_t subId);
void resetAchieveView();

}  // namespace client
