// The update pack installer on arbitrary archives. The input is the pack. Its version file is
// made from what the archive itself claims (each entry's name, and its size and digest when
// it reads), so that the installer's checks are passed as far as the archive allows and the
// writing is reached; the input's last byte changes the listing (a size or digest off, an
// entry left out, one listed twice) to reach the refusals. After each run nothing may exist
// outside the target folder but the pack itself, and a pack that failed leaves the target
// folder as it was.
#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "native/update/Crypto.h"
#include "native/update/PackInstaller.h"
#include "native/update/UpdateFolder.h"
#include "native/update/VersionFile.h"

namespace fs = std::filesystem;
namespace update = native::update;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// The listing the archive claims; empty when it is no zip at all.
update::VersionFile claimed(const fs::path& pack, uint8_t twist) {
    update::VersionFile manifest;
    manifest.version = 2;
    manifest.pack = pack.filename().string();
    manifest.packSize = fs::file_size(pack);
    int error = 0;
    zip_t* zip = zip_open(pack.c_str(), ZIP_RDONLY, &error);
    if (!zip) return manifest;
    const zip_int64_t n = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < n && i < 64; ++i) {
        const char* name = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0);
        if (!name) continue;
        std::string path = name;
        if (!path.empty() && path.back() == '/') continue;  // a folder
        update::PackFile file;
        file.path = path;
        zip_stat_t st;
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) == 0 &&
            (st.valid & ZIP_STAT_SIZE) && st.size < (1u << 20)) {
            file.size = st.size;
            if (zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0)) {
                std::string bytes(st.size, '\0');
                const zip_int64_t got = zip_fread(f, bytes.data(), bytes.size());
                if (got >= 0) bytes.resize(static_cast<size_t>(got));
                file.sha256 = update::sha256Hex(bytes);
                zip_fclose(f);
            }
        }
        if (file.sha256.empty()) file.sha256 = std::string(64, '0');
        manifest.files.push_back(file);
    }
    zip_discard(zip);
    if (manifest.files.empty()) return manifest;
    switch (twist % 8) {
    case 1: manifest.files.front().size += 1; break;
    case 2: manifest.files.front().sha256[0] = manifest.files.front().sha256[0] == 'a' ? 'b' : 'a'; break;
    case 3: manifest.files.pop_back(); break;
    case 4: manifest.files.push_back(manifest.files.front()); break;
    case 5: manifest.files.push_back({"extra/missing.txt", 1, std::string(64, 'a')}); break;
    default: break;
    }
    return manifest;
}

// Every file and folder under root, relative to it.
std::set<std::string> contents(const fs::path& root) {
    std::set<std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        out.insert(fs::relative(it->path(), root).generic_string());
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const fs::path root = fuzzsupport::freshFolder("pack");
    const fs::path target = root / "update";
    fs::create_directories(target / "res");
    fuzzsupport::writeFile(target / "res" / "kept.txt", "an earlier update's file");
    const fs::path pack = root / "update-2.zip";
    fuzzsupport::writeFile(pack, std::string_view(reinterpret_cast<const char*>(data), size));

    const update::VersionFile manifest = claimed(pack, data[size - 1]);
    const std::set<std::string> before = contents(target);
    // The places outside the target folder that the listed names point at, and which of them
    // exist now: an absolute name, or one that climbs out, may not make any of them appear.
    std::vector<std::pair<fs::path, bool>> outside;
    for (const update::PackFile& f : manifest.files) {
        const fs::path at = (target / f.path).lexically_normal();
        const std::string rel = at.lexically_relative(target).generic_string();
        if (rel.empty() || rel == "." || rel.rfind("..", 0) == 0) {
            std::error_code ec;
            outside.emplace_back(at, fs::exists(at, ec));
        }
    }

    update::PackInstaller checker(pack, manifest);
    const auto checked = checker.run();

    update::PackInstaller installer(pack, manifest, target,
                                    update::stateFolder(target) / "incoming-update");
    const auto status = installer.run();
    check(status != update::PackInstaller::Status::Running);
    // Checking alone says what installing does, unless the writing itself failed.
    if (installer.failure() != update::PackInstaller::Failure::WriteFailed) {
        check((checked == update::PackInstaller::Status::Done) ==
              (status == update::PackInstaller::Status::Done));
    }

    for (const auto& [at, existed] : outside) {
        std::error_code ec;
        check(existed || !fs::exists(at, ec));
    }
    // Nothing beside the target folder and the pack.
    for (const std::string& entry : contents(root)) {
        check(entry == "update-2.zip" || entry == "update" || entry.rfind("update/", 0) == 0);
    }
    if (status == update::PackInstaller::Status::Done) {
        for (const update::PackFile& f : manifest.files) {
            check(update::isSafePackPath(f.path));
            check(fs::file_size(target / f.path) == f.size);
        }
    } else {
        // A failed pack leaves the files as they were (its staging folder aside).
        std::set<std::string> after = contents(target);
        const std::string staging =
            fs::relative(update::stateFolder(target), target).generic_string();
        std::erase_if(after, [&](const std::string& e) {
            return e == staging || e.rfind(staging + "/", 0) == 0;
        });
        std::set<std::string> was = before;
        std::erase_if(was, [&](const std::string& e) {
            return e == staging || e.rfind(staging + "/", 0) == 0;
        });
        check(after == was);
    }
    return 0;
}
