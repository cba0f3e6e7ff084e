#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// One existence question to the system, without building paths.
bool present(const std::string& p) { return ::access(p.c_str(), F_OK) == 0; }

// folder + "/" + rest into out, reusing its memory.
void join(std::string& out, const std::string& folder, std::string_view rest) {
    out.assign(folder);
    if (!out.empty() && out.back() != '/') out += '/';
    out.append(rest);
}

// Reads a whole file in one go: its size from the open file, then reads until that many bytes
// are in (for anything but a regular file, until its end). A folder is not a file.
bool readWhole(const std::string& file, std::string& out) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
    const bool regular = ok && S_ISREG(info.st_mode);
    const size_t expected = regular ? static_cast<size_t>(info.st_size) : 0;
    size_t size = 0;
    if (ok) {
        // Room past the end lets a JSON reader that wants padding take the text as it is.
        out.reserve(expected + 64);
        out.resize(expected);
    }
    while (ok && !(regular && size == expected)) {
        if (size == out.size()) out.resize(std::max<size_t>(4096, out.size() * 2));
        const ssize_t n = ::read(fd, out.data() + size, out.size() - size);
        if (n > 0) {
            size += static_cast<size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ok = false;
        }
    }
    ::close(fd);
    out.resize(ok ? size : 0);
    return ok;
}

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// A relative name with a ".." part: refused, since it could name a file outside the folders.
bool climbs(std::string_view path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

#ifdef CLIENT_ART_DIR
const char* const Files::kBuiltArtFolder = CLIENT_ART_DIR;
#else
const char* const Files::kBuiltArtFolder = "";
#endif

std::vector<std::string> Files::searchPaths() const {
    std::vector<std::string> out;
    if (!updateFolder_.empty()) out.push_back(updateFolder_);
    out.push_back(resourceRoot_.empty() ? std::string(".") : resourceRoot_);
    if (!generatedFolder_.empty()) out.push_back(generatedFolder_);
    return out;
}

void Files::keepLookups(bool keep) {
    keepLookups_.store(keep, std::memory_order_relaxed);
    std::lock_guard lock(lookupsLock_);
    lookups_.clear();
}

std::string Files::fullPath(const std::string& path) const {
    if (path.empty()) return {};
    if (path.front() == '/') return present(path) ? path : std::string();
    if (climbs(path)) {
        logWarn("files", "refused the name ", path, ": it climbs out of the resource folders");
        return {};
    }
    if (!lookupsKept()) return lookUp(path);
    const uint64_t now = generation();
    {
        std::lock_guard lock(lookupsLock_);
        if (lookupsGeneration_ != now) {
            lookups_.clear();
            lookupsGeneration_ = now;
        }
        auto it = lookups_.find(path);
        if (it != lookups_.end()) return it->second;
    }
    std::string found = lookUp(path);
    std::lock_guard lock(lookupsLock_);
    // Kept only when nothing changed the folders while the system was asked.
    if (lookupsGeneration_ == now && generation() == now) lookups_.emplace(path, found);
    return found;
}

std::string Files::lookUp(const std::string& path) const {
    static const std::string kHere = ".";
    const std::string_view prefix = "res/";
    const bool shipped = std::string_view(path).substr(0, prefix.size()) == prefix;
    const std::string_view unprefixed =
        shipped ? std::string_view(path).substr(prefix.size()) : std::string_view();
    std::string candidate;
    auto found = [&candidate] { return fs::path(candidate).lexically_normal().string(); };
    for (const std::string* folder : {&updateFolder_, &resourceRoot_, &generatedFolder_}) {
        if (folder != &resourceRoot_ && folder->empty()) continue;
        const std::string& base = folder->empty() ? kHere : *folder;
        join(candidate, base, path);
        if (present(candidate)) return found();
        if (shipped) {
            join(candidate, base, unprefixed);
            if (present(candidate)) return found();
        }
    }
    return {};
}

bool Files::readFile(const std::string& path, std::string& out) const {
    out.clear();
    const std::string full = fullPath(path);
    return !full.empty() && readWhole(full, out);
}

std::string Files::writableFolder() const {
    fs::path folder;
    if (!writableOverride_.empty()) {
        folder = writableOverride_;
    } else {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
        if (xdg && *xdg && fs::path(xdg).is_absolute()) {
            folder = fs::path(xdg) / appName_;
        } else if (home && *home) {
            folder = fs::path(home) / ".local" / "share" / appName_;
        } else {
            std::error_code ec;
            folder = fs::temp_directory_path(ec) / appName_;
        }
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Asked for by every user of the folder: a folder that cannot be made is said once.
    static std::mutex reportedLock;
    static std::set<std::string> reported;
    if (ec) {
        std::lock_guard lock(reportedLock);
        if (reported.insert(folder.string()).second) {
            logError("files", "cannot create the writable folder ", folder.string(), ": ",
                     ec.message());
        }
    }
    return withSlash(folder.string());
}

Files& files() {
    static Files instance;
    return instance;
}

}  // namespace engine
