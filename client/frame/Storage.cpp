/*
 * Maps a scope and key to one flat key of the engine's key-value store and passes strings through.
 * All traffic goes through readStore and writeStore, which keep the counters that localDataUses
 * returns.
 */
#include "client/frame/Storage.h"

#include "engine/storage/KeyValueStore.h"

namespace client {
namespace {

LocalDataUses g_uses;

std::string readStore(const std::string& key) {
    ++g_uses.reads;
    return engine::keyValueStore().getString(key);
}

void writeStore(const std::string& key, const std::string& value) {
    ++g_uses.writes;
    engine::keyValueStore().setString(key, value);
}

}  // namespace

std::string formLocalKey(int scope, const std::string& key) {
    // Scope 0 costs no store read. For another scope, account "bob" and key "vol" give "bob_vol".
    if (scope == 0) return key;
    return readStore("account") + "_" + key;
}

void Save_Local_Data(int scope, const std::string& key, const std::string& value) {
    writeStore(formLocalKey(scope, key), value);
}

void Save_Local_Data_All(int scope, const std::vector<std::pair<std::string, std::string>>& pairs) {
    // An empty key yields just the prefix, such as "bob_", so three pairs cost one read and three
    // writes instead of three of each.
    const std::string prefix = scope == 0 ? std::string() : formLocalKey(scope, "");
    for (const auto& [key, value] : pairs) writeStore(prefix + key, value);
}

std::string Load_Local_Data(int scope, const std::string& key) { return readStore(formLocalKey(scope, key)); }

LocalDataUses localDataUses() { return g_uses; }

void P_Save_Local_Data(int scope, const std::string& key, const std::string& value) {
    Save_Local_Data(scope, key, value);
}

std::string P_Load_Local_Data(int scope, const std::string& key) {
    return Load_Local_Data(scope, key);
}

}  // namespace client
