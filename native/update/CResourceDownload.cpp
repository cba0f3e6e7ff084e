/*
 * Runs two independent jobs, an unpack run and a download run, each held in its own object that
 * exists only while the job is under way. A scheduler entry advances the unpack run slice by
 * slice. The download run goes from HTTP answer to pack transfer to a scheduled check. They meet
 * on disk: a finished download leaves a pack and its version file in the full-content folder, and
 * a later unpack run installs and deletes them. Both draw ids from one counter, and callbacks
 * compare ids, so an answer meant for a dropped run does nothing. A run is destroyed before its
 * closing event is sent.
 */
#include "native/update/CResourceDownload.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "native/update/Crypto.h"
#include "native/update/PackDownload.h"
#include "native/update/PackInstaller.h"
#include "native/update/UpdateFolder.h"
#include "native/update/UpdateSettings.h"
#include "native/update/VersionFile.h"

namespace native::update {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTag = "packs";
constexpr const char* kInstalledRecord = "packs-installed";
constexpr const char* kFullFolder = "full";
constexpr const char* kFullVersionFile = "version.ini";

// The update folder, made the engine's first search path.
fs::path useUpdateFolder() {
    std::string folder = updateFolderPath(settings::kUpdateFolderName);
    engine::files().setUpdateFolder(folder);
    return folder;
}

fs::path fullFolder(const fs::path& update) { return stateFolder(update) / kFullFolder; }

// The "*.ini" files of a folder, by name.
std::vector<fs::path> versionFilesIn(const fs::path& folder) {
    // A missing folder sets ec at once, so the loop is skipped and the list is empty; that is not
    // an error here.
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".ini" && it->is_regular_file(ec)) out.push_back(it->path());
    }
    // Directory order is unspecified, so sorting is what fixes the install order. It compares
    // text, not numbers: "10.ini" comes before "2.ini".
    std::sort(out.begin(), out.end());
    return out;
}

// Failures to delete are ignored. An empty pack name means that only the version file goes; joined
// to the path it would name the folder itself.
void removeDownloaded(const fs::path& ini, const std::string& pack) {
    std::error_code ec;
    fs::remove(ini, ec);
    if (!pack.empty()) fs::remove(ini.parent_path() / pack, ec);
}

}  // namespace

// State of one unpack run. Installer is null between packs, next indexes pending, and pending is
// not changed once prepared is true. Count and total are in files, not packs, and include packs
// installed by earlier runs.
struct CResourceDownload::UnpackRun {
    struct Pack {
        fs::path versionFile;
        VersionFile file;
        std::string identity;  // SHA-256 of the signed version file
        bool downloaded = false;
    };
    uint64_t id = 0;
    engine::ScheduleId entry = 0;
    fs::path update;
    bool prepared = false;
    std::set<std::string> installed;
    std::vector<Pack> pending;
    size_t next = 0;
    std::unique_ptr<PackInstaller> installer;
    int count = 0;
    int total = 0;
};

// State of one download, filled in stages: file, text and folder once the version file is
// accepted, transfer while the pack is fetched, then checker and entry while it is checked. An
// empty folder field tells endDownload that nothing was put on disk yet.
struct CResourceDownload::DownloadRun {
    uint64_t id = 0;
    fs::path folder;
    std::string text;
    VersionFile file;
    std::shared_ptr<PackDownload> transfer;
    std::unique_ptr<PackInstaller> checker;
    engine::ScheduleId entry = 0;
};

CResourceDownload& CResourceDownload::getInstance() {
    static CResourceDownload instance;
    return instance;
}

CResourceDownload::CResourceDownload() {
    downloadUrl_ = std::string(settings::kResourceHost) + settings::kFullContentVersionPath;
}

// Defined here because the unique_ptr members need the complete run types to delete them.
CResourceDownload::~CResourceDownload() = default;

void CResourceDownload::registerScriptHandler(Handler handler) { handler_ = std::move(handler); }

bool CResourceDownload::isUncompressing() const { return unpack_ != nullptr; }
bool CResourceDownload::isDownloading() const { return download_ != nullptr; }

// Leaves runs_ alone: were it set back to zero, a new run could get the id of a dropped one and
// accept its late answer.
void CResourceDownload::reset() {
    auto& scheduler = engine::Director::instance().scheduler();
    if (unpack_ && unpack_->entry) scheduler.unschedule(unpack_->entry);
    if (download_ && download_->entry) scheduler.unschedule(download_->entry);
    unpack_.reset();
    download_.reset();
    handler_ = nullptr;
    downloadUrl_ = std::string(settings::kResourceHost) + settings::kFullContentVersionPath;
}

void CResourceDownload::emit(const char* kind, int code, int count, int total,
                             const std::string& extra) {
    // Calls a copy, because the handler may itself call reset() or register another handler, which
    // would destroy the function while it runs.
    Handler handler = handler_;
    if (!handler) return;
    engine::guarded("pack event", [&] { handler(kind, code, count, total, extra); });
}

// ---- unpack run ----

void CResourceDownload::startUncompress() {
    if (unpack_) {
        engine::logWarn(kTag, "an unpack run is already under way; ignored");
        return;
    }
    unpack_ = std::make_unique<UnpackRun>();
    unpack_->id = ++runs_;
    uint64_t id = unpack_->id;
    unpack_->entry = engine::Director::instance().scheduler().schedule(
        [this, id](float) {
            if (unpack_ && unpack_->id == id) unpackStep();
        },
        0);
}

// Reads every version file before any pack is unpacked, so one bad version file ends the run with
// nothing new installed. When this returns false, endUnpack has already destroyed the run and the
// caller must not touch it.
bool CResourceDownload::prepareUnpack() {
    UnpackRun& run = *unpack_;
    run.update = useUpdateFolder();
    std::string record;
    // The result is not checked: on a first start there is no record yet, and the run goes on.
    readSmallFile(stateFolder(run.update) / kInstalledRecord, settings::kMaxVersionFileBytes,
                  record);
    // One identity a line; blank lines are skipped and the last line needs no newline. For
    // "a\n\nb" start goes 0, 2, 3, 5 and the set gets "a" and "b".
    for (size_t start = 0; start < record.size();) {
        size_t end = std::min(record.find('\n', start), record.size());
        if (end > start) run.installed.insert(record.substr(start, end - start));
        start = end + 1;
    }

    const std::string& root = engine::files().resourceRoot();
    // The flag marks downloaded packs, the only ones whose files may be deleted. Shipped packs are
    // listed first and so are installed first.
    std::vector<std::pair<fs::path, bool>> found;
    for (auto& p :
         versionFilesIn(fs::path(root.empty() ? "." : root) / settings::kShippedPackFolder)) {
        found.emplace_back(p, false);
    }
    for (auto& p : versionFilesIn(fullFolder(run.update))) found.emplace_back(p, true);

    for (auto& [path, downloaded] : found) {
        std::string name = path.filename().string();
        std::string text, why;
        UnpackRun::Pack pack;
        if (!readSmallFile(path, settings::kMaxVersionFileBytes, text)) {
            engine::logError(kTag, "cannot read the version file ", path.string());
            endUnpack(kUnpackFailed, name);
            return false;
        }
        if (!readVersionFile(text, pack.file, why)) {
            engine::logError(kTag, "version file ", path.string(), " refused: ", why);
            // The file was refused, so no pack name is taken from it and only the version file is
            // deleted.
            if (downloaded) removeDownloaded(path, {});
            endUnpack(kUnpackMismatch, name);
            return false;
        }
        int files = static_cast<int>(pack.file.files.size());
        // The identity covers the whole text of the version file, so any change in it makes the
        // pack count as not yet installed.
        pack.identity = sha256Hex(text);
        run.total += files;
        // Counts the files as in place: with 5 installed files and 3 pending, the events run 6, 7,
        // 8 of 8. A downloaded pack can still be here if the app stopped between recording it and
        // deleting it, so it is deleted now.
        if (run.installed.count(pack.identity)) {
            run.count += files;
            if (downloaded) removeDownloaded(path, pack.file.pack);
            continue;
        }
        if (pack.file.minBaseVersion > basePackageVersion()) {
            engine::logError(kTag, "pack ", pack.file.pack, " needs base package ",
                             pack.file.minBaseVersion, ", this one is ", basePackageVersion());
            if (downloaded) removeDownloaded(path, pack.file.pack);
            endUnpack(kUnpackFailed, pack.file.pack);
            return false;
        }
        pack.versionFile = path;
        pack.downloaded = downloaded;
        run.pending.push_back(std::move(pack));
    }
    run.prepared = true;
    engine::logDebug(kTag, "unpack run: ", run.pending.size(), " pack(s) to install, ", run.count,
                     " of ", run.total, " file(s) already in place");
    return true;
}

// Does at most one slice of one pack. A finished pack only moves next on; the following call
// starts the next pack or ends the run.
void CResourceDownload::unpackStep() {
    if (!unpack_->prepared && !prepareUnpack()) return;
    UnpackRun& run = *unpack_;
    uint64_t id = run.id;
    if (!run.installer) {
        // Also true at once when nothing is pending, so a run without packs ends as done.
        if (run.next == run.pending.size()) return endUnpack(kUnpackDone, {});
        const UnpackRun::Pack& pack = run.pending[run.next];
        run.installer = std::make_unique<PackInstaller>(
            pack.versionFile.parent_path() / pack.file.pack, pack.file, run.update,
            stateFolder(run.update) / "incoming-packs");
    }
    // One slice can finish several files, each of which gets its event: going from 2 to 5 reports
    // the files at indexes 2, 3 and 4.
    size_t before = run.installer->filesDone();
    PackInstaller::Status status = run.installer->step(settings::kUnpackBytesPerFrame);
    size_t after = run.installer->filesDone();
    for (size_t i = before; i < after; ++i) {
        ++run.count;
        std::string path = run.pending[run.next].file.files[i].path;  // a handler may reset us
        emit("uncompress", kUnpackedFile, run.count, run.total, path);
        // Uses the copied id, since run may dangle by now. Comparing ids also catches a handler
        // that reset and then started another run.
        if (!unpack_ || unpack_->id != id) return;  // reset by a handler
    }
    // Tested only after the events, so files finished in the last slice are reported before the
    // pack's success or failure.
    if (status == PackInstaller::Status::Running) return;

    UnpackRun::Pack& pack = run.pending[run.next];
    if (status == PackInstaller::Status::Failed) {
        engine::logError(kTag, "pack refused: ", run.installer->failureText());
        // A downloaded pack is deleted whatever the failure, so later runs don't meet it again; a
        // shipped one stays.
        if (pack.downloaded) removeDownloaded(pack.versionFile, pack.file.pack);
        int code = run.installer->failure() == PackInstaller::Failure::Mismatch ? kUnpackMismatch
                   : run.installer->failure() == PackInstaller::Failure::WriteFailed
                       ? kUnpackWriteFailed
                       : kUnpackFailed;
        return endUnpack(code, pack.file.pack);
    }
    run.installer.reset();
    run.installed.insert(pack.identity);
    std::string record, why;
    for (const auto& identity : run.installed) record += identity + "\n";
    // The record is rewritten whole, and before the download is deleted. If writing fails, the
    // pack is not known as installed and the downloaded copy is still there for the next run to
    // unpack.
    if (!writeFileAside(stateFolder(run.update) / kInstalledRecord, record, why)) {
        engine::logError(kTag, "pack ", pack.file.pack, " is in place but not recorded: ", why);
        return endUnpack(kUnpackWriteFailed, pack.file.pack);
    }
    engine::logInfo(kTag, "pack ", pack.file.pack, " installed (", pack.file.files.size(),
                    " files)");
    if (pack.downloaded) removeDownloaded(pack.versionFile, pack.file.pack);
    ++run.next;
}

// Takes extra by value because callers pass strings that live inside the run destroyed here. With
// the run gone before the event, the handler may call startUncompress() straight away.
void CResourceDownload::endUnpack(int code, std::string extra) {
    int count = unpack_->count, total = unpack_->total;
    engine::Director::instance().scheduler().unschedule(unpack_->entry);
    unpack_.reset();
    emit("uncompress", code, count, total, extra);
}

// ---- download run ----

void CResourceDownload::startDownload() {
    if (download_) {
        engine::logWarn(kTag, "a download is already under way; ignored");
        return;
    }
    download_ = std::make_unique<DownloadRun>();
    download_->id = ++runs_;
    uint64_t id = download_->id;
    engine::HttpRequest request;
    request.url = downloadUrl_;
    request.timeoutSeconds = settings::kVersionFileTimeoutSeconds;
    // Nothing cancels this request on reset(); the id carried along makes a late answer harmless.
    engine::http().send(std::move(request), [this, id](const engine::HttpResponse& r) {
        onFullVersionFile(id, r.status, r.ok, r.body, r.error);
    });
}

void CResourceDownload::onFullVersionFile(uint64_t id, long status, bool ok,
                                          const std::string& body, const std::string& error) {
    if (!download_ || download_->id != id) return;
    // An answer can arrive and still be no file: a 404 is reported by its status, a failed
    // transfer by its error text.
    if (!ok || status != 200) {
        return endDownload(kDownloadFailed,
                           "version file " + downloadUrl_ + " cannot be fetched: " +
                               (ok ? "HTTP status " + std::to_string(status) : error),
                           {});
    }
    DownloadRun& run = *download_;
    std::string why;
    if (!readVersionFile(body, run.file, why)) {
        return endDownload(kDownloadMismatch, "version file " + downloadUrl_ + " refused: " + why,
                           {});
    }
    // Kept byte for byte, because the unpack run reads this text again and hashes it for the
    // pack's identity.
    run.text = body;
    run.folder = fullFolder(useUpdateFolder());
    // A new download replaces whatever an earlier one left.
    std::error_code ec;
    fs::remove_all(run.folder, ec);
    fs::create_directories(run.folder, ec);
    if (ec) {
        return endDownload(kDownloadFailed,
                           "cannot create " + run.folder.string() + ": " + ec.message(),
                           run.file.pack);
    }
    // The pack keeps the ".part" name until its files have been checked; only checkStep gives it
    // the name the version file uses.
    run.transfer = PackDownload::start(
        siblingUrl(downloadUrl_, run.file.pack), run.folder / (run.file.pack + ".part"),
        run.file.packSize, nullptr, [this, id](PackDownload::Result result, const std::string& w) {
            onFullPack(id, static_cast<int>(result), w);
        });
}

// The result travels as an int because the class header does not know PackDownload; it is cast
// back below.
void CResourceDownload::onFullPack(uint64_t id, int result, const std::string& why) {
    if (!download_ || download_->id != id) return;
    DownloadRun& run = *download_;
    run.transfer.reset();
    auto r = static_cast<PackDownload::Result>(result);
    if (r == PackDownload::Result::Mismatch) {
        return endDownload(kDownloadMismatch, why, run.file.pack);
    }
    if (r != PackDownload::Result::Ok) return endDownload(kDownloadFailed, why, run.file.pack);
    // Built without a target folder: this pass checks the pack and installs nothing.
    run.checker = std::make_unique<PackInstaller>(run.folder / (run.file.pack + ".part"), run.file);
    run.entry = engine::Director::instance().scheduler().schedule(
        [this, id](float) {
            if (download_ && download_->id == id) checkStep();
        },
        0);
}

void CResourceDownload::checkStep() {
    DownloadRun& run = *download_;
    PackInstaller::Status status = run.checker->step(settings::kUnpackBytesPerFrame);
    if (status == PackInstaller::Status::Running) return;
    // Sets entry to zero as it unschedules, so that endDownload does not unschedule it a second
    // time.
    engine::Director::instance().scheduler().unschedule(std::exchange(run.entry, 0));
    if (status == PackInstaller::Status::Failed) {
        return endDownload(kDownloadMismatch, run.checker->failureText(), run.file.pack);
    }
    run.checker.reset();
    std::error_code ec;
    fs::rename(run.folder / (run.file.pack + ".part"), run.folder / run.file.pack, ec);
    std::string why;
    // The version file goes last: the next unpack run takes only packs that have one.
    if (ec || !writeFileAside(run.folder / kFullVersionFile, run.text, why)) {
        return endDownload(kDownloadFailed, "cannot keep the pack: " + (ec ? ec.message() : why),
                           run.file.pack);
    }
    // Copied because the run is destroyed before the events. If the handler calls reset() during
    // the first event, the second finds no handler and is dropped.
    std::string pack = run.file.pack;
    engine::logInfo(kTag, "full content ", pack, " downloaded; installed at the next start");
    download_.reset();
    emit("download", kDownloadedFile, 1, 1, pack);
    emit("download", kDownloadDone, 1, 1, pack);
}

// The reason may refer to text inside the run, so it is logged before the run is destroyed; extra
// is a copy for the event sent afterwards. The whole folder goes, partial pack included.
void CResourceDownload::endDownload(int code, const std::string& why, std::string extra) {
    engine::logError(kTag, "full-content download failed (code ", code, "): ", why);
    if (!download_->folder.empty()) {
        std::error_code ec;
        fs::remove_all(download_->folder, ec);
    }
    if (download_->entry) engine::Director::instance().scheduler().unschedule(download_->entry);
    download_.reset();
    emit("download", code, 0, 1, extra);
}

}  // namespace native::update
