// The client's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/login/LocalServices.h"
#include "engine/core/Log.h"

namespace client {

// Auto: a window where there is a display, headless elsewhere.
enum class Display { Auto, Headless, Window };

struct Options {
    std::string resDir = "res";        // shipped data folder
    std::string dataDir;               // user's writable folder; empty: the default
    std::string platform = "windows";  // what the client believes it runs on
    int width = 960;                   // visible size in design pixels
    int height = 640;
    Display display = Display::Auto;  // window or not
    std::string screenshot;           // PNG of the last frame (windowed runs)
    int screenshotEvery = 0;          // also every N frames, numbered (0: not)
    int frames = -1;                  // stop after this many frames (-1: no limit)
    double seconds = -1;              // stop after this much time (-1: no limit)
    engine::LogLevel logLevel = engine::LogLevel::Info;
    // Taps to make: at the end of a frame, a tap at a point in design pixels (scripted runs).
    // A tap with a widget tag waits for a state instead of a frame number: the waiting taps run
    // in the order given, each once the one before it has run and a widget of its tag shows
    // (visible with every parent); `frame` frames later it taps its point, or the widget's
    // middle when it has none.
    struct Tap {
        uint64_t frame = 0;
        float x = 0;
        float y = 0;
        std::optional<int> widgetTag;
        bool atWidget = false;
    };
    std::vector<Tap> taps;
    // Text to type into the focused edit box at the end of a frame (scripted runs); after a
    // waiting tap, in the frame after that tap. Replacing, the box is emptied first (as by
    // backspaces), so that it holds the text alone whatever it held before (a saved account).
    struct Typing {
        uint64_t frame = 0;
        std::string text;
        std::optional<size_t> afterTap;  // the waiting tap it follows, by its place in taps
        bool replacing = false;
    };
    std::vector<Typing> typing;
    LocalServices services;  // where the local services answer; unset: the shipped defaults
    bool help = false;
};

// Parses argv; an error text on bad input.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& out);
std::string usageText();

// Checks that the folders the run reads from are there (the shipped data folder); an error
// text when one is not.
std::optional<std::string> checkFolders(const Options& options);

// Whether the run opens a window, given whether the machine has a display.
bool wantsWindow(const Options& options, bool displayPresent);
// Where the screenshot of a frame goes when one is written every N frames: the screenshot's
// path with the frame number before its extension ("shots/run.png" -> "shots/run-000060.png").
std::string numberedScreenshot(const std::string& path, uint64_t frame);

}  // namespace client
