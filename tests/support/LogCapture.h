// Records the log lines written while it lives, for tests that check what was logged.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class LogCapture {
public:
    LogCapture() {
        previous_ = engine::logLevel();
        engine::setLogLevel(engine::LogLevel::Debug);
        id_ = engine::addLogObserver(
            [this](engine::LogLevel, std::string_view tag, std::string_view text) {
                std::lock_guard lock(mutex_);
                lines_.push_back(std::string(tag) + ": " + std::string(text));
            });
    }
    ~LogCapture() {
        engine::removeLogObserver(id_);
        engine::setLogLevel(previous_);
    }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // How many lines contain the text.
    int count(const std::string& text) const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (auto& l : lines_) n += l.find(text) != std::string::npos;
        return n;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    engine::LogLevel previous_;
    int id_ = 0;
};

}  // namespace testsupport
