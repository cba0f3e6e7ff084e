// The clan warehouse tab ("帮派界面26", rows "帮派界面27"): the clan's won items with their
// 24-hour application windows, the application with its staked contribution, and the two
// look-ups of an item's applicants and of its distribution, whose lists (JiaZuHouseLists.h)
// fill from the kept applicants of 6-75. UI_JiaZu_House, CloseUI_JiaZu_House,
// Update_JiaZu_MyCurrentContribution and g_getBagIDJiaZuHouseItem are declared in
// ClanScreens.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/clan/ClanScreens.h"
#include "client/clan/JiaZuHouseLists.h"
#include "client/kit/ListViewPlus.h"

namespace netData {
class stSendCBBagInfo;
class stQueryCBApplyItem;
class stSendCBAppliedInfo;
}  // namespace netData

namespace client {

inline constexpr const char* kJiaZuHouseModule = "res/UIEditor/Code/JiaZu_House";
inline constexpr int64_t kClanHouseWindow = 86400;

// The countdown text of an application window that started at dwTime, at the device time now.
std::string clanHouseCountdown(int64_t dwTime, int64_t now);
// The applicants of the last 6-75 and its count left.
const JiaZuApplyRows& jiaZuHouseApplicants();
int jiaZuHouseLeft();

void InitUI_JiaZu_House();
void UpdateUI_JiaZu_House();
void SetVisibleUI_JiaZu_House(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_House();
ListView_ItemFUNs ListView_JiaZu_House_Items();
// The row module's four functions, as the list calls them.
engine::Widget* UI_JiaZu_House_Items(int index, bool circular);
void CloseUI_JiaZu_House_Items();
void SetDataUI_JiaZu_House_Items(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                 std::optional<float> spacing);
bool UpdateUI_JiaZu_House_Items(int index);
void InitUI_JiaZu_House_Items(int index);
void g_sendMsgGetBossItem(int64_t bagId, int64_t itemId);
void g_sendMsgLookBossItem(int kind, int64_t bagId);

void CallBack_6_73(const netData::stSendCBBagInfo& msg);
void CallBack_6_70(const netData::stQueryCBApplyItem& msg);
void CallBack_6_75(const netData::stSendCBAppliedInfo& msg);

void loadJiaZuHouseModule();
void resetJiaZuHouse();

}  // namespace client
