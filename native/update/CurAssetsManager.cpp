#include "native/update/CurAssetsManager.h"

#include <system_error>
#include <utility>

#include "engine/core/Director.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "native/update/PackDownload.h"
#include "native/update/PackInstaller.h"
#include "native/update/UpdateFolder.h"
#include "native/update/UpdateSettings.h"

namespace native::update {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTag = "update";

int percent(uint64_t done, uint64_t total) {
    if (total == 0) return 100;
    return std::max(1, static_cast<int>(done * 100 / total));
}

}  // namespace

std::shared_ptr<CurAssetsManager> CurAssetsManager::create(const std::string& folder,
                                                           const std::string& versionFileUrl) {
    bool ok = isSafePackPath(folder);
    if (!ok) engine::logError(kTag, "unusable update folder name \"", printable(folder), "\"");
    fs::path path = ok ? fs::path(updateFolderPath(folder)) : fs::path();
    if (ok) engine::files().setUpdateFolder(path.string());
    return std::make_shared<CurAssetsManager>(std::move(path), versionFileUrl, ok);
}

CurAssetsManager::CurAssetsManager(fs::path folder, std::string versionFileUrl, bool folderOk)
    : folder_(std::move(folder)), url_(std::move(versionFileUrl)), folderOk_(folderOk) {}

CurAssetsManager::~CurAssetsManager() {
    if (stepEntry_) engine::Director::instance().scheduler().unschedule(stepEntry_);
}

void CurAssetsManager::registerScriptHandler(Handler handler) { handler_ = std::move(handler); }

void CurAssetsManager::setConnectionTimeout(double seconds) { timeout_ = seconds; }

int CurAssetsManager::installedVersion() const {
    return folderOk_ ? update::installedVersion(folder_) : settings::kShippedContentVersion;
}

void CurAssetsManager::emit(const char* event, int64_t arg1, int64_t arg2, int64_t arg3) {
    Handler handler = handler_;  // the handler may replace itself
    if (!handler) return;
    engine::guarded("update event", [&] { handler(event, arg1, arg2, arg3); });
}

void CurAssetsManager::fail(int code, const std::string& why) {
    engine::logError(kTag, "update from ", url_, " failed (code ", code, "): ", why);
    download_.reset();
    installer_.reset();
    std::error_code ec;
    if (folderOk_) fs::remove(packFile(), ec);
    state_ = State::Idle;
    emit("onError", code);
}

fs::path CurAssetsManager::packFile() const {
    return stateFolder(folder_) / "download" / (pending_.pack + ".part");
}

void CurAssetsManager::checkUpdate() {
    if (state_ == State::Checking || state_ == State::Downloading || state_ == State::Installing) {
        engine::logWarn(kTag, "checkUpdate while the manager is busy; ignored");
        return;
    }
    state_ = State::Checking;
    engine::HttpRequest request;
    request.url = url_;
    request.timeoutSeconds = timeout_ > 0 ? timeout_ : settings::kVersionFileTimeoutSeconds;
    std::weak_ptr<CurAssetsManager> weak = weak_from_this();
    engine::http().send(std::move(request), [weak](const engine::HttpResponse& r) {
        if (auto self = weak.lock()) self->onVersionFile(r.status, r.ok, r.body, r.error);
    });
}

void CurAssetsManager::onVersionFile(long status, bool ok, const std::string& body,
                                     const std::string& error) {
    if (state_ != State::Checking) return;
    state_ = State::Idle;
    if (!ok || status != 200) {
        engine::logError(kTag, "version file ", url_, " cannot be fetched: ",
                         ok ? "HTTP status " + std::to_string(status) : error);
        emit("onError", kErrorVersionFile);
        return;
    }
    VersionFile file;
    std::string why;
    if (!readVersionFile(body, file, why)) {
        engine::logError(kTag, "version file ", url_, " refused: ", why);
        emit("onError", kErrorVerify);
        return;
    }
    int installed = installedVersion();
    if (file.version <= installed) {
        engine::logInfo(kTag, "content version ", installed,
                        " is current (version file: ", file.version, ")");
        emit("onCheckUpdate", kNoUpdate);
        return;
    }
    if (file.minBaseVersion > basePackageVersion()) {
        engine::logInfo(kTag, "version ", file.version, " needs base package ", file.minBaseVersion,
                        ", this one is ", basePackageVersion());
        emit("onCheckUpdate", kTooOld);
        return;
    }
    pending_ = std::move(file);
    state_ = State::Ready;
    engine::logInfo(kTag, "update ", installed, " -> ", pending_.version, ": ", pending_.pack, ", ",
                    pending_.packSize, " bytes");
    emit("onCheckUpdate", kNewVersion, static_cast<int64_t>((pending_.packSize + 1023) / 1024));
}

void CurAssetsManager::update() {
    if (state_ == State::Checking || state_ == State::Downloading || state_ == State::Installing) {
        engine::logWarn(kTag, "update while the manager is busy; ignored");
        return;
    }
    if (state_ != State::Ready) {
        engine::logWarn(kTag, "update without a new version found by a check");
        emit("onError", kErrorNoNewVersion);
        return;
    }
    std::error_code ec;
    if (folderOk_) fs::create_directories(packFile().parent_path(), ec);
    if (!folderOk_ || ec) {
        return fail(kErrorCreateFolder, "cannot create the update folder " + folder_.string() +
                                            (ec ? ": " + ec.message() : std::string()));
    }
    state_ = State::Downloading;
    std::weak_ptr<CurAssetsManager> weak = weak_from_this();
    download_ = PackDownload::start(
        siblingUrl(url_, pending_.pack), packFile(), pending_.packSize,
        [weak](uint64_t done, uint64_t total) {
            if (auto self = weak.lock()) {
                self->emit("onProgress", percent(done, total), static_cast<int64_t>(total),
                           static_cast<int64_t>(done));
            }
        },
        [weak](PackDownload::Result result, const std::string& why) {
            if (auto self = weak.lock()) self->onDownloaded(static_cast<int>(result), why);
        });
}

void CurAssetsManager::onDownloaded(int result, const std::string& why) {
    download_.reset();
    switch (static_cast<PackDownload::Result>(result)) {
        case PackDownload::Result::Ok: break;
        case PackDownload::Result::NoConnection:
            return fail(kErrorNetwork, "pack " + pending_.pack + ": " + why);
        case PackDownload::Result::Failed:
            return fail(kErrorDownload, "pack " + pending_.pack + ": " + why);
        case PackDownload::Result::Mismatch:
            return fail(kErrorVerify, "pack " + pending_.pack + ": " + why);
    }
    state_ = State::Installing;
    installer_ = std::make_unique<PackInstaller>(packFile(), pending_, folder_,
                                                 stateFolder(folder_) / "incoming-update");
    std::weak_ptr<CurAssetsManager> weak = weak_from_this();
    stepEntry_ = engine::Director::instance().scheduler().schedule(
        [weak](float) {
            if (auto self = weak.lock()) self->installStep();
        },
        0);
}

void CurAssetsManager::installStep() {
    size_t before = installer_->filesDone();
    PackInstaller::Status status = installer_->step(settings::kUnpackBytesPerFrame);
    size_t total = installer_->filesTotal();
    for (size_t done = before + 1; done <= installer_->filesDone(); ++done) {
        emit("onUncompress", percent(done, total), static_cast<int64_t>(total),
             static_cast<int64_t>(done));
    }
    if (status == PackInstaller::Status::Running) return;
    engine::Director::instance().scheduler().unschedule(std::exchange(stepEntry_, 0));
    if (status == PackInstaller::Status::Failed) {
        int code = installer_->failure() == PackInstaller::Failure::Mismatch ? kErrorVerify
                                                                             : kErrorUncompress;
        return fail(code, installer_->failureText());
    }
    installer_.reset();
    std::string why;
    if (!recordInstalledVersion(folder_, pending_.version, why)) {
        return fail(kErrorUncompress, "files are in place but the version is not recorded: " + why);
    }
    std::error_code ec;
    fs::remove(packFile(), ec);
    state_ = State::Idle;
    engine::logInfo(kTag, "content version ", pending_.version, " installed");
    emit("onSuccess");
}

}  // namespace native::update
