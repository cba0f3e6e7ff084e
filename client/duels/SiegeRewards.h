// The city siege's small screens: the holder clan's daily gift ("群雄争霸06"), the settlement
// popup after a siege ("群雄争霸04"), the role panel ("群雄争霸05", rows "群雄争霸07") and the
// showcase of the holder's weapon ("群雄争霸08").
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace netData {
class stQueryReceivePrizeRet;
class stBalanceInfo;
}  // namespace netData

namespace client {

namespace siege_rewards {
// "群雄争霸06"
inline constexpr int kGiftDay = 290602, kGiftGold = 290603, kGiftClaim = 290604, kGiftStatus = 290605,
                     kGiftClose = 290606;
// "群雄争霸04"
inline constexpr int kPriceButton = 290402, kPriceTurn = 290403, kPriceStretch = 290404, kPriceNext = 290405,
                     kPriceWinner = 290406, kPriceLeader = 290407, kPriceLabel = 290408, kPriceCell = 290409;
// "群雄争霸05"
inline constexpr int kRoleList = 290502, kRoleClose = 290503;
// "群雄争霸08"
inline constexpr int kWeaponFrame = 290802, kWeaponAttack = 290803, kWeaponLife = 290804, kWeaponText = 290805;
inline constexpr int kDimLayer = 99999;
}  // namespace siege_rewards

inline constexpr int kSiegePrizeBase = 73000;

// The last settlement (7-48).
struct WCZB_Settlement {
    int64_t NextTime = 0;
    int64_t Prize = 0;
    std::string ClanName;
};
const WCZB_Settlement& siegeSettlement();

// The gift popup's status line for the current record and the main role's clan, and whether
// it may be claimed.
std::string siegeGiftStatus(bool& claimable);
// The settlement's prize line by the main role's clan, and the leader line.
std::string siegePrizeLine(std::string& leaderLine);

engine::Node* UI_WCZB_Gift();
void InitUI_WCZB_Gift();
void UpdateUI_WCZB_Gift();
void CloseUI_WCZB_Gift();
void SetVisibleUI_WCZB_Gift(bool visible);
std::optional<bool> GetVisibleUI_WCZB_Gift();

engine::Node* UI_WCZB_Price();
void InitUI_WCZB_Price();
void UpdateUI_WCZB_Price();
void CloseUI_WCZB_Price();
void SetVisibleUI_WCZB_Price(bool visible);
std::optional<bool> GetVisibleUI_WCZB_Price();

engine::Node* UI_WCZB_Role();
void InitUI_WCZB_Role();
void UpdateUI_WCZB_Role();
void CloseUI_WCZB_Role();
void SetVisibleUI_WCZB_Role(bool visible);
std::optional<bool> GetVisibleUI_WCZB_Role();
ListView_ItemFUNs ListView_WCZB_RoleItem();
engine::Widget* UI_WCZB_RoleItem(int index, bool circular);
void CloseUI_WCZB_RoleItem();
void SetDataUI_WCZB_RoleItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                             std::optional<float> spacing);
bool UpdateUI_WCZB_RoleItem(int index);

engine::Node* UI_WCZB_Weapon();
void InitUI_WCZB_Weapon();
void UpdateUI_WCZB_Weapon();
void CloseUI_WCZB_Weapon();
void SetVisibleUI_WCZB_Weapon(bool visible);
std::optional<bool> GetVisibleUI_WCZB_Weapon();

void CallBack_7_39(const netData::stQueryReceivePrizeRet& msg);
void CallBack_7_50(const netData::stQueryReceivePrizeRet& msg);
void CallBack_7_48(const netData::stBalanceInfo& msg);

void registerSiegeRewardHandlers();
void resetSiegeRewards();

}  // namespace client
