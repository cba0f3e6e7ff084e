// The two funds of the welfare hall's tab 6 ("新奖励01"): the login fund, whose rows unlock by
// login days, and the level fund, whose rows unlock by level; their reward list ("新奖励02",
// rows "新奖励03") and the messages 28-113 to 28-118.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace netData {
class stFondInfo;
class stQueryFondPrizeRet;
class stQueryBuyFond_Ret;
}  // namespace netData

namespace client {

inline constexpr const char* kFundTable = "mydb_newfoud_tbl";
inline constexpr int kLoginFund = 0, kLevelFund = 1;
inline constexpr int kFundClaimBase = 131000, kFundBuyBase = 132000, kFundNoYuanbaoMsg = 132002;

struct Fund_Data {
    int nType = 0;
    uint32_t nGotValue = 0;
    int64_t nYB = 0;
    int64_t nBGot = 0;
};
const Fund_Data& loginFund();
const Fund_Data& levelFund();
int64_t fundLoginDays();

engine::Node* UI_NewFoud();
void InitUI_NewFoud();
// The funds dot (also while the page is closed), after redrawing an open page.
bool UpdateUI_NewFoud();
void CloseUI_NewFoud();
void SetVisibleUI_NewFoud(bool visible);
std::optional<bool> GetVisibleUI_NewFoud();
// -1 buys the login fund again (28-118), else 28-116 for the fund.
void SendMsg_NewFoudBuy(int type);
void SendMsg_NewFoudGetReward(int type, int64_t index);

// The reward list of a fund, pushed over the hall; it stays until its own close.
engine::Node* UI_FoudRewardInfo(const Fund_Data& fund, int64_t loginDays);
void InitUI_FoudRewardInfo();
// With all three given the list takes the record of its own fund and the days; then redraws.
void UpdateUI_FoudRewardInfo(const Fund_Data* login, const Fund_Data* level, std::optional<int64_t> loginDays);
void CloseUI_FoudRewardInfo();
void SetVisibleUI_FoudRewardInfo(bool visible);
std::optional<bool> GetVisibleUI_FoudRewardInfo();

void CallBack_28_113(const netData::stFondInfo& msg);
void CallBack_28_115(const netData::stQueryFondPrizeRet& msg);
void CallBack_28_117(const netData::stQueryBuyFond_Ret& msg);

void resetFunds();
void registerFundHandlers();

}  // namespace client
