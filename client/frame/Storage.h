// Device storage: settings and small records kept across runs in the engine's key-value store.
// Scope 0 is shared by everyone on the device; any other scope belongs to the account that
// logged in last, whose keys are stored as the account name, "_" and the key. The account is
// read from the store's "account" key at every call, and a write keeps the key formed then
// even when another account logs in before it reaches the device at the frame's end. What is
// written is read back at once; nothing is reported to callers.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace client {

// The stored key of key in scope.
std::string formLocalKey(int scope, const std::string& key);

void Save_Local_Data(int scope, const std::string& key, const std::string& value);
// Several keys of one scope, the account read once (a later pair of the same key wins).
void Save_Local_Data_All(int scope, const std::vector<std::pair<std::string, std::string>>& pairs);
// "" when the key was never written.
std::string Load_Local_Data(int scope, const std::string& key);

// How often the calls above have read and written the device store in this run, the account
// key's reads included (tests: a message whose store traffic grows with its entries shows here).
struct LocalDataUses {
    uint64_t reads = 0;
    uint64_t writes = 0;
};
LocalDataUses localDataUses();

// The same pair under the names the entry script uses before the kit is loaded.
void P_Save_Local_Data(int scope, const std::string& key, const std::string& value);
std::string P_Load_Local_Data(int scope, const std::string& key);

}  // namespace client
