// The update folder on disk: where it is, our bookkeeping inside it, and small files written
// so that a reader sees either the old or the new content, never a part.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace native::update {

// The update folder of that name under the user's writable folder, ending with '/'.
std::string updateFolderPath(const std::string& name);
// Our own folder inside an update folder.
std::filesystem::path stateFolder(const std::filesystem::path& updateFolder);

// Writes content to path + ".tmp" and renames it onto path. False with the reason in error.
bool writeFileAside(const std::filesystem::path& path, std::string_view content,
                    std::string& error);
// Reads a whole file of at most maxBytes. False when missing, unreadable or larger.
bool readSmallFile(const std::filesystem::path& path, size_t maxBytes, std::string& out);

// The content version in place: the recorded one of the update folder, or the shipped one
// when that is newer or nothing is recorded.
int installedVersion(const std::filesystem::path& updateFolder);
// Records the installed content version (after every file of it is in place).
bool recordInstalledVersion(const std::filesystem::path& updateFolder, int version,
                            std::string& error);

// The version of the installed app (the base package) that the "too old" checks compare a
// version file with. The client sets it from its build configuration; until then it is
// settings::kBasePackageVersion.
int basePackageVersion();
void setBasePackageVersion(int version);

// A name or path from outside, fit for a log line (control characters become '?').
std::string printable(std::string_view text);

}  // namespace native::update
