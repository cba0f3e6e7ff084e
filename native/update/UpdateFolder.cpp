/*
 * Keeps the installed content version as a small record inside an update folder.
 * recordInstalledVersion writes the number as decimal text through writeFileAside, and
 * installedVersion reads it back through readSmallFile from the same path under stateFolder. The
 * base package version is separate: a process-wide value held only in memory.
 */
#include "native/update/UpdateFolder.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "native/update/UpdateSettings.h"

namespace native::update {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVersionRecord = "version";

int g_basePackageVersion = settings::kBasePackageVersion;

}  // namespace

int basePackageVersion() { return g_basePackageVersion; }

void setBasePackageVersion(int version) { g_basePackageVersion = version; }

std::string updateFolderPath(const std::string& name) {
    return engine::files().writableFolder() + name + "/";
}

fs::path stateFolder(const fs::path& updateFolder) {
    return updateFolder / settings::kStateFolderName;
}

bool writeFileAside(const fs::path& path, std::string_view content, std::string& error) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        error = "cannot create " + path.parent_path().string() + ": " + ec.message();
        return false;
    }
    // The temporary file lies beside its target, so the rename does not have to move data between
    // folders.
    fs::path aside = path;
    aside += ".tmp";
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Closing flushes the buffer, so a full disk may show only here; testing the stream
        // earlier could let a cut-off file be renamed into place.
        out.close();
        if (!out) {
            fs::remove(aside, ec);
            error = "cannot write " + aside.string();
            return false;
        }
    }
    fs::rename(aside, path, ec);
    if (ec) {
        fs::remove(aside, ec);
        error = "cannot rename " + aside.string() + " onto " + path.string();
        return false;
    }
    return true;
}

bool readSmallFile(const fs::path& path, size_t maxBytes, std::string& out) {
    out.clear();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    auto size = fs::file_size(path, ec);
    if (ec || size > maxBytes) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The size is tested again because the file may have grown since file_size looked at it.
    return !in.bad() && out.size() <= maxBytes;
}

int installedVersion(const fs::path& updateFolder) {
    int shipped = settings::kShippedContentVersion;
    std::string text;
    fs::path record = stateFolder(updateFolder) / kVersionRecord;
    if (!readSmallFile(record, 32, text)) return shipped;
    int recorded = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), recorded);
    // The number has to fill the whole record: "12" gives 12, while "12" followed by a line end,
    // an empty record or "-3" falls back to the shipped version.
    if (ec != std::errc() || end != text.data() + text.size() || recorded < 0) {
        engine::logWarn("update", "installed version record ", record.string(),
                        " is unreadable; taking the shipped version");
        return shipped;
    }
    return std::max(recorded, shipped);
}

bool recordInstalledVersion(const fs::path& updateFolder, int version, std::string& error) {
    return writeFileAside(stateFolder(updateFolder) / kVersionRecord, std::to_string(version),
                          error);
}

std::string printable(std::string_view text) {
    std::string out(text.substr(0, 200));
    for (char& c : out) {
        // Where char is signed, bytes from 0x80 up would be negative without the cast, and UTF-8
        // text would turn into '?'.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return out;
}

}  // namespace native::update
