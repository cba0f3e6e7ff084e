// The daily activities' clocks and durations: the device's local date as the visited marks keep
// it, the next opening of a timed activity from its week days and windows, and the two ways the
// list writes a duration.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace client {

// The device's local date of an epoch second, "Y_M_D" without leading zeros ("2016_3_7").
std::string activityDateText(int64_t epochSeconds);
// Today's, on the engine's clock.
std::string activityToday();

// A timed activity's days and windows as its table row gives them: week days joined by ","
// ("0" Sunday, 1 Monday ... 6; "0" alone or nothing: every day) and windows "begin/end" in
// seconds after local midnight joined by ",". A piece that does not read is skipped with a log
// line.
struct ActivitySchedule {
    std::vector<int> days;  // 1 Monday ... 7 Sunday; empty: every day
    std::vector<std::pair<int64_t, int64_t>> windows;  // sorted by begin
};
ActivitySchedule readActivitySchedule(const std::string& week, const std::string& times);

// The seconds from now until the schedule's next opening, looking at the seven days from
// today's local midnight; nothing while a window runs (strictly inside it), without windows or
// without a listed day in the seven. Exactly on a window's edge the search moves to the next
// listed day.
std::optional<int64_t> nextActivityOpening(const ActivitySchedule& schedule, int64_t now);

// The long form: the non-zero parts of days "天", hours "时", minutes "分", seconds "秒"
// (3725 -> "1时2分5秒"); empty for 0 or less.
std::string activityDurationLong(int64_t seconds);
// The short form: "H时M分" with hours, else "M分S秒" with minutes, else "S秒".
std::string activityDurationShort(int64_t seconds);

// A rich-text font run of font 0: "</F0,size,colour,noneF/>" + text.
std::string activityRun(int size, std::string_view colour, const std::string& text);

}  // namespace client
