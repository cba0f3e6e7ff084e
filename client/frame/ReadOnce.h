// What the client reads once and never changes, kept across state resets: one store for every
// loader. A loader makes one call where it builds (once), naming what the build reads: files
// by their stamps (or, when a stamp does not tell, by their bytes), texts by their bytes,
// shared tables by their identity, and the log level. The call hands back what was built
// before from equal inputs, logging again the lines its build logged, or builds it with those
// lines recorded and keeps it. The store holds the inputs it compares (so a kept table's
// identity cannot pass to another), keeps at most so many results of a kind, and forgets
// everything when keeping is turned off. What a load leaves in the client (tables, log lines)
// is the same either way, so a reset followed by the loader's steps gives the state a fresh
// run gives.
//
// While it is on, the engine's file lookup keeps what each name resolved to as well
// (engine::Files::keepLookups), until the search folders change; only this store turns it.
//
// Off unless turned on: a run reads each file once and has no use for a second copy. Code that
// resets the client for every case (the server-message fuzzer, tests) turns it on. Off, a call
// reads the files and builds, and keeps nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace client {

// Turning it off forgets everything kept.
void keepReadOnceData(bool keep);
bool readOnceDataKept();
// Calls that handed out a kept result, and builds that were kept, since it was turned on.
struct ReadOnceCounts {
    size_t taken = 0;
    size_t kept = 0;
};
ReadOnceCounts readOnceCounts();

namespace readonce {

// A file as the system describes it. Taken before the file's bytes are read and kept with
// them, an equal stamp later tells that the file still holds those bytes.
struct FileStamp {
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modified = 0, changed = 0;  // nanoseconds
    bool operator==(const FileStamp&) const = default;
};
// The stamp of a file by its full path; nothing when it cannot be had, or when the file was
// changed in the last seconds (a change within the same tick of the file system's clock
// leaves the times as they were, so such a stamp would not tell).
std::optional<FileStamp> fileStamp(const std::string& file);
// The same for a folder, whose times change when an entry is added, removed or renamed in it;
// nothing when it is not a folder.
std::optional<FileStamp> folderStamp(const std::string& folder);

// A live table that may be shared with what is kept, made the caller's own to change: a copy
// of its own first when it is shared, so that what is kept never changes.
template <class T>
T& own(std::shared_ptr<T>& table) {
    if (table.use_count() > 1) table = std::make_shared<T>(*table);
    return *table;
}

// A kind of result, told by the object itself (a constant that lives as long as the program):
// its name, for the log, and how many results of it the store keeps at most (past that, the
// one handed out longest ago goes).
struct Kind {
    const char* name;
    size_t most;
};

// What a build reads, besides the log level (always an input). The name tells what the inputs
// stand for within their kind (a path, a table with its declared fields); a result kept under
// a name replaces the one kept under the same name from other inputs.
class Inputs {
public:
    explicit Inputs(std::string name = {}) : name_(std::move(name)) {}
    // A file by its full path, told by its stamp (by its bytes when the stamp does not tell):
    // the call reads it, unless a kept result is found by its stamp, and hands its bytes to
    // the build. A file of more than most bytes is neither read nor taken (the build is handed
    // nothing for it).
    Inputs& file(std::string path, uint64_t most = UINT64_MAX) {
        pieces_.push_back({Piece::File, std::move(path), nullptr, {}, most});
        return *this;
    }
    // A folder by its full path, as it stands: absent, or a folder with its stamp.
    Inputs& folder(std::string path) {
        pieces_.push_back({Piece::Folder, std::move(path), nullptr, {}, 0});
        return *this;
    }
    // Bytes the caller holds; they must outlive the call (copied only when kept).
    Inputs& text(const std::string& bytes) {
        pieces_.push_back({Piece::Text, {}, &bytes, {}, 0});
        return *this;
    }
    // A table shared with its loader, by its identity (null is one too).
    Inputs& table(std::shared_ptr<const void> shared) {
        tables_.push_back(std::move(shared));
        return *this;
    }

    struct Piece {
        enum Type { File, Folder, Text } type;
        std::string path;
        const std::string* bytes;
        // A file's or folder's stamp, as the call took it (nothing: none told, or absent).
        std::optional<FileStamp> stamp;
        uint64_t most;  // a file's bytes at the most
    };
    const std::string& name() const { return name_; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    std::vector<Piece>& pieces() { return pieces_; }
    const std::vector<std::shared_ptr<const void>>& tables() const { return tables_; }

private:
    std::string name_;
    std::vector<Piece> pieces_;
    std::vector<std::shared_ptr<const void>> tables_;
};

// The bytes of a call's file inputs, in their order (nothing for a file that did not read).
using FileBytes = std::vector<std::optional<std::string>>;

// One call of once: the store's side, which the template below wraps.
class Call {
public:
    Call(const Kind& kind, const std::type_info& type, Inputs inputs);
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    // A kept result of equal inputs that accepts takes (its lines logged again), or null. The
    // files are read here when no kept result is found by their stamps.
    std::shared_ptr<const void> find(const std::function<bool(const void*)>& accepts);
    const FileBytes& bytes() const { return bytes_; }
    // What this thread logs from now on is the build's, while keeping is on.
    void record();
    // Keeps what was built (nothing when null, keeping is off, a file did not read or a
    // folder's stamp did not tell).
    void keep(std::shared_ptr<const void> value);

private:
    const Kind& kind_;
    std::type_index type_;
    Inputs inputs_;
    bool keeping_ = false;
    engine::LogLevel level_ = engine::LogLevel::Info;
    // False for a folder whose stamp does not tell (changed just now): nothing is kept or
    // taken for it.
    bool told_ = true;
    bool readable_ = true;  // every file read
    FileBytes bytes_;
    // The lines the build logged, with the places that logged them.
    std::vector<std::tuple<engine::LogLevel, engine::LogPlace, std::string, std::string>> lines_;
    int watch_ = 0;  // the observer recording lines, or 0
};

// Takes any kept result of equal inputs.
struct AnyResult {
    template <class T>
    bool operator()(const T&) const {
        return true;
    }
};

// What was built from these inputs, or build's result, kept. build is called with the file
// inputs' bytes (const FileBytes&) or with nothing, and returns a shared pointer to what it
// built; null (kept as nothing) leaves the call's result null. accepts, when given, tells a
// kept result of equal inputs that serves this call from one that does not (one of several
// kept side by side; it runs while the store is locked, so it only looks). A build that throws
// keeps nothing.
template <class T, class Build, class Accepts = AnyResult>
std::shared_ptr<const T> once(const Kind& kind, Inputs inputs, Build&& build,
                              Accepts&& accepts = {}) {
    Call call(kind, typeid(T), std::move(inputs));
    if (std::shared_ptr<const void> kept = call.find(
            [&accepts](const void* value) { return accepts(*static_cast<const T*>(value)); })) {
        return std::static_pointer_cast<const T>(std::move(kept));
    }
    call.record();
    std::shared_ptr<const T> made;
    if constexpr (std::is_invocable_v<Build&, const FileBytes&>) {
        made = build(call.bytes());
    } else {
        made = build();
    }
    call.keep(made);
    return made;
}

}  // namespace readonce
}  // namespace client
