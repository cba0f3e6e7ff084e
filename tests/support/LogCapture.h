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
            [this](engine::LogLevel level, std::string_view tag, std::string_view text) {
                std::lock_guard lock(mutex_);
                lines_.push_back(std::string(tag) + ": " + std::string(text));
                levels_.push_back(level);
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
    // How many lines at the level or above contain the text (what a run at that level shows).
    int countAtLeast(engine::LogLevel level, const std::string& text) const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (size_t i = 0; i < lines_.size(); ++i)
            n += levels_[i] >= level && lines_[i].find(text) != std::string::npos;
        return n;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
        levels_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<engine::LogLevel> levels_;
    engine::LogLevel previous_;
    int id_ = 0;
};

}  // namespace testsupport
