// Shipped data tables grown to a benchmark's sizes with generated rows, written to an update
// folder that the client searches before the shipped files while the object lives.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/Files.h"

namespace benchdata {

class GrownTables {
public:
    explicit GrownTables(const std::string& name) {
        folder_ = std::filesystem::temp_directory_path() / ("bench-" + name + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_ / "res" / "config");
        engine::files().setUpdateFolder(folder_.string());
    }
    ~GrownTables() {
        engine::files().setUpdateFolder({});
        std::filesystem::remove_all(folder_);
    }
    GrownTables(const GrownTables&) = delete;
    GrownTables& operator=(const GrownTables&) = delete;

    // The shipped table with rows row(0), row(1), ... under the keys firstKey, firstKey + 1,
    // ... added until it holds `rows` rows.
    template <class Row>
    void grow(const std::string& table, int rows, Row row, int64_t firstKey = 90000000) {
        std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/config/" + table + ".json");
        nlohmann::json all = nlohmann::json::parse(in);
        for (int64_t i = 0; static_cast<int>(all.size()) < rows; ++i) all[std::to_string(firstKey + i)] = row(i);
        std::ofstream(folder_ / "res" / "config" / (table + ".json")) << all.dump();
    }

    // The same with the i-th added row under key(i) (a row of the same key is replaced), until
    // `rows` rows have been written.
    template <class Row, class Key>
    void growKeys(const std::string& table, int rows, Row row, Key key) {
        std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/config/" + table + ".json");
        nlohmann::json all = nlohmann::json::parse(in);
        for (int64_t i = 0; i < rows; ++i) all[std::to_string(key(i))] = row(i);
        std::ofstream(folder_ / "res" / "config" / (table + ".json")) << all.dump();
    }

private:
    std::filesystem::path folder_;
};

}  // namespace benchdata
