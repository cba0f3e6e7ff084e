// A small HTTP server on 127.0.0.1, at a port of the system's choice, for tests: one request
// per connection, read up to its Content-Length, kept in the order the connections arrived,
// and answered with what its handler gives: a body sent with 200, or a whole raw answer.
// Connections are answered one at a time in arrival order, so answers reach the client in the
// order it asked; a server made Serving::Concurrently gives each connection a thread of its
// own, so a handler may hold its connection (hold()) while others are answered, until
// release().
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

struct HttpRequest {
    std::string line;                            // "POST /path?query HTTP/1.1"
    std::string method;                          // "POST"
    std::string target;                          // "/path?query"
    std::string head;                            // the request line and the header lines
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;

    // A header's value by its name in any case; fallback when absent.
    std::string header(const std::string& name, const std::string& fallback = "") const {
        auto it = headers.find(lower(name));
        return it == headers.end() ? fallback : it->second;
    }

    static std::string lower(std::string text) {
        for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return text;
    }
};

// What a handler answers: a body, sent with 200 (a text converts to this), or the whole
// answer as it goes on the wire (status line, headers and body), for statuses, redirects and
// broken answers.
struct HttpAnswer {
    HttpAnswer(std::string body) : bytes(std::move(body)) {}
    HttpAnswer(const char* body) : bytes(body) {}
    static HttpAnswer raw(std::string bytes) {
        HttpAnswer a(std::move(bytes));
        a.isRaw = true;
        return a;
    }

    std::string bytes;
    bool isRaw = false;
};

enum class Serving { OneAtATime, Concurrently };

class TestHttpServer {
public:
    // The handler gives the answer; it runs on the server's thread, or on the connection's own
    // when serving concurrently.
    using Handler = std::function<HttpAnswer(const HttpRequest&)>;

    explicit TestHttpServer(Handler handler, Serving serving = Serving::OneAtATime)
        : handler_(std::move(handler)), serving_(serving) {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(listen_, 8);
        socklen_t len = sizeof addr;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~TestHttpServer() {
        release();
        shutdown(listen_, SHUT_RDWR);
        thread_.join();
        close(listen_);
    }
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // "http://127.0.0.1:PORT/" or, with a path, "http://127.0.0.1:PORT/path".
    std::string url(std::string_view path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }
    // The requests read so far, in the order their connections arrived.
    std::vector<HttpRequest> requests() const {
        std::lock_guard lock(mutex_);
        std::vector<HttpRequest> out;
        for (const auto& [order, request] : requests_) out.push_back(request);
        return out;
    }

    // Called by a handler: waits until release() (or the server's end).
    void hold() {
        std::unique_lock lock(mutex_);
        releasedCv_.wait(lock, [this] { return released_; });
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        releasedCv_.notify_all();
    }

private:
    void serve() {
        std::vector<std::thread> connections;
        for (int order = 0;; ++order) {
            int c = accept(listen_, nullptr, nullptr);
            if (c < 0) break;
            if (serving_ == Serving::OneAtATime) {
                answerOn(c, order);
            } else {
                connections.emplace_back([this, c, order] { answerOn(c, order); });
            }
        }
        for (auto& t : connections) t.join();
    }

    void answerOn(int c, int order) {
        HttpRequest r;
        std::string reply;
        if (readRequest(c, r)) {
            {
                std::lock_guard lock(mutex_);
                auto at = std::upper_bound(
                    requests_.begin(), requests_.end(), order,
                    [](int o, const std::pair<int, HttpRequest>& e) { return o < e.first; });
                requests_.insert(at, {order, r});
            }
            HttpAnswer answer = handler_(r);
            reply = answer.isRaw ? std::move(answer.bytes) : ok(answer.bytes);
        } else {
            reply = ok("");
        }
        for (size_t sent = 0; sent < reply.size();) {
            ssize_t n = send(c, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        close(c);
    }

    static std::string ok(const std::string& body) {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    // False when the connection ends before the head does.
    static bool readRequest(int c, HttpRequest& r) {
        std::string data;
        char buf[4096];
        size_t headEnd;
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            ssize_t n = recv(c, buf, sizeof buf, 0);
            if (n <= 0) return false;
            data.append(buf, static_cast<size_t>(n));
        }
        r.head = data.substr(0, headEnd);
        const size_t lineEnd = r.head.find("\r\n");
        r.line = r.head.substr(0, lineEnd);
        const size_t start = r.line.find(' ');
        const size_t end = r.line.find(' ', start + 1);
        if (start != std::string::npos && end != std::string::npos) {
            r.method = r.line.substr(0, start);
            r.target = r.line.substr(start + 1, end - start - 1);
        }
        for (size_t pos = lineEnd; pos != std::string::npos && pos < r.head.size();) {
            const size_t next = r.head.find("\r\n", pos + 2);
            const std::string field = r.head.substr(
                pos + 2, next == std::string::npos ? std::string::npos : next - pos - 2);
            const size_t colon = field.find(':');
            if (colon != std::string::npos) {
                const size_t value = field.find_first_not_of(' ', colon + 1);
                r.headers[HttpRequest::lower(field.substr(0, colon))] =
                    value == std::string::npos ? "" : field.substr(value);
            }
            pos = next;
        }
        size_t length = 0;
        try {
            length = std::stoul(r.header("content-length", "0"));
        } catch (const std::exception&) {
        }
        r.body = data.substr(headEnd + 4);
        while (r.body.size() < length) {
            ssize_t n = recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            r.body.append(buf, static_cast<size_t>(n));
        }
        r.body.resize(std::min(r.body.size(), length));
        return true;
    }

    Handler handler_;
    int listen_ = -1;
    int port_ = 0;
    Serving serving_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable releasedCv_;
    bool released_ = false;
    std::vector<std::pair<int, HttpRequest>> requests_;
};

}  // namespace testsupport
