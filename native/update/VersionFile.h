// The version file of an update pack: what the pack holds and who made it. Its text, one
// field a line, fields separated by single spaces:
//
//   lanyuan-update 1
//   version <content version>
//   base <lowest base package version that may install it>
//   pack <pack file name, beside the version file> <pack size in bytes>
//   file <SHA-256, 64 lower-case hex digits> <size in bytes> <path in the update folder>
//   ... one "file" line per file of the pack, at least one ...
//   signature <Ed25519 signature of every byte above this line, 128 hex digits>
//
// A version file is only read through readVersionFile, which checks the signature before it
// looks at anything else, so nothing unsigned ever reaches the installer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace native::update {

struct PackFile {
    std::string path;
    uint64_t size = 0;
    std::string sha256;  // lower-case hex
};

struct VersionFile {
    int version = 0;
    int minBaseVersion = 0;
    std::string pack;
    uint64_t packSize = 0;
    std::vector<PackFile> files;
};

// The first line of every version file.
inline constexpr std::string_view kVersionFileMagic = "lanyuan-update 1";

// A path that may be written under the update folder: relative, '/'-separated, valid UTF-8,
// no empty, "." or ".." part, no control character, backslash or colon, not inside the
// update services' own folder, and not too long.
bool isSafePackPath(std::string_view path);
// A pack file name: letters, digits, '.', '_' and '-', not starting with '.'.
bool isSafePackName(std::string_view name);

// Checks the signature of text against the public key (raw 32 bytes; the build's key unless
// given) and then reads it. False with the reason in error; out is then unspecified.
bool readVersionFile(std::string_view text, VersionFile& out, std::string& error);
bool readVersionFile(std::string_view text, std::string_view publicKey, VersionFile& out,
                     std::string& error);

// The signed part of a version file (everything above the signature line).
std::string versionFileBody(const VersionFile& file);
// The whole text: the body and the signature line for signature (64 bytes).
std::string versionFileText(const VersionFile& file, std::string_view signature);

// The build's public key, raw.
const std::string& buildPublicKey();

}  // namespace native::update
