#include "native/update/PackBuilder.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

#include "native/update/Crypto.h"
#include "native/update/UpdateFolder.h"

namespace native::update {
namespace {

namespace fs = std::filesystem;

bool fileDigest(const fs::path& path, PackFile& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return false;
    }
    Sha256 sha;
    char buffer[64 << 10];
    out.size = 0;
    while (in) {
        in.read(buffer, sizeof buffer);
        auto n = static_cast<size_t>(in.gcount());
        sha.update(std::string_view(buffer, n));
        out.size += n;
    }
    if (in.bad()) {
        error = "cannot read " + path.string();
        return false;
    }
    out.sha256 = sha.hex();
    return true;
}

}  // namespace

bool signVersionFile(const VersionFile& file, const std::string& privateKeyPem, std::string& text,
                     std::string& error) {
    std::string signature;
    if (!ed25519Sign(privateKeyPem, versionFileBody(file), signature, error)) return false;
    text = versionFileText(file, signature);
    return true;
}

bool buildPack(const fs::path& sourceFolder, const fs::path& outFolder, const PackOptions& options,
               const std::string& privateKeyPem, std::string& error, VersionFile* written) {
    error.clear();
    VersionFile file;
    file.version = options.version;
    file.minBaseVersion = options.minBaseVersion;
    file.pack = options.packName.empty() ? "update_" + std::to_string(options.version) + ".zip"
                                         : options.packName;
    if (!isSafePackName(file.pack)) {
        error = "\"" + file.pack + "\" is not a usable pack name";
        return false;
    }
    std::vector<fs::path> sources;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(sourceFolder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_symlink(ec)) {
            error = it->path().string() + " is a symbolic link; packs hold files only";
            return false;
        }
        if (it->is_regular_file(ec)) sources.push_back(it->path());
    }
    if (ec) {
        error = "cannot list " + sourceFolder.string() + ": " + ec.message();
        return false;
    }
    if (sources.empty()) {
        error = sourceFolder.string() + " holds no files";
        return false;
    }
    std::sort(sources.begin(), sources.end());
    fs::create_directories(outFolder, ec);
    fs::path packPath = outFolder / file.pack;
    int zipError = 0;
    zip_t* zip = zip_open(packPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zipError);
    if (!zip) {
        error = "cannot create " + packPath.string();
        return false;
    }
    for (const fs::path& source : sources) {
        PackFile entry;
        entry.path = source.lexically_relative(sourceFolder).generic_string();
        if (!isSafePackPath(entry.path)) {
            error = "\"" + printable(entry.path) + "\" cannot be a path in a pack";
        } else if (fileDigest(source, entry, error)) {
            zip_source_t* data = zip_source_file_create(source.c_str(), 0, -1, nullptr);
            if (!data || zip_file_add(zip, entry.path.c_str(), data, ZIP_FL_ENC_UTF_8) < 0) {
                if (data) zip_source_free(data);
                error = "cannot add " + source.string() + ": " + zip_strerror(zip);
            }
        }
        if (!error.empty()) {
            zip_discard(zip);
            fs::remove(packPath, ec);
            return false;
        }
        file.files.push_back(std::move(entry));
    }
    if (zip_close(zip) != 0) {
        error = "cannot write " + packPath.string() + ": " + zip_strerror(zip);
        zip_discard(zip);
        return false;
    }
    file.packSize = fs::file_size(packPath, ec);
    std::string text;
    if (ec || !signVersionFile(file, privateKeyPem, text, error)) return false;
    if (!writeFileAside(outFolder / options.versionFileName, text, error)) return false;
    if (written) *written = std::move(file);
    return true;
}

}  // namespace native::update
