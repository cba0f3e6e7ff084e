// The recharge screen "充值面板": the yuanbao balance and six price tiers, each handed to the
// payment path of the platform and channel of the build. The yuanbao arrive only through the
// game server (2-5, 2-73, 28-45, 2-11); this screen sends nothing to it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "client/shop/ShopRefresh.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace netData {
class stYBRechargeInfo;
}  // namespace netData

namespace client {

// One price tier: its price in yuan, the yuanbao it buys, the UC native function, the LJ
// amount in fen, the store product suffix and the web charge product index.
struct PayTier {
    int price;
    int yuanbao;
    const char* ucNative;
    int ljFen;
    const char* storeSuffix;
    int webIndex;
};
// Tiers 1 to 6 are elements 0 to 5. Tier 6's native function carries 628 in its name.
inline constexpr std::array<PayTier, 6> kPayTiers{{
    {6, 60, "g_jni_pay6", 600, "p6", 9001},
    {30, 300, "g_jni_pay30", 3000, "p30", 9002},
    {98, 980, "g_jni_pay98", 9800, "p98", 9003},
    {198, 1980, "g_jni_pay198", 19800, "p198", 9004},
    {328, 3280, "g_jni_pay328", 32800, "p328", 9005},
    {648, 6480, "g_jni_pay628", 64800, "p648", 9006},
}};

// Widgets of "充值面板": tier n is kPayTierBase + n with its badges kPayFirstBase + n and
// kPayDoubleBase + n among its children.
inline constexpr int kPayClose = 3, kPayVip = 4, kPayBalance = 6;
inline constexpr int kPayTierBase = 100, kPayFirstBase = 200, kPayDoubleBase = 300;

inline constexpr int kPayNoPathMsg = 380089;   // no payment on this build
inline constexpr int kPayArrivedMsg = 380090;  // a charge arrived; {1} the last price
inline constexpr int kPayStoreFailMsg = 380141;
inline constexpr const char* kPayFailText = "对不起, 由于某些原因造成付费失败, 请联系客服处理";

// One tier button: the tier's widget with a transparent touch layer over it and its two
// badges.
class PayButtonCell {
public:
    PayButtonCell() { ctor(); }
    void ctor();
    // Anchors the widget at its centre without moving it on screen, lays the touch layer of
    // its size over it and finds the badges among its children by their tags.
    void create(engine::Node* widget, int firstBadgeTag, int doubleBadgeTag, int id);
    void down();  // scales to 0.95 in 0.07 s
    void up();    // back to 1 in 0.07 s
    void showFirst();
    void showDouble();
    // Both hidden; nothing calls it, the layout's badges stand until the server speaks.
    void showNot();

    engine::Node* uMainLayer = nullptr;
    engine::Node* uFirst = nullptr;
    engine::Node* uDouble = nullptr;
    int nId = 0;
    // The touch layer (tests tap it).
    engine::Widget* touch = nullptr;
};

// One kept entry of the last 2-73.
struct PayRecord {
    int index = 0;
    int needmoney = 0;
    int getingot = 0;
    int giveyb = 0;
    int firstgive = 0;
    std::optional<int64_t> nStatus;  // none past the status list
};

// The opener UI_PayUi and GetVisibleUI_PayUi are in ShopScreens.h, UpdateUI_PayUi in
// ShopRefresh.h.
void InitUI_PayUi();
void CloseUI_PayUi();
void SetVisibleUI_PayUi(bool visible);

// 2-73: the recharge record; from the third of the run on, 380090 with the last price.
void CallBack_2_73(const netData::stYBRechargeInfo& msg);

// A tier tap's ended phase: the payment path of the build.
void payTierChosen(int tier);

// The address of the web charge page for a tier (percent-encoded values).
std::string payWebChargeUrl(int tier);
// The store product identifier of a tier for the current iOS channel.
std::string payStoreProduct(int tier);

// The run's state (tests read it).
const std::vector<PayRecord>& payRecords();
int payReceiptCount();
int payLastPrice();
// The open screen's tier buttons (empty while closed).
const std::vector<PayButtonCell>& payButtons();

// The state as at start (the frame's reset).
void resetPayUi();
// The module "res/UIEditor/Code/PayUi": registers CallBack_2_73 for the route table.
void loadPayUiModule();

}  // namespace client
