// The arena's side screens: the purchase confirm ("擂台战09") and its prompt ("擂台战10"), the
// grade panel ("擂台战03"), the step gifts ("擂台战04", cells "擂台战17"), the all-steps popup
// ("擂台战05"), the history ("擂台战15", rows "擂台战16"), the rules ("擂台战12") and the rank
// reward popup ("擂台战02").
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "client/duels/ArenaData.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace netData {
class stQueryBuyArDayTimesRet;
}  // namespace netData

namespace client {

namespace arena_side {
// "擂台战09"
inline constexpr int kBuyText = 280902, kTickBox = 280903, kTick = 280904, kBuyOk = 280905,
                     kBuyCancel = 280906;
// "擂台战10"
inline constexpr int kTipsText = 281002, kTipsOk = 281003, kTipsCancel = 281004;
// "擂台战03"
inline constexpr int kScoreBest = 280302, kScoreGrade = 280303;
// "擂台战04"
inline constexpr int kGiftMerit = 280402, kGiftList = 280403, kGiftText = 280404, kGiftClose = 280405;
// "擂台战17"
inline constexpr int kCellIcon = 281702;
// "擂台战05"
inline constexpr int kOverClose = 280502;
// "擂台战15"
inline constexpr int kHistoryList = 281502, kHistoryClose = 281503;
// "擂台战16"
inline constexpr int kLineText = 281602;
// "擂台战12"
inline constexpr int kRuleText = 281202, kRuleClose = 281203;
// "擂台战02"
inline constexpr int kRankGiftHolder = 280202, kRankGiftClose = 280203;
inline constexpr int kDimLayer = 99999;
}  // namespace arena_side

inline constexpr int kArenaPrice = 40;
inline constexpr int kArenaFightsPerPurchase = 1;
inline constexpr int kArenaTopVipMsg = 380002;
inline constexpr const char* kArenaVipPrompt =
    "</F0,22,239-116-3-255,noneF/>今日您的购买次数不足，是否提升VIP等级获取更多挑战次数？";
inline constexpr const char* kArenaRechargePrompt = "</F0,22,239-116-3-255,noneF/>您的背包元宝不足，是否前往充值？";

// The skip-confirm flag of the purchase.
bool arenaSkipConfirm();

// The buy button of the main screen.
void arenaBuyButton();
// The confirm's text for the fights bought today.
std::string arenaBuyText(int64_t bought);

engine::Node* UI_LeiTai_BuyTime(int64_t bought, int64_t used);
void InitUI_LeiTai_BuyTime();
void UpdateUI_LeiTai_BuyTime();
void CloseUI_LeiTai_BuyTime();
void SetVisibleUI_LeiTai_BuyTime(bool visible);
std::optional<bool> GetVisibleUI_LeiTai_BuyTime();
void CallBack_28_146(const netData::stQueryBuyArDayTimesRet& msg);

engine::Node* UI_LeiTai_Tips(const std::string& text, std::function<void()> ok, std::function<void()> cancel);
void InitUI_LeiTai_Tips();
void UpdateUI_LeiTai_Tips();
void CloseUI_LeiTai_Tips();
void SetVisibleUI_LeiTai_Tips(bool visible);
std::optional<bool> GetVisibleUI_LeiTai_Tips();

engine::Node* UI_LeiTai_SCORE(int64_t grade, int64_t merit);
void InitUI_LeiTai_SCORE();
void UpdateUI_LeiTai_SCORE();
void CloseUI_LeiTai_SCORE();
void SetVisibleUI_LeiTai_SCORE(bool visible);
std::optional<bool> GetVisibleUI_LeiTai_SCORE();

// The merit comes as a number or as its text.
using ArenaMerit = std::variant<int64_t, std::string>;
engine::Node* UI_LeiTai_TargetGife(int64_t grade, const ArenaMerit& merit);
void InitUI_LeiTai_TargetGife();
void UpdateUI_LeiTai_TargetGife();
void CloseUI_LeiTai_TargetGife();
void SetVisibleUI_LeiTai_TargetGife(bool visible);
std::optional<bool> GetVisibleUI_LeiTai_TargetGife();

engine::Node* UI_LeiTai_TarOVER();
void InitUI_LeiTai_TarOVER();
void UpdateUI_LeiTai_TarOVER();
void CloseUI_LeiTai_TarOVER();
void SetVisibleUI_LeiTai_TarOVER(bool visible);
std::optional<bool> GetVisibleUI_LeiTai_TarOVER();

engine::Node* UI_LeiTai_History(const std::vector<ARRec>& rows);
void InitUI_LeiTai_History();
void UpdateUI_LeiTai_History();
void CloseUI_LeiTai_History();
void SetVisibleUI_LeiTai_History(bool visible);
std::optional<bool> GetVisibleUI_LeiTai_History();
// The rich text of one history row.
std::string arenaHistoryLine(const ARRec& row);

engine::Node* UI_LeiTai_Rule();
void InitUI_LeiTai_Rule();
void UpdateUI_LeiTai_Rule();
void CloseUI_LeiTai_Rule();
void SetVisibleUI_LeiTai_Rule(bool visible);
std::optional<bool> GetVisibleUI_LeiTai_Rule();

// Nothing in the client opens it: built for the rank reward the server may one day point at.
engine::Node* UI_LeiTai_RankGift(int64_t rank);
void InitUI_LeiTai_RankGift();
void UpdateUI_LeiTai_RankGift();
void CloseUI_LeiTai_RankGift();
void SetVisibleUI_LeiTai_RankGift(bool visible);
std::optional<bool> GetVisibleUI_LeiTai_RankGift();

// The gift cells and the history rows as list-item modules.
ListView_ItemFUNs ListView_LeiTai_GiftItems();
engine::Widget* UI_LeiTai_GiftItems(int index, bool circular);
void CloseUI_LeiTai_GiftItems();
void SetDataUI_LeiTai_GiftItems(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                std::optional<float> spacing);
bool UpdateUI_LeiTai_GiftItems(int index);
ListView_ItemFUNs ListView_LeitTai_SubLine();
engine::Widget* UI_LeitTai_SubLine(int index, bool circular);
void CloseUI_LeitTai_SubLine();
void SetDataUI_LeitTai_SubLine(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                               std::optional<float> spacing);
bool UpdateUI_LeitTai_SubLine(int index);

void registerArenaSideHandlers();
void resetArenaSide();

}  // namespace client
