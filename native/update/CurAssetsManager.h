// The hot-update manager: compares the installed content version with the signed version
// file at an address, and downloads, verifies and installs the update pack into the update
// folder. One script handler receives every event as (event, argument 1, 2, 3):
//   "onCheckUpdate" (0 no update | 1 an update, argument 2 = pack size in kilobytes |
//                    2 the base package is too old for it)
//   "onProgress"    (download percent 1..100, pack bytes, bytes downloaded)
//   "onUncompress"  (install percent 1..100, files in the pack, files verified)
//   "onSuccess"     every file is in place and the new version recorded
//   "onError"       (code, see ErrorCode)
// A check ends with exactly one "onCheckUpdate" or "onError"; an update with exactly one
// "onSuccess" or "onError". A version file whose signature does not verify is refused before
// anything is downloaded (error 5), and so is a pack that does not match it. Events run on
// the main thread, from HTTP answers and scheduler entries, never inside the call that
// started the work.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scheduler.h"
#include "native/update/VersionFile.h"

namespace native::update {

class PackDownload;
class PackInstaller;

class CurAssetsManager : public std::enable_shared_from_this<CurAssetsManager> {
public:
    enum ErrorCode {
        kErrorCreateFolder = 0,  // the update folder cannot be created
        kErrorNetwork = 1,       // no connection to the pack's host
        kErrorNoNewVersion = 2,  // update() without an update found by the check
        kErrorUncompress = 3,    // the pack cannot be unpacked or its files put in place
        kErrorDownload = 4,      // the pack's host answered with something else
        kErrorVerify = 5,        // the version file or a file of the pack fails its check
        kErrorVersionFile = 6,   // the version file cannot be fetched
    };
    enum CheckResult { kNoUpdate = 0, kNewVersion = 1, kTooOld = 2 };

    using Handler =
        std::function<void(const std::string& event, int64_t arg1, int64_t arg2, int64_t arg3)>;

    // A manager for the update folder of that name under the user's writable folder and the
    // version file at versionFileUrl (http or https). The update folder becomes the engine's
    // first search path, so files installed now or by an earlier run are found first.
    static std::shared_ptr<CurAssetsManager> create(const std::string& folder,
                                                    const std::string& versionFileUrl);
    ~CurAssetsManager();

    // The one handler of every event (replacing an earlier one).
    void registerScriptHandler(Handler handler);
    // The time-out of the version file request, in seconds.
    void setConnectionTimeout(double seconds);

    void checkUpdate();
    void update();

    const std::filesystem::path& updateFolder() const { return folder_; }
    int installedVersion() const;

    explicit CurAssetsManager(std::filesystem::path folder, std::string versionFileUrl,
                              bool folderOk);

private:
    enum class State { Idle, Checking, Ready, Downloading, Installing };

    void onVersionFile(long status, bool ok, const std::string& body, const std::string& error);
    void onDownloaded(int result, const std::string& why);
    void installStep();
    void fail(int code, const std::string& why);
    void emit(const char* event, int64_t arg1 = 0, int64_t arg2 = 0, int64_t arg3 = 0);
    std::filesystem::path packFile() const;

    std::filesystem::path folder_;
    std::string url_;
    bool folderOk_;
    double timeout_ = 0;
    Handler handler_;
    State state_ = State::Idle;
    VersionFile pending_;
    std::shared_ptr<PackDownload> download_;
    std::unique_ptr<PackInstaller> installer_;
    engine::ScheduleId stepEntry_ = 0;
};

}  // namespace native::update
