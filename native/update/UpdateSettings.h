// Settings of the update services: where updates go, the key that signs them, the hosts and
// the limits. A release build changes the values here and nowhere else.
#pragma once

#include <cstddef>
#include <cstdint>

namespace native::update::settings {

// The Ed25519 public key (32 bytes, hex) that every version file must be signed with. This is
// the development and test key: its private half lives only with the tests and the scripted
// peer. A release build puts its own public key here.
inline constexpr const char* kPublicKeyHex =
    "9e7ddc0a095095438f0f79fcd7f01aecd338f1de84aa29d3505be2a531221684";

// The update folder, under the user's writable folder. Downloaded and unpacked files go here
// and are found before the shipped ones.
inline constexpr const char* kUpdateFolderName = "lanYuanUpdateDownLoad";
// Our own bookkeeping inside the update folder (installed version, installed packs, downloads
// and files not yet verified). No pack may write into it.
inline constexpr const char* kStateFolderName = ".update";

// The version of the installed app (the base package) until the client gives the build's own
// (setBasePackageVersion): what processes without a client (the pack tool, the native tests)
// compare with. A version file that asks for a newer one cannot be installed as a hot update.
inline constexpr int kBasePackageVersion = 239;
// The content version that ships with the app; an update folder without a record of its own
// holds nothing newer.
inline constexpr int kShippedContentVersion = 0;

// The folder, under the shipped resource root, of the packs shipped with the app: every
// "*.ini" there is a signed version file whose pack lies beside it.
inline constexpr const char* kShippedPackFolder = "packs";

// The resource host (http or https) and the full-content version file on it.
inline constexpr const char* kResourceHost = "http://127.0.0.1:8080";
inline constexpr const char* kFullContentVersionPath =
    "/lyj_Phone/Update_Pack/full/version_full.ini";

// Seconds for fetching a version file unless the caller sets its own connection time-out.
inline constexpr double kVersionFileTimeoutSeconds = 10.0;
// A version file larger than this is refused.
inline constexpr size_t kMaxVersionFileBytes = 1u << 20;
// Packs download in ranges of this size, each within its own time-out.
inline constexpr size_t kDownloadChunkBytes = 256u << 10;
inline constexpr double kDownloadChunkTimeoutSeconds = 30.0;
// How many bytes one frame unpacks at most, so that the screen keeps drawing.
inline constexpr uint64_t kUnpackBytesPerFrame = 4u << 20;
// Limits of what a version file may list.
inline constexpr size_t kMaxPackFiles = 100000;
inline constexpr uint64_t kMaxPackBytes = uint64_t{4} << 30;
inline constexpr size_t kMaxPathBytes = 512;

}  // namespace native::update::settings
