// A small HTTP server on 127.0.0.1 for tests: one request per connection, read up to its
// Content-Length, kept in arrival order, and answered 200 with the body its handler gives.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct HttpRequest {
    std::string line;    // "POST /path?query HTTP/1.1"
    std::string target;  // "/path?query"
    std::string head;    // the request line and the header lines
    std::string body;

    // A header's value by its name in any case; fallback when absent.
    std::string header(const std::string& name, const std::string& fallback = "") const {
        std::string lower = head;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        std::string key = name;
        for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        size_t at = lower.find("\r\n" + key + ":");
        if (at == std::string::npos) return fallback;
        size_t start = head.find_first_not_of(' ', at + key.size() + 3);
        if (start == std::string::npos) return "";
        return head.substr(start, head.find("\r\n", start) - start);
    }
};

class TestHttpServer {
public:
    // The handler gives the answer's body; it runs on the server's thread.
    using Handler = std::function<std::string(const HttpRequest&)>;

    explicit TestHttpServer(Handler handler) : handler_(std::move(handler)) {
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
        shutdown(listen_, SHUT_RDWR);
        thread_.join();
        close(listen_);
    }
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    std::vector<HttpRequest> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void serve() {
        for (;;) {
            int c = accept(listen_, nullptr, nullptr);
            if (c < 0) return;
            std::string data;
            char buf[4096];
            size_t headEnd = std::string::npos, length = 0;
            for (;;) {
                ssize_t n = recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                data.append(buf, static_cast<size_t>(n));
                if (headEnd == std::string::npos &&
                    (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
                    HttpRequest probe;
                    probe.head = data.substr(0, headEnd);
                    length = std::stoul(probe.header("content-length", "0"));
                }
                if (headEnd != std::string::npos && data.size() >= headEnd + 4 + length) break;
            }
            std::string body;
            if (headEnd != std::string::npos) {
                HttpRequest r;
                r.head = data.substr(0, headEnd);
                r.line = r.head.substr(0, r.head.find("\r\n"));
                const size_t start = r.line.find(' ');
                const size_t end = r.line.find(' ', start + 1);
                if (start != std::string::npos && end != std::string::npos) {
                    r.target = r.line.substr(start + 1, end - start - 1);
                }
                r.body = data.substr(headEnd + 4, length);
                body = handler_(r);
                std::lock_guard lock(mutex_);
                requests_.push_back(std::move(r));
            }
            const std::string reply =
                "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\nConnection: close\r\n\r\n" + body;
            send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(c);
        }
    }

    Handler handler_;
    int listen_ = -1;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<HttpRequest> requests_;
};

}  // namespace testsupport
