#include "engine/platform/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::vector<std::string> Files::searchPaths() const {
    std::vector<std::string> out;
    if (!updateFolder_.empty()) out.push_back(updateFolder_);
    out.push_back(resourceRoot_.empty() ? std::string(".") : resourceRoot_);
    return out;
}

std::string Files::fullPath(const std::string& path) const {
    if (path.empty()) return {};
    fs::path p(path);
    if (p.is_absolute()) return present(p) ? path : std::string();
    const std::string prefix = "res/";
    const bool shipped = path.compare(0, prefix.size(), prefix) == 0;
    for (const auto& folder : searchPaths()) {
        fs::path candidate = fs::path(folder) / p;
        if (present(candidate)) return candidate.lexically_normal().string();
        if (shipped) {
            candidate = fs::path(folder) / path.substr(prefix.size());
            if (present(candidate)) return candidate.lexically_normal().string();
        }
    }
    return {};
}

bool Files::readFile(const std::string& path, std::string& out) const {
    out.clear();
    std::string full = fullPath(path);
    if (full.empty()) return false;
    std::error_code ec;
    if (fs::is_directory(full, ec)) return false;
    std::ifstream in(full, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        out.clear();
        return false;
    }
    return true;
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
    if (ec) {
        logError("files", "cannot create the writable folder ", folder.string(), ": ",
                 ec.message());
    }
    return withSlash(folder.string());
}

Files& files() {
    static Files instance;
    return instance;
}

}  // namespace engine
