// What every event-family screen shares: the family ids, the event rows and their lines as the
// tables give them, the reward and cost strings, the claim masks, the tab record, the
// server-wide counters and the two time texts.
//
//     for (const OALine* line : linesOfRow(tab.mainid))
//         if (lineState(*line, tab.awardedBit, tab.canAwardBit) == OALineState::Claimable) ...
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/events/EventOrders.h"

namespace client {

// The event families the server runs.
inline constexpr struct {
    int OpenService = 1;
    int Operating = 2;
    int Merge = 3;
    int Festival = 4;
    int LuckyDial = 5;
    int Lottery = 6;
    int PlayerCharge = 7;
    int PlayerSpend = 8;
    int LuckyStar2 = 9;
    int MidAutumn = 10;
    int BigRich = 11;
    int ServerRankCharge = 12;
    int ServerRankSpend = 13;
} OA_MainID;
inline constexpr int kOAFamilyCount = 13;

inline constexpr const char* kServerOAValueTable = "mydb_ServerOAValue_tbl";
// The folder of the rows' and lines' pictures ("res/UIEditor/zerarurezudare/huodong/" + name + ".png").
inline constexpr const char* kEventImageFolder = "res/UIEditor/zerarurezudare/huodong/";
// One day of an event's run, in seconds.
inline constexpr int64_t kEventDaySeconds = 86400;
// A row has at most this many lines: one bit of the claim masks each.
inline constexpr int kOAMaxLines = 32;

// One event row (a tab of a family screen).
struct OAEventRow {
    int64_t id = 0;
    int64_t ntype = 0;          // its family
    int64_t nActivityType = 0;  // its kind: how its lines draw, which counter it shows
    std::optional<int64_t> displayId;
    int64_t sortId = 0;
    std::string strTitlePath, strBtnPath;  // picture names under kEventImageFolder
    std::string text1;                     // the description, rich text
    int64_t distanceTime = 0;              // whole days after the server's opening
    int64_t dureTime = 0;                  // whole days it runs
    int64_t dbindex = 0;
    std::string isNotice;
};

// One line of an event row (a claim, buy or exchange).
struct OALine {
    int64_t id = 0;
    int64_t mainId = 0;  // its row
    int64_t subId = 0;   // from 1: its bit of the masks and its element of the row's detail
    int64_t key1 = 0, key2 = 0, key3 = 0;
    int64_t limitNum = 0;
    std::string needItem, awardItem;  // item-count strings
    std::string text1;
    int64_t Function = 0;  // a go-to-feature id; 0 none
    int64_t Typeimage = 0, Digital = 0;  // picture names under kEventImageFolder; 0 none
    int64_t OAIndex = 0;                 // its server-wide stock counter
    int64_t RankinglistType = 0, ExhibitionID = 0;
};
// A line's name in log lines: its table and id.
inline std::string lineName(const OALine& line) {
    return std::string(kEventLineTable) + " line " + std::to_string(line.id);
}

// Declares the three tables' fields (the loader's table modules call it before they load).
void declareEventTables();
// The row of an id, or null; the lines of a row in ascending key order (none for an unknown
// row); the line of an id; the lowest-key line whose stock counter is index, or null. They read the loaded
// tables, indexed once per load.
const OAEventRow* eventRow(int64_t id);
const std::vector<const OALine*>& linesOfRow(int64_t rowId);
// The line of an id, or null.
const OALine* eventLine(int64_t id);
const OALine* lineOfOAIndex(int64_t index);
// Every row, in ascending id order.
const std::vector<OAEventRow>& eventRows();
// Forgets the index, so the next read builds it from the tables as they are now.
void resetEventTableIndex();
// Declares, loads (or loads again) the three tables and forgets the index. Throws
// engine::ScriptError as loadDataTable does.
void loadEventTables();

// One item and its count of an item-count string ("id:n|id:n").
struct OAItemCount {
    int64_t id = 0;
    int64_t count = 0;
};
// Every pair in order; a piece that is not two whole numbers is skipped with a log line that
// names `where`.
std::vector<OAItemCount> readItemCounts(std::string_view text, std::string_view where);
// The single-reward reading: the whole string split at ":", the first two pieces; nothing when
// they are not two whole numbers (with the log line).
std::optional<OAItemCount> readFirstItemCount(std::string_view text, std::string_view where);

// A line's detail of a 28-130: element s is the line with subId s.
struct OADetailInfo {
    int64_t nAwardedTime = 0;
    int64_t value = 0;
    int64_t oavalue = 0;
};

// One tab of a family screen.
struct OA_TabData {
    int64_t mainid = 0;  // the event row
    int64_t isopen = 0;  // 1 running
    int64_t hasdot = 0;  // 1 red dot
    std::vector<OADetailInfo> subinfos;  // of the last 28-130; empty until one came
    std::optional<uint32_t> awardedBit, canAwardBit;  // absent until then
};

enum class OALineState { Claimed, Claimable, NotYet };
// The bit of line subId in a mask (the masks' unsigned 32 bits; a subId outside 1 to 32 owns
// no bit and reads 0).
bool maskBit(std::optional<uint32_t> mask, int64_t subId);
// A line's state by the masks: claimed when its awarded bit is 1, claimable when its can bit
// is 1 and its awarded bit 0, not yet claimable otherwise. A subId outside 1 to 32 is never
// claimable.
OALineState lineState(int64_t subId, std::optional<uint32_t> awardedBit, std::optional<uint32_t> canAwardBit);
// The first claimable line 1 to 32; 1 when none is.
int firstClaimableLine(std::optional<uint32_t> awardedBit, std::optional<uint32_t> canAwardBit);
// Whether some line 1 to 32 is claimable.
bool anyClaimable(std::optional<uint32_t> awardedBit, std::optional<uint32_t> canAwardBit);
// The detail of line subId in a detail list, or null when the list does not hold it (1 to 32).
const OADetailInfo* lineDetail(const std::vector<OADetailInfo>& infos, int64_t subId);
OADetailInfo* lineDetail(std::vector<OADetailInfo>& infos, int64_t subId);
// A line with a limit is used up once claimed that many times; 0 is no limit.
bool lineUsedUp(const OALine& line, const OADetailInfo* detail);
// The masks as 28-130 carries them (int32 on the wire), read as their 32 bits.
inline uint32_t maskOf(int32_t wire) { return static_cast<uint32_t>(wire); }

// The server-wide counters: seeded from the counter table's InitNum, overwritten by 28-149 and
// 28-151 for the run. An index without a table row is kept all the same.
std::optional<int64_t> serverOAValue(int64_t index);
void setServerOAValue(int64_t index, int64_t value);
// Back to the table's values.
void resetServerOAValues();

// The window text of a family screen: start and end in the device's local time, each as
// year 年 month 月 day 日 hour 时, joined by "-", as one font run of the colour.
std::string eventWindowText(int64_t start, int64_t end, std::string_view colour);
// The plain date text of one moment ("2027年1月2日10时").
std::string eventDateText(int64_t seconds);
// Seconds from the device clock to end, never below 0.
int64_t eventTimeLeft(int64_t end);
// Whether two moments fall on the same local calendar day.
bool sameLocalDay(int64_t a, int64_t b);

// A font run of the events' screens: "</F01,20,colour,noneF/>" + text.
std::string eventRun(std::string_view colour, std::string_view text);

}  // namespace client
