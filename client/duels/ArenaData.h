// The arena's record and tables: the record of the last 28-69 (or the start record before the
// first), the grade rule on the merit, the rank rewards, the carousel's models, the arena's row
// of the day-activity table with its daily window, and the step gift texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace client {

inline constexpr const char* kArenaGradeTable = "mydb_leitaizhan_tbl";
inline constexpr const char* kArenaRewardTable = "mydb_leitaizhan_jiangli_tbl";
inline constexpr const char* kArenaModelTable = "mydb_leitaizhan_model_tbl";
inline constexpr const char* kDayActivityTable = "mydb_huodong_tbl";
inline constexpr int64_t kArenaActivityRow = 4;
// The reward row of every rank below the list.
inline constexpr int64_t kArenaBelowListRow = 11;

// One fight of the history, the name already in UTF-8.
struct ARRec {
    int64_t eventTime = 0;
    std::string szTargetName;
    int64_t bWin = 0;
    int64_t winPoint = 0;
    int64_t bGradeUp = 0;
};

// The arena record; the start record holds 1, 2, 3, 4, 5 and grade 1 until the first 28-69.
struct LeiTai_DATA {
    int64_t myRank = 1;
    int64_t usedTime = 2;
    int64_t buyedTime = 3;
    int64_t conWinTime = 4;
    int64_t AllArPoint = 5;
    int64_t myLevel = 1;
    std::vector<ARRec> infos;
};

// The current record (a new one after each 28-69: readers fetch it again).
LeiTai_DATA& Get_LeiTai_DATA();
void resetArenaRecord();

// One row of the grade table.
struct ArenaGrade {
    int64_t row = 0;
    int64_t lowGx = 0;
    int64_t highGx = 0;
    std::string kill;
    std::string killIcon;
    int64_t killSection = 0;
    std::string cStepPrize[4];
};
// The row, or nothing (logged) when the table has none.
std::optional<ArenaGrade> arenaGrade(int64_t row);
// The rows counted from 1 without a gap.
int64_t arenaGradeCount();
// The first row whose highGx is strictly above the merit, else the last row; 0 (logged) when
// the table has no row.
int64_t arenaGradeOf(int64_t merit);
// The first row whose highGx is strictly above the merit, or nothing (no last-row fallback).
std::optional<ArenaGrade> arenaGradeAbove(int64_t merit);
// The icon of a grade: its killIcon under the arena's folder with ".png"; empty (logged) for
// a name that would leave the folder.
std::string arenaGradeIcon(const ArenaGrade& grade);

// prizeId of the reward row, or nothing (logged).
std::optional<int64_t> arenaRewardItem(int64_t row);

// clothes and weapon of a carousel row, or nothing (logged).
std::optional<std::pair<int64_t, int64_t>> arenaModel(int64_t row);

// A step gift text "threshold|id,count;id,count": the threshold and the entries "id,count".
// Nothing (logged) without a numeric threshold.
struct ArenaStep {
    int64_t threshold = 0;
    std::vector<std::string> entries;
};
std::optional<ArenaStep> parseArenaStep(const std::string& text);
// An entry "id,count", or nothing (logged) when either is not a number.
std::optional<std::pair<int64_t, int64_t>> parseArenaGiftEntry(const std::string& entry);

// The daily window of the arena's activity row: begin and end in seconds of the day; nothing
// (logged) when its times text does not hold two numbers.
struct ArenaWindow {
    int64_t begin = 0;
    int64_t end = 0;
};
std::optional<ArenaWindow> arenaWindow();
// A text field of the arena's activity row (empty without the row).
std::string arenaActivityText(const char* field);

// Seconds of the day at UTC+8 of a Unix time: ((t mod 86400) + 8 x 3600) mod 86400.
int64_t arenaDayClock(double unixTime);
// The device clock's day second at UTC+8.
int64_t arenaNow();

// A Unix time in the device's local time zone (TZ honoured) through strftime.
std::string duelsLocalTime(const char* format, int64_t unixTime);

// A main-role VIP row field (0, logged, without the row); the top VIP level (the rows from 1).
int64_t arenaVipValue(const char* field);
int64_t arenaVipRows();

}  // namespace client
