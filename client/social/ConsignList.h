// Putting a bag item up for consignment: the picker "聊天界面05" of the sellable bag items
// (a tap offers the item with 11-12), and, on the server's consent (11-13), the price dialog
// "寄售07" with its trade tax, which lists the whole stack (11-4, answered by 11-5) or
// withdraws the offer (11-14).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "about_consignment.pb.h"
#include "client/items/BagPackage.h"
#include "client/items/ItemStore.h"
#include "engine/node/Node.h"
#include "engine/ui/EditBox.h"

namespace client {

inline constexpr const char* kJiShouKjbgLayout = "聊天界面05";
inline constexpr int kJiShouKjbgGrid = 62901, kJiShouKjbgClose = 62902;

inline constexpr const char* kJiShouSJiaLayout = "寄售07";
inline constexpr int kSJiaIcon = 73701, kSJiaName = 73702, kSJiaCount = 73703, kSJiaMinus = 73704,
                     kSJiaPlus = 73705, kSJiaInput = 73706, kSJiaPrice = 73707,
                     kSJiaTaxLine = 73708, kSJiaList = 73709, kSJiaCancel = 73710,
                     kSJiaClose = 73711;
// A valid price is below this.
inline constexpr int64_t kConsignPriceLimit = 10000000;
inline constexpr const char* kSJiaWatchComment = "输入";

// The bag items that may be sold: in the bag, not bound, their template tradeable.
ItemList consignSellableItems();

engine::Node* UI_JiShou_Kjbg();
void InitUI_JiShou_Kjbg();
void UpdateUI_JiShou_Kjbg();
void CloseUI_JiShou_Kjbg();
void SetVisibleUI_JiShou_Kjbg(bool visible);
std::optional<bool> GetVisibleUI_JiShou_Kjbg();
// The picker's grid while it is open.
CBagPackage* consignPickerGrid();

engine::Node* UI_JiShou_SJia(int64_t itemId);
void InitUI_JiShou_SJia();
void UpdateUI_JiShou_SJia();
void CloseUI_JiShou_SJia();
void SetVisibleUI_JiShou_SJia(bool visible);
std::optional<bool> GetVisibleUI_JiShou_SJia();
void SJia_Price(engine::EditBox* input);
void Update_TradeTax();
// The dialog's price (0: none set), its item and the count listed.
int64_t consignDialogPrice();
std::optional<int64_t> consignDialogItem();
int64_t consignDialogCount();
// The price watch's reading of a text: a decimal number (blanks around it, an optional sign
// and fraction), else nothing.
std::optional<double> consignPriceNumber(const std::string& text);
// The tax line's markup for a tax.
std::string consignDialogTaxLine(int64_t tax);
// One frame of the price watch (the dialog's every-frame timer calls it).
void consignPriceWatch();
// The dialog's buttons.
void consignListItem();
void consignWithdraw();

void CallBack_11_13(const netData::stConsignAddItemRet& ret);
void CallBack_11_5(const netData::stConsignSellItemRet& ret);

void loadConsignListModule();
void resetConsignList();

}  // namespace client
