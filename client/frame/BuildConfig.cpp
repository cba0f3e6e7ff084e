/*
 * Keeps the process-wide build settings in two groups that are set and reset separately.
 * applyBuildConfiguration and clearBuildConfiguration write the configuration globals, which start
 * out unset; the hosts and store settings start with the build's own values and return to them
 * through resetBuildHosts. The accessors return references to the stored values, so a later set or
 * reset shows through a reference that a caller has kept.
 */
#include "client/frame/BuildConfig.h"

#include "native/update/UpdateSettings.h"

namespace client {
namespace {

// Where the iOS services of this build answer; tests and local runs point it at the peer.
constexpr const char* kIosServiceHost = "http://127.0.0.1:8080/";
constexpr const char* kTestUpdateHost = "127.0.0.1";
// Where the operator's web ranking answers; local runs point it at the peer.
constexpr const char* kWebRankingHost = "http://127.0.0.1:8080";

std::string g_iosServiceHost = kIosServiceHost;
// The update services keep the resource host among their settings.
std::string g_resourceHost = native::update::settings::kResourceHost;
std::string g_testUpdateHost = kTestUpdateHost;
std::string g_webRankingHost = kWebRankingHost;

// The position in the list is the tier, from the lowest to the highest, so every store's list has
// to keep this order.
StoreProductList productsOf(const std::string& prefix) {
    return {prefix + ".p6", prefix + ".p30", prefix + ".p98", prefix + ".p198", prefix + ".p328", prefix + ".p648"};
}

StoreSettings buildStoreSettings() {
    StoreSettings s;
    s.defaultList = productsOf("com.lanyuanji.8152");
    s.byChannel[22] = s.defaultList;
    // The channel number appears twice in each prefix: for channel 23 it ends in "23.8123", and
    // the first product in "23.8123.p6".
    for (int64_t channel = 23; channel <= 36; ++channel)
        s.byChannel[channel] = productsOf("com.lanyuanji" + std::to_string(channel) + ".81" + std::to_string(channel));
    s.channel24SecondAppId = 1102000424;
    s.channel24Second = productsOf("com.lyjhd.8124");
    s.webChargeHost = "http://127.0.0.1:8080";
    return s;
}

// Built at first use. The reference is writable so that resetBuildHosts can assign a fresh copy;
// the rest of the client gets the const view from storeSettings().
StoreSettings& g_storeSettings() {
    static StoreSettings settings = buildStoreSettings();
    return settings;
}

}  // namespace

std::string Game_SDK;
std::string Game_SDK_Sub;
bool Game_EX_CHANNEL = false;
bool Game_SDK_Due_SerList = false;
int Game_SET_UI_SERVERLISTUI = 0;
bool Game_IOS_DEBUG = false;
bool Game_IOSTest_Mode = false;
std::string Game_Ver_Name;
std::string Game_Tgt;
std::optional<int> Game_BasePKG_Ver;
int64_t IOS_APP_ID = 0;
std::string IOS_APPVerID;

// The values are the member defaults of BuildConfiguration, so a setting of the build is changed
// there.
BuildConfiguration thisBuild() { return BuildConfiguration{}; }

// Every global is overwritten, so a field the caller left alone brings in its default rather than
// keeping the former value.
void applyBuildConfiguration(const BuildConfiguration& build) {
    Game_SDK = build.sdk;
    Game_SDK_Sub = build.sdkSub;
    Game_EX_CHANNEL = build.exChannel;
    Game_SDK_Due_SerList = build.sdkDueSerList;
    Game_SET_UI_SERVERLISTUI = build.setUiServerListUi;
    Game_IOS_DEBUG = build.iosDebug;
    Game_IOSTest_Mode = build.iosTestMode;
    Game_Ver_Name = build.verName;
    Game_Tgt = build.tgt;
    Game_BasePKG_Ver = build.basePkgVer;
    IOS_APP_ID = build.iosAppId;
    IOS_APPVerID = build.iosAppVerId;
}

// Not the same as applying a default BuildConfiguration, which would set a channel, a title and a
// package version.
void clearBuildConfiguration() {
    Game_SDK.clear();
    Game_SDK_Sub.clear();
    Game_EX_CHANNEL = false;
    Game_SDK_Due_SerList = false;
    Game_SET_UI_SERVERLISTUI = 0;
    Game_IOS_DEBUG = false;
    Game_IOSTest_Mode = false;
    Game_Ver_Name.clear();
    Game_Tgt.clear();
    Game_BasePKG_Ver.reset();
    IOS_APP_ID = 0;
    IOS_APPVerID.clear();
}

void resetBuildHosts() {
    g_iosServiceHost = kIosServiceHost;
    g_resourceHost = native::update::settings::kResourceHost;
    g_testUpdateHost = kTestUpdateHost;
    g_webRankingHost = kWebRankingHost;
    g_storeSettings() = buildStoreSettings();
}

const StoreSettings& storeSettings() { return g_storeSettings(); }


const std::string& iosServiceHost() { return g_iosServiceHost; }

void setIosServiceHost(const std::string& host) {
    g_iosServiceHost = host;
    // Callers can append a path directly: "host" becomes "host/", and an empty host becomes "/".
    if (g_iosServiceHost.empty() || g_iosServiceHost.back() != '/') g_iosServiceHost += '/';
}

const std::string& resourceHost() { return g_resourceHost; }

void setResourceHost(const std::string& host) {
    // The reverse of the iOS host's rule: "host//" is stored as "host", and paths bring their own
    // leading '/'.
    g_resourceHost = host;
    while (!g_resourceHost.empty() && g_resourceHost.back() == '/') g_resourceHost.pop_back();
}

const std::string& webRankingHost() { return g_webRankingHost; }

void setWebRankingHost(const std::string& host) {
    g_webRankingHost = host;
    while (!g_webRankingHost.empty() && g_webRankingHost.back() == '/') g_webRankingHost.pop_back();
}

const std::string& testUpdateHost() { return g_testUpdateHost; }

void setTestUpdateHost(const std::string& host) { g_testUpdateHost = host; }

}  // namespace client
