// The resource-pack downloader, one for the process:
// - The unpack run installs the packs shipped with the app (settings::kShippedPackFolder
//   under the shipped resource root) and the full-content packs downloaded by an earlier run,
//   each described by its signed version file, into the update folder. A pack installed
//   before is not unpacked again; its files count as in place. Events of kind "uncompress":
//   1 per file unpacked, then exactly one of 2 (a file or version file fails its check),
//   3 (a file cannot be written), 6 (a pack cannot be unpacked), 9 (all files in place,
//   count = total). A run with no packs at all ends with 9, 0 of 0. 4 (network) never
//   happens here: the run reads local files only.
// - The download run fetches the signed full-content version file (downloadUrl()) and its
//   pack, checks every file of the pack and keeps both inside the update folder's own
//   folder, where the next unpack run finds them (and checks them again). Events of kind
//   "download": 0 when the pack is in (count 1 of 1), then exactly one of 2 (the version
//   file or the pack fails its check), 4 (the download failed) or 9 (done, 1 of 1).
// Every event is (kind, code, count, total, extra); extra names the file concerned. Events
// run on the main thread, from scheduler entries and HTTP answers, never inside the call
// that started the run. A run asked for while one of its kind is under way is ignored.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace native::update {

class CResourceDownload {
public:
    // "uncompress" codes.
    enum UncompressCode {
        kUnpackedFile = 1,
        kUnpackMismatch = 2,
        kUnpackWriteFailed = 3,
        kUnpackNetwork = 4,
        kUnpackFailed = 6,
        kUnpackDone = 9,
    };
    // "download" codes.
    enum DownloadCode {
        kDownloadedFile = 0,
        kDownloadMismatch = 2,
        kDownloadFailed = 4,
        kDownloadDone = 9,
    };
    using Handler = std::function<void(const std::string& kind, int code, int count, int total,
                                       const std::string& extra)>;

    static CResourceDownload& getInstance();
    ~CResourceDownload();

    // The one handler of every event (replacing an earlier one).
    void registerScriptHandler(Handler handler);

    void startUncompress();
    void startDownload();
    bool isUncompressing() const;
    bool isDownloading() const;

    // The full-content version file; the resource host's one unless set.
    void setDownloadUrl(const std::string& url) { downloadUrl_ = url; }
    const std::string& downloadUrl() const { return downloadUrl_; }

    // Drops runs under way (their late answers are ignored), the handler and the address
    // (tests).
    void reset();

private:
    CResourceDownload();
    struct UnpackRun;
    struct DownloadRun;

    void unpackStep();
    bool prepareUnpack();
    void endUnpack(int code, std::string extra);
    void onFullVersionFile(uint64_t run, long status, bool ok, const std::string& body,
                           const std::string& error);
    void onFullPack(uint64_t run, int result, const std::string& why);
    void checkStep();
    void endDownload(int code, const std::string& why, std::string extra);
    void emit(const char* kind, int code, int count, int total, const std::string& extra);

    Handler handler_;
    std::string downloadUrl_;
    uint64_t runs_ = 0;
    std::unique_ptr<UnpackRun> unpack_;
    std::unique_ptr<DownloadRun> download_;
};

}  // namespace native::update
