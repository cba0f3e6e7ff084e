#include "client/frame/ReadOnce.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <thread>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace client {
namespace readonce {
namespace {

using LoggedLines =
    std::vector<std::tuple<engine::LogLevel, engine::LogPlace, std::string, std::string>>;

// A kept result with the inputs it was built from. Per piece of its inputs, in their order: the
// stamp of a file or folder (nothing: a file whose stamp did not tell, or an absent folder) and
// the bytes of a file or text.
struct Entry {
    std::vector<std::string> paths;
    std::vector<std::optional<FileStamp>> stamps;
    std::vector<std::string> bytes;
    std::vector<std::shared_ptr<const void>> tables;
    engine::LogLevel level = engine::LogLevel::Info;
    std::shared_ptr<const void> value;
    std::shared_ptr<const LoggedLines> lines;
    uint64_t used = 0;
};

struct Shelf {
    std::type_index type = typeid(void);
    std::unordered_multimap<std::string, Entry> entries;  // by the inputs' name
};

struct Store {
    std::atomic<bool> on{false};
    std::atomic<size_t> taken{0}, kept{0};
    std::mutex lock;
    std::unordered_map<const Kind*, Shelf> shelves;
    uint64_t uses = 0;
};

Store& store() {
    static Store s;
    return s;
}

// A file changed this recently may still change within the same tick of the file system's
// clock; its stamp is not trusted.
constexpr int64_t kSettledNs = 2'000'000'000;

int64_t nanoseconds(const timespec& t) {
    return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

std::optional<FileStamp> stampOf(const std::string& file, bool folder) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    if (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode)) return std::nullopt;
    timespec now {};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return std::nullopt;
    FileStamp stamp;
    stamp.device = static_cast<uint64_t>(info.st_dev);
    stamp.inode = static_cast<uint64_t>(info.st_ino);
    stamp.size = static_cast<uint64_t>(info.st_size);
    stamp.modified = nanoseconds(info.st_mtim);
    stamp.changed = nanoseconds(info.st_ctim);
    const int64_t latest = std::max(stamp.modified, stamp.changed);
    if (nanoseconds(now) - latest < kSettledNs) return std::nullopt;
    return stamp;
}

}  // namespace

std::optional<FileStamp> fileStamp(const std::string& file) { return stampOf(file, false); }

std::optional<FileStamp> folderStamp(const std::string& folder) { return stampOf(folder, true); }

Call::Call(const Kind& kind, const std::type_info& type, Inputs inputs)
    : kind_(kind), type_(type), inputs_(std::move(inputs)) {
    keeping_ = store().on.load(std::memory_order_relaxed);
    if (!keeping_) return;
    level_ = engine::logLevel();
    // Taken before anything is read or listed: a change after it shows at the next call.
    for (Inputs::Piece& p : inputs_.pieces()) {
        if (p.type == Inputs::Piece::File) {
            p.stamp = fileStamp(p.path);
        } else if (p.type == Inputs::Piece::Folder) {
            struct stat info {};
            if (::stat(p.path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
                p.stamp = folderStamp(p.path);
                told_ = told_ && p.stamp.has_value();
            }
        }
    }
}

Call::~Call() {
    if (watch_) engine::removeLogObserver(watch_);
}

namespace {

// Whether the entry was built from inputs equal to the call's; with the files not read yet,
// only a stamp tells a file. stale is set to the files told by their bytes instead.
bool same(const Entry& e, const Inputs& in, const FileBytes* bytes, engine::LogLevel level,
          std::vector<size_t>* stale) {
    if (e.level != level || e.tables.size() != in.tables().size() ||
        e.stamps.size() != in.pieces().size()) {
        return false;
    }
    for (size_t i = 0; i < e.tables.size(); ++i) {
        if (e.tables[i] != in.tables()[i]) return false;
    }
    size_t file = 0;
    for (size_t i = 0; i < in.pieces().size(); ++i) {
        const Inputs::Piece& p = in.pieces()[i];
        if (p.path != e.paths[i]) return false;
        switch (p.type) {
            case Inputs::Piece::File: {
                const size_t f = file++;
                if (p.stamp && p.stamp->size > p.most) return false;
                if (p.stamp && e.stamps[i] == p.stamp) break;
                if (!bytes || !(*bytes)[f] || *(*bytes)[f] != e.bytes[i]) return false;
                if (stale) stale->push_back(i);
                break;
            }
            case Inputs::Piece::Folder:
                if (e.stamps[i] != p.stamp) return false;
                break;
            case Inputs::Piece::Text:
                if (*p.bytes != e.bytes[i]) return false;
                break;
        }
    }
    return true;
}

}  // namespace

std::shared_ptr<const void> Call::find(const std::function<bool(const void*)>& accepts) {
    const Inputs& in = inputs_;
    auto look = [&](const FileBytes* bytes) -> std::shared_ptr<const void> {
        if (!keeping_ || !told_) return nullptr;
        std::shared_ptr<const void> value;
        std::shared_ptr<const LoggedLines> lines;
        {
            std::lock_guard lock(store().lock);
            auto shelf = store().shelves.find(&kind_);
            if (shelf == store().shelves.end()) return nullptr;
            auto [from, to] = shelf->second.entries.equal_range(in.name());
            for (auto it = from; it != to; ++it) {
                Entry& e = it->second;
                std::vector<size_t> stale;
                if (!same(e, in, bytes, level_, &stale) || !accepts(e.value.get())) continue;
                // Told by its bytes: from now on its stamp tells.
                for (const size_t i : stale) e.stamps[i] = in.pieces()[i].stamp;
                e.used = ++store().uses;
                value = e.value;
                lines = e.lines;
                break;
            }
        }
        if (!value) return nullptr;
        store().taken.fetch_add(1, std::memory_order_relaxed);
        if (lines) {
            // Each line as the place that first logged it, so that it folds with that place's.
            for (const auto& [at, place, tag, text] : *lines)
                engine::logLine(at, engine::LogTag(tag, place), text);
        }
        return value;
    };
    if (auto kept = look(nullptr)) return kept;
    // The files, read for the build and to be told by their bytes.
    for (const Inputs::Piece& p : in.pieces()) {
        if (p.type != Inputs::Piece::File) continue;
        std::string text;
        std::error_code ec;
        const uint64_t size = p.most == UINT64_MAX ? 0
                              : p.stamp            ? p.stamp->size
                                                   : std::filesystem::file_size(p.path, ec);
        if (!ec && size <= p.most && engine::files().readFile(p.path, text)) {
            bytes_.emplace_back(std::move(text));
        } else {
            bytes_.emplace_back(std::nullopt);
            readable_ = false;
        }
    }
    if (bytes_.empty()) return nullptr;  // no file: the look above told all
    return look(&bytes_);
}

void Call::record() {
    if (!keeping_ || watch_) return;
    watch_ = engine::addLogObserver(
        engine::PlacedLogObserver([&lines = lines_, thread = std::this_thread::get_id()](
                                      engine::LogLevel at, engine::LogPlace place,
                                      std::string_view tag, std::string_view text) {
            if (std::this_thread::get_id() == thread) {
                lines.emplace_back(at, place, std::string(tag), std::string(text));
            }
        }));
}

void Call::keep(std::shared_ptr<const void> value) {
    if (watch_) {
        engine::removeLogObserver(watch_);
        watch_ = 0;
    }
    if (!value || !keeping_ || !told_ || !readable_) return;
    const Inputs& in = inputs_;
    Entry e;
    e.paths.reserve(in.pieces().size());
    e.stamps.reserve(in.pieces().size());
    e.bytes.resize(in.pieces().size());
    size_t file = 0;
    for (size_t i = 0; i < in.pieces().size(); ++i) {
        const Inputs::Piece& p = in.pieces()[i];
        e.paths.push_back(p.path);
        e.stamps.push_back(p.stamp);
        if (p.type == Inputs::Piece::File) e.bytes[i] = *bytes_[file++];
        if (p.type == Inputs::Piece::Text) e.bytes[i] = *p.bytes;
    }
    e.tables = in.tables();
    e.level = level_;
    e.value = std::move(value);
    if (!lines_.empty()) e.lines = std::make_shared<const LoggedLines>(std::move(lines_));
    {
        std::lock_guard lock(store().lock);
        // Turned off while it built: nothing is kept.
        if (!store().on.load(std::memory_order_relaxed)) return;
        Shelf& shelf = store().shelves[&kind_];
        if (shelf.entries.empty()) shelf.type = type_;
        if (shelf.type != type_) {
            engine::logError("readonce", "the kind ", kind_.name,
                             " is kept with two types; this result is not kept");
            return;
        }
        // What the same name gave from other inputs (an older version of a changed file) goes.
        auto [from, to] = shelf.entries.equal_range(in.name());
        for (auto it = from; it != to;) {
            const bool alike = same(it->second, in, &bytes_, level_, nullptr);
            it = alike ? std::next(it) : shelf.entries.erase(it);
        }
        e.used = ++store().uses;
        shelf.entries.emplace(in.name(), std::move(e));
        if (shelf.entries.size() > kind_.most) {
            auto oldest = shelf.entries.begin();
            for (auto it = shelf.entries.begin(); it != shelf.entries.end(); ++it) {
                if (it->second.used < oldest->second.used) oldest = it;
            }
            shelf.entries.erase(oldest);
        }
    }
    store().kept.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace readonce

void keepReadOnceData(bool keep) {
    readonce::Store& s = readonce::store();
    {
        std::lock_guard lock(s.lock);
        s.on = keep;
        if (!keep) s.shelves.clear();
    }
    engine::files().keepLookups(keep);
    s.taken = 0;
    s.kept = 0;
}

bool readOnceDataKept() { return readonce::store().on.load(std::memory_order_relaxed); }

ReadOnceCounts readOnceCounts() { return {readonce::store().taken, readonce::store().kept}; }

}  // namespace client
