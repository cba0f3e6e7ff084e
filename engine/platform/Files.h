// File lookup: relative paths resolve through the search paths (the update folder first, so a
// hot update replaces shipped files, then the shipped resource root, then the art the build
// draws), and the user's writable folder, where device storage and downloads live.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Files {
public:
    // The folder of the art this build draws (empty in a build that names none).
    static const char* const kBuiltArtFolder;

    // The folder that downloaded updates go to; searched first. Empty: none.
    void setUpdateFolder(const std::string& folder) {
        updateFolder_ = folder;
        noteChanged();
    }
    const std::string& updateFolder() const { return updateFolder_; }
    // The shipped resource root (the res/ folder). Empty: the current folder.
    void setResourceRoot(const std::string& folder) {
        resourceRoot_ = folder;
        noteChanged();
    }
    const std::string& resourceRoot() const { return resourceRoot_; }
    // The art drawn at build time (tools/artgen, tools/maptiles), laid out as the resource root
    // is; searched after it. The build tree's art folder unless set; empty: none.
    void setGeneratedFolder(const std::string& folder) {
        generatedFolder_ = folder;
        noteChanged();
    }
    const std::string& generatedFolder() const { return generatedFolder_; }
    // Bumped whenever what a relative path resolves to may have changed: the search paths
    // were set, or files were put into or taken out of them (noteChanged). What a caller
    // keeps of a lookup holds only within the generation it was made in.
    uint64_t generation() const { return generation_.load(std::memory_order_relaxed); }
    void noteChanged() { generation_.fetch_add(1, std::memory_order_relaxed); }
    // The folders searched, in order.
    std::vector<std::string> searchPaths() const;

    // The path of an existing file or folder: an absolute path as it is, a relative one tried
    // under each search path in order. Shipped files are named both "res/x" and "x", so a
    // relative path that starts with "res/" is also tried without that prefix under each
    // folder. A relative path with a ".." part is refused (it could leave the folders), with a
    // log line. Empty when nothing matches.
    std::string fullPath(const std::string& path) const;
    bool exists(const std::string& path) const { return !fullPath(path).empty(); }
    // While kept, what a relative path resolved to (a file or nothing) is kept until the
    // generation changes, so that code that starts the client again and again over the same
    // folders asks the system once per name. It then relies on files coming into or leaving
    // the search paths only through the setters or noteChanged. Off unless turned on; turning
    // it off forgets what was kept. Absolute paths are always asked for.
    void keepLookups(bool keep);
    bool lookupsKept() const { return keepLookups_.load(std::memory_order_relaxed); }
    // Reads the whole file found for path. False (out emptied) when missing or unreadable.
    bool readFile(const std::string& path, std::string& out) const;

    // The user's writable folder, created when missing: the override when set, else
    // $XDG_DATA_HOME/<app name>, else ~/.local/share/<app name>. Ends with '/'.
    std::string writableFolder() const;
    // Set from the command line (--data-dir). Empty restores the default.
    void setWritableFolderOverride(const std::string& folder) { writableOverride_ = folder; }
    void setAppName(const std::string& name) { appName_ = name; }
    const std::string& appName() const { return appName_; }

private:
    std::string lookUp(const std::string& path) const;

    std::string updateFolder_;
    std::string resourceRoot_;
    std::string generatedFolder_ = kBuiltArtFolder;
    std::string writableOverride_;
    std::string appName_ = "game-client";
    std::atomic<uint64_t> generation_{0};
    std::atomic<bool> keepLookups_{false};
    // The kept lookups and the generation they were made in (several threads look up).
    mutable std::mutex lookupsLock_;
    mutable std::unordered_map<std::string, std::string> lookups_;
    mutable uint64_t lookupsGeneration_ = 0;
};

// The process-wide file lookup.
Files& files();

}  // namespace engine
