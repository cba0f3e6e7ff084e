// The five-element treasure screens: the main screen with its seven tabs, the slots tab (the
// five worn treasures, their attributes, the bagua state, the attached skills and the total
// power), the quick bag that fills a slot, the bagua preview, the attribute line cell and the
// attach chooser. The screens keep no treasure data: every pass reads WuXingDataManage anew
// and keeps item ids, never records.
//
// Also the formation screen as other features reach it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/frame/ScreenSlot.h"
#include "client/treasure/TreasureCalls.h"
#include "client/treasure/WuXingData.h"
#include "engine/node/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {

// Layout "五行主界面": tab t's button kWuXingTabButton + t and label kWuXingTabLabel + t.
inline constexpr const char* kWuXingMainLayout = "五行主界面";
inline constexpr int kWuXingTabButton = 49000;
inline constexpr int kWuXingTabLabel = 49010;
inline constexpr int kWuXingContent = 49020;
inline constexpr int kWuXingClose = 49021;
inline constexpr int kWuXingInfoButton = 49022;
inline constexpr int kWuXingInfoPanel = 49023;
inline constexpr int kWuXingInfoCloseArea = 49024;
// The sublimation screen's help panel and its catcher, which the info button shows on tab 7.
inline constexpr int kSublimationHelpPanel = 8349;
inline constexpr int kSublimationHelpCatcher = 45328;
inline constexpr const char* kSublimationHelpCatcherName = "layout_back";

// Layout "五行属性界面": slot i's holder kWuXingHolder + i and marker kWuXingMarker + i.
inline constexpr const char* kWuXingPropertyLayout = "五行属性界面";
inline constexpr int kWuXingHolder = 49100;
inline constexpr int kWuXingMarker = 49110;
inline constexpr int kWuXingAttrList = 49120;
inline constexpr int kWuXingAttrPanel = 49121;
inline constexpr int kWuXingNoAttrHint = 49122;
inline constexpr int kWuXingBaGuaList = 49130;
inline constexpr int kWuXingBaGuaBase = 49131;
inline constexpr int kWuXingBaGuaLit = 49132;
inline constexpr int kWuXingSetHint = 49133;
inline constexpr int kWuXingPower = 49140;
inline constexpr int kWuXingAttachText = 49150;
inline constexpr int kWuXingSkillIcon1 = 49151;
inline constexpr int kWuXingSkillIcon2 = 49152;
inline constexpr int kWuXingNoneAttachedHint = 49153;
inline constexpr int kWuXingOneAttachedHint = 49154;
inline constexpr int kWuXingPreviewButton = 49160;
inline constexpr int kWuXingAttachButton = 49161;
// The add icon of an empty slot, a child of its holder.
inline constexpr int kWuXingAddIcon = 49170;
inline constexpr const char* kWuXingAddIconImage = "res/UIEditor/zerarurezudare/mainUI/10128.png";

// Layout "五行快捷包裹".
inline constexpr const char* kWuXingBagLayout = "五行快捷包裹";
inline constexpr int kWuXingBagClose = 49201;
inline constexpr int kWuXingBagGrid = 49202;
inline constexpr int kWuXingBagHint = 49203;
// The full-screen catcher of the quick bag and the chooser.
inline constexpr int kWuXingCatcher = 99999;
inline constexpr const char* kWuXingCatcherImage = "res/UIEditor/GUI/zhezhao2.png";

// Layout "八卦属性预览": level i's list view kWuXingPreviewList + i.
inline constexpr const char* kWuXingPreviewLayout = "八卦属性预览";
inline constexpr int kWuXingPreviewClose = 49301;
inline constexpr int kWuXingPreviewList = 49310;

// Layout "五行属性元素字".
inline constexpr const char* kWuXingCellLayout = "五行属性元素字";
inline constexpr int kWuXingCellLabel = 49401;

// Layout "五行选择附体" and its cell "附体槽单元2".
inline constexpr const char* kWuXingSkillLayout = "五行选择附体";
inline constexpr int kWuXingSkillClose = 49501;
inline constexpr int kWuXingSkillConfirm = 49502;
inline constexpr int kWuXingSkillCancel = 49503;
inline constexpr int kWuXingSkillList = 49504;
inline constexpr const char* kWuXingSkillCellLayout = "附体槽单元2";
inline constexpr int kWuXingSkillCellHolder = 49601;
inline constexpr int kWuXingSkillCellTitle = 49602;
inline constexpr int kWuXingSkillCellText = 49603;
inline constexpr int kWuXingSkillCellTick = 49604;
inline constexpr int kWuXingSkillCellTouch = 49605;

// The system messages of the screens.
inline constexpr int kWuXingNoCandidateMsg = 380135;
inline constexpr int kWuXingBagOutsideMsg = 380136;
inline constexpr int kWuXingNothingWornMsg = 380144;
inline constexpr int kWuXingThirdAttachMsg = 380145;
inline constexpr int kWuXingNoneChosenMsg = 380146;
inline constexpr int kWuXingSkillOutsideMsg = 380147;

// How every treasure screen's slot logs: under "treasure", naming the layout of a missing widget.
SlotOptions wuXingSlotOptions(const char* layout);

void InitUI_WuXingMain(std::optional<int> tab);
void UpdateUI_WuXingMain();
void CloseUI_WuXingMain();
void SetVisibleUI_WuXingMain(bool visible);
std::optional<bool> GetVisibleUI_WuXingMain();
// The info button's action; false while the screen is closed.
bool g_Btn_49022_Click();
// Switches to tab t (nothing when t is current).
void switchWuXingTab(int tab);
// The current tab (-1 before the first switch or while closed) and the hosted tab's root.
int currentWuXingTab();
engine::Node* hostedWuXingTab();

// Slots tab.
engine::Node* UI_WuXing_Property();
void InitUI_WuXing_Property();
void CloseUI_WuXing_Property();
void SetVisibleUI_WuXing_Property(bool visible);
std::optional<bool> GetVisibleUI_WuXing_Property();
// How many times UpdateUI_WuXing_Property was called (diagnostics), and back to 0.
int wuXingPropertyUpdates();
void resetTreasureScreens();
// The shared blink opacity and step of the add icons.
int wuXingBlinkValue();
int wuXingBlinkStep();

// Quick bag for wearing.
engine::Node* UI_WuXing_BagPutOn(std::optional<int> slot);
void CloseUI_WuXing_BagPutOn();
void SetVisibleUI_WuXing_BagPutOn(bool visible);
std::optional<bool> GetVisibleUI_WuXing_BagPutOn();
engine::Node* getWuXingBagPutOnNode();
// The ids the open quick bag offers (empty while closed).
std::vector<int64_t> wuXingBagCandidates();

// Adds the full-screen transparent catcher (tag 99999) under a dialog's widgets; its tap shows
// the message, or does nothing without one.
void addWuXingCatcher(engine::Node* root, std::optional<int> message);

// Bagua preview.
engine::Node* UI_WuXing_Preview();
void UpdateUI_WuXing_Preview();
void CloseUI_WuXing_Preview();
void SetVisibleUI_WuXing_Preview(bool visible);
std::optional<bool> GetVisibleUI_WuXing_Preview();

// One attribute line: the code's name, "：" and the value (a hundredth with "%" for the
// percent codes 19, 20, 15, 16, 21, 31 and 32).
class CWuXingCell1 : public engine::Layout {
public:
    static constexpr float kWidth = 180;
    static constexpr float kHeight = 20;
    static engine::Ref<CWuXingCell1> create();
    void init(int code, int64_t value);
    engine::Text* label() const { return label_; }
    // The text a line of that code and value reads.
    static std::string lineText(int code, int64_t value);

private:
    engine::Text* label_ = nullptr;
};

// Attach chooser.
engine::Node* UI_WuXing_Skill();
void InitUI_WuXing_Skill();
void UpdateUI_WuXing_Skill();
void g_setFuTiItem(int index, bool chosen);
// The chosen entries' slots.
std::vector<WuXing_Slot_Data> g_getHasFuTiItem();
void CloseUI_WuXing_Skill();
void SetVisibleUI_WuXing_Skill(bool visible);
std::optional<bool> GetVisibleUI_WuXing_Skill();
engine::Node* getWuXingSkillNode();

// The chooser's cells.
struct ListView_ItemFUNs;
class ListData;
ListView_ItemFUNs ListView_WuXing_Items_2();
engine::Widget* UI_WuXing_Items_2(int index, bool circular);
void CloseUI_WuXing_Items_2();
void SetDataUI_WuXing_Items_2(const ListData& data, std::optional<int> direction,
                              std::optional<int> perRow, std::optional<float> spacing);
bool UpdateUI_WuXing_Items_2(int index);

// The title of a slot as the slots tab and the chooser draw it: the name in its quality's
// colour, two spaces, the order and "阶" in light red.
std::string wuXingSlotTitle(const WuXing_Slot_Data& slot);
// The skill line of an attach skill in pale gold; empty without a skill.
std::string wuXingSkillLine(const PreciousSkill& skill);

// The screens closed and their shared state back to the start (the state reset), and the
// parts of it each screen keeps.
void resetWuXingScreens();
void resetWuXingMainState();
void resetWuXingPropertyState();
void resetWuXingSkillState();

}  // namespace client
