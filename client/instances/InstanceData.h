// What the whole instance subsystem shares about its instances: the copy numbers that name
// them on the wire and the type names the screens pass, the page records of the hub's tabs
// (read by the entry dialog, the fight HUD, the end panel and the tower screens), the record of
// the instance last entered, the counters of the status reply, the two shared confirmation
// texts and the fields of mydb_InstanceInfo_tbl. The hub's module owns them; they are made at
// load and live for the run, only overwritten by the messages that fill them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace netData {
class stQueryInsStatusRet;
class stQueryCopyEnter_Ret;
}  // namespace netData

namespace client {

class ScreenSlot;

inline constexpr const char* kInstanceTable = "mydb_InstanceInfo_tbl";
inline constexpr const char* kVipTable = "mydb_VipConfig_tbl";
inline constexpr const char* kPersonalType = "个人副本";
inline constexpr const char* kPavilionType = "藏宝阁";
inline constexpr int kPavilionRow = 5001;
inline constexpr int kTowerMapRow = 7119;
inline constexpr int kTowerFloors = 20;

// The type name of a fixed copy number (1, 2, 3, 6, 12, 13, 14, 15, 16); nothing for 17 (the
// war-god tower has none) and any other number.
std::optional<std::string> copyTypeName(int copyNumber);
// The copy number of a type name; nothing for "个人副本" and names of no copy.
std::optional<int> copyNumberOf(const std::string& typeName);
// Whether a number is a row id of a personal instance (1001 to 4999).
inline constexpr bool isPersonalRow(int64_t id) { return id > 1000 && id < 5000; }

// One entry of a hub tab. The fields a tab does not use stay 0.
struct FuBen_PageEntry {
    std::string Name;
    int64_t indexID = 0;
    int bCanEnter = 0;
    // The drops the card and the entry dialog show: template ids, or for the pet and tower
    // records at load the one DropList text of a row ("12001:12002").
    std::vector<std::string> DropItems;
    // Daily records.
    int64_t nowLvl = 0;
    int64_t rePlayTimes = 0;
    // Tower records.
    int CopyNum = 0;
    int NanDu = 0;
    int64_t ZhanLi = 0;
    int64_t nNowFloors = 0, nTotalFloors = 0, nTopFloor = 0;
    int64_t RecScore = 0, ReAck = 0, ReDef = 0, ReDamageUpPercent = 0, ReDamageReducePercent = 0;
    // The pavilion's entries used and allowed today.
    int64_t nNowEnterTimes = 0, nAllEnterTimes = 0;
    // The dormant sixth view's rule text.
    std::string Rule;
};

// Tab 1 (personal instances, rebuilt at each opening of the hub), tab 2 (experience, gold,
// pet: entry k - 1 is copy k), tab 4 (the five tower difficulties), tab 5 (the pavilion) and
// the one empty record of the dormant sixth view.
std::vector<FuBen_PageEntry>& FuBen_Page1_Data();
std::vector<FuBen_PageEntry>& FuBen_Page2_Data();
std::vector<FuBen_PageEntry>& FuBen_Page4_Data();
std::vector<FuBen_PageEntry>& FuBen_Page5_Data();
std::vector<FuBen_PageEntry>& FuBen_Page6_Data();
// The record a type name shows (a daily, tower or pavilion one); null for other names.
FuBen_PageEntry* pageRecordOf(const std::string& typeName);

// The instance last entered: written only by an accepted entry (20-4 code 0).
struct FuBen_Data {
    std::string Types;
    int64_t Index = 0;
};
FuBen_Data& GetFuBen_Data();

// The status reply's counters: the old soul-banner copy's entries used (not left) and allowed
// today, and the new copies' entries left and allowed over the copies the level reaches.
struct MultiFuBen_Count {
    int64_t Left_MultiFuBenCount = 0;
    int64_t Max_MultiFuBenCount = 0;
};
struct NewMultiFuBen_Count {
    int64_t Left_TotalFuBenCount = 0;
    int64_t Max_TotalFuBenCount = 0;
};
const MultiFuBen_Count& getMultiFuBenCount();
const NewMultiFuBen_Count& getNewMultiFuBenCount();

// The shared questions: yuanbao short, and the exit question of kind k (1 experience, 2 gold,
// 3 pet, 4 sky tower, 5 the martial-soul instance) at FB_str_EXIT[k - 1].
extern const std::string FB_str_YUANBAOBUZU;
extern const std::array<std::string, 5> FB_str_EXIT;

// The first of the five recommended values above 0, in the order RecScore, ReAck, ReDef,
// ReDamageUpPercent, ReDamageReducePercent: its position (0..4) and value.
struct Recommended {
    int kind = 0;
    int64_t value = 0;
};
std::optional<Recommended> firstRecommended(int64_t recScore, int64_t ack, int64_t def,
                                            int64_t upPercent, int64_t reducePercent);
std::optional<Recommended> firstRecommended(const FuBen_PageEntry& record);

// The typed fields of mydb_InstanceInfo_tbl; declared before the table loads.
void declareInstanceTable();
// A row's field, 0 or "" without the table or the row.
int64_t instanceInteger(int64_t row, const char* field);
std::string instanceText(int64_t row, const char* field);
// A "a:b:c" drop text split into its parts; none for "" and "0".
std::vector<std::string> splitDropList(const std::string& text);
// The template ids of a FirstPrize text ("id,count:id,count"), and its pairs.
std::vector<std::string> firstPrizeIds(const std::string& text);
std::vector<std::pair<int64_t, int64_t>> firstPrizePairs(const std::string& text);

// A field of the main role's mydb_VipConfig_tbl row (0 without the row, logged); the highest
// VIP level: the last row of the levels numbered from 1 without a gap.
int64_t vipValue(const char* field);
int64_t highestVipLevel();

// Whether an unlock-table function is open; a locked one shows its message first.
bool functionOpenOrSay(int function);
// The screens' opening sound, 0.3 s after the opening while the screen is still open.
void openingSoundLater(ScreenSlot& screen);

// The status refresh: 20-34, then 20-1, neither with a field set.
void Check_FuBen_IS_Able();
// 20-35 stQueryInsStatusRet and 20-4 stQueryCopyEnter_Ret.
void CallBack_20_35(const netData::stQueryInsStatusRet& msg);
void CallBack_20_4(const netData::stQueryCopyEnter_Ret& msg);

// Makes the page records as the module's load does, and registers its handlers by name.
void loadInstanceData();
void resetInstanceData();

// One boss row of the demon-burial wasteland, as the wasteland panel (28-134) and the skill
// bar's side list (28-135) build them.
struct YZ_BossEntry {
    int status = 0;  // 1 alive, 0 not refreshed; rows of other states are not built
    int64_t bossID = 0;
    std::string b_Killer;  // "可击杀" for status 1, "未刷新" for status 0
    // The last killer (panel rows), "暂无" when the server names none.
    std::string killerName;
    // The refresh moment in seconds since 1970 (side-list rows of status 0).
    std::optional<int64_t> refreshTime;
};

inline constexpr const char* kYZAliveText = "可击杀";
inline constexpr const char* kYZWaitingText = "未刷新";

// The personal instances' rows, and their progress.
inline constexpr int64_t kFirstPersonalRow = 1001;
inline constexpr int64_t kLastPersonalRow = 4999;
struct SingleFB_Progress {
    int64_t ccnt = 0;
    bool firstP = false;
};
// The personal progress by row id (entries used today, first clear made).
const std::map<int64_t, SingleFB_Progress>& g_Getcpinfos();
// The day's extra entries: used and allowed today (0 and 0 until 2-15).
std::pair<int64_t, int64_t> g_GetSingleTicket();

// The field bosses' table.
inline constexpr const char* kBossTable = "mydb_Boss_tbl";

}  // namespace client
