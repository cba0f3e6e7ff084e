/*
 * Turns the command line into an Options value and answers a few questions about the result. The
 * small parsers at the top each take one argument's text and return false if it is malformed;
 * parseOptions walks the arguments, hands the texts to them and words the error. Success is an
 * empty optional, both there and in checkFolders, and a string is a message for the user. Taps and
 * typings gather in lists in the order given, and that order carries meaning, because a typing
 * without a frame attaches to the tap before it.
 */
#include "client/app/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace client {
namespace {

// The whole text must be a number: "12" passes, while "", "+5", " 5" and "12x" fail. After a
// failure out may still have changed ("12x" leaves 12 in it), so callers must not use it then.
bool toInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// std::stod throws on text that is no number or out of range, hence the catch. It also accepts
// "inf" and "nan", which is why the callers that read points test with isfinite.
bool toDouble(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// "HOST:PORT", the port from 1 to 65535; an IPv6 host may stand in brackets.
bool toAddress(const std::string& s, ServiceAddress& out) {
    // Splitting at the last colon keeps an IPv6 host whole: "[::1]:8080" gives "[::1]" and 8080,
    // and the brackets are then taken off.
    const size_t colon = s.rfind(':');
    if (colon == std::string::npos) return false;
    std::string host = s.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    int port = 0;
    if (host.empty() || !toInt(s.substr(colon + 1), port) || port <= 0 || port > 65535) {
        return false;
    }
    out = {host, port};
    return true;
}

// "http=HOST:PORT,login=HOST:PORT", either part alone or both in any order.
bool toServices(const std::string& s, LocalServices& out) {
    // Parsed into a local value first, so a failure halfway leaves out as it was.
    LocalServices services;
    size_t start = 0;
    // The comparison includes the end so that a trailing comma yields one more, empty part, which
    // is refused for having no equals sign. Without that comma, start ends at size + 1 and the
    // loop stops.
    while (start <= s.size()) {
        const size_t comma = std::min(s.find(',', start), s.size());
        const std::string part = s.substr(start, comma - start);
        const size_t equals = part.find('=');
        if (equals == std::string::npos) return false;
        const std::string name = part.substr(0, equals);
        std::optional<ServiceAddress>* slot = name == "http"    ? &services.http
                                              : name == "login" ? &services.login
                                                                : nullptr;
        ServiceAddress address;
        // A name that is neither http nor login has no slot, and a slot already filled means the
        // name was given twice; both are refused.
        if (!slot || *slot || !toAddress(part.substr(equals + 1), address)) return false;
        *slot = address;
        start = comma + 1;
    }
    out = services;
    return true;
}

// "X,Y": a point.
bool toPoint(const std::string& text, float& x, float& y) {
    const size_t comma = text.find(',');
    double px = 0, py = 0;
    if (comma == std::string::npos || !toDouble(text.substr(0, comma), px) ||
        !toDouble(text.substr(comma + 1), py) || !std::isfinite(px) || !std::isfinite(py)) {
        return false;
    }
    x = static_cast<float>(px);
    y = static_cast<float>(py);
    return true;
}

// "@TAG[+N][:X,Y]": a tap that waits for the widget of that tag to show, N frames more, at
// the point or at the widget's middle.
bool toWaitingTap(const std::string& text, std::vector<Options::Tap>& out) {
    // For "@501+10:3,4" the tag is 501, the delay 10 and the point 3,4; "@501" alone sets
    // atWidget. In such a tap, frame counts from the moment the widget shows and not from the
    // start.
    Options::Tap tap;
    const size_t colon = text.find(':');
    const std::string when = text.substr(1, colon == std::string::npos ? std::string::npos : colon - 1);
    const size_t plus = when.find('+');
    int tag = 0, after = 0;
    if (!toInt(when.substr(0, plus), tag)) return false;
    if (plus != std::string::npos && (!toInt(when.substr(plus + 1), after) || after < 0)) return false;
    tap.widgetTag = tag;
    tap.frame = static_cast<uint64_t>(after);
    if (colon == std::string::npos) {
        tap.atWidget = true;
    } else if (!toPoint(text.substr(colon + 1), tap.x, tap.y)) {
        return false;
    }
    out.push_back(tap);
    return true;
}

// "N:X,Y": a frame count and a point.
bool toTap(const std::string& text, std::vector<Options::Tap>& out) {
    if (!text.empty() && text[0] == '@') return toWaitingTap(text, out);
    const size_t colon = text.find(':');
    // The comma is looked for from the colon on, so the coordinates are cut right: "5:100,200"
    // gives frame 5, x 100 and y 200.
    const size_t comma = text.find(',', colon == std::string::npos ? 0 : colon);
    if (colon == std::string::npos || comma == std::string::npos) return false;
    int frame = 0;
    double x = 0, y = 0;
    if (!toInt(text.substr(0, colon), frame) || frame < 0 ||
        !toDouble(text.substr(colon + 1, comma - colon - 1), x) ||
        !toDouble(text.substr(comma + 1), y) || !std::isfinite(x) || !std::isfinite(y)) {
        return false;
    }
    out.push_back({static_cast<uint64_t>(frame), static_cast<float>(x), static_cast<float>(y), std::nullopt, false});
    return true;
}

// "N:TEXT" types at frame N; a bare "TEXT" the frame after the last tap given before it (the
// tap that focused the box), or after the first frame.
bool toTyping(const std::string& text, const std::vector<Options::Tap>& taps, bool replacing,
              std::vector<Options::Typing>& out) {
    // A colon marks a frame only when an integer stands before it: "10:hi" types "hi" at frame 10,
    // while "a:b" is typed whole. A text that itself starts with a number and a colon therefore
    // needs a frame in front.
    const size_t colon = text.find(':');
    int frame = 0;
    if (colon != std::string::npos && colon > 0 && toInt(text.substr(0, colon), frame)) {
        if (frame < 0) return false;
        out.push_back(
            {static_cast<uint64_t>(frame), text.substr(colon + 1), std::nullopt, replacing});
    } else if (!taps.empty() && taps.back().widgetTag) {
        out.push_back({0, text, taps.size() - 1, replacing});
    } else {
        // After a tap at frame 5 the text is typed at 6; with no tap before it, at 1.
        out.push_back({taps.empty() ? 1 : taps.back().frame + 1, text, std::nullopt, replacing});
    }
    // Checked on the entry just added, which covers all three ways of making it. An empty text
    // fails the whole parse.
    return !out.back().text.empty();
}

}  // namespace

// This text is descriptive only: the accepted options and platform names are decided in
// parseOptions, so a change to one needs the same change in the other.
std::string usageText() {
    return "usage: game-client [options]\n"
           "  --res DIR          shipped data folder (default res)\n"
           "  --data-dir DIR     user's writable folder (default: XDG data home)\n"
           "  --platform NAME    windows, android, ios, iphone or ipad (default windows)\n"
           "  --size WxH         visible size in design pixels (default 960x640)\n"
           "  --headless         run without a window; without --frames or --seconds it\n"
           "                     runs until interrupted (Ctrl-C) and takes no input\n"
           "  --window           run in a window (the default where there is a display)\n"
           "  --frames N         stop after N frames (default: no limit)\n"
           "  --seconds T        stop after T seconds\n"
           "  --screenshot PATH  write the last frame as a PNG (after --frames or --seconds)\n"
           "  --screenshot-every N\n"
           "                     also write every Nth frame, numbered, beside PATH\n"
           "  --log-level L      trace, debug, info, warn, error or off (default info)\n"
           "  --tap N:X,Y        after frame N, tap the point X,Y (design pixels, from the\n"
           "                     bottom left); may be given more than once\n"
           "  --tap @TAG[+N][:X,Y]\n"
           "                     wait until a widget of tag TAG shows, then N frames more (0\n"
           "                     without +N), and tap X,Y or, without a point, the widget's\n"
           "                     middle; these taps run in the order given, each after the one\n"
           "                     before it\n"
           "  --type [N:]TEXT    after frame N, type TEXT into the focused edit box (without\n"
           "                     N: the frame after the last --tap before it); may be given\n"
           "                     more than once; TEXT goes after what the box holds\n"
           "  --retype [N:]TEXT  as --type, but the box is emptied first, so that it holds\n"
           "                     TEXT alone (not after a saved account). --tap, --type and\n"
           "                     --retype work with --headless too\n"
           "  --services http=HOST:PORT,login=HOST:PORT\n"
           "                     where the local HTTP services and login server answer, either\n"
           "                     or both (default http=127.0.0.1:8080,login=127.0.0.1:8001)\n"
           "  --help             this text\n";
}

// Works from left to right, so for options that hold one value the last one given wins. An error
// returns at once and leaves o partly filled. --help merely sets its flag, and the arguments after
// it are still checked.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so in "--res --headless" the folder is
        // named "--headless". It moves i on, which keeps the loop from reading the value as an
        // option.
        auto value = [&](std::string& v) -> bool {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.display = Display::Headless;
        } else if (a == "--window") {
            o.display = Display::Window;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return "--screenshot needs a path";
        } else if (a == "--screenshot-every") {
            if (!value(v) || !toInt(v, o.screenshotEvery) || o.screenshotEvery <= 0) {
                return "--screenshot-every needs a frame count";
            }
        } else if (a == "--res") {
            if (!value(o.resDir)) return "--res needs a folder";
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return "--data-dir needs a folder";
        } else if (a == "--platform") {
            if (!value(v)) return "--platform needs a name";
            if (v != "windows" && v != "android" && v != "ios" && v != "iphone" && v != "ipad") {
                return "unknown platform '" + v + "'";
            }
            o.platform = v;
        } else if (a == "--size") {
            if (!value(v)) return "--size needs WxH";
            auto x = v.find('x');
            int w = 0, h = 0;
            // Both halves must be whole positive numbers: "960x640" passes, "960x" and "0x640" do
            // not. The size is stored only after both are checked.
            if (x == std::string::npos || !toInt(v.substr(0, x), w) || !toInt(v.substr(x + 1), h) ||
                w <= 0 || h <= 0) {
                return "bad size '" + v + "', expected WxH";
            }
            o.width = w;
            o.height = h;
        } else if (a == "--frames") {
            if (!value(v) || !toInt(v, o.frames) || o.frames < 0) return "--frames needs a count";
        } else if (a == "--seconds") {
            if (!value(v) || !toDouble(v, o.seconds) || !(o.seconds >= 0)) {
                return "--seconds needs a time";
            }
        } else if (a == "--services") {
            if (!value(v) || !toServices(v, o.services)) {
                return "--services needs http=HOST:PORT,login=HOST:PORT (either or both)";
            }
        } else if (a == "--tap") {
            if (!value(v) || !toTap(v, o.taps)) return "--tap needs FRAME:X,Y or @TAG[+FRAMES][:X,Y]";
        } else if (a == "--type" || a == "--retype") {
            // Passes the taps gathered so far, so a --tap that comes later on the command line has
            // no effect on this text.
            if (!value(v) || !toTyping(v, o.taps, a == "--retype", o.typing)) {
                return a + " needs [FRAME:]TEXT";
            }
        } else if (a == "--log-level") {
            if (!value(v) || !engine::parseLogLevel(v, o.logLevel)) {
                return "--log-level needs trace, debug, info, warn, error or off";
            }
        } else {
            return "unknown option '" + a + "'";
        }
    }
    // Checks between options wait until the loop is done, so that the options may come in either
    // order.
    if (o.screenshotEvery > 0 && o.screenshot.empty()) {
        return "--screenshot-every needs --screenshot";
    }
    // Only an explicit --headless clashes. With the display left on Auto, wantsWindow asks for a
    // window as soon as a screenshot path is set.
    if (!o.screenshot.empty() && o.display == Display::Headless) {
        return "--screenshot needs a window, not --headless";
    }
    return std::nullopt;
}

// The calls with an error_code report a failure as false instead of throwing, so an unreadable
// path ends in a message too.
std::optional<std::string> checkFolders(const Options& o) {
    std::error_code ec;
    if (std::filesystem::is_directory(o.resDir, ec)) return std::nullopt;
    return "the shipped data folder '" + o.resDir + "' " +
           (std::filesystem::exists(o.resDir, ec) ? "is not a folder" : "does not exist") +
           " (name it with --res)";
}

// On Auto a screenshot asks for a window even when no display was found; an explicit choice is
// followed as it stands.
bool wantsWindow(const Options& o, bool displayPresent) {
    if (o.display == Display::Auto) return displayPresent || !o.screenshot.empty();
    return o.display == Display::Window;
}

// Puts the number before the extension: "out/a.png" at frame 42 gives "out/a-000042.png". Padding
// to six digits keeps the names in frame order when sorted as text, up to frame 999999.
std::string numberedScreenshot(const std::string& path, uint64_t frame) {
    // Room enough for the dash, the 20 digits of the largest 64-bit number and the closing zero.
    char number[32];
    std::snprintf(number, sizeof number, "-%06llu", static_cast<unsigned long long>(frame));
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder and not to an extension: "out.d/shot"
    // becomes "out.d/shot-000042".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return path + number;
    }
    return path.substr(0, dot) + number + path.substr(dot);
}

}  // namespace client
