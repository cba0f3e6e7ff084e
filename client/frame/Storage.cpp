#include "client/frame/Storage.h"

#include "engine/storage/KeyValueStore.h"

namespace client {

std::string formLocalKey(int scope, const std::string& key) {
    if (scope == 0) return key;
    return engine::keyValueStore().getString("account") + "_" + key;
}

void Save_Local_Data(int scope, const std::string& key, const std::string& value) {
    engine::keyValueStore().setString(formLocalKey(scope, key), value);
}

void Save_Local_Data_All(int scope, const std::vector<std::pair<std::string, std::string>>& pairs) {
    const std::string prefix = scope == 0 ? std::string() : formLocalKey(scope, "");
    for (const auto& [key, value] : pairs) engine::keyValueStore().setString(prefix + key, value);
}

std::string Load_Local_Data(int scope, const std::string& key) {
    return engine::keyValueStore().getString(formLocalKey(scope, key));
}

void P_Save_Local_Data(int scope, const std::string& key, const std::string& value) {
    Save_Local_Data(scope, key, value);
}

std::string P_Load_Local_Data(int scope, const std::string& key) {
    return Load_Local_Data(scope, key);
}

}  // namespace client
