// The build configuration: the globals that say which build this is (channel, platform label,
// edition, base package version, review mode, store ids), shared by the whole client. The
// login road's entry sets them first thing, from the settings of the build (thisBuild); tests
// set them at run time to play any build.
// Loading the main module completes what a build left unset (the start-up driver).
//
// A text left empty and a number without value count as unset.
//
// Also here: the hosts the build talks to before login (the resource host with the update
// files, the test update host of the debug mode, the iOS service host), settings of the build
// that tests and local runs point at their own servers.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace client {

// The build's distribution channel: "无", "UC", "易接", "安智", "39", "华为", "征游", "九度",
// "木蚂蚁", "腾讯", "GGOD", "LJ"; empty until the build sets it.
extern std::string Game_SDK;

// Sub-channel under the aggregator channel "易接" ("360" sends its own channel number).
extern std::string Game_SDK_Sub;
// On Android the channel number of the login comes from the application package.
extern bool Game_EX_CHANNEL;
// With the channel "UC", the server-select screen fetches a second server list.
extern bool Game_SDK_Due_SerList;
// Skin of the server-select screen: 1 the review skin, 0 the default one.
extern int Game_SET_UI_SERVERLISTUI;
// Store-review mode of the iOS build; the update screen's review-state request sets it.
extern bool Game_IOS_DEBUG;
// iOS evaluation build: iOS devices always take the review server list.
extern bool Game_IOSTest_Mode;
// Edition title ("岚渊纪").
extern std::string Game_Ver_Name;
// Platform label of the build, "Android" or "IOS".
extern std::string Game_Tgt;
// Version of the installed base package (the app as installed). The update services compare
// version files with it (the "too old" result).
extern std::optional<int> Game_BasePKG_Ver;
// The store's application id of the build.
extern int64_t IOS_APP_ID;
// App version as submitted to the store.
extern std::string IOS_APPVerID;

// The settings of one build.
struct BuildConfiguration {
    std::string sdk = "39";
    std::string sdkSub = "0";
    bool exChannel = true;
    bool sdkDueSerList = false;
    int setUiServerListUi = 0;
    bool iosDebug = false;
    bool iosTestMode = false;
    std::string verName = "岚渊纪";
    std::string tgt = "Android";
    std::optional<int> basePkgVer = 239;
    int64_t iosAppId = 1102000239;
    std::string iosAppVerId = "1.2.8";
};

// The store product identifiers of the six recharge tiers on the iOS store channels, and the
// host of the web charge page that a store without the product sends the player to. Settings
// of the build; the values here are the samples this client ships with.
using StoreProductList = std::array<std::string, 6>;
struct StoreSettings {
    // Channels 22 to 36; any other channel, or none reported, takes the default list.
    std::map<int64_t, StoreProductList> byChannel;
    StoreProductList defaultList;
    // Channel 24 under this store application id takes its second list.
    int64_t channel24SecondAppId = 0;
    StoreProductList channel24Second;
    std::string webChargeHost;
};
const StoreSettings& storeSettings();

// The settings this client is built with.
BuildConfiguration thisBuild();

// Sets the configuration globals from a build's settings.
void applyBuildConfiguration(const BuildConfiguration& build);
// Every configuration global unset (a build that sets nothing; tests).
void clearBuildConfiguration();
// The hosts below back to the build's own (tests).
void resetBuildHosts();

// The iOS service host (a setting of the build), ending with '/'.
const std::string& iosServiceHost();
void setIosServiceHost(const std::string& host);

// The resource host with the update files: scheme, host and port, without a trailing '/'
// ("http://127.0.0.1:8080").
const std::string& resourceHost();
void setResourceHost(const std::string& host);
// The operator's web ranking service behind the server-wide ranking: scheme, host and port,
// without a trailing '/' ("http://127.0.0.1:8080").
const std::string& webRankingHost();
// Replaces it (tests); trailing '/' are dropped.
void setWebRankingHost(const std::string& host);
// The host of the test update files, which the device's debug mode uses (port 80).
const std::string& testUpdateHost();
// Replaces it (tests).
void setTestUpdateHost(const std::string& host);

}  // namespace client
