#include "client/frame/Layout.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "client/frame/FastJson.h"
#include "client/frame/ReadOnce.h"
#include "client/frame/Registry.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace client {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kTag = "layout";

// The live table, which a part load may share with what read-once data keeps (the table a
// part left, taken whole by the next start that loads the same files onto the same table); a
// change goes through own(), which first takes a copy of its own when it is shared.
std::shared_ptr<LayoutTable>& sharedTable() {
    static std::shared_ptr<LayoutTable> t = std::make_shared<LayoutTable>();
    return t;
}

const LayoutTable& table() { return *sharedTable(); }

LayoutTable& own() { return readonce::own(sharedTable()); }

// Where a problem was found, for the log line.
struct Place {
    const std::string& file;
    const std::string& layout;
    int record = 0;  // 0: the entry itself
};

void report(const Place& at, const std::string& what) {
    if (at.record > 0) {
        engine::logError(kTag, at.file, ": layout \"", at.layout, "\" record ", at.record, ": ",
                         what);
    } else {
        engine::logError(kTag, at.file, ": layout \"", at.layout, "\": ", what);
    }
}

// A JSON number holding a whole value that fits an int.
bool asInt(const json& v, int& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(d);
    return true;
}

bool asNumber(const json& v, double& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d)) return false;
    out = d;
    return true;
}

bool asString(const json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

// Reads one field; a missing or mistyped field is reported and leaves `out` as it was.
template <class T, class Read>
bool field(const json& obj, const char* name, T& out, Read read, const char* kind,
           const Place& at) {
    auto it = obj.find(name);
    if (it == obj.end()) {
        report(at, std::string("field ") + name + " is missing");
        return false;
    }
    if (!read(*it, out)) {
        report(at, std::string("field ") + name + " is not " + kind + " (" + it->dump() + ")");
        return false;
    }
    return true;
}

bool intField(const json& o, const char* name, int& out, const Place& at) {
    return field(o, name, out, asInt, "a whole number", at);
}
bool numberField(const json& o, const char* name, double& out, const Place& at) {
    return field(o, name, out, asNumber, "a number", at);
}
bool stringField(const json& o, const char* name, std::string& out, const Place& at) {
    return field(o, name, out, asString, "a string", at);
}

UI_Layout_Sprite readRecord(const json& r, const Place& at) {
    UI_Layout_Sprite s;
    if (!r.is_object()) {
        report(at, "is not an object; it builds nothing");
        s.readable = false;
        return s;
    }
    bool ok = true;
    ok &= intField(r, "Type", s.Type, at);
    ok &= stringField(r, "Name", s.Name, at);
    ok &= intField(r, "Tag", s.Tag, at);
    ok &= intField(r, "SingleID", s.SingleID, at);
    ok &= intField(r, "Parent", s.Parent, at);
    ok &= stringField(r, "Visible", s.Visible, at);
    ok &= stringField(r, "Enable", s.Enable, at);
    ok &= stringField(r, "ImgPathA", s.ImgPathA, at);
    ok &= stringField(r, "ImgPathB", s.ImgPathB, at);
    ok &= stringField(r, "ImgPathC", s.ImgPathC, at);
    ok &= intField(r, "LayoutMode", s.LayoutMode, at);
    ok &= intField(r, "ListViewMode", s.ListViewMode, at);
    ok &= stringField(r, "Text", s.Text, at);
    ok &= numberField(r, "Width", s.Width, at);
    ok &= numberField(r, "Height", s.Height, at);
    ok &= intField(r, "Zorder", s.Zorder, at);
    ok &= numberField(r, "posX", s.posX, at);
    ok &= numberField(r, "posY", s.posY, at);
    if (!ok) {
        report(at, "builds nothing");
        s.readable = false;
    }
    return s;
}

bool readEntry(const json& e, const Place& at, UI_Layout_Entry& out) {
    if (!e.is_object()) {
        report(at, "is not an object");
        return false;
    }
    intField(e, "Mutex", out.Mutex, at);
    intField(e, "ShowMode", out.ShowMode, at);
    intField(e, "StayMmr", out.StayMmr, at);
    intField(e, "WithBg", out.WithBg, at);
    auto sprites = e.find("Sprite");
    if (sprites == e.end() || !sprites->is_array()) {
        report(at, "field Sprite is missing or not an array; the layout has no records");
    } else {
        out.Sprite.reserve(sprites->size());
        int n = 0;
        for (const json& r : *sprites) {
            out.Sprite.push_back(readRecord(r, Place{at.file, at.layout, ++n}));
        }
    }
    const int records = static_cast<int>(out.Sprite.size());
    if (!intField(e, "SpriteCount", out.SpriteCount, at)) {
        out.SpriteCount = records;
    } else if (out.SpriteCount > records) {
        report(at, "SpriteCount " + std::to_string(out.SpriteCount) + " but only " +
                       std::to_string(records) + " records; building those");
    } else if (out.SpriteCount < 0) {
        report(at, "SpriteCount " + std::to_string(out.SpriteCount) + " is negative");
    }
    return true;
}

// ---- the quick road (FastJson.h): a file whose every entry and record reads whole ----

using fastjson::GiveUp;
using Element = simdjson::dom::element;

int quickInt(Element v) {
    const std::optional<double> d = fastjson::number(v);
    if (!d || !std::isfinite(*d) || *d != std::floor(*d) || *d < std::numeric_limits<int>::min() ||
        *d > std::numeric_limits<int>::max()) {
        throw GiveUp{};
    }
    return static_cast<int>(*d);
}

double quickNumber(Element v) {
    const std::optional<double> d = fastjson::number(v);
    if (!d || !std::isfinite(*d)) throw GiveUp{};
    return *d;
}

void quickString(Element v, std::string& out) {
    std::string_view text;
    if (v.get_string().get(text)) throw GiveUp{};
    out.assign(text);
}

// The record fields in reading order; each must come exactly once.
constexpr std::string_view kRecordFields[] = {
    "Type",   "Name",     "Tag",      "SingleID", "Parent",     "Visible",
    "Enable", "ImgPathA", "ImgPathB", "ImgPathC", "LayoutMode", "ListViewMode",
    "Text",   "Width",    "Height",   "Zorder",   "posX",       "posY"};

void quickRecord(Element r, UI_Layout_Sprite& s) {
    uint32_t seen = 0;
    size_t next = 0;  // the editor writes the fields in this order: try the next one first
    for (auto [key, value] : fastjson::object(r)) {
        size_t f = next < std::size(kRecordFields) && fastjson::sameKey(kRecordFields[next], key)
                       ? next
                       : 0;
        while (f < std::size(kRecordFields) && !fastjson::sameKey(kRecordFields[f], key)) ++f;
        if (f == std::size(kRecordFields)) continue;
        next = f + 1;
        if (seen & (1u << f)) throw GiveUp{};
        seen |= 1u << f;
        switch (f) {
            case 0: s.Type = quickInt(value); break;
            case 1: quickString(value, s.Name); break;
            case 2: s.Tag = quickInt(value); break;
            case 3: s.SingleID = quickInt(value); break;
            case 4: s.Parent = quickInt(value); break;
            case 5: quickString(value, s.Visible); break;
            case 6: quickString(value, s.Enable); break;
            case 7: quickString(value, s.ImgPathA); break;
            case 8: quickString(value, s.ImgPathB); break;
            case 9: quickString(value, s.ImgPathC); break;
            case 10: s.LayoutMode = quickInt(value); break;
            case 11: s.ListViewMode = quickInt(value); break;
            case 12: quickString(value, s.Text); break;
            case 13: s.Width = quickNumber(value); break;
            case 14: s.Height = quickNumber(value); break;
            case 15: s.Zorder = quickInt(value); break;
            case 16: s.posX = quickNumber(value); break;
            case 17: s.posY = quickNumber(value); break;
        }
    }
    if (seen != (1u << std::size(kRecordFields)) - 1) throw GiveUp{};
}

UI_Layout_Entry quickEntry(Element e, const std::string& file) {
    UI_Layout_Entry out;
    out.file = file;
    std::optional<Element> sprites;
    uint32_t seen = 0;
    constexpr std::string_view kFields[] = {"Mutex",  "ShowMode",    "StayMmr",
                                            "WithBg", "SpriteCount", "Sprite"};
    for (auto [key, value] : fastjson::object(e)) {
        size_t f = 0;
        while (f < std::size(kFields) && !fastjson::sameKey(kFields[f], key)) ++f;
        if (f == std::size(kFields)) continue;
        if (seen & (1u << f)) throw GiveUp{};
        seen |= 1u << f;
        switch (f) {
            case 0: out.Mutex = quickInt(value); break;
            case 1: out.ShowMode = quickInt(value); break;
            case 2: out.StayMmr = quickInt(value); break;
            case 3: out.WithBg = quickInt(value); break;
            case 4: out.SpriteCount = quickInt(value); break;
            case 5: sprites = value; break;
        }
    }
    if (seen != (1u << std::size(kFields)) - 1) throw GiveUp{};
    simdjson::dom::array records;
    if (sprites->get_array().get(records)) throw GiveUp{};
    out.Sprite.reserve(records.size());
    for (Element r : records) quickRecord(r, out.Sprite.emplace_back());
    if (out.SpriteCount < 0 || out.SpriteCount > static_cast<int>(out.Sprite.size())) {
        throw GiveUp{};
    }
    return out;
}

// The layouts of a text in name order, or nothing when the text is for the nlohmann reader.
std::optional<std::vector<std::pair<std::string, UI_Layout_Entry>>> quickRead(
    const std::string& text, const std::string& file) {
    return fastjson::namedEntries(text, [&file](Element e) { return quickEntry(e, file); });
}

void keep(const std::string& name, std::shared_ptr<const UI_Layout_Entry> entry) {
    auto [it, fresh] = own().try_emplace(name);
    if (!fresh && it->second->file != entry->file) {
        engine::logWarn(kTag, entry->file, ": layout \"", name, "\" replaces the one of ",
                        it->second->file);
    }
    it->second = std::move(entry);
}

// The layouts of a file in name order, each shared with the table (and with what is kept of
// the file while read-once data is kept).
using Entries = std::vector<std::pair<std::string, std::shared_ptr<const UI_Layout_Entry>>>;

std::optional<Entries> quickShared(const std::string& text, const std::string& file) {
    auto read = quickRead(text, file);
    if (!read) return std::nullopt;
    Entries out;
    out.reserve(read->size());
    for (auto& [name, entry] : *read) {
        out.emplace_back(std::move(name), std::make_shared<const UI_Layout_Entry>(std::move(entry)));
    }
    return out;
}

int keepAll(Entries& entries) {
    for (auto& [name, entry] : entries) keep(name, std::move(entry));
    return static_cast<int>(entries.size());
}

// The same for entries that stay as they are (kept ones).
int keepAll(const Entries& entries) {
    for (const auto& [name, entry] : entries) keep(name, entry);
    return static_cast<int>(entries.size());
}

// A layout file read and quick-read ahead of its turn, off the main thread.
struct Prepared {
    bool read = false;    // the text was read
    bool failed = false;  // something threw: the file is loaded again the usual way
    std::string text;     // for the nlohmann reader, when the quick one left the file to it
    std::shared_ptr<const Entries> entries;  // the quick reader's; null: the text is for the other
};

// At most this many threads read the files of a part, the calling one among them.
constexpr size_t kReaders = 4;

// The quick reader's layouts of the files read before, while read-once data is kept.
constexpr readonce::Kind kKeptFiles{"layout files", 1024};

// Reads and quick-reads the files on a few threads at once (or takes what the same unchanged
// file, or the same bytes, gave before, while read-once data is kept). Nothing is logged and
// nothing is put in the table here: the caller takes the results in file order, so what a
// part logs and keeps is what reading the files one by one gives.
std::vector<Prepared> prepare(const std::vector<std::string>& paths) {
    std::vector<Prepared> out(paths.size());
    // Set once a file is read (not taken as kept): from then on helpers read the rest.
    std::atomic<bool> reading{false};
    auto one = [&](size_t i) {
        Prepared& p = out[i];
        try {
            p.entries = readonce::once<Entries>(
                kKeptFiles, readonce::Inputs(paths[i]).file(paths[i]),
                [&](const readonce::FileBytes& bytes) -> std::shared_ptr<const Entries> {
                    reading = true;
                    if (!bytes[0]) return nullptr;
                    p.read = true;
                    std::optional<Entries> entries = quickShared(*bytes[0], paths[i]);
                    if (!entries) {
                        p.text = *bytes[0];
                        return nullptr;
                    }
                    return std::make_shared<const Entries>(std::move(*entries));
                });
            if (p.entries) p.read = true;
        } catch (...) {
            p.failed = true;
        }
    };
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < paths.size();) one(i);
    };
    // The calling thread goes first: while every file is a kept one, no thread is started.
    std::vector<std::thread> helpers;
    bool started = false;
    for (size_t i; (i = next.fetch_add(1)) < paths.size();) {
        one(i);
        if (started || !reading) continue;
        started = true;
        for (size_t n = 1; n < kReaders; ++n) {
            try {
                helpers.emplace_back(work);
            } catch (const std::system_error&) {
                break;  // no thread to be had: the calling one reads the rest
            }
        }
    }
    for (std::thread& t : helpers) t.join();
    return out;
}

// The folders that may hold part n: under each search path, first the update folder's.
std::vector<fs::path> partFolders(int part) {
    const std::string sub = part == 1 ? "layout/startup" : "layout/main";
    std::vector<fs::path> out;
    for (const auto& folder : engine::files().searchPaths()) {
        out.push_back(fs::path(folder) / "res" / sub);
        out.push_back(fs::path(folder) / sub);
    }
    return out;
}

// What a part's folders list: the files of the part, the one found first for each file name,
// in name order. Kept with the folders as they stood (each absent, or a folder with its
// stamp) while read-once data is kept.
constexpr readonce::Kind kKeptListings{"layout part listings", 4};

std::shared_ptr<const std::vector<std::string>> listPart(int part) {
    const std::vector<fs::path> folders = partFolders(part);
    readonce::Inputs inputs("part " + std::to_string(part));
    for (const fs::path& folder : folders) inputs.folder(folder.string());
    return readonce::once<std::vector<std::string>>(kKeptListings, std::move(inputs), [&] {
        // File name -> the file found first for it.
        std::map<std::string, fs::path> found;
        for (const fs::path& folder : folders) {
            std::error_code ec;
            if (!fs::is_directory(folder, ec)) continue;
            for (const auto& item : fs::directory_iterator(folder, ec)) {
                if (item.path().extension() != ".json") continue;
                found.emplace(item.path().filename().string(), item.path());
            }
        }
        auto out = std::make_shared<std::vector<std::string>>();
        out->reserve(found.size());
        for (const auto& [name, path] : found) out->push_back(path.lexically_normal().string());
        return out;
    });
}

// What a part load of quick-read files left in the table, with its count, while read-once
// data is kept: a load of the part onto the same table (the one left by the part before,
// taken whole; none for an empty one) with the same files' layouts takes the table it left
// whole, and logs the lines the load logged.
struct PartLoad {
    std::shared_ptr<LayoutTable> after;
    int added = 0;
};
constexpr readonce::Kind kKeptPartLoads{"layout part loads", 4};

int loadQuickPart(int part, const std::vector<Prepared>& prepared) {
    readonce::Inputs inputs("part " + std::to_string(part));
    inputs.table(table().empty() ? nullptr : sharedTable());
    for (const Prepared& p : prepared) inputs.table(p.entries);
    std::shared_ptr<const PartLoad> load =
        readonce::once<PartLoad>(kKeptPartLoads, std::move(inputs), [&] {
            auto made = std::make_shared<PartLoad>();
            for (const Prepared& p : prepared) made->added += keepAll(*p.entries);
            own();  // a table of this load's own, which the kept load then shares
            made->after = sharedTable();
            return made;
        });
    sharedTable() = load->after;
    return load->added;
}

}  // namespace

const LayoutTable& UI_Layout_Config() { return table(); }

const UI_Layout_Entry* findLayout(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second.get();
}

int loadLayoutText(const std::string& text, const std::string& file) {
    if (auto entries = quickShared(text, file)) return keepAll(*entries);
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        engine::logError(kTag, file, ": not valid JSON; no layout read from it");
        return 0;
    }
    if (!doc.is_object()) {
        engine::logError(kTag, file, ": not an object of layouts; no layout read from it");
        return 0;
    }
    int added = 0;
    for (const auto& [name, value] : doc.items()) {
        UI_Layout_Entry entry;
        entry.file = file;
        if (!readEntry(value, Place{file, name}, entry)) continue;
        keep(name, std::make_shared<const UI_Layout_Entry>(std::move(entry)));
        ++added;
    }
    return added;
}

int loadLayoutFile(const std::string& path) {
    std::string text;
    if (!engine::files().readFile(path, text)) {
        engine::logError(kTag, path, ": layout file missing or unreadable");
        return 0;
    }
    return loadLayoutText(text, path);
}

int loadLayoutPart(int part) {
    const std::shared_ptr<const std::vector<std::string>> listing = listPart(part);
    const std::vector<std::string>& paths = *listing;
    if (paths.empty()) {
        engine::logWarn(kTag, "no layout files for part ", part);
        return 0;
    }
    std::vector<Prepared> prepared = prepare(paths);
    const bool allQuick = std::all_of(prepared.begin(), prepared.end(),
                                      [](const Prepared& p) { return !p.failed && p.entries; });
    int added = allQuick ? loadQuickPart(part, prepared) : 0;
    for (size_t i = 0; i < paths.size() && !allQuick; ++i) {
        Prepared& p = prepared[i];
        if (p.failed) {
            added += loadLayoutFile(paths[i]);
        } else if (!p.read) {
            engine::logError(kTag, paths[i], ": layout file missing or unreadable");
        } else if (p.entries) {
            added += keepAll(*p.entries);
        } else {
            added += loadLayoutText(p.text, paths[i]);  // the nlohmann reader's log lines
        }
    }
    engine::logDebug(kTag, "part ", part, ": ", added, " layouts from ", paths.size(), " files");
    return added;
}

void defineLayoutModules() {
    ModuleDefiner definer("frame");
    defineModule("res/UI_Layout_Config", [] { loadLayoutPart(1); });
    defineModule("res/UI_Layout_Config2", [] { loadLayoutPart(2); });
}

void clearLayoutTable() {
    std::shared_ptr<LayoutTable>& t = sharedTable();
    // A table that kept data shares is left to it and a new one taken: emptied in place, it
    // would change what the kept data holds. One that nothing else holds is emptied where it
    // is, so that a reference to the live table does not move.
    if (t.use_count() > 1) {
        t = std::make_shared<LayoutTable>();
    } else {
        t->clear();
    }
}

}  // namespace client
