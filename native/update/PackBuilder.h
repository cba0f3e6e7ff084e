// Builds an update pack and its signed version file from a folder: every regular file under
// the folder goes into the pack under its path relative to the folder. Used by the packtool
// command and by the tests; the client itself only reads packs.
#pragma once

#include <filesystem>
#include <string>

#include "native/update/VersionFile.h"

namespace native::update {

struct PackOptions {
    int version = 1;
    int minBaseVersion = 0;
    std::string packName;  // empty: "update_<version>.zip"
    std::string versionFileName = "version.ini";
};

// Writes <outFolder>/<pack name> and <outFolder>/<version file name>, signed with the
// Ed25519 private key in PEM form. False with the reason in error. The version file written
// is returned in written when given.
bool buildPack(const std::filesystem::path& sourceFolder, const std::filesystem::path& outFolder,
               const PackOptions& options, const std::string& privateKeyPem, std::string& error,
               VersionFile* written = nullptr);

// Signs a version file: its complete text. False with the reason in error.
bool signVersionFile(const VersionFile& file, const std::string& privateKeyPem, std::string& text,
                     std::string& error);

}  // namespace native::update
