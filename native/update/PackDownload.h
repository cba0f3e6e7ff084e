// Downloads a pack over HTTP(S) into a file, in ranges of settings::kDownloadChunkBytes so
// that progress can be told and no answer grows large. A server that ignores the range and
// sends the whole pack at once is accepted too. The file must end with exactly the size the
// version file lists. Everything runs on the main thread, from the HTTP answers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace native::update {

class PackDownload : public std::enable_shared_from_this<PackDownload> {
public:
    enum class Result {
        Ok,
        NoConnection,  // no answer: the host is unreachable or the connection broke
        Failed,        // an answer that is not the pack, or the file cannot be written
        Mismatch,      // more or fewer bytes than listed
    };
    using Progress = std::function<void(uint64_t done, uint64_t total)>;
    using Done = std::function<void(Result result, const std::string& why)>;

    // Starts the download; done runs once, unless the download is dropped first (letting go
    // of the last holder cancels it: answers still under way are ignored).
    static std::shared_ptr<PackDownload> start(std::string url, std::filesystem::path file,
                                               uint64_t size, Progress progress, Done done);

    PackDownload(std::string url, std::filesystem::path file, uint64_t size, Progress progress,
                 Done done);

private:
    void requestNext();
    void onAnswer(long status, bool ok, std::string body, const std::string& error);
    void finish(Result result, const std::string& why);

    std::string url_;
    std::filesystem::path file_;
    uint64_t size_;
    uint64_t offset_ = 0;
    uint64_t asked_ = 0;
    Progress progress_;
    Done done_;
    std::ofstream out_;
};

// The address of a file beside the one at url ("http://h/a/version.ini" and "p.zip" give
// "http://h/a/p.zip").
std::string siblingUrl(const std::string& url, const std::string& name);

}  // namespace native::update
