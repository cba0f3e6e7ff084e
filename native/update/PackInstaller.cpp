#include "native/update/PackInstaller.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <system_error>
#include <vector>

#include "engine/platform/Files.h"
#include "native/update/Crypto.h"
#include "native/update/UpdateFolder.h"

namespace native::update {
namespace {

namespace fs = std::filesystem;

constexpr size_t kReadBytes = 64u << 10;

}  // namespace

struct PackInstaller::Zip {
    zip_t* archive = nullptr;
    std::vector<zip_uint64_t> entryOf;  // zip entry of each listed file
    // The file being read.
    zip_file_t* file = nullptr;
    std::ofstream out;
    std::unique_ptr<Sha256> sha;
    uint64_t read = 0;

    ~Zip() {
        if (file) zip_fclose(file);
        if (archive) zip_discard(archive);
    }
};

PackInstaller::PackInstaller(fs::path packPath, VersionFile manifest, fs::path target,
                             fs::path stagingFolder)
    : packPath_(std::move(packPath)),
      manifest_(std::move(manifest)),
      target_(std::move(target)),
      staging_(std::move(stagingFolder)) {}

PackInstaller::~PackInstaller() {
    zip_.reset();
    if (!target_.empty() && !committed_ && opened_) {
        std::error_code ec;
        fs::remove_all(staging_, ec);
    }
}

PackInstaller::Status PackInstaller::fail(Failure failure, std::string text) {
    failure_ = failure;
    failureText_ = packPath_.filename().string() + ": " + std::move(text);
    zip_.reset();
    status_ = Status::Failed;
    return status_;
}

PackInstaller::Status PackInstaller::run() {
    while (step(UINT64_MAX) == Status::Running) {
    }
    return status_;
}

PackInstaller::Status PackInstaller::step(uint64_t budget) {
    if (status_ != Status::Running) return status_;
    if (!opened_ && !open()) return status_;
    while (done_ < manifest_.files.size()) {
        if (!readSome(budget)) return status_;
        if (budget == 0) return status_;
    }
    if (!target_.empty() && !commit()) return status_;
    zip_.reset();
    status_ = Status::Done;
    return status_;
}

bool PackInstaller::open() {
    opened_ = true;
    std::error_code ec;
    auto size = fs::file_size(packPath_, ec);
    if (ec) {
        fail(Failure::BadPack, "cannot read the pack: " + ec.message());
        return false;
    }
    if (size != manifest_.packSize) {
        fail(Failure::Mismatch, "the pack has " + std::to_string(size) +
                                    " bytes, the version file lists " +
                                    std::to_string(manifest_.packSize));
        return false;
    }
    zip_ = std::make_unique<Zip>();
    int error = 0;
    zip_->archive = zip_open(packPath_.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip_->archive) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        std::string why = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        fail(Failure::BadPack, "not a readable zip: " + why);
        return false;
    }

    std::map<std::string, size_t, std::less<>> listed;
    std::set<std::string, std::less<>> folders;
    for (size_t i = 0; i < manifest_.files.size(); ++i) {
        const std::string& path = manifest_.files[i].path;
        listed.emplace(path, i);
        for (size_t slash = path.find('/'); slash != std::string::npos;
             slash = path.find('/', slash + 1)) {
            folders.insert(path.substr(0, slash));
        }
    }
    constexpr zip_uint64_t kMissing = UINT64_MAX;
    zip_->entryOf.assign(manifest_.files.size(), kMissing);
    zip_int64_t count = zip_get_num_entries(zip_->archive, 0);
    for (zip_int64_t e = 0; e < count; ++e) {
        auto index = static_cast<zip_uint64_t>(e);
        const char* raw = zip_get_name(zip_->archive, index, ZIP_FL_ENC_RAW);
        if (!raw) {
            fail(Failure::BadPack, "entry " + std::to_string(e) + " has no readable name");
            return false;
        }
        std::string name = raw;
        std::string shown = "entry \"" + printable(name) + "\"";
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(zip_->archive, index, 0, &system, &attributes) != 0) {
            fail(Failure::BadPack, shown + ": unreadable attributes");
            return false;
        }
        // Unix and macOS zips keep the file's mode in the high half of the external
        // attributes. Links are refused even though files are only ever written as regular
        // files: such an entry is not what the version file lists.
        bool unixMode = system == ZIP_OPSYS_UNIX || system == ZIP_OPSYS_OS_X;
        mode_t type = unixMode ? (attributes >> 16) & S_IFMT : 0;
        if (type == S_IFLNK) {
            fail(Failure::BadPack, shown + " is a symbolic link");
            return false;
        }
        if (type != 0 && type != S_IFREG && type != S_IFDIR) {
            fail(Failure::BadPack, shown + " is not a regular file");
            return false;
        }
        bool folder = !name.empty() && name.back() == '/';
        if (folder || type == S_IFDIR) {
            if (folder) name.pop_back();
            if (!folder || !isSafePackPath(name) || !folders.count(name)) {
                fail(Failure::BadPack, shown + " is a folder the version file does not need");
                return false;
            }
            continue;
        }
        if (!isSafePackPath(name)) {
            fail(Failure::BadPack, shown + " would be written outside the update folder");
            return false;
        }
        auto it = listed.find(name);
        if (it == listed.end()) {
            fail(Failure::BadPack, shown + " is not listed in the version file");
            return false;
        }
        if (zip_->entryOf[it->second] != kMissing) {
            fail(Failure::BadPack, shown + " appears twice");
            return false;
        }
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip_->archive, index, 0, &st) != 0) {
            fail(Failure::BadPack, shown + ": unreadable");
            return false;
        }
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            fail(Failure::BadPack, shown + " is encrypted");
            return false;
        }
        if ((st.valid & ZIP_STAT_SIZE) && st.size != manifest_.files[it->second].size) {
            fail(Failure::Mismatch, shown + " has " + std::to_string(st.size) +
                                        " bytes, the version file lists " +
                                        std::to_string(manifest_.files[it->second].size));
            return false;
        }
        zip_->entryOf[it->second] = index;
    }
    for (size_t i = 0; i < manifest_.files.size(); ++i) {
        if (zip_->entryOf[i] == kMissing) {
            fail(Failure::BadPack, "\"" + manifest_.files[i].path + "\" is missing from the pack");
            return false;
        }
    }
    if (!target_.empty()) {
        fs::remove_all(staging_, ec);
        fs::create_directories(staging_, ec);
        if (ec) {
            fail(Failure::WriteFailed, "cannot create " + staging_.string() + ": " + ec.message());
            return false;
        }
    }
    return true;
}

bool PackInstaller::readSome(uint64_t& budget) {
    const PackFile& listed = manifest_.files[done_];
    Zip& z = *zip_;
    if (!z.file) {
        z.file = zip_fopen_index(z.archive, z.entryOf[done_], 0);
        if (!z.file) {
            fail(Failure::BadPack, "\"" + listed.path + "\": " + zip_strerror(z.archive));
            return false;
        }
        z.sha = std::make_unique<Sha256>();
        z.read = 0;
        if (!target_.empty()) {
            fs::path aside = staging_ / listed.path;
            std::error_code ec;
            fs::create_directories(aside.parent_path(), ec);
            z.out.open(aside, std::ios::binary | std::ios::trunc);
            if (ec || !z.out) {
                fail(Failure::WriteFailed, "cannot write " + aside.string());
                return false;
            }
        }
    }
    char buffer[kReadBytes];
    while (budget > 0) {
        // One byte more than listed is asked for, to see an entry that holds more.
        uint64_t want = std::min<uint64_t>(sizeof buffer, listed.size + 1 - z.read);
        zip_int64_t n = zip_fread(z.file, buffer, want);
        if (n < 0) {
            fail(Failure::Mismatch, "\"" + listed.path + "\": " + zip_file_strerror(z.file));
            return false;
        }
        if (n == 0) return finishFile();
        z.read += static_cast<uint64_t>(n);
        budget -= std::min<uint64_t>(budget, static_cast<uint64_t>(n));
        if (z.read > listed.size) {
            fail(Failure::Mismatch, "\"" + listed.path + "\" holds more than the " +
                                        std::to_string(listed.size) + " bytes listed");
            return false;
        }
        std::string_view chunk(buffer, static_cast<size_t>(n));
        z.sha->update(chunk);
        if (z.out.is_open() && !z.out.write(chunk.data(), n)) {
            fail(Failure::WriteFailed, "cannot write \"" + listed.path + "\" aside");
            return false;
        }
    }
    return true;
}

bool PackInstaller::finishFile() {
    const PackFile& listed = manifest_.files[done_];
    Zip& z = *zip_;
    zip_fclose(z.file);
    z.file = nullptr;
    if (z.out.is_open()) {
        z.out.close();
        if (!z.out) {
            fail(Failure::WriteFailed, "cannot write \"" + listed.path + "\" aside");
            return false;
        }
    }
    if (z.read != listed.size) {
        fail(Failure::Mismatch, "\"" + listed.path + "\" has " + std::to_string(z.read) +
                                    " bytes, the version file lists " +
                                    std::to_string(listed.size));
        return false;
    }
    if (z.sha->hex() != listed.sha256) {
        fail(Failure::Mismatch, "\"" + listed.path + "\" does not match its SHA-256");
        return false;
    }
    lastFile_ = listed.path;
    ++done_;
    return true;
}

bool PackInstaller::commit() {
    std::error_code ec;
    for (const PackFile& file : manifest_.files) {
        fs::path destination = target_ / file.path;
        fs::create_directories(destination.parent_path(), ec);
        std::error_code ignored;  // a destination that does not exist yet is no error
        if (!ec && fs::is_directory(destination, ignored)) {
            ec = std::make_error_code(std::errc::is_a_directory);
        }
        if (!ec) fs::rename(staging_ / file.path, destination, ec);
        if (ec) {
            fail(Failure::WriteFailed,
                 "cannot put \"" + file.path + "\" in place: " + ec.message());
            return false;
        }
    }
    committed_ = true;
    // What relative names resolve to may have changed under the update folder.
    engine::files().noteChanged();
    fs::remove_all(staging_, ec);
    return true;
}

}  // namespace native::update
