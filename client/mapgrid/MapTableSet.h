// What the six table modules of a map file name have in common: their module paths, their
// form on disk, the containers that hold their records, and the size limit a header must keep.
//
// A map file name is a positive number; its six modules are "res/map/" + the number +
// "_Info", "_Monster", "_Obj", "_Safe", "_Trans" and "_Way", each a JSON file of the same name
// ("res/map/1004_Info.json") holding one record, which its module stores in its container under
// the file name. The loader of the world files the same record object under every map id that
// names the file, so a container's key is a file name or a map id:
//
//     Map_Info_System().put(1004, header);     // the module
//     Map_Info_System().put(1002, Map_Info_System().get(1004));   // the loader, for map id 1002
//     Map_Info_System().find(1002)->Width;     // 114
//
// Paths are built from numbers only, so a table name can never reach outside res/map/.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>

#include "client/frame/Registry.h"

namespace client {

enum class MapTable { Info, Monster, Obj, Safe, Trans, Way };

// "Info", "Monster", ...
const char* mapTableName(MapTable table);
// "res/map/1004_Info": the module path of a file name's table.
std::string mapModulePath(int64_t fileName, MapTable table);
// Whether the module's file ships (in the update folder or the resource root).
bool mapModuleShipped(const std::string& path);
// The module's JSON document. Throws engine::ScriptError naming the file when it is missing,
// over the data file size limit, or not JSON.
nlohmann::json readMapModule(const std::string& path);

// The largest Width and Height a header may have (4,096 cells unless set), checked before any
// table is sized from it: map modules may come from the update folder. A limit below 1 sets
// the default back; the limit is at most 8,192 cells, which also bounds the bits of any grid
// (see CellKeySet) to 8 MiB.
int64_t mapSideLimit();
void setMapSideLimit(int64_t cells);
inline constexpr int64_t kMaxMapSideLimit = 8192;

// The records of one table kind, by file name and by map id. The records are shared: a map id
// holds the very object of its file name.
template <class Record>
class MapTableContainer {
public:
    using Ptr = std::shared_ptr<Record>;

    Record* find(int64_t key) const {
        auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : it->second.get();
    }
    Ptr get(int64_t key) const {
        auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : it->second;
    }
    bool has(int64_t key) const { return entries_.count(key) != 0; }
    void put(int64_t key, Ptr record) { entries_[key] = std::move(record); }
    size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    std::unordered_map<int64_t, Ptr> entries_;
};

// Defines the module of one table of a file name when its file ships (a module without its
// file stays undefined, so requiring it fails with a log line): when it runs, it reads the file
// with read(document, file) and stores the fresh record under the file name.
template <class Record, class Read>
void defineMapTableModule(int64_t fileName, MapTable table, MapTableContainer<Record>& container,
                          Read read) {
    const std::string path = mapModulePath(fileName, table);
    if (!mapModuleShipped(path)) return;
    defineModule(path, [fileName, path, &container, read] {
        container.put(fileName,
                      std::make_shared<Record>(read(readMapModule(path), path + ".json")));
    });
}

// How many entries of a list a reader of "entries 1 to Count" visits: Count, or the entries
// there are when Count says more (never past the list).
inline size_t mapListVisitCount(int64_t count, size_t entries) {
    if (count <= 0) return 0;
    return static_cast<uint64_t>(count) < entries ? static_cast<size_t>(count) : entries;
}

// Fields of a module's record. Each throws engine::ScriptError naming the file and the field
// when the field is absent or has another form.
namespace mapjson {

int64_t whole(const nlohmann::json& record, const char* field, const std::string& where);
std::optional<int64_t> optionalWhole(const nlohmann::json& record, const char* field,
                                     const std::string& where);
double number(const nlohmann::json& record, const char* field, const std::string& where);
std::string text(const nlohmann::json& record, const char* field, const std::string& where);
// The record's field `field`, which must be present.
const nlohmann::json& field(const nlohmann::json& record, const char* field,
                            const std::string& where);
[[noreturn]] void fail(const std::string& where, const std::string& what);

}  // namespace mapjson

}  // namespace client
