// The device store and the values the client reads back from it. The input's first byte
// chooses:
//   even  the rest is the store's file as the device holds it: the store opens it (a file that
//         is no store of ours is set aside and the store starts empty) and must then keep what
//         it is given, read what it holds and survive a second opening;
//   odd   the rest is lines "<key number> <value>" written into a fresh store, which the
//         client's readers then read back: the server choice, the recent servers, the tap
//         offset, the performance level, the settings switches.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "client/frame/PlatformBridge.h"
#include "client/frame/Storage.h"
#include "client/hud/BasicSetting.h"
#include "client/hud/CapabilitySet.h"
#include "client/hud/Settings.h"
#include "client/world/Actors.h"
#include "client/world/TapOffset.h"
#include "engine/storage/KeyValueStore.h"
#include "fuzz/FuzzSupport.h"

using namespace client;
namespace fs = std::filesystem;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// The keys the client reads, in scope 0 unless named under the account.
const char* const kKeys[] = {
    "account",        "ServerChoice",        "ServerId_11",         "ServerId_21",
    "offSizeX",       "offSizeY",            "Cheat",               "ShowDate",
    "isNotShowToday", basickey::kSpecialEffects,
};
// Keys of the account's scope.
const char* const kAccountKeys[] = {
    basickey::kMusic,   basickey::kSoundEffect, basickey::kWings,   basickey::kShowPlayer,
    basickey::kShowPet, kMaxCountPlayerKey,     kWeatherEffectsKey, kTouchScreenKey,
};
constexpr size_t kKeyCount = sizeof(kKeys) / sizeof(kKeys[0]);
constexpr size_t kAccountKeyCount = sizeof(kAccountKeys) / sizeof(kAccountKeys[0]);

void storedFile(const fs::path& file, std::string_view bytes) {
    fuzzsupport::writeFile(file, bytes);
    engine::KeyValueStore store(file.string());
    if (!store.open()) return;  // unusable for a reason of the device, not of the file
    for (const char* key : kKeys) store.getString(key);
    store.contains("ServerChoice");
    check(store.setString("ServerChoice", "7"));
    check(store.getString("ServerChoice") == "7");
    store.remove("account");
    check(store.getString("account").empty());
    store.close();
    // What the first opening kept opens again.
    check(store.open());
    check(store.getString("ServerChoice") == "7");
}

void storedValues(const fs::path& file, std::string_view lines) {
    engine::keyValueStore().setPath(file.string());
    size_t at = 0;
    while (at < lines.size()) {
        size_t end = lines.find('\n', at);
        if (end == std::string_view::npos) end = lines.size();
        const std::string_view line = lines.substr(at, end - at);
        at = end + 1;
        if (line.empty()) continue;
        const size_t n = static_cast<unsigned char>(line[0]) % (kKeyCount + kAccountKeyCount);
        const std::string value(line.substr(line.size() > 1 ? 2 : 1));
        if (n < kKeyCount) {
            Save_Local_Data(0, kKeys[n], value);
        } else {
            Save_Local_Data(1, kAccountKeys[n - kKeyCount], value);
        }
    }
    int64_t number = 0;
    readChannelNumber(Load_Local_Data(0, "ServerChoice"), number);
    restoreTapOffset();
    storedNumber(1, kMaxCountPlayerKey);
    g_InitBasicSeting();
    engine::keyValueStore().close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const fs::path folder = fuzzsupport::freshFolder("store");
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        storedFile(folder / "device.sqlite", rest);
    } else {
        storedValues(folder / "device.sqlite", rest);
    }
    return 0;
}
