// The client program: parses the command line, sets up the engine, runs the entry (the build
// configuration, the game scene with message delivery hooked to the dispatcher, the logo, the
// update screen with its version check, then the main module and its loader), and runs the
// frame loop until the scene is left, the window closes, or the frame or time limit is reached.
#include <dlfcn.h>
#include <link.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <thread>

#include "client/app/Options.h"
#include "client/app/ScriptedInput.h"
#include "client/app/Wiring.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/Modules.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/login/Entry.h"
#include "client/login/LocalServices.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/debug/TreeDump.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/texture/TextureCache.h"
#include "native/GameDirector.h"

namespace {

// The sanitizer build's leak check runs at exit, after the window's system libraries (the GL
// driver and what it loaded) may have been unloaded: their leaks would then come from an
// unknown module that no suppression can name. Every library loaded so far is kept loaded
// until the process ends, so the report names its module.
void keepLibrariesForTheLeakReport() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

}  // namespace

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
    if (auto err = client::checkFolders(opts)) {
        std::fprintf(stderr, "game-client: %s\n", err->c_str());
        return 2;
    }
    engine::setLogLevel(opts.logLevel);
    client::wireClient();

    auto& files = engine::files();
    files.setResourceRoot(opts.resDir);
    if (!opts.dataDir.empty()) files.setWritableFolderOverride(opts.dataDir);
    // The last five runs keep their logs: client.log this one, client.log.1 the one before.
    engine::startRunLogFile(files.writableFolder() + "client.log", 5);
    engine::TargetPlatform platform{};
    engine::parseTargetPlatform(opts.platform, platform);
    engine::setTargetPlatform(platform);
    engine::setVisibleSize({static_cast<float>(opts.width), static_cast<float>(opts.height)});
    engine::setWindowSize({static_cast<float>(opts.width), static_cast<float>(opts.height)});
    engine::logInfo("client", "platform ", engine::targetPlatformName(platform), ", visible size ",
                    opts.width, "x", opts.height, ", data in ", files.writableFolder());
    client::useLocalServices(opts.services);

    // The window (and with it drawing, input, sound and captures) comes before anything is
    // built, so that the first screens can already capture themselves.
    auto& director = engine::Director::instance();
    std::unique_ptr<engine::sdl::SdlBackend> window;
    std::unique_ptr<engine::sdl::SdlAudio> sound;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (client::wantsWindow(opts, (display && *display) || (wayland && *wayland))) {
        window = engine::sdl::SdlBackend::open();
        if (window) {
            director.setBackend(window.get());
            sound = engine::sdl::SdlAudio::open();
            if (sound) engine::setAudio(sound.get());
        } else if (opts.display == client::Display::Window || !opts.screenshot.empty()) {
            std::fprintf(stderr, "game-client: no window could be opened (see the log)\n");
            return 1;
        } else {
            engine::logWarn("client", "no window could be opened; running headless");
        }
    }

    client::BuildConfiguration build = client::thisBuild();
    // The platform label follows the device the client believes it runs on.
    if (engine::isIOS(platform)) build.tgt = "IOS";

    // The entry starts the client: the game scene with message delivery hooked to the
    // dispatcher, the logo, the update screen and its check, and then the main module and its
    // loader.
    client::installErrorHandler();
    client::defineClientModules();
    client::gameUpdate(build);

    client::ScriptedInput script(opts.taps, opts.typing);
    const double start = engine::clock().now();
    std::string failedShot;  // a screenshot that could not be written ends the run
    while (!director.hasEnded() && failedShot.empty()) {
        double frameStart = engine::clock().now();
        director.mainLoopStep();
        const uint64_t frame = director.frameCount();
        script.afterFrame(frame);
        bool last = (opts.frames >= 0 && frame >= static_cast<uint64_t>(opts.frames)) ||
                    (opts.seconds >= 0 && engine::clock().now() - start >= opts.seconds);
        if (window && !director.hasEnded() && !opts.screenshot.empty()) {
            auto save = [&](const std::string& path) {
                if (failedShot.empty() && !window->saveScreenshot(path)) failedShot = path;
            };
            if (opts.screenshotEvery > 0 &&
                frame % static_cast<uint64_t>(opts.screenshotEvery) == 0) {
                save(client::numberedScreenshot(opts.screenshot, frame));
            }
            if (last) save(opts.screenshot);
        }
        if (last) break;
        if (window) continue;  // the window keeps the frame interval itself
        double rest = director.animationInterval() - (engine::clock().now() - frameStart);
        if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
    engine::textureCache().logMissingSummary();
    // What the last frames wrote reaches the device before the log says the run stopped.
    engine::keyValueStore().close();
    engine::logInfo("client", "stopped after ", director.frameCount(), " frames");
    // Without a window, show what is on screen as a tree dump.
    if (!window && director.runningScene()) {
        std::cout << "on screen:\n" << engine::dumpTree(director.runningScene(), 6);
    }
    // The screens' and the scene's nodes go while everything they report to on destruction
    // still exists.
    keepLibrariesForTheLeakReport();
    client::releaseScreenSlots();
    native::GameDirector::getInstance().reset();
    director.reset();
    director.setBackend(nullptr);
    engine::setAudio(nullptr);
    if (!failedShot.empty()) {
        std::fprintf(stderr,
                     "game-client: the screenshot %s could not be written (why is in the log)\n",
                     failedShot.c_str());
        return 1;
    }
    return 0;
}
