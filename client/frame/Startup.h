// The start-up driver: the main module "src/main" and functionMain, which turn the few modules
// of the update phase into the whole running client.
//
// runFunctionMain loads the main module and calls functionMain. Loading the main module
// requests the channel bridge, the shared globals (whose loading builds the 17 loader steps of
// g_Require_Func_List) and the notice data, defines the platform layer, completes the build
// configuration per platform and refuses to start a base package older than 57 (the version
// gate: a one-button notice whose OK ends the application). functionMain then runs one loader
// step per 0.1 s scheduler tick while the update screen stays up, and on the 18th tick runs
// the steps after the loader: closing the update screen, creating the shared managers,
// opening the first screen chosen by the platform and the channel... Those steps belong to
// the subsystems; client/app/ lists them in their order.
//
// A step stops at the first module that does not load; its error goes to the error handler
// and the step runs again at the next tick, finding loaded what it loaded before.
#pragma once

#include <functional>
#include <vector>

namespace client {

// The 17 loader steps (index 0 is step 1), built when the shared globals load.
extern std::vector<std::function<void()>> g_Require_Func_List;
void buildRequireFuncList();

// Requests the modules of loader step `step` (1 to 17) in order; throws engine::ScriptError
// naming the first module that does not load.
void runLoaderStep(int step);

// Loads the main module and calls functionMain.
void runFunctionMain();
// Starts the loader; returns at once when the version gate refused the start.
void functionMain();

// What loading the main module does (its load function in the module registry).
void loadMainModule();
// The version gate refused this run.
bool versionGateRefused();

// The texts of the version gate's notice.
inline constexpr const char* kVersionGateTextIos =
    "　　　　　客户端版本过低！\n　　请前往App Store进行软件更新";
inline constexpr const char* kVersionGateText =
    "　　　　　客户端版本过低！\n　　请前往官网下载最新安装包";
// The oldest base package that may start.
inline constexpr int kMinBasePackageVersion = 57;

// The step the loader of the last functionMain call runs next (1 to 17), 18 while it finishes,
// 19 once it is done; 0 before any call.
int loaderNextStep();

// The channel SDK entries that the first screen starts, called through the names the channel
// bridge registers them under in the registry (registerRegistrar). A name without a registrar
// is logged and skipped.
inline constexpr const char* kUcLoginEntry = "g_RUN_UC_LOGIN_UI";
inline constexpr const char* kUcAccountPollEntry = "g_JNI_SDK_MANAGER:getAccountIdAndSerList";
// Get_yijie():login("login").
inline constexpr const char* kYiJieLoginEntry = "Get_yijie():login";
inline constexpr const char* kReLoginEntry = "SDK_ReLogin";
inline constexpr const char* kInitSdkEntry = "Init_SDK";

// The subsystems' part of the start, set from client/app/. loaderSkip tells whether a step
// has nothing left to load (the login screen is open already); none skips until it is set.
// afterLoad are the steps after the last one, run in order on the 18th tick.
void setLoaderSkip(std::function<bool()> skip);
void setAfterLoad(std::vector<std::function<void()>> steps);
// The frame's own steps after the loader: the server clock's timer, started at the device's
// time; the visible size read again and the 1 s texture-memory probe.
void startServerClock();
void startMemoryProbe();

// True on the Windows, respectively Android, target platform.
bool b_IsWindows();
bool b_IsAndriod();

// Back to no gate, no loader and no steps (tests).
void resetStartup();

}  // namespace client
