// The city siege ("王城争霸"): its record from 7-37, the main screen "群雄争霸01" with the
// holder clan, its officers, the opening time and the participation line, the entry request,
// and the side colours and kill badges (7-43) and new names (2-41) of the players in view.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/duels/DuelCalls.h"
#include "client/duels/DuelScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stOpenCityMasterUIRet;
class stBroadcastFightInfo;
class stCretChangeName;
}  // namespace netData

namespace client {

namespace siege_main {
inline constexpr int kPanel = 290102, kClose = 290103, kFirstMark = 290104, kOpenText = 290105,
                     kEnter = 290106, kClanLabel = 290107, kDaysLabel = 290108, kLeaderName = 290109,
                     kDeputyName = 290110, kLeaderFigure1 = 290115, kLeaderFigure2 = 290116,
                     kWeapon1 = 290117, kWeapon2 = 290118, kRole = 290119, kGift = 290120,
                     kJoinLine = 290121, kDeputyPortrait = 290122, kNoAction1 = 290127, kNoAction2 = 290128;
// The four elders' names and portraits.
inline constexpr int kElderName[4] = {290111, 290112, 290113, 290114};
inline constexpr int kElderPortrait[4] = {290123, 290124, 290125, 290126};
// The enter shine, a child of the enter button.
inline constexpr int kShine = 290130;
}  // namespace siege_main

// The badge over a player (child 25 of its node) and its widgets, in each side's layout.
namespace siege_badge {
inline constexpr int kStreakMark = 292002, kPlainMark = 292003, kStreak = 292004, kKills = 292005,
                     kDeaths = 292006;
}  // namespace siege_badge

inline constexpr const char* kSiegeFolder = "res/UIEditor/zerarurezudare/qunxiongzhengba/";
inline constexpr const char* kSiegeVacant = "虚位以待";
inline constexpr int kSiegeClosedMsg = 380069;
inline constexpr int kSiegeQualifies = 900;

struct WCZB_Officer {
    int64_t Sex = 0;
    int64_t ClanJob = 0;
    std::string Name;
};

// The siege record; the start record holds OwnTime 99999 and the rest empty or 0.
struct WCZB_DATA {
    std::optional<int64_t> first;
    std::optional<int64_t> CanRecive;
    int64_t JoinTime = 0;
    int64_t OwnTime = 99999;
    int64_t NextOpenTime = 0;
    int64_t PrizeGold = 0;
    int64_t OpenserDay = 0;
    std::string ClanName;
    std::vector<WCZB_Officer> infos;
    int64_t dwCityJoinTime = 0;
};

WCZB_DATA& Get_WCZBDATA();
void Set_WCZB_GIFT_GET();
void Set_WCZB_NEXT();
// Whether the last refresh found the siege running.
bool siegeRunning();

void InitUI_WCZB_Main();
void UpdateUI_WCZB_Main();
void CloseUI_WCZB_Main();
void SetVisibleUI_WCZB_Main(bool visible);
std::optional<bool> GetVisibleUI_WCZB_Main();

// The opening text of a next opening at a device time: "活动开启中" when it falls in the
// current hour of today (running), else the time of today or of another date.
std::string siegeOpeningText(int64_t nextOpen, int64_t now, bool& running);
// The participation line for the seconds in the siege.
std::string siegeJoinLine(int64_t seconds);
// The name plate colour of a side.
struct SiegeColour {
    uint8_t r, g, b;
};
SiegeColour siegeSideColour(int64_t zone);

void CallBack_7_37(const netData::stOpenCityMasterUIRet& msg);
void CallBack_7_43(const netData::stBroadcastFightInfo& msg);
void CallBack_2_41(const netData::stCretChangeName& msg);

void registerSiegeMainHandlers();
void resetSiegeMain();

}  // namespace client
