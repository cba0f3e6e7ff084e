// The dreamland's progress as the client keeps it: the scene, the level, the attempts and their
// refill time, the chests; the pending look of a clone the server dresses a monster as; the
// card screen's deferral; the dreamland's data tables and its requests to the server.
//
// Every value here comes from the server's messages (2-138, 2-143, 2-137, 2-142); the screens
// read it at each redraw and keep no progress of their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/realm/RealmData.h"
#include "client/realm/RealmScreens.h"

namespace client {

// The fixed values of the mode.
inline constexpr int kDreamlandFirstFightMap = 5101;
inline constexpr int kDreamlandLastFightMap = 5103;
inline constexpr int kDreamlandLevels = 50;
inline constexpr int kDreamlandPages = 5;
inline constexpr int kDreamlandNodesPerPage = 10;
inline constexpr int kDreamlandChests = 5;
inline constexpr int kDreamlandScenes = 6;
inline constexpr int kDreamlandRefillSeconds = 1800;
inline constexpr int kDreamlandMaxTimes = 30;
inline constexpr int kDreamlandCallTimes = 10;
inline constexpr int kDreamlandFightSeconds = 300;
inline constexpr int64_t kDreamlandAttemptItem = 16000124;
inline constexpr const char* kDreamlandAttemptItemName = "沉梦珠";
// The map on which a clone keeps its bare name.
inline constexpr int kDreamlandBareNameMap = 8002;
// The function-unlock row of the dreamland.
inline constexpr int64_t kDreamlandFunctionRow = 59;

inline constexpr const char* kFantasyEventTable = "mydb_FantasyEvent_tbl";
inline constexpr const char* kFantasyExteriorTable = "mydb_FantasyPlayerExterior_tbl";

struct Dreamland_Data {
    int sceneID = 0;
    int selectLevel = 1;
    int nowSection = 1;
    int section = 1;
    int passedCount = 0;
    int leftTimes = kDreamlandMaxTimes;
    int maxTimes = kDreamlandMaxTimes;
    int eventID = 1;
    int64_t timePoint = 0;
    int64_t nextAddTimes = kDreamlandRefillSeconds;
    // The five states of the last 2-143 in chest order (0 nothing to claim); empty before it.
    std::vector<int> chestStates;
};

// One card of 2-142 and one reward of 2-157.
struct DreamlandFlopItem {
    int64_t nItemID = 0;
    int64_t nNum = 0;
    int nPos = 0;
};
struct DreamlandRewardItem {
    int64_t itemID = 0;
    int64_t itemNum = 0;
};
// One 2-142 as the card screen takes it.
struct DreamlandCardRecord {
    std::vector<DreamlandFlopItem> items;
    int flipsLeft = 0;
    int64_t record = 0;
};

// The model, alive for the whole run (start values as above, timePoint the start + 1800).
Dreamland_Data& dreamlandData();

// The page (1..) and the node on its page (1..10) of a level, by floored division.
int dreamlandPageOf(int level);
int dreamlandNodeOf(int level);
// The kind of a level event (1 clone, 2 chest guardian, 3 cave, 4 giant beast; the id mod
// 10), 0 for no level event (0, above 100 or below 0).
int dreamlandEventKind(int eventId);
bool dreamlandIsFightMap(int mapId);

// A progress update: the model set from one 2-138, the progress screen redrawn and the level
// path handed the scene, the node less one and the event.
void updateDreamlandData(int scene, int level, int times, int eventId, int64_t nextTime);
int g_returnSceneID();
// Stores the pending clone look (getReadyChangeInfo and g_setBaseDataNil, the world's calls,
// are in RealmScreens.h).
void setReadyChangeInfo(Dreamland_CloneLook look);
// Whether a 2-142 waits for the next reward popup's close.
void g_rewardClosed(bool flag);
bool dreamlandFlipDeferred();

// The data tables: the fields the dreamland reads declared.
void declareDreamlandTables();
// A scene's name and the realm level that opens it (row scene x 10 + 1); nothing without a row.
struct DreamlandScene {
    std::string name;
    int64_t limiteLevel = 0;
};
std::optional<DreamlandScene> dreamlandScene(int scene);
// A clone's suit and weapon for its sex and level; nothing (logged) without a row.
std::optional<std::pair<int64_t, int64_t>> dreamlandCloneDress(int sex, int64_t lev);
// The rewards of a chest (row scene x 100 + chestIndex + 1) as (template, count) pairs; pairs
// that do not read are left out with a log line.
std::vector<std::pair<int64_t, int64_t>> dreamlandChestPreview(int scene, int chestIndex);
std::vector<std::pair<int64_t, int64_t>> parseRewardPreview(const std::string& text);
// The yuanbao price of turning all cards at a VIP level; nothing (logged) without a row.
std::optional<int64_t> dreamlandFlopAllCost(int64_t vipLevel);
// The role level from which the dreamland opens.
int64_t dreamlandOpenLevel();
// The name of a realm level; empty (logged) outside the list.
std::string dreamlandRealmName(int64_t realmLevel);

// The requests.
void sendDreamlandChoose(int scene);       // 2-114
void sendDreamlandEnter();                 // 2-139
void sendDreamlandFlee();                  // 2-136
void sendDreamlandChestClaim(int index);   // 2-144
void sendDreamlandFlop(int pos);           // 2-132, one card
void sendDreamlandFlopAll();               // 2-132, all cards
void sendDreamlandFlopDone();              // 2-133
void sendDreamlandLeave();                 // 7-51
void sendDreamlandUseItem(int64_t itemId, int64_t count);  // 3-63

// Back to the start values (the state reset).
void resetDreamlandData();

}  // namespace client
