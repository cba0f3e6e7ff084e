// The god-weapon screens: the screen "神器01" with its three tabs (the overview of the worn god
// weapons, their summed attributes, fight value and active suits; the intensify pane "神器06";
// the smelt pane "神器03" with its rows "神器04") and the god-weapon tip "神器07". UI_GodWeapon
// and UI_GodWeaponView are declared in GemScreens.h, where the HUD and the item tip find them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/gems/GemScreens.h"
#include "client/gems/GodWeaponData.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace netData {
class stQueryGodWeaponStrengthRet;
class stQueryGodWeaponMeltRet;
class stTakeOffGodWeaponRet;
}  // namespace netData

namespace client {

struct Item_Data;
struct Item_Base_Data;

inline constexpr const char* kGodWeaponLayout = "神器01";
inline constexpr const char* kGodSmeltLayout = "神器03";
inline constexpr const char* kGodSmeltRowLayout = "神器04";
inline constexpr const char* kGodIntensifyLayout = "神器06";
inline constexpr const char* kGodTipLayout = "神器07";

// "神器01".
inline constexpr int kGodCloseTag = 48002, kGodOtherTag = 48003, kGodTabTag = 48010;  // + tab
inline constexpr int kGodContentTag = 48020, kGodOverviewTag = 48021, kGodFigureTag = 48022;
inline constexpr int kGodSlotTag = 48030;  // + position
inline constexpr int kGodAttrListTag = 48041, kGodFightTag = 48042, kGodSuitListTag = 48043;
// "神器06".
inline constexpr int kGodIntenButtonTag = 48102, kGodIntenWornTag = 48103, kGodIntenBagTag = 48104,
                     kGodIntenHelpTag = 48105, kGodIntenCharmTag = 48106, kGodIntenCharmMarkTag = 48107,
                     kGodIntenIngotTag = 48108, kGodIntenIngotMarkTag = 48109, kGodIntenCharmNoteTag = 48110,
                     kGodIntenListTag = 48111, kGodIntenSelectedTag = 48112, kGodIntenStarTag = 48120,  // + 1..10
                     kGodIntenBlockTag = 48131, kGodIntenCurLevelTag = 48132, kGodIntenCurAttrTag = 48133,
                     kGodIntenNextLevelTag = 48134, kGodIntenNextAttrTag = 48135, kGodIntenMeltTag = 48136,
                     kGodIntenRateTag = 48137, kGodIntenIngotLineTag = 48138, kGodIntenFullTag = 48139,
                     kGodIntenHelpPanelTag = 48140;
// "神器03" and "神器04".
inline constexpr int kGodSmeltButtonTag = 48202, kGodSmeltHelpTag = 48203, kGodSmeltListTag = 48204,
                     kGodSmeltLastTag = 48205, kGodSmeltSumTag = 48206, kGodSmeltMeltTag = 48207,
                     kGodSmeltHelpPanelTag = 48208, kGodSmeltToggleTag = 48210,  // + quality
                     kGodSmeltToggleMarkTag = 48220;                             // + quality
inline constexpr int kGodRowIconTag = 48302, kGodRowNameTag = 48303, kGodRowMeltTag = 48304,
                     kGodRowTickTag = 48305, kGodRowTickMarkTag = 48306;
// "神器07".
inline constexpr int kGodTipFrameTag = 48401, kGodTipLevelCaptionTag = 48402, kGodTipLevelTag = 48403,
                     kGodTipIconTag = 48404, kGodTipNameTag = 48405, kGodTipTypeTag = 48407,
                     kGodTipWearTag = 48409, kGodTipStarTag = 48410,  // + 1..10
                     kGodTipPanelTag = 48430, kGodTipFightTag = 48431, kGodTipDescTag = 48432;
inline constexpr const char* kGodFrameName = "godweapon_frame";

class ScreenSlot;
// Shows a pane's help panel above everything; a tap anywhere hides it again.
void showGodHelp(ScreenSlot& slot, int panelTag);

// --- the screen and its overview ------------------------------------------------------
void InitUI_GodWeapon();
void UpdateUI_GodWeapon();
void CloseUI_GodWeapon();
void SetVisibleUI_GodWeapon(bool visible);
std::optional<bool> GetVisibleUI_GodWeapon();
void initAllAttribute();
void g_Btn_38445_Click();
engine::Node* returnGodMain();
// The tab taps.
void godWeaponSelectTab(int tab);
int godWeaponTab();
engine::Node* godWeaponWidget(int tag);
// The overview's summed pairs (type ascending), its fight value and its suit rows.
struct GodOverviewView {
    GodAttrList pairs;
    int64_t fight = 0;
    std::vector<std::string> suitRows;
    std::optional<int64_t> remembered;
};
GodOverviewView godOverviewView();
// The single-item listing of the remembered item (nothing calls it).
std::vector<std::string> godWeaponItemListing();

// --- the intensify pane -----------------------------------------------------------------
engine::Node* UI_GodWeaponIntensify();
void InitUI_GodWeaponIntensify();
void UpdateUI_GodWeaponIntensify();
void UpdateUI_GodWeaponIntensifyOfEquipInBag();
void UpdateUI_GodWeaponIntensifyOfEquipBoth();
void UpdateUI_GodWeaponIntensifyStar();
void CloseUI_GodWeaponIntensify();
void SetVisibleUI_GodWeaponIntensify(bool visible);
std::optional<bool> GetVisibleUI_GodWeaponIntensify();
void CallBack_18_54(const netData::stQueryGodWeaponStrengthRet& msg);
struct GodIntensifyView {
    int tab = 2;  // 2 worn, 1 bag
    std::vector<int64_t> worn, bag;
    std::optional<int64_t> selected;
    bool ingot = false, charm = false;
    int litStars = 0;
    std::string starImage;
};
GodIntensifyView godIntensifyView();
engine::Node* godIntensifyWidget(int tag);
// The grid's cell frame of entry k (1..100), or null.
engine::Widget* godIntensifyCell(int k);
void godIntensifyTapCell(int k);
void godIntensifySelectTab(int tab);
void godIntensifyToggleIngot();
void godIntensifyToggleCharm();
void godIntensifySend();
// The list order: qualities 5 to 1, then template id; other qualities left out.
std::vector<Item_Data*> godIntensifyOrder(std::vector<Item_Data*> items);

// --- the smelt pane -----------------------------------------------------------------------
struct SmeltEntry {
    bool check = false;
    int64_t id = 0;
    int64_t dwBaseID = 0;
    const Item_Base_Data* Attribute = nullptr;
    int64_t meltvalue = 0;
};
engine::Node* UI_GodWeaponSmelt();
void InitUI_GodWeaponSmelt();
void initGodWeaponSmeltData();
void PushBackList(const SmeltEntry& entry);
void PopFromList(const SmeltEntry& entry);
void showLastSelect();
void updateSmeltValue();
void UpdateUI_GodWeaponSmelt();
void ReloadUI_GodWeaponSmelt();
void UpdateUI_GodWeaponSmeltValue();
void CloseUI_GodWeaponSmelt();
void SetVisibleUI_GodWeaponSmelt(bool visible);
std::optional<bool> GetVisibleUI_GodWeaponSmelt();
engine::Widget* returnListView();
void CallBack_18_52(const netData::stQueryGodWeaponMeltRet& msg);
struct GodSmeltView {
    std::vector<SmeltEntry> entries;
    std::vector<int64_t> selection;
    int64_t sum = 0;
    std::array<bool, 5> toggles{};
};
GodSmeltView godSmeltView();
engine::Node* godSmeltWidget(int tag);
// A hand tick of entry index (from 1), as the row's tick button does it.
void godSmeltTick(int index);
// A quality toggle (1 to 5).
void godSmeltToggle(int quality);
void godSmeltSend();

// The row module of the smelt list: rows of "神器04", one entry each.
ListView_ItemFUNs ListView_GodWeaponSmeltItem();
engine::Widget* UI_GodWeaponSmeltItem(int index, bool circular);
void InitUI_GodWeaponSmeltItem(engine::Widget* row, int index);
void CloseUI_GodWeaponSmeltItem();
void SetDataUI_GodWeaponSmeltItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                  std::optional<float> spacing);
bool UpdateUI_GodWeaponSmeltItem(int index);

// --- the tip ----------------------------------------------------------------------------------
void InitUI_GodWeaponView();
void UpdateUI_GodWeaponView();
void CloseUI_GodWeaponView();
void SetVisibleUI_GodWeaponView(bool visible);
std::optional<bool> GetVisibleUI_GodWeaponView();
void CallBack_3_74(const netData::stTakeOffGodWeaponRet& msg);
bool isShowPercent(int code);
engine::Node* tempTest();
struct GodTipView {
    int64_t level = 0;
    int litStars = 0;
    std::string baseLine;
    std::vector<std::string> affixLines;
    std::vector<std::pair<std::string, bool>> suitLines;  // text, active
    int64_t fight = 0;
    std::string kind, wearLevel;
    // The buttons shown, first place first, by tag.
    std::vector<int> buttons;
    bool worn = false;
};
std::optional<GodTipView> godTipView();
engine::Node* godTipButton(int tag);
engine::Node* godTipRoot();

void loadGodWeaponModule();
void loadGodWeaponIntensifyModule();
void loadGodWeaponSmeltModule();
void loadGodWeaponViewModule();
void resetGodWeaponOverview();
void resetGodWeaponIntensify();
void resetGodWeaponSmelt();
void resetGodWeaponView();

}  // namespace client
