/*
 * Reads a timed activity's week days and windows from text, finds how long it is until the next
 * opening, and writes dates and durations as text. readActivitySchedule brings the days to 1 to 7
 * and sorts the windows by begin, and nextActivityOpening relies on both. Days are worked out in
 * the device's local time zone, while the moments compared are epoch seconds. Nothing is kept
 * between calls.
 */
#include "client/activities/ActivityTime.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "client/frame/StringTools.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "activities";
constexpr int64_t kDay = 86400;
constexpr int kDaysLooked = 7;

// The number has to fill the whole text once outer spaces are cut: " 12 " gives 12, "12a" and an
// empty text give nothing. A minus sign is read too, so range checks are left to the caller.
std::optional<int64_t> readWhole(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::tm localOf(int64_t epochSeconds) {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

// The local midnight that starts the day of an epoch second.
int64_t localMidnight(int64_t epochSeconds) {
    std::tm local = localOf(epochSeconds);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime work out whether daylight saving holds at midnight; the flag copied from the
    // given moment may differ on a day when the clocks change.
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

// Monday 1 ... Sunday 7.
int weekdayOf(int64_t epochSeconds) {
    const int wday = localOf(epochSeconds).tm_wday;
    return wday == 0 ? 7 : wday;
}

}  // namespace

std::string activityDateText(int64_t epochSeconds) {
    const std::tm local = localOf(epochSeconds);
    return std::to_string(local.tm_year + 1900) + "_" + std::to_string(local.tm_mon + 1) + "_" +
           std::to_string(local.tm_mday);
}

std::string activityToday() { return activityDateText(engine::clock().epochSeconds()); }

ActivitySchedule readActivitySchedule(const std::string& week, const std::string& times) {
    ActivitySchedule out;
    // A lone "0" leaves the list empty, which means every day, while in "0,6" the same digit is
    // Sunday and the list becomes 7 and 6.
    if (!week.empty() && week != "0") {
        for (const std::string& piece : Split(week, ",")) {
            const std::optional<int64_t> day = readWhole(piece);
            if (!day || *day < 0 || *day > 7) {
                engine::logWarn(kTag, "activity week: \"", piece, "\" is not a day; skipped");
                continue;
            }
            out.days.push_back(*day == 0 ? 7 : static_cast<int>(*day));
        }
    }
    if (!times.empty() && times != "0") {
        for (const std::string& piece : Split(times, ",")) {
            const size_t slash = piece.find('/');
            const std::optional<int64_t> begin =
                slash == std::string::npos ? std::nullopt : readWhole(std::string_view(piece).substr(0, slash));
            const std::optional<int64_t> end =
                slash == std::string::npos ? std::nullopt : readWhole(std::string_view(piece).substr(slash + 1));
            if (!begin || !end) {
                engine::logWarn(kTag, "activity times: \"", piece, "\" is not begin/end; skipped");
                continue;
            }
            out.windows.emplace_back(*begin, *end);
        }
        // nextActivityOpening takes the front window as the day's first opening and looks for gaps
        // between neighbours, so both need this order.
        std::stable_sort(out.windows.begin(), out.windows.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    return out;
}

// Take windows 36000/39600 and 72000/75600 on every day. At 41400 the gap after the first window
// gives 72000 - 41400 = 30600. At 77400 no case of today fits, and the next day gives 86400 +
// 36000 - 77400 = 45000.
std::optional<int64_t> nextActivityOpening(const ActivitySchedule& schedule, int64_t now) {
    if (schedule.windows.empty()) return std::nullopt;
    const int64_t today = localMidnight(now);
    for (int n = 0; n < kDaysLooked; ++n) {
        // Noon of the day names its midnight and weekday whatever the daylight-saving shifts.
        const int64_t noon = today + n * kDay + kDay / 2;
        const int64_t day = localMidnight(noon);
        const int weekday = weekdayOf(noon);
        if (!schedule.days.empty() &&
            std::find(schedule.days.begin(), schedule.days.end(), weekday) == schedule.days.end()) {
            continue;
        }
        const int64_t firstBegin = day + schedule.windows.front().first;
        // A later day starts after now, so its first window answers at once; the loop below is
        // reached for today only.
        if (day > now || now < firstBegin) return firstBegin - now;
        for (size_t i = 0; i < schedule.windows.size(); ++i) {
            const int64_t begin = day + schedule.windows[i].first;
            const int64_t end = day + schedule.windows[i].second;
            if (begin < now && now < end) return std::nullopt;
            if (i + 1 < schedule.windows.size()) {
                const int64_t next = day + schedule.windows[i + 1].first;
                if (end < now && now < next) return next - now;
            }
        }
    }
    // Also reached when today's weekday is the only one listed and its windows are over, because
    // the same weekday next week lies outside the days looked at.
    return std::nullopt;
}

std::string activityDurationLong(int64_t seconds) {
    if (seconds <= 0) return {};
    // Each remainder drops the larger units: 86405 gives 1, 0, 0 and 5, written as 1天5秒.
    const int64_t parts[] = {seconds / kDay, seconds % kDay / 3600, seconds % 3600 / 60, seconds % 60};
    const char* units[] = {"天", "时", "分", "秒"};
    std::string out;
    for (int i = 0; i < 4; ++i) {
        if (parts[i] != 0) out += std::to_string(parts[i]) + units[i];
    }
    return out;
}

std::string activityDurationShort(int64_t seconds) {
    // Hours are not split into days, and seconds are dropped once there are hours: 90005 gives
    // 25时0分.
    const int64_t hours = seconds / 3600, minutes = seconds % 3600 / 60, secs = seconds % 60;
    if (hours > 0) return std::to_string(hours) + "时" + std::to_string(minutes) + "分";
    if (minutes > 0) return std::to_string(minutes) + "分" + std::to_string(secs) + "秒";
    return std::to_string(secs) + "秒";
}

std::string activityRun(int size, std::string_view colour, const std::string& text) {
    return "</F0," + std::to_string(size) + "," + std::string(colour) + ",noneF/>" + text;
}

}  // namespace client
