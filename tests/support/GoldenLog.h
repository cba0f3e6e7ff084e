// The client's log of a walk-through, normalised for a golden file: every line at every level
// that the client writes on the thread that created the capture (the client's main thread),
// with what varies from run to run (ports, addresses, temporary paths, durations, times)
// replaced by a fixed mark. Lines of other threads (the scripted peer's, the socket worker's)
// come in an order that depends on timing and are left out; so are the peer's own lines
// written on the main thread (tag "peer").
#pragma once

#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class GoldenLogCapture {
public:
    // `replacements` are exact texts to mark (a test's temporary folder, the source folder),
    // replaced before the patterns.
    explicit GoldenLogCapture(std::vector<std::pair<std::string, std::string>> replacements = {})
        : replacements_(std::move(replacements)), thread_(std::this_thread::get_id()) {
        previous_ = engine::logLevel();
        engine::setLogLevel(engine::LogLevel::Trace);
        id_ = engine::addLogObserver(
            [this](engine::LogLevel level, std::string_view tag, std::string_view text) {
                if (std::this_thread::get_id() != thread_ || tag == "peer") return;
                std::lock_guard lock(mutex_);
                lines_.push_back(std::string(levelName(level)) + " " + std::string(tag) + ": " +
                                 std::string(text));
            });
    }
    ~GoldenLogCapture() { stop(); }
    GoldenLogCapture(const GoldenLogCapture&) = delete;
    GoldenLogCapture& operator=(const GoldenLogCapture&) = delete;

    // No more lines from here on.
    void stop() {
        if (!id_) return;
        engine::removeLogObserver(id_);
        engine::setLogLevel(previous_);
        id_ = 0;
    }

    std::vector<std::string> normalisedLines() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const std::string& line : lines_) out.push_back(normalise(line));
        return out;
    }

private:
    static const char* levelName(engine::LogLevel level) {
        switch (level) {
            case engine::LogLevel::Trace: return "trace";
            case engine::LogLevel::Debug: return "debug";
            case engine::LogLevel::Info: return "info";
            case engine::LogLevel::Warn: return "warn";
            case engine::LogLevel::Error: return "error";
            case engine::LogLevel::Off: break;
        }
        return "?";
    }

    std::string normalise(std::string line) const {
        for (const auto& [text, mark] : replacements_) {
            if (text.empty()) continue;
            for (size_t at = line.find(text); at != std::string::npos;
                 at = line.find(text, at + mark.size())) {
                line.replace(at, text.size(), mark);
            }
        }
        static const std::vector<std::pair<std::regex, std::string>> patterns = {
            // Loopback ports, which the peer takes at random.
            {std::regex(R"(127\.0\.0\.1:[0-9]+)"), "127.0.0.1:<port>"},
            // Addresses of objects.
            {std::regex(R"(0x[0-9a-fA-F]+)"), "<address>"},
            // Temporary folders and files.
            {std::regex(R"((/tmp|/var/tmp)/[^ "',;:)]*)"), "<tmp>"},
            // Wall-clock dates and times.
            {std::regex(R"([0-9]{4}-[0-9]{2}-[0-9]{2}[ T][0-9]{2}:[0-9]{2}:[0-9]{2}(\.[0-9]+)?)"),
             "<time>"},
            // Durations: a loader step's time, milliseconds.
            {std::regex(R"(--->[-0-9.e]+)"), "---><duration>"},
            {std::regex(R"(\b[0-9]+(\.[0-9]+)? ?ms\b)"), "<duration>"},
            // Thread ids.
            {std::regex(R"(\bthread [0-9]+)"), "thread <id>"},
        };
        for (const auto& [pattern, mark] : patterns) line = std::regex_replace(line, pattern, mark);
        return line;
    }

    std::vector<std::pair<std::string, std::string>> replacements_;
    std::thread::id thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    engine::LogLevel previous_;
    int id_ = 0;
};

}  // namespace testsupport
