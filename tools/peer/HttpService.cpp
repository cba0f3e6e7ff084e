/*
 * Answers HTTP requests from the scenario's rules, one request per connection. Bytes collect in
 * read until readHead has a full head and the announced body has come; onRequest then records the
 * request, picks the first fitting rule and schedules its answer. buildAnswer makes the bytes from
 * JSON, text or a file, and respond sends them and closes the connection. Each HttpConnection
 * holds what its handlers share, and the rules' use counts live in the core.
 */
#include "tools/peer/HttpService.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace peer {

namespace fs = std::filesystem;
using asio::ip::tcp;

namespace {

constexpr size_t kMaxHttpHead = 64u << 10;
constexpr size_t kMaxHttpBody = 8u << 20;
// 512 MiB. The part of a file to be sent is read into memory as a whole before it goes out, so
// this also bounds that buffer.
constexpr uint64_t kMaxFileBytes = uint64_t{512} << 20;
constexpr size_t kLoggedBodyChars = 400;

std::string cut(std::string text) {
    if (text.size() > kLoggedBodyChars) {
        // Steps back over UTF-8 continuation bytes. If a three-byte character fills bytes 399 to
        // 401, byte 400 is a continuation, n drops to 399 and the character is left out whole.
        size_t n = kLoggedBodyChars;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xc0) == 0x80) --n;  // whole chars
        text = text.substr(0, n) + "...";
    }
    return text;
}

std::string paramsText(const std::map<std::string, std::string>& params) {
    std::string out;
    for (const auto& [key, value] : params) {
        // Cut before quoting, so that the cut cannot split an escape sequence.
        out += " " + key + "=" + (isSecretParam(key) ? "<hidden>" : quoteText(cut(value)));
    }
    return out;
}

// A file path below a folder, from the rest of a request path: no empty, "." or ".." part,
// no backslash or NUL, so nothing outside the folder can be named.
bool safeRelative(const std::string& rest) {
    if (rest.empty() || rest.find('\\') != std::string::npos ||
        rest.find('\0') != std::string::npos) {
        return false;
    }
    size_t start = 0;
    // The bound includes the size itself so that "a/" is refused: after the slash start equals the
    // size and the last part is empty. A leading slash fails the same way through its empty first
    // part; joined to the folder, such a path would replace it.
    while (start <= rest.size()) {
        size_t slash = rest.find('/', start);
        std::string part = rest.substr(start, slash == std::string::npos ? slash : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

}  // namespace

// The state of one request and its answer. The server's set and the pending read or write keep it
// alive; a scheduled answer holds only a weak_ptr.
struct HttpConnection {
    HttpConnection(asio::io_context& io, int id) : id(id), socket(io) {}
    std::string name() const { return "http#" + std::to_string(id); }

    int id;
    tcp::socket socket;
    std::string local;
    // Bytes received and not yet used: the head at first, and only the body once headDone is set.
    std::string data;
    std::array<char, 8192> buffer{};
    bool headDone = false;
    size_t bodyLength = 0;
    http::Request request;
    // The answer being sent. async_write does not copy it, so it must stay unchanged until the
    // write has completed.
    std::string out;
    bool closed = false;
};

HttpService::~HttpService() = default;

bool HttpService::listen(std::string& error) {
    const PeerOptions& o = core_.options;
    Listener& l = addListener("http");
    if (!listenOn(l, o.bind, o.httpPort, error)) return false;
    // Publishes the port the listener really has, which matters when the option leaves the choice
    // to the system.
    core_.endpoints.http = {o.bind, portOf(l)};
    return true;
}

void HttpService::accept() {
    for (auto& l : listeners_) {
        acceptConnections(core_, *l, [this](tcp::socket socket, int id, std::string local) {
            auto conn = std::make_shared<HttpConnection>(core_.io, id);
            conn->socket = std::move(socket);
            conn->local = std::move(local);
            connections_.insert(conn);
            read(conn);
        });
    }
}

void HttpService::closeConnections() {
    // Walks a copy, because close erases from the set.
    for (auto conn : std::vector(connections_.begin(), connections_.end())) close(conn);
}

void HttpService::clear() {
    connections_.clear();
    Service::clear();
}

void HttpService::read(const Connection& conn) {
    conn->socket.async_read_some(
        asio::buffer(conn->buffer), [this, conn](const asio::error_code& ec, size_t n) {
            if (conn->closed) return;
            if (ec) {
                close(conn);
                return;
            }
            conn->data.append(conn->buffer.data(), n);
            // False means that a refusal is already on its way, so no further read may start. True
            // with headDone still unset means that the head is incomplete and more bytes are
            // needed.
            if (!conn->headDone && !readHead(conn)) return;
            if (conn->headDone) {
                // Without a Content-Length the length is 0 and the request is complete as soon as
                // its head is. Bytes beyond the announced body are ignored.
                if (conn->data.size() >= conn->bodyLength) {
                    conn->request.body = conn->data.substr(0, conn->bodyLength);
                    onRequest(conn);
                    return;
                }
            }
            read(conn);
        });
}

// False when the connection was answered and closed.
bool HttpService::readHead(const Connection& conn) {
    size_t end = conn->data.find("\r\n\r\n");
    if (end == std::string::npos) {
        if (conn->data.size() <= kMaxHttpHead) return true;
        return refuse(conn, 413, "a request head over 64 KiB");
    }
    std::string error;
    if (!http::parseHead(std::string_view(conn->data).substr(0, end), conn->request, error)) {
        return refuse(conn, 400, error);
    }
    const auto& headers = conn->request.headers;
    // The end of a body is found by Content-Length alone, so a body sent in chunks could not be
    // delimited.
    if (headers.count("transfer-encoding")) return refuse(conn, 400, "a chunked request body");
    if (auto it = headers.find("content-length"); it != headers.end()) {
        uint64_t length = 0;
        try {
            // stoull throws both for a text that is no number and for one too large for the type;
            // either becomes a 400. The limit is tested on the 64-bit value, before it is narrowed
            // to size_t.
            length = std::stoull(it->second);
        } catch (const std::exception&) {
            return refuse(conn, 400, "a bad Content-Length");
        }
        if (length > kMaxHttpBody) return refuse(conn, 413, "a request body over 8 MiB");
        conn->bodyLength = static_cast<size_t>(length);
    }
    // Drops the head and the four bytes of the blank line, so that data is now compared with
    // bodyLength alone. With end = 120, 124 bytes go.
    conn->data.erase(0, end + 4);
    conn->headDone = true;
    auto expect = headers.find("expect");
    // Such a client may hold its body back until it is told to go on. Nothing is sent if the body
    // is already here, and a failed write is left for the next read to notice.
    if (expect != headers.end() && expect->second == "100-continue" &&
        conn->data.size() < conn->bodyLength) {
        asio::error_code ec;
        asio::write(conn->socket, asio::buffer(std::string("HTTP/1.1 100 Continue\r\n\r\n")), ec);
    }
    return true;
}

bool HttpService::refuse(const Connection& conn, int status, const std::string& why) {
    engine::logWarn(kTag, conn->name(), ": refused (", status, "): ", why);
    respond(conn, http::answer(status, "text/plain; charset=utf-8", why + "\n"));
    // The constant result lets readHead refuse and report "stop reading" in one statement.
    return false;
}

bool HttpService::ruleMatches(const HttpRule& rule, const http::Request& request) {
    if (!rule.method.empty() && rule.method != request.method) return false;
    // A rule with a prefix fits any path that begins with it, and its path list is not looked at;
    // without one the path must equal an entry of the list.
    if (rule.prefix.empty()) {
        if (std::find(rule.paths.begin(), rule.paths.end(), request.path) == rule.paths.end()) {
            return false;
        }
    } else if (request.path.rfind(rule.prefix, 0) != 0) {
        return false;
    }
    // Only the keys the rule names are compared; further parameters of the request do not matter.
    // The values may themselves refer to the request's parameters.
    if (rule.query.is_object()) {
        Json want = resolve(rule.query, core_.context(nullptr, &request.params));
        for (const auto& [key, value] : want.items()) {
            auto it = request.params.find(key);
            if (it == request.params.end() || it->second != value.get<std::string>()) return false;
        }
    }
    return rule.times < 0 || core_.used[rule.id] < rule.times;
}

void HttpService::onRequest(const Connection& conn) {
    http::Request& request = conn->request;
    std::string decoded = request.body;
    if (http::isFormBody(request)) {
        // Form fields join the query parameters, and a form field replaces a query value of the
        // same key. Rules, placeholders and the event therefore see one merged set.
        for (auto& [key, value] : http::parseForm(request.body)) request.params[key] = value;
        decoded = http::decodeFormBody(request.body);
    }
    std::string line = request.method + " " + request.path + paramsText(request.params);
    // A form body is not logged a second time: its fields are in the line already, with the secret
    // ones hidden.
    if (!request.body.empty() && !http::isFormBody(request)) {
        line += " body: " + quoteText(cut(decoded));
    }
    engine::logInfo(kTag, conn->name(), " ", line);
    Event e;
    e.kind = Event::Kind::Http;
    e.server = "http";
    e.connection = conn->id;
    e.local = conn->local;
    e.method = request.method;
    e.path = request.path;
    e.params = request.params;
    e.body = request.body;
    e.decodedBody = decoded;
    e.text = line;
    // Recorded before the rules are searched, so requests that end in a 404 or in silence appear
    // among the events too.
    core_.record(std::move(e));

    const HttpRule* found = nullptr;
    for (const HttpRule& rule : core_.scenario.http) {
        try {
            if (ruleMatches(rule, request)) {
                found = &rule;
                break;
            }
        } catch (const ScenarioError& err) {
            engine::logError(kTag, conn->name(),
                             ": an answer's query pattern failed: ", err.what());
        }
    }
    if (!found) {
        engine::logWarn(kTag, conn->name(), ": no answer for ", request.method, " ", request.path,
                        " in the scenario: 404");
        respond(conn,
                http::answer(404, "text/plain; charset=utf-8", "no answer in the scenario\n"));
        return;
    }
    // Counted when the rule is chosen, not when the answer goes out, so a second request arriving
    // during the delay already sees the use.
    ++core_.used[found->id];
    if (!found->note.empty()) engine::logInfo(kTag, conn->name(), ": ", found->note);
    if (found->silent) {
        engine::logInfo(kTag, conn->name(), ": staying silent");
        // No read or write is pending now, so the reference in connections_ is what keeps the
        // connection open.
        return;  // kept open until the peer stops
    }
    std::weak_ptr<HttpConnection> weak = conn;
    // found points into the scenario's rule list, which must not change before the step has run.
    // The client's connection may be gone by then, hence the test of the weak_ptr.
    core_.schedule(found->after, [this, weak, found] {
        auto c = weak.lock();
        if (!c || c->closed) return;
        if (found->close) {
            engine::logInfo(kTag, c->name(), ": closing without an answer");
            close(c);
            return;
        }
        respond(c, buildAnswer(*c, *found));
    });
    core_.runDue();
}

std::string HttpService::buildAnswer(const HttpConnection& conn, const HttpRule& rule) {
    const http::Request& request = conn.request;
    const Scenario& scenario = core_.scenario;
    auto failed = [&](int status, const std::string& why) {
        engine::logWarn(kTag, conn.name(), ": ", request.path, ": ", why, ": ", status);
        return http::answer(status, "text/plain; charset=utf-8", why + "\n");
    };
    try {
        // The kinds are tried in order: JSON, then plain text when neither a file nor a prefix is
        // set, then a named file, then a file below the prefix's folder.
        if (rule.hasJson) {
            std::string body = resolve(rule.json, core_.context(nullptr, &request.params)).dump();
            engine::logInfo(kTag, conn.name(), " answer ", rule.status, " ", quoteText(cut(body)));
            return http::answer(rule.status, rule.contentType, body);
        }
        if (rule.file.empty() && rule.prefix.empty()) {
            std::string body = resolve(Json(rule.body), core_.context(nullptr, &request.params))
                                   .get<std::string>();
            engine::logInfo(kTag, conn.name(), " answer ", rule.status, " ", quoteText(cut(body)));
            return http::answer(rule.status, rule.contentType, body);
        }
    } catch (const ScenarioError& e) {
        return failed(500, std::string("the answer could not be made: ") + e.what());
    }
    fs::path file;
    if (!rule.file.empty()) {
        file = fs::path(scenario.filesDir) / rule.file;
    } else {
        // Decoded before it is checked, so that "%2e%2e" is judged as "..". With the prefix
        // "/files/", "/files/a%20b.txt" names "a b.txt" in the rule's folder.
        std::string rest = http::percentDecode(request.path.substr(rule.prefix.size()), false);
        if (!safeRelative(rest)) return failed(403, "no file may be named so");
        file = fs::path(scenario.filesDir) / rule.dir / rest;
    }
    std::error_code ec;
    // The error_code form does not throw; a path that cannot be examined counts as missing. The
    // answer shows only the file name, not the folder it was looked for in.
    if (!fs::is_regular_file(file, ec)) return failed(404, "no file " + file.filename().string());
    uint64_t size = fs::file_size(file, ec);
    if (ec || size > kMaxFileBytes) return failed(500, "the file cannot be served");
    // For an empty file last stays 0, as size - 1 would wrap.
    uint64_t first = 0, last = size ? size - 1 : 0;
    auto range = http::Range::None;
    if (auto it = request.headers.find("range"); it != request.headers.end()) {
        range = http::parseRange(it->second, size, first, last);
    }
    if (range == http::Range::Unsatisfiable) {
        return http::answer(416, "", "", {"Content-Range: bytes */" + std::to_string(size)});
    }
    // Both ends of a range are included: bytes 200 to 499 of a 1000-byte file give a length of 300
    // and the header "bytes 200-499/1000".
    uint64_t length = range == http::Range::Partial ? last - first + 1 : size;
    std::string body(static_cast<size_t>(length), '\0');
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(range == http::Range::Partial ? first : 0));
    // Fails unless all length bytes arrive, so a file that shrank after its size was taken gives a
    // 500 and not a body padded with zeros.
    if (!in.read(body.data(), static_cast<std::streamsize>(length))) {
        return failed(500, "the file could not be read");
    }
    engine::logInfo(kTag, conn.name(), " answer ",
                    range == http::Range::Partial ? 206 : rule.status, " with ",
                    file.filename().string(), " (", length, " of ", size, " bytes)");
    // A partial answer is always 206, whatever status the rule names; the rule's own status
    // applies to whole files.
    if (range == http::Range::Partial) {
        return http::answer(206, rule.contentType, body,
                            {"Content-Range: bytes " + std::to_string(first) + "-" +
                                 std::to_string(last) + "/" + std::to_string(size),
                             "Accept-Ranges: bytes"});
    }
    return http::answer(rule.status, rule.contentType, body, {"Accept-Ranges: bytes"});
}

void HttpService::respond(const Connection& conn, std::string bytes) {
    conn->out = std::move(bytes);
    asio::async_write(conn->socket, asio::buffer(conn->out),
                      [this, conn](const asio::error_code&, size_t) { close(conn); });
}

void HttpService::close(const Connection& conn) {
    // A stop and a finishing write may both get here; the second call does nothing.
    if (conn->closed) return;
    conn->closed = true;
    closeSocket(conn->socket);
    connections_.erase(conn);
}

}  // namespace peer
