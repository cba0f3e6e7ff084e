// Unpacks an update pack (a zip) into an update folder, or only checks it, a slice per call
// so that the frame goes on between slices. Safe by construction:
// - before anything is written every entry is checked against the version file: only the
//   listed files (and folders holding them), each once, no link or other special entry, no
//   encrypted entry, no path that could leave the target folder, every listed file present;
// - a file is read up to one byte past its listed size, so an entry can never write more
//   than the version file lists, and its size and SHA-256 must match the listed ones;
// - files are written aside into a staging folder; only when every file has passed are they
//   renamed into place. A pack that fails leaves the target folder as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "native/update/VersionFile.h"

namespace native::update {

class PackInstaller {
public:
    enum class Status { Running, Done, Failed };
    enum class Failure {
        None,
        BadPack,      // not a readable zip, or its entries are not what the version file lists
        Mismatch,     // a file's bytes, size or digest differ from the version file
        WriteFailed,  // the target folder could not be written
    };

    // Installs the files of manifest from the zip at packPath into target, staging them in
    // stagingFolder (inside target, emptied first). With an empty target it only checks.
    PackInstaller(std::filesystem::path packPath, VersionFile manifest,
                  std::filesystem::path target = {}, std::filesystem::path stagingFolder = {});
    ~PackInstaller();
    PackInstaller(const PackInstaller&) = delete;
    PackInstaller& operator=(const PackInstaller&) = delete;

    // Does about `budget` bytes of work (at least some). Running until Done or Failed.
    Status step(uint64_t budget);
    // Runs to the end at once.
    Status run();

    size_t filesDone() const { return done_; }
    size_t filesTotal() const { return manifest_.files.size(); }
    // The path of the last file that passed (empty before the first).
    const std::string& lastFile() const { return lastFile_; }
    Failure failure() const { return failure_; }
    const std::string& failureText() const { return failureText_; }

private:
    struct Zip;
    Status fail(Failure failure, std::string text);
    bool open();
    bool readSome(uint64_t& budget);
    bool finishFile();
    bool commit();

    std::filesystem::path packPath_;
    VersionFile manifest_;
    std::filesystem::path target_;
    std::filesystem::path staging_;
    std::unique_ptr<Zip> zip_;
    Status status_ = Status::Running;
    bool opened_ = false;
    bool committed_ = false;
    size_t done_ = 0;
    std::string lastFile_;
    Failure failure_ = Failure::None;
    std::string failureText_;
};

}  // namespace native::update
