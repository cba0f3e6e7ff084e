// The blessing NPC's screen "祈福01": burning incense for yuanbao and paying tribute against the
// day's recharge, each with its day's count from the server (28-231, 28-232); a granted item
// shows in the popup "祈福02". The tips popup "祈福03" is built but nothing opens it.
#pragma once

#include <cstdint>
#include <optional>

#include "client/lottery/LotteryScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stAskBlessingInfo_Ret;
class stAskBurnIncenseBlessing_Ret;
class stAskPayTributeBlessing_Ret;
}  // namespace netData

namespace client {

inline constexpr const char* kEnterTreasureTable = "mydb_enter_treasure_config_tbl";
inline constexpr const char* kBlessingRegistrar = "g_LuckyCatMsg";
// Widgets of "祈福01", "祈福02" and "祈福03".
inline constexpr int kLCClose = 2, kLCIncense = 3, kLCTribute = 4, kLCIncensePrice = 5, kLCIncenseLeft = 6,
                     kLCTributeAmount = 7, kLCTributeLeft = 8;
inline constexpr int kLCSHalo = 2, kLCSCell = 3, kLCSClose = 4;
inline constexpr int kLCTButton = 2;
// Refused burnings and tributes (base + code); none left today.
inline constexpr int kIncenseRefusedBase = 185000, kTributeRefusedBase = 186000;
inline constexpr int kNoIncenseLeftMsg = 185005, kNoTributeLeftMsg = 186005;
// The day's recharge is short of a tribute: the question that leads to the recharge screen.
inline constexpr int kTributeRechargeMsg = 380231;

void InitUI_Lucky_Cat_Main();
void UpdateUI_Lucky_Cat_Main();
void CloseUI_Lucky_Cat_Main();
void SetVisibleUI_Lucky_Cat_Main(bool visible);
std::optional<bool> GetVisibleUI_Lucky_Cat_Main();

engine::Node* UI_Lucky_Cat_Sucesse(int64_t itemId, int64_t count);
void InitUI_Lucky_Cat_Sucesse();
void UpdateUI_Lucky_Cat_Sucesse();
void CloseUI_Lucky_Cat_Sucesse();
void SetVisibleUI_Lucky_Cat_Sucesse(bool visible);
std::optional<bool> GetVisibleUI_Lucky_Cat_Sucesse();

// The tips popup "祈福03": no screen or handler opens it, and its one button does nothing.
engine::Node* UI_Lucky_Cat_Tips();
void InitUI_Lucky_Cat_Tips();
void UpdateUI_Lucky_Cat_Tips();
void CloseUI_Lucky_Cat_Tips();
void SetVisibleUI_Lucky_Cat_Tips(bool visible);
std::optional<bool> GetVisibleUI_Lucky_Cat_Tips();

// Binds the blessing's three replies (the route table's second batch calls it).
void g_LuckyCatMsg();
void CallBack_28_232(const netData::stAskBlessingInfo_Ret& msg);
void CallBack_28_234(const netData::stAskBurnIncenseBlessing_Ret& msg);
void CallBack_28_230(const netData::stAskPayTributeBlessing_Ret& msg);

// The day's counts as the screen holds them: burnt, paid, recharged (tests).
struct BlessingCounts {
    int64_t burntimes = 0;
    int64_t paytimes = 0;
    int64_t dayrechargeyb = 0;
};
const BlessingCounts& blessingCounts();
// What the blessing's module does when it loads: registers its registrar.
void loadBlessingModule();
void declareBlessingFields();
void resetBlessing();
// The roots while open (tests and the pictures).
engine::Node* luckyCatMainRoot();
engine::Node* luckyCatSucesseRoot();

}  // namespace client
