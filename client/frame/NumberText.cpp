/*
 * Turns amounts, durations and an address into short display texts. Amounts and durations share
 * one method: take the floor of the value over a unit, subtract that part and go on with the rest.
 * The public functions then print either the largest unit found or the chain of units below it,
 * with numberText writing the digits. Nothing is kept between calls; the only side effects are log
 * lines.
 */
#include "client/frame/NumberText.h"

#include <cmath>
#include <cstdio>

#include "client/frame/DebugLog.h"
#include "client/frame/StringTools.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr double kHundredMillion = 100000000;
constexpr double kTenThousand = 10000;
constexpr double kDay = 86400;
constexpr double kHour = 3600;
constexpr double kMinute = 60;

// A number as the screens print it: whole numbers without decimals, fractions with theirs.
std::string numberText(double x) {
    char buf[64];
    if (x == std::floor(x) && std::isfinite(x)) {
        std::snprintf(buf, sizeof buf, "%.0f", x);
    } else {
        // This format drops trailing zeros, so 2.50 prints as "2.5".
        std::snprintf(buf, sizeof buf, "%.14g", x);
    }
    return buf;
}

// What lies below the chosen unit is cut, not rounded: 250000000 gives yi = 2 and prints "2亿".
// Exactly 100000000 is not above the first threshold, so it prints "10000万". Negative amounts pass
// both tests untouched and print in full.
std::string bigNum(double n) {
    double yi = 0;
    double wan = 0;
    if (n > kHundredMillion) {
        yi = std::floor(n / kHundredMillion);
        n -= yi * kHundredMillion;
    }
    if (n > kTenThousand) {
        wan = std::floor(n / kTenThousand);
        n -= wan * kTenThousand;
    }
    if (yi != 0) return numberText(yi) + "亿";
    if (wan != 0) return numberText(wan) + "万";
    return numberText(n);
}

// Days, hours, minutes and whole seconds of s, each unit taken only when what is left is
// strictly greater than it.
struct Units {
    double days = 0, hours = 0, minutes = 0, seconds = 0;
};

// 90061 splits into 1 day, 1 hour, 1 minute and 1 second. Exactly 86400 is not greater than a day,
// so it becomes 24 hours with nothing left.
Units units(double s) {
    Units u;
    if (s > kDay) {
        u.days = std::floor(s / kDay);
        s -= u.days * kDay;
    }
    if (s > kHour) {
        u.hours = std::floor(s / kHour);
        s -= u.hours * kHour;
    }
    if (s > kMinute) {
        u.minutes = std::floor(s / kMinute);
        s -= u.minutes * kMinute;
    }
    u.seconds = std::floor(s);
    return u;
}

std::string twoDigits(double x) { return (x < 10 ? "0" : "") + numberText(x); }

}  // namespace

std::string Return_BigNum(double n) {
    cclog("数字化=" + logText(n));
    return bigNum(n);
}

std::string Return_BigNum(std::string_view text) {
    cclog("数字化=" + std::string(text));
    std::optional<double> n = tonumber(text);
    if (!n) {
        engine::logWarn("numbers", "Return_BigNum of \"", text, "\": not a number");
        return std::string(text);
    }
    return bigNum(*n);
}

std::string Return_BigTime(double seconds) {
    const Units u = units(seconds);
    if (u.days != 0) return numberText(u.days) + "天";
    if (u.hours != 0) return numberText(u.hours) + "时";
    if (u.minutes != 0) return numberText(u.minutes) + "分";
    return numberText(u.seconds) + "秒";
}

// A non-empty out means a larger unit was already written, which forces the zero units after it to
// appear.
std::string Return_BigTime_All(double seconds) {
    const Units u = units(std::floor(seconds));
    std::string out;
    if (u.days != 0) out += numberText(u.days) + "天";
    if (!out.empty() || u.hours != 0) out += numberText(u.hours) + "时";
    if (!out.empty() || u.minutes != 0) out += numberText(u.minutes) + "分";
    return out + numberText(u.seconds) + "秒";
}

std::string Return_SmallTime(double seconds) {
    // The negated comparison also catches NaN, for which every ordering test is false.
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        engine::logWarn("numbers", "Return_SmallTime of ", seconds, ": shown as 00:00");
        return "00:00";
    }
    const double s = std::floor(seconds);
    const double minutes = std::floor(s / 60);
    return twoDigits(minutes) + ":" + twoDigits(s - minutes * 60);
}

std::string Return_IP_byInt(uint32_t n) {
    return std::to_string(n & 0xFF) + "." + std::to_string((n >> 8) & 0xFF) + "." +
           std::to_string((n >> 16) & 0xFF) + "." + std::to_string(n >> 24);
}

}  // namespace client
