// The treasure growth tabs of the main screen (swallow, spirituality, evolution, extraction,
// shop, sublimation), their choosers and the spirit-training replies, as the main screen and
// the treasure replies reach them. Every screen keeps item ids, never records: each redraw
// reads the item store and WuXingDataManage anew.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/items/ItemStore.h"
#include "client/shop/ShopGoods.h"
#include "client/treasure/TreasureCalls.h"
#include "engine/node/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace netData {
class stQueryTrainLX_Ret;
class stTrainLXAttrUpdate;
class stQueryConverTLXAttrRet;
}  // namespace netData

namespace client {

struct ListView_ItemFUNs;
class ListData;

// Swallow screen "五行吞噬主界面": slot i's holder kSwallowSlot + i and frame kSwallowFrame + i.
inline constexpr const char* kSwallowLayout = "五行吞噬主界面";
inline constexpr int kSwallowSlot = 49700;
inline constexpr int kSwallowFrame = 49710;
inline constexpr int kSwallowDetail = 49721;
inline constexpr int kSwallowEmpty = 49722;
inline constexpr int kSwallowCell = 49723;
inline constexpr int kSwallowAttr = 49724;
inline constexpr int kSwallowAttrGain = 49725;
inline constexpr int kSwallowPowerGain = 49726;
inline constexpr int kSwallowPower1 = 49727;
inline constexpr int kSwallowPower2 = 49728;
inline constexpr int kSwallowHint = 49729;
inline constexpr int kSwallowJingHun = 49730;
inline constexpr int kSwallowLevel = 49731;
inline constexpr int kSwallowProgress = 49732;
inline constexpr int kSwallowBar = 49733;
inline constexpr int kSwallowPreview = 49734;
inline constexpr int kSwallowAlloc1 = 49735;
inline constexpr int kSwallowAlloc2 = 49736;
inline constexpr int kSwallowNeedMax = 49737;
inline constexpr int kSwallowFull = 49738;
inline constexpr int kSwallowMinus = 49741;
inline constexpr int kSwallowPlus = 49742;
inline constexpr int kSwallowMax = 49743;
inline constexpr int kSwallowButton = 49744;
inline constexpr int kSwallowFullMsg = 380185;
inline constexpr int kSwallowNothingMsg = 380183;

engine::Node* UI_WuXing_Swallow();
void InitUI_WuXing_Swallow();
void UpdateUI_WuXing_Swallow();
void UpdateUI_WuXing_Swallow_UP();
void CloseUI_WuXing_Swallow();
void SetVisibleUI_WuXing_Swallow(bool visible);
std::optional<bool> GetVisibleUI_WuXing_Swallow();
std::optional<int64_t> g_getSwallowItem();
// The swallow screen's figures (tests and the benchmarks).
struct SwallowFigures {
    int64_t allocation = 0, pool = 0, gain = 0, needToMax = 0;
    int blink = 0;
};
SwallowFigures swallowFigures();
void resetSwallowState();

// Material swallow panel "五行吞噬02": material slot i is kSwallowItemSlot + i.
inline constexpr const char* kSwallowItemLayout = "五行吞噬02";
inline constexpr int kSwallowItemSlot = 49760;
inline constexpr int kSwallowItemButton = 49770;
inline constexpr int kSwallowItemLevel = 49771;
inline constexpr int kSwallowItemBar = 49772;
inline constexpr int kSwallowItemProgress = 49773;
inline constexpr int kSwallowItemLevels = 49774;
inline constexpr int kSwallowItemAdd = 49775;
inline constexpr int kSwallowItemNoneMsg = 380137;

engine::Node* UI_WuXing_Swallow_Item(std::optional<int> unused = std::nullopt);
void InitUI_WuXing_Swallow_Item();
void UpdateUI_WuXing_Swallow_Item(std::optional<int64_t> target = std::nullopt);
void CloseUI_WuXing_Swallow_Item();
void SetVisibleUI_WuXing_Swallow_Item(bool visible);
std::optional<bool> GetVisibleUI_WuXing_Swallow_Item();
// The attribute gain and the power gain of the panel's last preview.
std::pair<int64_t, int64_t> g_canUpLevelAndBasePro();
// The panel's materials in slot order.
std::vector<int64_t> swallowItemMaterials();

// Material chooser "五行吞噬03".
inline constexpr const char* kSwallowBagLayout = "五行吞噬03";
inline constexpr int kSwallowBagCancel = 49791;
inline constexpr int kSwallowBagConfirm = 49792;
inline constexpr int kSwallowBagHowTo = 49793;
inline constexpr int kSwallowBagGrid = 49794;
inline constexpr int kSwallowBagEmpty = 49795;
inline constexpr int kSwallowBagCount = 49796;
inline constexpr int kSwallowBagLimit = 6;

engine::Node* UI_WuXing_Swallow_Bag(const std::vector<int64_t>& selectedIds);
void InitUI_WuXing_Swallow_Bag(const std::vector<int64_t>& selectedIds);
void UpdateUI_WuXing_Swallow_Bag();
void CloseUI_WuXing_Swallow_Bag();
void SetVisibleUI_WuXing_Swallow_Bag(bool visible);
std::optional<bool> GetVisibleUI_WuXing_Swallow_Bag();
std::vector<int64_t> g_getItemsChoose();
// The chooser's grid while open (tests).
class CBagPackage;
CBagPackage* swallowBagGrid();
void resetSwallowItemState();

// Spirit training "五行灵性01": slot i's button kSpiritSlot + i with its filled decoration
// kSpiritFilled + i and empty marker kSpiritEmpty + i; row i of the current attributes
// kSpiritCurName / Value / Bar / Mark + i, of the pending ones kSpiritPend... + i.
inline constexpr const char* kSpiritLayout = "五行灵性01";
inline constexpr int kSpiritSlot = 49900;
inline constexpr int kSpiritFilled = 49910;
inline constexpr int kSpiritEmpty = 49920;
inline constexpr int kSpiritSource = 49929;
inline constexpr int kSpiritCostCell = 49930;
inline constexpr int kSpiritCostName = 49931;
inline constexpr int kSpiritCostCount = 49932;
inline constexpr int kSpiritPanel = 49933;
inline constexpr int kSpiritPending = 49935;
inline constexpr int kSpiritPendingHead = 49936;
inline constexpr int kSpiritNoResult = 49937;
inline constexpr int kSpiritNoTreasure = 49938;
inline constexpr int kSpiritTrain = 49939;
inline constexpr int kSpiritReplace = 49940;
inline constexpr int kSpiritCurName = 49940;
inline constexpr int kSpiritCurValue = 49950;
inline constexpr int kSpiritCurBar = 49960;
inline constexpr int kSpiritCurMark = 49970;
inline constexpr int kSpiritPendName = 49980;
inline constexpr int kSpiritPendValue = 49990;
inline constexpr int kSpiritPendBar = 50000;
inline constexpr int kSpiritPendMark = 50010;
inline constexpr float kSpiritBarLength = 192;
inline constexpr int kSpiritNoGoldMsg = 89001;
inline constexpr int kSpiritTrainBase = 89000;
inline constexpr int kSpiritReplaceBase = 90000;
inline constexpr const char* kSpiritEffect = "Effect_Action/wuxing_01";
inline constexpr int kSpiritEffectOwner = 99999;

engine::Node* UI_WuXing_Spirituality();
void InitUI_WuXing_Spirituality();
void UpdateUI_WuXing_Spirituality(std::optional<int> slot = std::nullopt, bool force = false);
void CloseUI_WuXing_Spirituality();
void SetVisibleUI_WuXing_Spirituality(bool visible);
std::optional<bool> GetVisibleUI_WuXing_Spirituality();
// The selected slot (nothing while closed) and its gold cost; the pending string of slot 1 to
// 5 (nothing before an 18-28 named it).
std::optional<int> spiritSelectedSlot();
int64_t spiritGoldCost();
std::optional<std::string> spiritPending(int slot);
void resetSpiritState();

// Evolution screen "五行进化01": slot i's holder kEvoSlot + i and frame kEvoFrame + i.
inline constexpr const char* kEvoLayout = "五行进化01";
inline constexpr int kEvoSlot = 49800;
inline constexpr int kEvoFrame = 49810;
inline constexpr int kEvoBack = 49821;
inline constexpr int kEvoEmptyHint = 49822;
inline constexpr int kEvoCurCell = 49823;
inline constexpr int kEvoCurName = 49824;
inline constexpr int kEvoCurSkill = 49825;
inline constexpr int kEvoNextCell = 49826;
inline constexpr int kEvoNextName = 49827;
inline constexpr int kEvoNextSkill = 49828;
inline constexpr int kEvoTop = 49829;
inline constexpr int kEvoProgress = 49830;
inline constexpr int kEvoBar = 49831;
inline constexpr int kEvoHint = 49832;
inline constexpr int kEvoCost = 49833;
inline constexpr int kEvoBox = 49834;
inline constexpr int kEvoButton = 49835;
inline constexpr int kEvoAdvCost = 49836;
inline constexpr int kEvoAdvButton = 49837;
inline constexpr int kEvoBoxAdd = 49841;
inline constexpr int kEvoNoneMsg = 380181;
inline constexpr const char* kEvoBackEmpty = "res/UIEditor/zerarurezudare/wuxing/wxt_04.png";
inline constexpr const char* kEvoBackNormal = "res/UIEditor/zerarurezudare/wuxing/wxj_01.png";

// A candidate of the evolution chooser: the item's id (its record looked up when drawn).
struct EvoEntry {
    bool isChoose = false;
    int64_t id = 0;
    int btBinding = 0;  // carried along, not read
    const Item_Data* data() const;
};

engine::Node* UI_WuXing_Evolution();
void InitUI_WuXing_Evolution();
void UpdateUI_WuXing_Evolution(const std::vector<EvoEntry>& chosen = {});
void CloseUI_WuXing_Evolution();
void SetVisibleUI_WuXing_Evolution(bool visible);
std::optional<bool> GetVisibleUI_WuXing_Evolution();
// The screen's treasure, element (-1 on an empty slot) and chosen materials.
std::optional<int64_t> evolutionTreasure();
int evolutionElement();
std::vector<int64_t> evolutionMaterials();
void resetEvolutionState();

// Evolution chooser "五行选择进化02" and its rows "附体槽单元".
inline constexpr const char* kEvoBagLayout = "五行选择进化02";
inline constexpr int kEvoBagClose = 49861;
inline constexpr int kEvoBagConfirm = 49862;
inline constexpr int kEvoBagHowTo = 49863;
inline constexpr int kEvoBagList = 49864;
inline constexpr int kEvoBagCount = 49865;
inline constexpr int kEvoBagEmpty = 49866;
inline constexpr int kEvoBagLimitMsg = 380148;
inline constexpr int kEvoBagHowToMsg = 380189;
inline constexpr const char* kEvoRowLayout = "附体槽单元";
inline constexpr int kEvoRowHolder = 49871;
inline constexpr int kEvoRowTitle = 49872;
inline constexpr int kEvoRowSkill = 49873;
inline constexpr int kEvoRowTick = 49874;
inline constexpr int kEvoRowTouch = 49875;

engine::Node* UI_WuXing_EvolutionBag(int64_t treasureId, const std::vector<EvoEntry>& chosen);
void InitUI_WuXing_EvolutionBag(const std::vector<EvoEntry>& chosen);
void UpdateUI_WuXing_EvolutionBag();
void CloseUI_WuXing_EvolutionBag();
void SetVisibleUI_WuXing_EvolutionBag(bool visible);
std::optional<bool> GetVisibleUI_WuXing_EvolutionBag();
void g_setStatuItem(int row, bool chosen);
std::vector<EvoEntry> g_getEvoItemList();
int64_t g_getMaxNumber();
engine::Node* getWuXingEvolutionBagNode();

ListView_ItemFUNs ListView_WuXing_Items();
engine::Widget* UI_WuXing_Items(int index, bool circular);
void InitUI_WuXing_Items(engine::Widget* row, int index);
bool UpdateUI_WuXing_Items(int index);
void SetDataUI_WuXing_Items(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                            std::optional<float> spacing);
void CloseUI_WuXing_Items();

// Extraction "五行萃取01": quality q's toggle kExtractToggle + q and tick kExtractTick + q;
// its cells "五行萃取02".
inline constexpr const char* kExtractLayout = "五行萃取01";
inline constexpr int kExtractList = 50301;
inline constexpr int kExtractButton = 50302;
inline constexpr int kExtractToggle = 50311;
inline constexpr int kExtractTick = 50321;
inline constexpr int kExtractHint = 50330;
inline constexpr int kExtractPreview = 50331;
inline constexpr int kExtractGain = 50332;
inline constexpr int kExtractHeld = 50333;
inline constexpr int kExtractNoneMsg = 380182;
inline constexpr const char* kExtractCellLayout = "五行萃取02";
inline constexpr int kExtractCellFrame = 50341;
inline constexpr int kExtractCellName = 50342;
inline constexpr int kExtractCellGain = 50343;
inline constexpr int kExtractCellTick = 50344;
inline constexpr int kExtractCellTouch = 50345;

// One listed treasure: its id and the fields of its level row the list reads.
struct ExtractionEntry {
    bool isChoose = false;
    struct Row {
        int64_t quality = 0;
        std::string szName;
        int64_t eatexp = 0;
    } data;
    int64_t id = 0;
    int btBinding = 0;  // carried along, not read
};

engine::Node* UI_WuXing_Extraction();
void InitUI_WuXing_Extraction();
void UpdateUI_WuXing_Extraction();
void CloseUI_WuXing_Extraction();
void SetVisibleUI_WuXing_Extraction(bool visible);
std::optional<bool> GetVisibleUI_WuXing_Extraction();
void g_updateExtractionList();
void g_UI_WuXing_ExtractionStatusItem(int index, bool chosen);
// The entries in display order and the toggles (tests).
std::vector<ExtractionEntry> extractionEntries();
std::array<bool, 5> extractionToggles();
void resetExtractionState();

ListView_ItemFUNs ListView_WuXing_Extraction_Item();
engine::Widget* UI_WuXing_Extraction_Item(int index, bool circular);
void SetDataUI_WuXing_Extraction_Item(const ListData& data, std::optional<int> mode,
                                      std::optional<int> perRow, std::optional<float> spacing);
bool UpdateUI_WuXing_Extraction_Item(int index);
void CloseUI_WuXing_Extraction_Item();

// Spirit-stone shop "五行灵石商店" with its goods cells "商店03" (the refreshes
// UpdateUI_WuXing_Shop and UpdateUI_WuXing_ShopMoney are in TreasureRefresh.h).
inline constexpr const char* kShopLayout = "五行灵石商店";
inline constexpr int kShopMoney = 50401;
inline constexpr int kShopList = 50402;
inline constexpr const char* kShopCellLayout = "商店03";
inline constexpr int kShopCellIconBg = 50411, kShopCellBack = 50412, kShopCellName = 50413,
                     kShopCellOldPrice = 50414, kShopCellNowPrice = 50415, kShopCellYuanJia = 50416,
                     kShopCellXianJia = 50417, kShopCellOldMoney = 50418, kShopCellNewMoney = 50419,
                     kShopCellLine = 50420, kShopCellInfo1 = 50421, kShopCellInfo1Image = 50422,
                     kShopCellInfo2 = 50423, kShopCellInfo2Image = 50424, kShopCellInfo3 = 50425,
                     kShopCellNew = 50426, kShopCellBuy = 50427;
inline constexpr int kShopShopType = 5;
inline constexpr int kShopExpiredMsg = 30000, kShopSoldOutMsg = 30001, kShopVipMsg = 30002,
                     kShopBindYbMsg = 30004, kShopGoldMsg = 30005, kShopLingShiMsg = 380150;
inline constexpr const char* kShopStockBadge = "res/UIEditor/zerarurezudare/shop/button_SP_09_03.png";
inline constexpr const char* kShopTimeBadge = "res/UIEditor/zerarurezudare/shop/button_SP_09_04.png";

engine::Node* UI_WuXing_Shop();
void InitUI_WuXing_Shop();
void CloseUI_WuXing_Shop();
void SetVisibleUI_WuXing_Shop(bool visible);
std::optional<bool> GetVisibleUI_WuXing_Shop();
// The goods of the shop, filtered and sorted, from the goods state now (the ids in order).
std::vector<int64_t> wuXingShopGoods();
// The balance text of a spirit-stone value: v below 10000, floor(v / 10000) + "万" from there,
// floor(v / 100000000) + "亿" from 100000000.
std::string wuXingShopBalanceText(int64_t value);
// The time-left text of r server seconds until the end of sale ("" at 0 or below).
std::string wuXingShopTimeLeft(int64_t seconds);
// The balance last drawn (-1 before the first draw).
int64_t wuXingShopDrawnBalance();
void resetWuXingShopState();

// One goods cell of the shop: the layout "商店03" and the goods state row it shows.
class CWXShopCell : public engine::Layout {
public:
    static engine::Ref<CWXShopCell> create();
    void setCellData(const std::optional<Mall_StockData>& row);
    std::optional<Mall_StockData> goodData;
    engine::Node *iconBg = nullptr, *img_back = nullptr, *lbl_name = nullptr, *lbl_oldPrice = nullptr,
                 *lbl_nowPrice = nullptr, *lbl_yuanJia = nullptr, *lbl_xianJia = nullptr,
                 *img_oldMoney = nullptr, *img_newMoney = nullptr, *img_line = nullptr,
                 *lbl_info1 = nullptr, *img_info1 = nullptr, *lbl_info2 = nullptr, *img_info2 = nullptr,
                 *img_info3 = nullptr, *img_new = nullptr, *btn_buy = nullptr;
    engine::Node* icon = nullptr;

private:
    void buy();
    float info1Y_ = 0, info1ImageY_ = 0;
};

// The treasure gift popup "至宝赠送"; nothing opens it in the game.
inline constexpr const char* kZBZSLayout = "至宝赠送";
inline constexpr int kZBZSIcon = 50441, kZBZSClose = 50442, kZBZSPay = 50443;
inline constexpr int64_t kZBZSItem = 16000066;
engine::Node* UI_ZBZS();
void InitUI_ZBZS();
void UpdateUI_ZBZS();
void CloseUI_ZBZS();
void SetVisibleUI_ZBZS(bool visible);
std::optional<bool> GetVisibleUI_ZBZS();

// Sublimation "至宝升华01": material place i is kSubMain + i; spirit line i of the main
// column kSubMainBase + i, of the result column kSubResultBase + i; lock i's button, frame,
// mark, state, price and its decoration kSubLock... + i.
inline constexpr const char* kSubLayout = "至宝升华01";
inline constexpr int kSubMain = 50100;
inline constexpr int kSubCostCell = 50105;
inline constexpr int kSubCostName = 50106;
inline constexpr int kSubCostCount = 50107;
inline constexpr int kSubArrow = 50108;
inline constexpr int kSubSource = 50109;
inline constexpr int kSubButton = 50110;
inline constexpr int kSubMainCell = 50120;
inline constexpr int kSubMainName = 50121;
inline constexpr int kSubMainBase = 50122;
inline constexpr int kSubMainDesc = 50127;
inline constexpr int kSubResultCell = 50130;
inline constexpr int kSubResultName = 50131;
inline constexpr int kSubResultBase = 50132;
inline constexpr int kSubResultDesc = 50137;
inline constexpr int kSubLockButton = 50140;
inline constexpr int kSubLockFrame = 50150;
inline constexpr int kSubLockMark = 50160;
inline constexpr int kSubLockState = 50170;
inline constexpr int kSubLockPrice = 50180;
inline constexpr int kSubLockPriceIcon = 50190;
inline constexpr int kSubPlaceImage = 50199;
inline constexpr const char* kSubPlaceImagePath = "res/UIEditor/zerarurezudare/wuxing/wx_02_11.png";
inline constexpr const char* kSubArrowEmpty = "res/UIEditor/zerarurezudare/wuxing/sh_07_2.png";
inline constexpr const char* kSubArrowMain = "res/UIEditor/zerarurezudare/wuxing/sh_07.png";
inline constexpr int kSubFewMaterialsMsg = 380223;
inline constexpr int kSubNoMaterialMsg = 380224;
inline constexpr int kSubNoCostMsg = 380225;
inline constexpr int kSubFifthMsg = 380226;
inline constexpr int kSubNoMainMsg = 380227;
inline constexpr int kSubConfirmMsg = 380228;
inline constexpr int kSubUnlockMsg = 380229;
inline constexpr int kSubLockMsg = 380230;

engine::Node* UI_WuXing_Sublimation();
void InitUI_WuXing_Sublimation();
void UpdateUI_WuXing_Sublimation();
void CloseUI_WuXing_Sublimation();
void SetVisibleUI_WuXing_Sublimation(bool visible);
std::optional<bool> GetVisibleUI_WuXing_Sublimation();
// The material places 1 to 4 (index 0 to 3), a removed material leaving its place empty.
std::array<std::optional<int64_t>, 4> g_GetDeputyId();
// The number of filled places.
int G_GetTableNum(const std::array<std::optional<int64_t>, 4>& places);
// The locks 1 to 3 (tests).
std::array<bool, 3> sublimationLocks();
void resetSublimationState();

// The sublimation's quick bag on "五行快捷包裹".
inline constexpr struct {
    int Sub = 1;
    int Use = 2;
} Sub_Bag_Type;
engine::Node* UI_WuXing_SubBag(std::optional<int> mode, std::optional<int64_t> mainId);
void InitUI_WuXing_SubBag();
void CloseUI_WuXing_SubBag();
void SetVisibleUI_WuXing_SubBag(bool visible);
std::optional<bool> GetVisibleUI_WuXing_SubBag();
// The ids the open bag offers (empty while closed).
std::vector<int64_t> subBagCandidates();
engine::Node* getWuXingSubBagNode();

// Spirit training: 18-27, 18-28 (bound by the login) and 18-30.
void CallBack_18_27(const netData::stQueryTrainLX_Ret& reply);
void CallBack_18_28(const netData::stTrainLXAttrUpdate& reply);
void CallBack_18_30(const netData::stQueryConverTLXAttrRet& reply);

}  // namespace client
