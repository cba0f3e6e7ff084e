#include "native/update/PackDownload.h"

#include <algorithm>
#include <utility>

#include "engine/core/MainQueue.h"
#include "engine/net/Http.h"
#include "native/update/UpdateSettings.h"

namespace native::update {

std::shared_ptr<PackDownload> PackDownload::start(std::string url, std::filesystem::path file,
                                                  uint64_t size, Progress progress, Done done) {
    auto download = std::make_shared<PackDownload>(std::move(url), std::move(file), size,
                                                   std::move(progress), std::move(done));
    download->out_.open(download->file_, std::ios::binary | std::ios::trunc);
    if (!download->out_) {
        // Reported from the main queue like any other end, never from inside start().
        std::weak_ptr<PackDownload> weak = download;
        engine::mainQueue().post([weak] {
            if (auto self = weak.lock()) {
                self->finish(Result::Failed, "cannot write " + self->file_.string());
            }
        });
        return download;
    }
    download->requestNext();
    return download;
}

PackDownload::PackDownload(std::string url, std::filesystem::path file, uint64_t size,
                           Progress progress, Done done)
    : url_(std::move(url)),
      file_(std::move(file)),
      size_(size),
      progress_(std::move(progress)),
      done_(std::move(done)) {}

void PackDownload::requestNext() {
    asked_ = std::min<uint64_t>(settings::kDownloadChunkBytes, size_ - offset_);
    engine::HttpRequest request;
    request.url = url_;
    request.timeoutSeconds = settings::kDownloadChunkTimeoutSeconds;
    request.headers.push_back("Range: bytes=" + std::to_string(offset_) + "-" +
                              std::to_string(offset_ + asked_ - 1));
    std::weak_ptr<PackDownload> weak = weak_from_this();
    engine::http().send(std::move(request), [weak](const engine::HttpResponse& response) {
        if (auto self = weak.lock()) {
            self->onAnswer(response.status, response.ok, response.body, response.error);
        }
    });
}

void PackDownload::onAnswer(long status, bool ok, std::string body, const std::string& error) {
    if (!ok) return finish(Result::NoConnection, error);
    if (status == 200) {
        // The server sent the whole pack instead of the range.
        if (body.size() != size_) {
            return finish(Result::Mismatch, "the pack has " + std::to_string(body.size()) +
                                                " bytes, the version file lists " +
                                                std::to_string(size_));
        }
        out_.close();
        out_.open(file_, std::ios::binary | std::ios::trunc);
        offset_ = 0;
    } else if (status == 206) {
        if (body.empty()) return finish(Result::Failed, "an empty range");
        if (body.size() > asked_) {
            return finish(Result::Mismatch, "more bytes than the version file lists");
        }
    } else if (status == 416) {
        // The range starts past the end of the pack: it is shorter than listed.
        return finish(Result::Mismatch, "the pack ends before byte " + std::to_string(offset_ + 1) +
                                            ", the version file lists " + std::to_string(size_));
    } else {
        return finish(Result::Failed, "HTTP status " + std::to_string(status));
    }
    if (!out_.write(body.data(), static_cast<std::streamsize>(body.size()))) {
        return finish(Result::Failed, "cannot write " + file_.string());
    }
    offset_ += body.size();
    if (progress_) progress_(offset_, size_);
    if (offset_ < size_) return requestNext();
    out_.close();
    if (!out_) return finish(Result::Failed, "cannot write " + file_.string());
    finish(Result::Ok, {});
}

void PackDownload::finish(Result result, const std::string& why) {
    if (out_.is_open()) out_.close();
    if (auto done = std::exchange(done_, nullptr)) done(result, why);
}

std::string siblingUrl(const std::string& url, const std::string& name) {
    size_t end = url.find_first_of("?#");
    size_t slash = url.rfind('/', end == std::string::npos ? std::string::npos : end);
    return (slash == std::string::npos ? url + "/" : url.substr(0, slash + 1)) + name;
}

}  // namespace native::update
