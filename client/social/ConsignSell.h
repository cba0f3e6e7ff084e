// The consignment market's selling side "寄售05": the player's own listings two to a row
// (11-8, answered by 11-9), one selected to take back (11-10), the add button to the bag
// picker while fewer than 20 are up, the VIP tax line, and the earnings of sales (11-17),
// collected with 11-27.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "about_consignment.pb.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

inline constexpr const char* kConsignSellLayout = "寄售05";
inline constexpr const char* kConsignSellRowLayout = "寄售06";
inline constexpr int kConsignSellClose = 73501, kConsignSellBuyTab = 73502,
                     kConsignSellSellTab = 73503, kConsignSellTakeBack = 73504,
                     kConsignSellAdd = 73505, kConsignSellEarnings = 73506,
                     kConsignSellEarningsAmount = 73507, kConsignSellCollect = 73508,
                     kConsignSellTaxLine = 73509, kConsignSellNotice = 73510,
                     kConsignSellList = 73511, kConsignSellScrollBar = 73512;
inline constexpr int kConsignSellRowFrame = 73620;
inline constexpr int kConsignStallLimit = 20;
inline constexpr const char* kConsignSelectMark = "res/UIEditor/zerarurezudare/shop/js_12.png";
inline constexpr const char* kConsignOfflineNotice = "离线后您的摊位会自动隐藏，其他玩家无法查看";

// One own listing.
struct JiShou_Item_Data {
    std::string szName;
    int64_t dwIndex = 0;
    int64_t dwBaseID = 0;
    int64_t Num = 0;
    int64_t dwConsignPrice = 0;
    int64_t i64ItemID = 0;
};
// One row of the stall: the left and the right listing (none for the right of an odd count).
struct JiShou_Row {
    std::optional<JiShou_Item_Data> tbl1;
    std::optional<JiShou_Item_Data> tbl2;
};
// The selected listing: the row (from 1), the half (1 left, 2 right), its dwIndex.
struct JiShou_Selection {
    int index = 1;
    int Direction = 1;
    int64_t ItemIndex = 1;
};
// The widgets of one half of a row of "寄售06".
struct JiShou_HalfModel {
    int touch, icon, name, count, frame, price;
};
inline constexpr JiShou_HalfModel JiShou_ItemModel[2] = {
    {73601, 73602, 73603, 73604, 73605, 73606},
    {73611, 73612, 73613, 73614, 73615, 73616},
};

const std::vector<JiShou_Item_Data>& getJiShou_TotalItem();
const std::vector<JiShou_Row>& getJiShou_List();
engine::Node* getJiShou_MainNode();
const JiShou_Selection& getSlectedItem();
// The yuanbao waiting to be collected (the latest 11-17, 0 after a collection).
int64_t consignPendingEarnings();
// The tax line's markup for a percentage.
std::string consignSellTaxLine(int64_t percent);

engine::Node* UI_ConsignSell();
void InitUI_ConsignSell();
void UpdateUI_ConsignSell();
// The stall list, its rows and the selection from an own-listing list at once; the list view
// at the frame.
void Change_Item(const google::protobuf::RepeatedPtrField<netData::stConsignItem>& items);
void CloseUI_ConsignSell();
void SetVisibleUI_ConsignSell(bool visible);
std::optional<bool> GetVisibleUI_ConsignSell();

// The row module of the stall's list.
ListView_ItemFUNs ListView_ConsignSell_Item();
engine::Widget* UI_ConsignSell_Item(int index, bool circular);
void InitUI_ConsignSell_Item(int index);
void CloseUI_ConsignSell_Item();
void SetDataUI_ConsignSell_Item(const ListData& rows, std::optional<int> mode,
                                std::optional<int> perRow, std::optional<float> spacing);
bool UpdateUI_ConsignSell_Item(int index);
// A tap on a half's touch area: that listing becomes the selection.
void consignSelectHalf(int row, int direction);
// The controls, as their buttons call them.
void consignTakeBack();
void consignAdd();
void consignCollect();

void CallBack_11_9(const netData::stConsignGetMyItemRet& ret);
void CallBack_11_11(const netData::stConsignTakeMyItemRet& ret);
void CallBack_11_17(const netData::stConsignLeaftMoneyRet& ret);
void CallBack_11_28(const netData::stGetMyMoneyRet& ret);
void CallBack_11_41();

void loadConsignSellModule();
void resetConsignSell();

}  // namespace client
