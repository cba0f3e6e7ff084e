// The peer's HTTP endpoint: server lists, notices, the version files and their packs, channel
// login verification, review state, the crash report, the device-id post, all as the
// scenario's "http" answers say. HTTP/1.1, one request per connection. Every request is
// logged (secrets hidden) and recorded with its decoded values; the first answer that fits
// is given after its delay: JSON, text, a file (whole or a byte range), or silence or a close.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "tools/peer/HttpText.h"
#include "tools/peer/PeerCore.h"

namespace peer {

struct HttpConnection;

class HttpService final : public Service {
public:
    explicit HttpService(PeerCore& core) : Service(core) {}
    ~HttpService() override;

    bool listen(std::string& error) override;
    void accept() override;
    void closeConnections() override;
    void clear() override;

private:
    using Connection = std::shared_ptr<HttpConnection>;

    void read(const Connection& conn);
    bool readHead(const Connection& conn);
    bool refuse(const Connection& conn, int status, const std::string& why);
    bool ruleMatches(const HttpRule& rule, const http::Request& request);
    void onRequest(const Connection& conn);
    std::string buildAnswer(const HttpConnection& conn, const HttpRule& rule);
    void respond(const Connection& conn, std::string bytes);
    void close(const Connection& conn);

    std::set<Connection> connections_;
};

}  // namespace peer
