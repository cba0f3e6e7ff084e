// The gem inlay tab of the development hub (layout "宝石01"): the ten gem positions with their
// small socket images, the four big sockets of the selected position, the paged list of owned
// gems (or the attribute panel in its place), the set label and the gem power; with its two
// dialogs, the gem bag (layout "宝石03", whose taps open gem fusion) and the set list (layout
// "宝石05"), and the cells CGemTitle01 (one gem, layout "宝石02") and CGemTitle02 (one set,
// layout "宝石06").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

struct Item_Data;

inline constexpr const char* kGemMainLayout = "宝石01";
inline constexpr const char* kGemCellLayout = "宝石02";
inline constexpr const char* kGemBagLayout = "宝石03";
inline constexpr const char* kGemSetListLayout = "宝石05";
inline constexpr const char* kGemSetCellLayout = "宝石06";
inline constexpr const char* kGemAttrRowLayout = "人物属性04";

// Tags of "宝石01".
inline constexpr int kGemPanelTag = 47001;
inline constexpr int kGemPosButtonTag = 47010;   // + position
inline constexpr int kGemSmallSocketTag = 47100; // + position x 10 + socket number
inline constexpr int kGemSocketTag = 47200;      // + socket number
inline constexpr int kGemSocketNameTag = 47210;  // + socket number
inline constexpr int kGemSocketAttrTag = 47220;  // + socket number
inline constexpr int kGemListAreaTag = 47300;
inline constexpr int kGemListFrameTag = 47301;
inline constexpr int kGemSetLabelTag = 47310;
inline constexpr int kGemPowerTag = 47311;
inline constexpr int kGemBagButtonTag = 47320;
inline constexpr int kGemSetListButtonTag = 47321;
inline constexpr int kGemAttrButtonTag = 47322;
inline constexpr int kGemBackButtonTag = 47323;
inline constexpr int kGemPrevTag = 47324;
inline constexpr int kGemNextTag = 47325;
// Tags of "宝石02".
inline constexpr int kGemCellBgTag = 47401;
inline constexpr int kGemCellNameTag = 47402;
inline constexpr int kGemCellIconTag = 47403;
inline constexpr int kGemCellAttrTag = 47404;
// Tags of "宝石03" and "宝石05".
inline constexpr int kGemBagPanelTag = 47501;
inline constexpr int kGemBagCloseTag = 47502;
inline constexpr int kGemBagGridTag = 47503;
inline constexpr int kGemSetListPanelTag = 47701;
inline constexpr int kGemSetListCloseTag = 47702;
inline constexpr int kGemSetListListTag = 47703;
// Tags of "宝石06" and "人物属性04".
inline constexpr int kGemSetTitleTag = 47801;
inline constexpr int kGemSetBackTag = 47802;
inline constexpr int kGemSetAttrTag = 47810;  // + label number 1..5
inline constexpr int kGemAttrRowLabelTag = 43301;

// Nodes made in code: the check image of the selected position, the cells in sockets, the
// lock image and the set effect.
inline constexpr const char* kGemCheckName = "gem_check";
inline constexpr const char* kGemSocketCellName = "gem_cell";
inline constexpr const char* kGemLockName = "gem_lock";
inline constexpr const char* kGemEffectName = "effect_success";

inline constexpr const char* kGemArt = "res/UIEditor/zerarurezudare/beibao/";
inline constexpr int kGemLockedMsg = 380211;
inline constexpr int kGemEmptySocketMsg = 380212;
inline constexpr int kGemNoSocketMsg = 380215;
inline constexpr int kGemConfirmMsg = 380216;
inline constexpr int kGemNothingInlaidMsg = 380218;
inline constexpr int kGemsPerPage = 10;

// The gem inlay tab.
engine::Node* UI_Gem_Main();
void InitUI_Gem_Main();
// Every position's small sockets without a position.
void UpdateUI_Gem_Main(std::optional<int> position);
void updateGemBagListView();
void CloseUI_Gem_Main();
void SetVisibleUI_Gem_Main(bool visible);
std::optional<bool> GetVisibleUI_Gem_Main();
int g_getGemPostSelect();
std::string g_getGemOffId();
void g_GemSetOffSeccuss();

// The owned gems in list order (see the .cpp for the order).
std::vector<Item_Data*> sortedGems();
// Whether a sorts before b in the gem list.
bool gemListBefore(const Item_Data& a, const Item_Data& b, bool kingsLast);
// Whether the king gems go last: every king's template id lies below every other gem's.
bool gemKingsLast(const std::vector<Item_Data*>& gems);

// What the screen shows now (tests and pictures).
struct GemMainView {
    bool attributeMode = false;
    int position = 0;
    int page = 1;
    int pageCount = 0;
    // The item ids of the page's cells.
    std::vector<int64_t> pageItems;
};
GemMainView gemMainView();
// The widget of the open tab with the tag, or null; the root.
engine::Node* gemMainWidget(int tag);
engine::Node* gemMainRoot();
// The gem cells and attribute rows shown in the list area, in order.
std::vector<engine::Node*> gemListNodes();
// Turns to a page (the arrows' work).
void gemMainTurnPage(int delta);
// Taps a position button, the attributes button or the back button.
void gemMainSelectPosition(int position);
void gemMainShowAttributes();
void gemMainShowList();
// The inlay of a gem cell's background tap.
void gemInlay(int64_t itemId);

// One gem of the list.
class CGemTitle01 {
public:
    CGemTitle01();
    // Over a cell made before (a list row being refilled).
    explicit CGemTitle01(engine::Widget* root);
    void setItemInfo(const Item_Data& item);
    engine::Widget* root() const { return root_.get(); }

private:
    engine::Ref<engine::Widget> root_;
};

// One gem set: set number and an optional title; num = labels left empty.
class CGemTitle02 {
public:
    CGemTitle02();
    void setInfo(int64_t setIndex, std::optional<std::string> title = std::nullopt);
    engine::Widget* root() const { return root_.get(); }
    int num = 5;

private:
    engine::Ref<engine::Widget> root_;
};

// The set list.
engine::Node* UI_Gem_SetList();
void InitUI_Gem_SetList();
void UpdateUI_Gem_SetList();
void CloseUI_Gem_SetList();
void SetVisibleUI_Gem_SetList(bool visible);
std::optional<bool> GetVisibleUI_Gem_SetList();
engine::Node* gemSetListWidget(int tag);

// The gem bag.
engine::Node* UI_Gem_Bag();
void InitUI_Gem_Bag();
void UpdateUI_Gem_Bag();
void CloseUI_Gem_Bag();
void SetVisibleUI_Gem_Bag(bool visible);
std::optional<bool> GetVisibleUI_Gem_Bag();
engine::Node* gemBagWidget(int tag);
// The grid's rows of item ids (-1 empty).
std::vector<std::vector<int64_t>> gemBagRows();

// The inlay tab's module: the king attribute table.
void loadGemMainModule();
void resetGemMain();

}  // namespace client
