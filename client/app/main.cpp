// The client program: parses the command line, sets up the engine and runs the frame loop
// until the scene is left, the window closes, or the frame or time limit is reached.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "client/app/Options.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

int main(int argc, char** argv) {
    client::Options opts;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (auto err = client::parseOptions(args, opts)) {
        std::fprintf(stderr, "game-client: %s\n%s", err->c_str(), client::usageText().c_str());
        return 2;
    }
    if (opts.help) {
        std::cout << client::usageText();
        return 0;
    }
    engine::setLogLevel(opts.logLevel);

    auto& files = engine::files();
    files.setResourceRoot(opts.resDir);
    if (!opts.dataDir.empty()) files.setWritableFolderOverride(opts.dataDir);
    engine::setLogFile(files.writableFolder() + "client.log");
    engine::TargetPlatform platform{};
    engine::parseTargetPlatform(opts.platform, platform);
    engine::setTargetPlatform(platform);
    engine::setVisibleSize({static_cast<float>(opts.width), static_cast<float>(opts.height)});
    engine::setWindowSize({static_cast<float>(opts.width), static_cast<float>(opts.height)});
    engine::logInfo("client", "platform ", engine::targetPlatformName(platform), ", visible size ",
                    opts.width, "x", opts.height, ", data in ", files.writableFolder());

    auto& director = engine::Director::instance();
    auto scene = engine::Scene::create();
    director.runWithScene(scene);

    const double start = engine::clock().now();
    while (!director.hasEnded()) {
        double frameStart = engine::clock().now();
        director.mainLoopStep();
        if (opts.frames >= 0 && director.frameCount() >= static_cast<uint64_t>(opts.frames)) break;
        if (opts.seconds >= 0 && engine::clock().now() - start >= opts.seconds) break;
        double rest = director.animationInterval() - (engine::clock().now() - frameStart);
        if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
    engine::logInfo("client", "stopped after ", director.frameCount(), " frames");
    return 0;
}
