// The player recharge and spending rankings (families 7 and 8): the event's period and
// description, the player's own rank and own total, a preview of the first tier's reward, and
// one item per reward tier with its rewards and the player who holds that rank now. The HUD's
// buttons (and the bag's item-source jump) open them; the ranking store hands them the rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "about_activities_2.pb.h"
#include "client/events/EventData.h"
#include "client/events/EventScreens.h"
#include "client/kit/ListViewPlus.h"
#include "client/ranks/RankData.h"
#include "engine/node/Node.h"

namespace netData {
class stActiveRankCurYB_Ret;
}

namespace client {

inline constexpr const char* kRankChargeLayout = "充值排行榜01";
inline constexpr const char* kRankShoppingLayout = "消费排行榜01";
inline constexpr const char* kRankTierLayout = "消费排行榜02";
// The screens' widgets (both layouts).
inline constexpr int kRankEventClose = 3, kRankDescription = 4, kRankTitle = 5, kRankOwnRank = 6, kRankOwnTotal = 7,
                     kRankPeriod = 8, kRankPreview = 9, kRankFightLabel = 10, kRankFightValue = 11, kRankList = 12;
// A tier item's widgets.
inline constexpr int kTierLabel = 3, kTierName = 4, kTierAmount = 5, kTierNote = 6, kTierHolder1 = 7,
                     kTierHolders = 5;
// What the preview shows over its own image.
inline constexpr int kRankPreviewChild = 50;

void InitUI_Rank_Charge();
void UpdateSelfCharge(int64_t total);
void g_update_ChargeDetailed(const netData::stQueryDetailOAInfo_RET& msg);
void CloseUI_Rank_Charge();
void SetVisibleUI_Rank_Charge(bool visible);
std::optional<bool> GetVisibleUI_Rank_Charge();

void InitUI_Rank_Shopping();
void UpdateSelfShopping(int64_t total);
void g_getPlayerSpendInfo(const netData::stQueryDetailOAInfo_RET& msg);
// The spending ranking's rows, as its tier items read them.
const std::vector<Rank_ListData>& g_getPlayerInfoSpeed();
void CloseUI_Rank_Shopping();
void SetVisibleUI_Rank_Shopping(bool visible);
std::optional<bool> GetVisibleUI_Rank_Shopping();

// The spending ranking's tier items.
ListView_ItemFUNs ListView_Rank_ShoppingList();
void SetDataUI_Rank_ShoppingList(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                 std::optional<float> spacing);
engine::Widget* UI_Rank_ShoppingList(int index, bool circular);
void InitUI_Rank_ShoppingList(int index);
bool UpdateUI_Rank_ShoppingList(int index);
void CloseUI_Rank_ShoppingList();

// 28-223: the player's own total of a ranking (58 recharge, 59 spending).
void CallBack_28_223(const netData::stActiveRankCurYB_Ret& msg);

// What a ranking screen holds (tests and benchmarks): the tier lines, the rows, the own rank
// text, the own total and the period; and the widget of the open screen or of a tier item.
struct RankEventView {
    const std::vector<const OALine*>* tiers = nullptr;
    const std::vector<Rank_ListData>* rows = nullptr;
    std::string ownRank;
    int64_t ownTotal = 0, begintime = 0, duretime = 0;
};
RankEventView rankChargeView();
RankEventView rankShoppingView();
engine::Node* rankChargeWidget(int tag);
engine::Node* rankShoppingWidget(int tag);
engine::Widget* rankChargeTier(int entry);
engine::Widget* rankShoppingTier(int entry);
// The period text of a start and a length in days: each end "%Y年%m月%d日0时", joined by " - ".
std::string rankPeriodText(int64_t begintime, int64_t duretime);

// Registers 28-223 by name (the rankings' module) and the state back to the start.
void loadRankEventsModule();
void resetRankEvents();

}  // namespace client
