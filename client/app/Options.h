// The client's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace client {

struct Options {
    std::string resDir = "res";         // shipped data folder
    std::string dataDir;                // user's writable folder; empty: the default
    std::string platform = "windows";   // what the client believes it runs on
    int width = 960;                    // visible size in design pixels
    int height = 640;
    bool headless = true;               // no window (the only backend so far)
    int frames = -1;                    // stop after this many frames (-1: no limit)
    double seconds = -1;                // stop after this much time (-1: no limit)
    engine::LogLevel logLevel = engine::LogLevel::Info;
    bool help = false;
};

// Parses argv; an error text on bad input.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& out);
std::string usageText();

}  // namespace client
