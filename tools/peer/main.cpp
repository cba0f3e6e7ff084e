// game-peer: the scripted peer on the command line. Prints one "peer-ready ..." line with
// its addresses on standard output once it listens, logs what it receives on standard error,
// and stops at the scenario's end (--once), after --exit-after seconds, or on SIGINT/SIGTERM.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "tools/peer/Peer.h"

namespace {

// Turns the command line into peer options, starts one peer with them and waits in main until a
// reason to stop appears. Arguments are parsed in full before anything starts, so a bad one ends
// the process with status 2 and no server opened. A failed start returns 1, and a run that got
// going returns 0 even when a signal ended it. The signal handler and the wait loop share only
// this flag, of a type that a handler may write.
volatile std::sig_atomic_t g_signal = 0;

void onSignal(int signal) { g_signal = signal; }

void usage() {
    std::cerr << "usage: game-peer --scenario FILE [options]\n"
                 "  --scenario FILE      the scenario to play (JSON)\n"
                 "  --files DIR          folder of the files it serves (default: the scenario's)\n"
                 "  --update-key FILE    private key (PEM) that signs the scenario's update packs\n"
                 "                       (default: the development key)\n"
                 "  --bind ADDR          loopback address of every server (default 127.0.0.1)\n"
                 "  --alias ADDR         second address of the game server (default 127.0.0.99;\n"
                 "                       \"\" for none)\n"
                 "  --http-port N, --login-port N, --game-port N, --game2-port N\n"
                 "                       ports to listen on (default 0: any free port)\n"
                 "  --once               stop at the scenario's end\n"
                 "  --exit-after SECONDS stop after this long in any case (default 300)\n"
                 "  --log-level LEVEL    trace, debug, info (default), warn, error\n";
}

// The whole text must be a number: "80x" stops after 2 of 3 characters and fails, though out
// already holds 80. Empty or out-of-range text makes stod throw, which also gives false.
bool number(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

bool port(const std::string& text, int& out) {
    double v = 0;
    // The range is tested before the cast because converting a double too big for int is
    // undefined. "80.5" fails as 80 differs from 80.5, while "8e3" passes as 8000.
    if (!number(text, v) || v < 0 || v > 65535 || v != static_cast<int>(v)) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    peer::PeerOptions options;
    bool once = false;
    engine::LogLevel level = engine::LogLevel::Info;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument and moves i past it, so the loop doesn't read it as an option.
        // An empty value counts as given, which lets --alias "" work.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        bool ok = true;
        if (arg == "--scenario") {
            ok = value(options.scenarioPath);
        } else if (arg == "--files") {
            ok = value(options.filesDir);
        } else if (arg == "--update-key") {
            ok = value(options.updateKeyPath);
        } else if (arg == "--bind") {
            ok = value(options.bind);
        } else if (arg == "--alias") {
            ok = value(options.alias);
        } else if (arg == "--http-port") {
            ok = value(v) && port(v, options.httpPort);
        } else if (arg == "--login-port") {
            ok = value(v) && port(v, options.loginPort);
        } else if (arg == "--game-port") {
            ok = value(v) && port(v, options.gamePort);
        } else if (arg == "--game2-port") {
            ok = value(v) && port(v, options.game2Port);
        } else if (arg == "--once") {
            once = true;
        } else if (arg == "--exit-after") {
            ok = value(v) && number(v, options.exitAfterSeconds) && options.exitAfterSeconds > 0;
        } else if (arg == "--log-level") {
            ok = value(v) && engine::parseLogLevel(v, level);
        } else if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else {
            ok = false;
        }
        if (!ok) {
            std::cerr << "game-peer: bad argument '" << arg << "'\n";
            usage();
            return 2;
        }
    }
    if (options.scenarioPath.empty()) {
        usage();
        return 2;
    }
    engine::setLogLevel(level);
    // Installed before start, so a signal during startup is kept in the flag and ends the loop at
    // its first test.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Without this, writing to a connection the client has closed could kill the process.
    std::signal(SIGPIPE, SIG_IGN);

    peer::Peer peer(options);
    std::string error;
    if (!peer.start(error)) {
        std::cerr << "game-peer: " << error << "\n";
        return 1;
    }
    // endl flushes, so a program reading through a pipe gets the line at once.
    std::cout << peer.readyLine() << std::endl;

    // The handler wakes nothing, so the flag is polled between short waits.
    while (peer.running() && !g_signal && !(once && peer.ended())) {
        peer.waitStopped(0.1);
    }
    if (g_signal) engine::logDebug("peer", "stopping on signal ", static_cast<int>(g_signal));
    peer.stop();
    return 0;
}
