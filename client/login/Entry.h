// The entry: the first thing the native layer runs (module "src/tools/gameUpdate"). It fixes the
// build configuration, loads the few modules of the update phase, works out where the hot
// update lives, and starts the client: per platform and channel it creates and runs the game
// scene, hooks message delivery into the dispatcher, creates the hot-update manager, shows the
// start-up logo and then the update screen, and starts the channel SDK where the channel needs
// it. Everything else loads later, when the update screen hands over through runFunctionMain.
//
//     gameUpdate();              // the build as it is shipped
//     gameUpdate(someBuild);     // tests: any channel, platform label or base package
//
// Start by platform and channel (Game_SDK):
//   Android  "易接", "安智", "39": gameInit, init, runUI, then Init_SDK
//            "华为", "征游", "九度", "木蚂蚁", "腾讯", "无": gameInit, init, runUI
//            "UC": every 0.5 s asks the UC SDK whether it is ready (g_jni_getInitVar); the
//                  answer g_UC_SDK_INIT_RES("1") ends the asking and starts, once
//            any other channel: the same 0.5 s entry, which starts on its first tick
//   Windows, iPhone, iPad: gameInit, init, runUI
//   any other platform: nothing.
#pragma once

#include <functional>
#include <string>

#include "client/frame/BuildConfig.h"

namespace native::update {
class CResourceDownload;
}

namespace client {

// The modules the entry loads after src/perLoad (the update screen, the logo) and the one that
// takes the resource downloader's events.
inline constexpr const char* kUpdateViewModule = "src/tools/updateView";
inline constexpr const char* kLogoModule = "res/UIEditor/Code/CP_LOGO";
inline constexpr const char* kDownloadResourceFilesModule = "src/DownloadResourceFiles";

// The version files on the resource host (iOS builds have their own), and the one of the
// device's debug mode on the test update host.
inline constexpr const char* kVersionFilePath = "/lyj_Phone/Update_Pack/update/version.ini";
inline constexpr const char* kIosVersionFilePath =
    "/lyj_Phone/Update_Pack/update_ios/version_ios_lyl.ini";
inline constexpr const char* kTestVersionFilePath =
    "/lyj_Phone/Update_Pack/update_Cheat/version_Cheat.ini";

// The UC SDK's readiness question, a native entry of the UC bridge (by its registry name).
inline constexpr const char* kUcInitQueryEntry = "g_jni_getInitVar";

// The update folder, under the user's writable folder ("lanYuanUpdateDownLoad").
extern std::string DOWNLOAD_STORAGE_PATH;
// The version file's address, given to the hot-update manager.
extern std::string DOWNLOAD_BASE_PATH;
// The resource-pack downloader; null until the entry has run.
extern native::update::CResourceDownload* ResourceDownload_Instance;

// The version file's address as the configuration gives it now, a later rule winning: the
// resource host's version file; the iOS one when Game_Tgt is "IOS"; the test one on the test
// update host (port 80) when the device's debug mode is on (the stored key "Cheat" holds
// "True", read only in builds with developer features).
std::string versionFileAddress();

// The operations of the start and of the update phase.
struct GameUpdateTool {
    // The game scene created and running, and message delivery hooked into the dispatcher.
    static void gameInit();
    // Pushes the start-up logo; when it has ended, the update screen.
    static void runUI();
    // Creates the hot-update manager (the update folder, the version file, a 3 s connection
    // time-out) and binds the events of the manager and of the resource downloader.
    static void init();
    // Shows the checking indicator, hides the info text and asks the manager to check.
    static void checkUpdate();
    // Asks the manager to download and install the update it found.
    static void startUpdate();
    // Opens the update message box (layout "更新02"), replacing an open one: the text, the
    // warning label when asked, and two buttons that close the box and then call back.
    static void pushMsgBox(const std::string& text, std::function<void()> onConfirm,
                           std::function<void()> onCancel, bool showWarning);
};

// Runs the entry with a build's settings. Modules of the client must be defined first
// (defineClientModules). An error anywhere in the start goes to the error handler.
void gameUpdate(const BuildConfiguration& build = thisBuild());

// The UC bridge's answer to g_jni_getInitVar: "1" means the SDK is ready. Any other value, or
// an answer while the entry is not waiting for one, changes nothing.
void g_UC_SDK_INIT_RES(const std::string& flag);

// The start steps have run (gameInit, init, runUI).
bool entryStarted();
// The entry is asking the UC SDK (or waiting for its one tick).
bool entryWaiting();

// Defines the entry's modules (the update screen, the logo, the download events) in the
// module registry, replacing placeholders of the same paths.
void defineEntryModules();

// Back to an entry that has not run (tests).
void resetEntry();

}  // namespace client
