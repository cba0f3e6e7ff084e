// The clan shop ("帮派界面20", panels of three goods "帮派界面21"): goods of mydb_clanmall_tbl
// bought with the member's personal contribution, each with its price, its exchanges left
// (its limit less the count of the server's 6-49) and the clan level it needs. UI_JiaZu_Shop,
// CloseUI_JiaZu_Shop, getJiaZuShopMainNode, getJiaZuItemList and JiaZu_Shop_RedrawList are
// declared in ClanScreens.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "client/clan/ClanScreens.h"
#include "client/kit/ListViewPlus.h"
#include "engine/math/Geometry.h"

namespace netData {
class stClanMallCount;
class stQueryClanMall_Ret;
}  // namespace netData

namespace client {

inline constexpr const char* kJiaZuShopModule = "res/UIEditor/Code/JiaZu_Shop";
inline constexpr const char* kClanMallTable = "mydb_clanmall_tbl";

// One good; an ItemId of 0 is an empty slot of the last panel.
struct JiaZu_ShopGood {
    int64_t ItemId = 0;
    int64_t PersonContr = 0;
    int64_t canDuiHuan = 0;
    int JiaZuLevel = 0;
};
struct JiaZu_ShopPanel {
    JiaZu_ShopGood tbl1, tbl2, tbl3;
};
// The widgets of one cell of a panel, by tag.
struct JiaZu_ShopCellTags {
    int ParentTag, Icon, Name, JiaZuLevel, JiaZuLevelBgIcon, PersonContr, CanChange, DuiHuanbg;
};
extern const std::array<JiaZu_ShopCellTags, 3> JiaZu_ItemModel;

const std::vector<JiaZu_ShopGood>& jiaZuShopGoods();
// Rebuilds the goods from the table with their full limits (sorted by clan level, then item
// id) and the panels from them.
void Add_Item();
// The colours of a price and of the exchanges left.
engine::Color3B clanShopPriceColour(int64_t price);
engine::Color3B clanShopLeftColour(int64_t left);

void InitUI_JiaZu_Shop();
void UpdateUI_JiaZu_Shop();
void SetVisibleUI_JiaZu_Shop(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_Shop();
ListView_ItemFUNs ListView_JiaZu_ShopItem();
// The row module's four functions, as the list calls them.
engine::Widget* UI_JiaZu_ShopItem(int index, bool circular);
void CloseUI_JiaZu_ShopItem();
void SetDataUI_JiaZu_ShopItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                              std::optional<float> spacing);
bool UpdateUI_JiaZu_ShopItem(int index);
void InitUI_JiaZu_ShopItem(int index);

void CallBack_6_49(const netData::stClanMallCount& msg);
void CallBack_6_23(const netData::stQueryClanMall_Ret& msg);

void loadJiaZuShopModule();
void resetJiaZuShop();

}  // namespace client
