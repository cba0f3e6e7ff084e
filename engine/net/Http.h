// HTTP requests on one worker thread (libcurl). Certificates are always checked for https,
// every request has a time-out and a cap on the answer's size, and every request completes
// exactly once, on the main thread, through the main queue.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    // The body of a POST, sent as it is.
    std::string body;
    // Sent as "Content-Type: <contentType>" when not empty (e.g. a form body).
    std::string contentType;
    // Extra header lines, "Name: value". A POST without any carries no headers of ours.
    std::vector<std::string> headers;
    // Seconds; 0 uses the client's default.
    double timeoutSeconds = 0;
};

struct HttpResponse {
    // True when an answer arrived, whatever its status.
    bool ok = false;
    long status = 0;
    std::string body;
    // Why the request failed, when !ok.
    std::string error;
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    // Requests still running are cancelled and complete with a failure.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues the request; done runs on the main thread when it ends. Thread-safe.
    void send(HttpRequest request, Callback done);
    void get(const std::string& url, Callback done);
    void post(const std::string& url, const std::string& body, Callback done,
              const std::string& contentType = {});

    // Applies to requests sent afterwards.
    void setDefaultTimeout(double seconds);
    double defaultTimeout() const;
    // An answer whose body is larger fails.
    void setMaxResponseBytes(size_t bytes);
    size_t maxResponseBytes() const;

    // Blocks until every request sent so far has ended and posted its completion.
    void waitIdle();

private:
    struct Transfer;
    static size_t onData(char* data, size_t size, size_t count, void* user);
    void run();
    void start(std::unique_ptr<Transfer> transfer);
    void finish(Transfer* transfer, HttpResponse response);

    mutable std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<std::unique_ptr<Transfer>> queued_;
    size_t unfinished_ = 0;
    bool stopping_ = false;
    double defaultTimeout_ = 30.0;
    size_t maxResponseBytes_ = 16u << 20;
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> running_;  // worker thread only
    std::thread worker_;
};

// The process-wide client.
HttpClient& http();

}  // namespace engine
