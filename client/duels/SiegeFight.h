// The city siege's overlays on the siege maps: the fight HUD ("群雄争霸03") with the holder
// clan, guards, holding time, time to win, end countdown and the player's time, with its fold
// toggle and quit question; and the kill ranking ("群雄争霸02") of the three top killers.
// Whether the fight HUD is open is the client's test for being in the siege: the plates then
// leave the side colours alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/duels/DuelScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stFreshSiegeInfoToClient;
class stRefreshTopPlayerKillInfo;
}  // namespace netData

namespace client {

namespace siege_fight {
// "群雄争霸03"
inline constexpr int kPanel = 290302, kFold = 290303, kQuit = 290304, kHolder = 290305, kGuards = 290306,
                     kOwnTime = 290307, kWinTime = 290308, kEndTime = 290309, kStayTime = 290310;
// "群雄争霸02"
inline constexpr int kRankFold = 290202, kRankBody = 290203;
inline constexpr int kRankMark[3] = {290204, 290205, 290206};
inline constexpr int kRankName[3] = {290207, 290208, 290209};
inline constexpr int kRankKills[3] = {290210, 290211, 290212};
}  // namespace siege_fight

inline constexpr const char* kSiegeQuitQuestion = "</F0,22,220-169-64-255,noneF/>确认退出【王城争霸】活动？";

// The fight record of the last 7-40, counted on by the HUD's countdown.
struct WCZB_Fight {
    int64_t Zone = 0;
    int64_t OwnTime = 0;
    int64_t GuardNum = 0;
    int64_t EndTime = 0;
    int64_t StayTime = 0;
    int64_t WinTime = 0;
    std::string ClanName;
};
const WCZB_Fight& siegeFight();

struct WCZB_RankPlace {
    int64_t RankId = 0;
    int64_t KillNum = 0;
    std::string Name;
};
// Every element of the last 7-42 (the first three, or "虚位以待" places, before the rest).
const std::vector<WCZB_RankPlace>& siegeRankPlaces();
// The two fold flags: the HUD's panel and the ranking's body are shown.
bool siegePanelShown();
bool siegeRankShown();

// is_ON_WCZB (DuelScreens.h) is true while the fight HUD is open; this sets what it answers:
// the fight HUD's opening and close, and the world's reset.
void setWCZBFighting(bool open);

engine::Node* UI_WCZB_Fighting();
void InitUI_WCZB_Fighting();
void UpdateUI_WCZB_Fighting();
void CloseUI_WCZB_Fighting();
void SetVisibleUI_WCZB_Fighting(bool visible);
std::optional<bool> GetVisibleUI_WCZB_Fighting();

engine::Node* UI_WCZB_FightRank();
void InitUI_WCZB_FightRank();
void UpdateUI_WCZB_FightRank();
void CloseUI_WCZB_FightRank();
void SetVisibleUI_WCZB_FightRank(bool visible);
std::optional<bool> GetVisibleUI_WCZB_FightRank();

void CallBack_7_40(const netData::stFreshSiegeInfoToClient& msg);
void CallBack_7_42(const netData::stRefreshTopPlayerKillInfo& msg);

void registerSiegeFightHandlers();
void resetSiegeFight();

}  // namespace client
