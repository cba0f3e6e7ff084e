#include "client/items/ItemBase.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace client {
namespace {

using nlohmann::json;

constexpr const char* kTag = "items";

ItemBaseTable& table() {
    static ItemBaseTable t;
    return t;
}

bool parseId(const std::string& key, int64_t& out) {
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), out);
    return ec == std::errc() && end == key.data() + key.size();
}

bool wholeNumber(const json& v, int& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(d);
    return true;
}

}  // namespace

const ItemBaseTable& mydb_item_base_tbl() { return table(); }

const Item_Base_Data* findItemBase(int64_t id) {
    auto it = table().find(id);
    return it == table().end() ? nullptr : &it->second;
}

int loadItemBaseText(const std::string& text, const std::string& file) {
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::logError(kTag, file, ": not a JSON object of item rows");
        return -1;
    }
    int taken = 0;
    for (const auto& [key, row] : doc.items()) {
        Item_Base_Data item;
        const char* bad = nullptr;
        if (!parseId(key, item.id)) {
            bad = "id";
        } else if (!row.is_object()) {
            bad = "the row";
        } else if (row.contains("szName") && !row["szName"].is_string()) {
            bad = "szName";
        } else if (row.contains("nQuality") && !wholeNumber(row["nQuality"], item.nQuality)) {
            bad = "nQuality";
        } else if (row.contains("IconID") && !wholeNumber(row["IconID"], item.IconID)) {
            bad = "IconID";
        }
        if (bad) {
            engine::logError(kTag, file, ": row \"", key, "\": ", bad, " does not read");
            continue;
        }
        if (row.contains("szName")) item.szName = row["szName"].get<std::string>();
        table()[item.id] = std::move(item);
        ++taken;
    }
    return taken;
}

bool loadItemBaseTable(const std::string& path) {
    std::string text;
    if (!engine::files().readFile(path, text)) {
        engine::logError(kTag, path, ": missing or unreadable");
        return false;
    }
    return loadItemBaseText(text, path) >= 0;
}

void clearItemBaseTable() { table().clear(); }

std::string itemIconPath(int iconId) { return "res/img/icon/" + std::to_string(iconId) + ".png"; }

void Rich_TextBox_Check_Item(int64_t itemId) {
    const Item_Base_Data* item = findItemBase(itemId);
    if (!item) {
        engine::logWarn(kTag, "item tip: template ", itemId, " is not in mydb_item_base_tbl");
        return;
    }
    engine::logInfo(kTag, "item tip: ", itemId, " ", item->szName);
}

}  // namespace client
