// The consignment market's buying side "寄售01": every listing of every stall, downloaded at
// each opening (11-37, answered by 11-38 messages until one has bEnd), shown five to a page,
// all together, by one of four categories or by a name search; a row's buy button sends 11-6,
// whose answer 11-7 drops the listing. The yuanbao label follows the main role's yb.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "about_consignment.pb.h"
#include "client/items/ItemStore.h"
#include "client/social/SocialCalls.h"
#include "engine/node/Node.h"
#include "engine/ui/Layout.h"

namespace client {

inline constexpr const char* kConsignBuyLayout = "寄售01";
inline constexpr const char* kConsignBuyCellLayout = "寄售02";
inline constexpr const char* kConsignBuyRowLayout = "寄售03";
inline constexpr int kConsignBuyClose = 73101, kConsignBuyTabAll = 73102,
                     kConsignBuyTabCategory = 73103, kConsignBuyTabHidden = 73104,
                     kConsignBuyCategoryList = 73105, kConsignBuyItemList = 73106,
                     kConsignBuyPageLabel = 73107, kConsignBuyPrev = 73108,
                     kConsignBuyNext = 73109, kConsignBuySearchBox = 73110,
                     kConsignBuySearchButton = 73111, kConsignBuyYuanbao = 73112,
                     kConsignBuySellTab = 73113, kConsignBuyBuyTab = 73114;
// The category cell: its label, its selection background and its frame (the cell's size).
inline constexpr int kConsignCellName = 73201, kConsignCellSelect = 73202, kConsignCellFrame = 73203;
// The listing row.
inline constexpr int kConsignRowName = 73301, kConsignRowIcon = 73302, kConsignRowPrice = 73303,
                     kConsignRowCount = 73304, kConsignRowBuy = 73305, kConsignRowFrame = 73306;

inline constexpr int kConsignPageSize = 5;
inline constexpr const char* kConsignTabOn = "res/UIEditor/zerarurezudare/map/ndt_01.png";
inline constexpr const char* kConsignTabOff = "res/UIEditor/zerarurezudare/map/ndt_02.png";
inline constexpr const char* kConsignSearchHint = "请输入关键字";
inline constexpr int kConsignSearchChars = 6;

// One listing as the market keeps it.
struct Consign_Item_Data {
    int64_t dwOnlyId = 0;
    std::string szPlayerName;
    int64_t dwIndex = 0;
    std::string szName;
    int64_t dwItemID = 0;
    int64_t dwConsignPrice = 0;
    int64_t dwLeftNums = 0;
    // The listed item for the tips: the wire record, id = i64ItemID; E_Attribute is given
    // when its tip opens.
    Item_Data _item;
    int64_t tLeftTime = 0;
    int64_t btState = 0;
    int64_t nConsignRate = 0;
    int64_t dwTradeTime = 0;
    int64_t gType = 0;
};
using ConsignListing = std::shared_ptr<Consign_Item_Data>;
Consign_Item_Data consignListingOf(const netData::stConsignItem& item);

// A font run of the market's rich texts: font 1 at the size, in a colour of g_rich_color.
std::string consignFontRun(int size, std::string_view colour, const std::string& text);
// The name colour of a template: its quality's entry of g_rich_quality_color, the first entry
// for a quality outside the table, white without a template row (each logged).
std::string_view consignQualityColour(int64_t templateId);

// A market category: the template's Classification, its key and its label.
struct ConsignCategory {
    int classification;
    const char* key;
    const char* label;
};
inline constexpr ConsignCategory kConsignCategories[] = {
    {3, "material", "材料"}, {4, "other", "特殊"}, {5, "ZhiBao", "至宝"}, {6, "FaBao", "法宝"}};
// The template's Classification, or nothing without a template row.
std::optional<int64_t> consignClassification(int64_t templateId);

enum class ConsignTab { All, Category };
struct ConsignBrowse {
    ConsignTab tab = ConsignTab::All;
    int category = -1;  // 3..6, or -1
    int page = 1;
    std::vector<ConsignListing> search;
};

// The market list (sorted once a download is complete), the browse state and the listings of
// the current view.
const std::vector<ConsignListing>& consignMarketList();
const ConsignBrowse& consignBrowse();
std::vector<ConsignListing> consignView();
// The view's page count (0 for an empty view) and the listings of its current page.
int consignPageCount();
std::vector<ConsignListing> consignPageListings();
// The dwIndex of the latest 11-6; it survives closing.
std::optional<int64_t> consignPendingPurchase();

// UI_ConsignBuy and UpdateUI_ConsignBuy_YB are the social services of SocialCalls.h.
void InitUI_ConsignBuy();
void UpdateUI_ConsignBuy();
void CloseUI_ConsignBuy();
void SetVisibleUI_ConsignBuy(bool visible);
std::optional<bool> GetVisibleUI_ConsignBuy();
void g_ConsignBuyMsg();

void CallBack_11_38(const netData::stQueryAllPlayerConsignmentInfoRet& ret);
void CallBack_11_7(const netData::stConsignBuyItemRet& ret);

// The controls, as the buttons call them (tests press them through these too).
void consignTurnPage(int step);
void consignSelectTab(ConsignTab tab);
void consignSelectCategory(int category);
void consignSearch();
void consignBuy(int64_t index);

// One category cell: the label, the selection background, a transparent touch layer of the
// cell's size carrying the category (its tag).
class CConsignBuy01 : public engine::Layout {
public:
    static engine::Ref<CConsignBuy01> create();
    void ctor();
    void setName(const std::string& text);
    void setSelect(bool on);
    engine::Layout* touchLayer() const { return touch_.get(); }
    int category = -1;
    const char* typeName() const override { return "CConsignBuy01"; }

private:
    engine::Node* name_ = nullptr;
    engine::Node* select_ = nullptr;
    engine::Ref<engine::Layout> touch_;
};

// One listing row: name, icon, price, count and the buy button carrying the listing's index.
class CConsignBuy02 : public engine::Layout {
public:
    static engine::Ref<CConsignBuy02> create();
    void ctor();
    void setItemInfo(const ConsignListing& listing);
    const ConsignListing& listing() const { return listing_; }
    engine::Node* buyButton() const { return buy_; }
    engine::Node* iconHolder() const { return icon_; }
    const char* typeName() const override { return "CConsignBuy02"; }

private:
    engine::Node *name_ = nullptr, *icon_ = nullptr, *price_ = nullptr, *count_ = nullptr,
                 *buy_ = nullptr;
    ConsignListing listing_;
};

void loadConsignBuyModule();
void resetConsignBuy();

}  // namespace client
