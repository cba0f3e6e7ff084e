// The first-recharge gift "首冲界面01": the player's first-recharge state for the run (0 not
// recharged yet, 1 the gift waiting, 2 taken), the gift screen that leads to the recharge
// screen or claims the gift (28-15), and the server's 28-16 and 28-139.
#pragma once

#include <functional>
#include <optional>

#include "client/shop/ShopRefresh.h"
#include "engine/node/Node.h"

namespace netData {
class stApplyFirstChongZhiRet;
class stNoticePopupFirstCZPanel;
}  // namespace netData

namespace client {

inline constexpr int kFirstPayNotYet = 0, kFirstPayWaiting = 1, kFirstPayClaimed = 2;
inline constexpr int kFirstPayBagFullMsg = 380057;
inline constexpr const char* kFirstRechargeTable = "mydb_first_recharge_tbl";

// Widgets of "首冲界面01".
inline constexpr int kFirstPayClose = 3, kFirstPayAction = 4, kFirstPayRechargeFace = 5,
                     kFirstPayClaimFace = 6, kFirstPayCellBase = 10, kFirstPayBubble = 20,
                     kFirstPayBubbleText = 21, kFirstPayCompanion = 22;
// The item cell inside a reward holder.
inline constexpr int kFirstPayCellTag = 1;

// The state g_getFirstRechargeStatus and the opener UI_firstPay are in ShopScreens.h, the HUD
// hook firstPayHudHooks in ShopRefresh.h.
// Stores n as the state; nothing is refreshed. Nothing in the client calls it (28-139 and the
// granted claim set the state themselves); a test seam.
void g_setFirstRechargeStatusN(int n);

void InitUI_firstPay();
void UpdateUI_firstPay();
void CloseUI_firstPay();
void SetVisibleUI_firstPay(bool visible);
std::optional<bool> GetVisibleUI_firstPay();

void CallBack_28_16(const netData::stApplyFirstChongZhiRet& msg);
void CallBack_28_139(const netData::stNoticePopupFirstCZPanel& msg);

void resetFirstPay();
// The module "res/UIEditor/Code/firstPay": registers the two handlers for the route table.
void loadFirstPayModule();

}  // namespace client
