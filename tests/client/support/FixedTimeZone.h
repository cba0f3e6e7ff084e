// The local time zone fixed at UTC+8 while the object lives, so that the dates a test reads are
// the same on every machine; the zone before comes back when it goes.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace testsupport {

class FixedTimeZone {
public:
    FixedTimeZone() {
        const char* tz = std::getenv("TZ");
        saved_ = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "CST-8", 1);
        tzset();
    }
    ~FixedTimeZone() {
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    FixedTimeZone(const FixedTimeZone&) = delete;
    FixedTimeZone& operator=(const FixedTimeZone&) = delete;

private:
    std::optional<std::string> saved_;
};

}  // namespace testsupport
