#include "tools/peer/Peer.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "engine/core/Log.h"
#include "native/Framing.h"
#include "native/UtilsForLua.h"
#include "native/update/PackBuilder.h"
#include "proto/CommandTable.h"
#include "tools/peer/HttpText.h"

namespace peer {

namespace {

namespace fs = std::filesystem;
using asio::ip::tcp;
using google::protobuf::Message;
using netdata_table::commandText;
using netdata_table::Direction;
using SteadyClock = std::chrono::steady_clock;

constexpr std::string_view kTag = "peer";
constexpr uint32_t kMaxFrameBody = 4u << 20;
constexpr size_t kMaxHttpHead = 64u << 10;
constexpr size_t kMaxHttpBody = 8u << 20;
constexpr uint64_t kMaxFileBytes = uint64_t{512} << 20;
constexpr auto kTick = std::chrono::milliseconds(2);
constexpr double kShutdownGraceSeconds = 1.0;
constexpr size_t kLoggedBodyChars = 400;

class RealTime final : public TimeSource {
public:
    double now() const override {
        return std::chrono::duration<double>(SteadyClock::now().time_since_epoch()).count();
    }
};

std::string endpointText(const tcp::endpoint& e) {
    std::string host = e.address().to_string();
    if (e.address().is_v6()) host = "[" + host + "]";
    return host + ":" + std::to_string(e.port());
}

std::string bytesField(const Message& m, const char* name) {
    const auto* fd = m.GetDescriptor()->FindFieldByName(name);
    return fd ? m.GetReflection()->GetString(m, fd) : std::string();
}

// The account login carries a check text and its keyed digest, made with the key the client
// and the peer share: "ok" when the digest is the text's and the text ends with the account.
std::string digestVerdict(const Message& login, std::string& why) {
    std::string check = bytesField(login, "checkParam");
    std::string digest = bytesField(login, "szPassMd5Str");
    std::string account = bytesField(login, "szAccount");
    if (check.empty() && digest.empty()) {
        why = "no check text and no digest";
        return "absent";
    }
    if (native::UtilsForLua::get_instance().GetMd5StrByFixKey(check) != digest) {
        why = "the digest is not that of the check text (another digest key?)";
        return "bad";
    }
    std::string tail = "user_id" + account;
    if (check.size() < tail.size() ||
        check.compare(check.size() - tail.size(), tail.size(), tail)) {
        why = "the check text does not end with user_id and the account";
        return "bad";
    }
    why = "digest ok";
    return "ok";
}

std::string cut(std::string text) {
    if (text.size() > kLoggedBodyChars) {
        size_t n = kLoggedBodyChars;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xc0) == 0x80) --n;  // whole chars
        text = text.substr(0, n) + "...";
    }
    return text;
}

std::string paramsText(const std::map<std::string, std::string>& params) {
    std::string out;
    for (const auto& [key, value] : params) {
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
    while (start <= rest.size()) {
        size_t slash = rest.find('/', start);
        std::string part = rest.substr(start, slash == std::string::npos ? slash : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

struct TcpConnection {
    TcpConnection(asio::io_context& io, std::string server, const ServerScript& script, int id)
        : server(std::move(server)), script(script), id(id), socket(io) {}
    std::string name() const { return server + "#" + std::to_string(id); }

    std::string server;
    const ServerScript& script;
    int id;
    tcp::socket socket;
    std::string local;
    native::framing::Decoder decoder{kMaxFrameBody};
    std::array<char, 8192> buffer{};
    std::deque<std::string> queue;
    bool writing = false;
    bool closing = false;  // close once the queue is written
    bool closed = false;
};

struct HttpConnection {
    HttpConnection(asio::io_context& io, int id) : id(id), socket(io) {}
    std::string name() const { return "http#" + std::to_string(id); }

    int id;
    tcp::socket socket;
    std::string local;
    std::string data;
    std::array<char, 8192> buffer{};
    bool headDone = false;
    size_t bodyLength = 0;
    http::Request request;
    std::string out;
    bool closed = false;
};

struct Listener {
    Listener(asio::io_context& io, std::string server, const ServerScript* script)
        : server(std::move(server)), script(script), acceptor(io) {}
    std::string server;
    const ServerScript* script;  // null: the HTTP endpoint
    tcp::acceptor acceptor;
};

}  // namespace

struct Peer::Impl {
    explicit Impl(PeerOptions o) : options(std::move(o)) {}
    ~Impl() {
        std::error_code ec;
        for (const auto& dir : builtDirs) fs::remove_all(dir, ec);
    }

    PeerOptions options;
    asio::io_context io;  // before every socket: destroyed after them
    Scenario scenario;
    Endpoints endpoints;
    std::shared_ptr<TimeSource> time;
    std::optional<asio::steady_timer> tick;
    std::vector<std::unique_ptr<Listener>> listeners;
    std::set<std::shared_ptr<TcpConnection>> tcpConnections;
    std::set<std::shared_ptr<HttpConnection>> httpConnections;
    std::vector<int> used;  // how often each rule fired
    struct Pending {
        double due;
        uint64_t seq;
        std::function<void()> run;
    };
    std::vector<Pending> pending;
    uint64_t nextSeq = 0;
    int connectionCount = 0;
    SteadyClock::time_point startedAt;
    std::optional<SteadyClock::time_point> shutdownAt;
    std::thread thread;
    std::vector<fs::path> builtDirs;  // packs built for the scenario, removed at the end

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<Event> events;
    bool ended = false;
    bool running = false;

    // ---- set-up ----

    bool listen(Listener& l, const std::string& address, int port, std::string& error) {
        asio::error_code ec;
        tcp::endpoint at(asio::ip::make_address(address, ec), static_cast<uint16_t>(port));
        if (ec) {
            error = "'" + address + "' is no address";
            return false;
        }
        l.acceptor.open(at.protocol(), ec);
        if (!ec) l.acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
        if (!ec) l.acceptor.bind(at, ec);
        if (!ec) l.acceptor.listen(asio::socket_base::max_listen_connections, ec);
        if (ec) {
            error =
                "cannot listen on " + address + ":" + std::to_string(port) + ": " + ec.message();
            return false;
        }
        return true;
    }

    int portOf(const Listener& l) const { return l.acceptor.local_endpoint().port(); }

    Listener& addListener(const std::string& server, const ServerScript* script) {
        listeners.push_back(std::make_unique<Listener>(io, server, script));
        return *listeners.back();
    }

    // The game server on the bind address and, at the same port, on the alias address.
    bool listenGame(std::string& error) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            Listener& main = addListener("game", &scenario.game);
            if (!listen(main, options.bind, options.gamePort, error)) return false;
            int port = portOf(main);
            if (options.alias.empty()) {
                endpoints.game = {options.bind, port};
                return true;
            }
            Listener& alias = addListener("game", &scenario.game);
            if (listen(alias, options.alias, port, error)) {
                endpoints.game = {options.bind, port};
                return true;
            }
            listeners.pop_back();
            listeners.pop_back();
            if (options.gamePort != 0) return false;  // a fixed port: nothing else to try
        }
        return false;
    }

    // Builds the scenario's update packs, each into a folder of its own that its answer
    // then serves.
    bool buildPacks(std::string& error) {
        std::string key;
        int n = 0;
        for (HttpRule& rule : scenario.http) {
            if (!rule.pack) continue;
            if (key.empty()) {
                std::string path =
                    options.updateKeyPath.empty() ? PEER_UPDATE_KEY : options.updateKeyPath;
                std::ifstream in(path);
                std::stringstream text;
                text << in.rdbuf();
                key = text.str();
                if (!in || key.empty()) {
                    error =
                        "cannot read the update signing key " + fs::path(path).filename().string();
                    return false;
                }
            }
            fs::path out =
                fs::temp_directory_path() /
                ("game-peer-" + std::to_string(::getpid()) + "-" +
                 std::to_string(reinterpret_cast<uintptr_t>(this)) + "-" + std::to_string(++n));
            std::error_code ec;
            fs::remove_all(out, ec);
            fs::create_directories(out, ec);
            builtDirs.push_back(out);
            native::update::PackOptions pack;
            pack.version = rule.pack->version;
            pack.minBaseVersion = rule.pack->minBaseVersion;
            pack.packName = rule.pack->name;
            pack.versionFileName = rule.pack->versionFile;
            native::update::VersionFile written;
            if (ec || !native::update::buildPack(fs::path(scenario.filesDir) / rule.pack->source,
                                                 out, pack, key, error, &written)) {
                error = "the pack for " + rule.prefix +
                        " cannot be built: " + (ec ? ec.message() : error);
                return false;
            }
            rule.dir = out.string();
            engine::logInfo(kTag, "pack ", written.pack, " (version ", written.version, ", ",
                            written.files.size(), " files) and ", pack.versionFileName,
                            " served under ", rule.prefix);
        }
        return true;
    }

    // ---- time ----

    double now() const { return time->now(); }

    void schedule(double after, std::function<void()> run) {
        pending.push_back({now() + after, nextSeq++, std::move(run)});
    }

    void runDue() {
        for (;;) {
            double t = now();
            auto next = std::min_element(pending.begin(), pending.end(), [](auto& a, auto& b) {
                return a.due < b.due || (a.due == b.due && a.seq < b.seq);
            });
            if (next == pending.end() || next->due > t) return;
            auto run = std::move(next->run);
            pending.erase(next);
            run();
        }
    }

    void armTick() {
        tick->expires_after(kTick);
        tick->async_wait([this](const asio::error_code& ec) {
            if (ec) return;
            onTick();
        });
    }

    void onTick() {
        runDue();
        auto t = SteadyClock::now();
        if (!shutdownAt &&
            t - startedAt > std::chrono::duration<double>(options.exitAfterSeconds)) {
            engine::logInfo(kTag, "stopping: the time limit of ", options.exitAfterSeconds,
                            " s is over");
            beginShutdown();
        }
        if (shutdownAt &&
            (tcpConnections.empty() ||
             t - *shutdownAt > std::chrono::duration<double>(kShutdownGraceSeconds))) {
            io.stop();
            return;
        }
        armTick();
    }

    void beginShutdown() {
        if (shutdownAt) return;
        shutdownAt = SteadyClock::now();
        asio::error_code ec;
        for (auto& l : listeners) l->acceptor.close(ec);
        for (auto conn : std::vector(httpConnections.begin(), httpConnections.end()))
            closeHttp(conn);
        for (auto conn : std::vector(tcpConnections.begin(), tcpConnections.end())) {
            conn->closing = true;
            if (!conn->writing) finishClose(conn, "closed by the peer (stopping)");
        }
        pending.clear();
    }

    // ---- records ----

    void record(Event e) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(e));
        changed.notify_all();
    }

    void markEnded() {
        {
            std::lock_guard lock(mutex);
            if (ended) return;
            ended = true;
        }
        changed.notify_all();
        engine::logInfo(kTag, "scenario '", scenario.name, "' has reached its end");
    }

    Context context(const Message* request,
                    const std::map<std::string, std::string>* params) const {
        Context c;
        c.bind = options.bind;
        c.alias = options.alias;
        c.ports = {{"http", endpoints.http.port},
                   {"login", endpoints.login.port},
                   {"game", endpoints.game.port}};
        if (endpoints.game2.port) c.ports["game2"] = endpoints.game2.port;
        c.request = request;
        c.params = params;
        return c;
    }

    // ---- accepting ----

    void accept(Listener& l) {
        l.acceptor.async_accept([this, &l](const asio::error_code& ec, tcp::socket socket) {
            if (ec) {
                if (ec != asio::error::operation_aborted && !shutdownAt) {
                    engine::logWarn(kTag, l.server, ": accept failed: ", ec.message());
                    accept(l);
                }
                return;
            }
            int id = ++connectionCount;
            asio::error_code e2;
            std::string local = endpointText(socket.local_endpoint(e2));
            if (l.script) {
                auto conn = std::make_shared<TcpConnection>(io, l.server, *l.script, id);
                conn->socket = std::move(socket);
                conn->socket.set_option(tcp::no_delay(true), e2);
                conn->local = local;
                tcpConnections.insert(conn);
                startTcp(conn);
            } else {
                auto conn = std::make_shared<HttpConnection>(io, id);
                conn->socket = std::move(socket);
                conn->local = local;
                httpConnections.insert(conn);
                readHttp(conn);
            }
            accept(l);
        });
    }

    // ---- TCP servers ----

    void startTcp(const std::shared_ptr<TcpConnection>& conn) {
        engine::logInfo(kTag, conn->name(), ": a client connected to ", conn->local);
        Event e;
        e.kind = Event::Kind::Connected;
        e.server = conn->server;
        e.connection = conn->id;
        e.local = conn->local;
        record(std::move(e));
        runActions(conn, conn->script.onConnect, nullptr);
        readTcp(conn);
    }

    void readTcp(const std::shared_ptr<TcpConnection>& conn) {
        conn->socket.async_read_some(
            asio::buffer(conn->buffer), [this, conn](const asio::error_code& ec, size_t n) {
                if (conn->closed) return;
                if (ec) {
                    finishClose(conn, ec == asio::error::eof ? "closed by the client"
                                                             : "read failed: " + ec.message());
                    return;
                }
                conn->decoder.feed(std::string_view(conn->buffer.data(), n));
                native::framing::Frame frame;
                for (;;) {
                    auto status = conn->decoder.next(frame);
                    if (status == native::framing::Decoder::Status::NeedMore) break;
                    if (status == native::framing::Decoder::Status::Malformed) {
                        engine::logWarn(kTag, conn->name(), ": a frame longer than ", kMaxFrameBody,
                                        " bytes; closing");
                        finishClose(conn, "closed by the peer (malformed frame)");
                        return;
                    }
                    onFrame(conn, frame);
                    if (conn->closed) return;
                }
                readTcp(conn);
            });
    }

    std::unique_ptr<Message> parse(const std::string& type, const std::string& body) {
        auto m = newMessage(type);
        if (!m->ParseFromString(body)) return nullptr;
        return m;
    }

    void onFrame(const std::shared_ptr<TcpConnection>& conn, const native::framing::Frame& frame) {
        auto rows = netdata_table::lookupCommand(frame.cmd, Direction::ClientToServer);
        std::string type = rows.empty() ? std::string() : rows.front()->type;
        std::unique_ptr<Message> message;
        std::string text;
        if (rows.empty()) {
            text = "(no client-to-server command of the table, " +
                   std::to_string(frame.body.size()) + " bytes)";
        } else if (type.empty()) {
            text = frame.body.empty() ? "(no body)"
                                      : "(a body of " + std::to_string(frame.body.size()) +
                                            " bytes where none belongs)";
        } else if ((message = parse(type, frame.body))) {
            text = toText(*message);
        } else {
            text = "(a body of " + std::to_string(frame.body.size()) + " bytes that is no " + type +
                   ")";
        }
        engine::logInfo(kTag, "recv ", conn->name(), " ", commandText(frame.cmd), " ", text);
        Event e;
        e.kind = Event::Kind::Message;
        e.server = conn->server;
        e.connection = conn->id;
        e.local = conn->local;
        e.cmd = frame.cmd;
        e.type = message ? type : std::string();
        e.body = frame.body;
        e.text = text;
        record(std::move(e));

        std::string verdict;
        if (message && type == "stPhoneLogin") {
            std::string why;
            verdict = digestVerdict(*message, why);
            engine::logInfo(kTag, conn->name(), " ", commandText(frame.cmd), " login check: ", why);
        }
        std::shared_ptr<Message> parsed(std::move(message));
        for (const Rule& rule : conn->script.rules) {
            if (rule.cmd != frame.cmd) continue;
            if (rule.times >= 0 && used[rule.id] >= rule.times) continue;
            std::shared_ptr<Message> request;
            if (!rule.type.empty()) {
                // A rule may read the body as another of the command's types.
                request = rule.type == type ? parsed : parse(rule.type, frame.body);
                if (!request) continue;
            } else if (!frame.body.empty()) {
                continue;
            }
            if (!rule.digest.empty() && rule.digest != verdict) continue;
            if (!rule.match.is_null()) {
                try {
                    if (!matches(*request, resolve(rule.match, context(nullptr, nullptr))))
                        continue;
                } catch (const ScenarioError& err) {
                    engine::logError(kTag, conn->name(), ": a rule's pattern failed: ", err.what());
                    continue;
                }
            }
            ++used[rule.id];
            if (!rule.note.empty()) engine::logInfo(kTag, conn->name(), ": ", rule.note);
            runActions(conn, rule.actions, request);
            return;
        }
        engine::logInfo(kTag, conn->name(), ": no rule answers ", commandText(frame.cmd),
                        "; staying silent");
    }

    void runActions(const std::shared_ptr<TcpConnection>& conn, const std::vector<Action>& actions,
                    std::shared_ptr<Message> request) {
        std::weak_ptr<TcpConnection> weak = conn;
        for (const Action& action : actions) {
            schedule(action.after, [this, weak, &action, request] {
                auto c = weak.lock();
                if (action.kind == Action::Kind::End) {
                    markEnded();
                    return;
                }
                if (!c || c->closed || c->closing) return;
                if (action.kind == Action::Kind::Close) {
                    engine::logInfo(kTag, c->name(), ": closing the connection");
                    c->closing = true;
                    if (!c->writing) finishClose(c, "closed by the peer");
                    return;
                }
                sendAction(c, action, request.get());
            });
        }
        runDue();
    }

    void sendAction(const std::shared_ptr<TcpConnection>& conn, const Action& action,
                    const Message* request) {
        std::string body;
        std::string text = "(no body)";
        if (!action.type.empty()) {
            try {
                auto message = newMessage(action.type);
                fromJson(resolve(action.body, context(request, nullptr)), *message);
                body = message->SerializeAsString();
                text = toText(*message);
            } catch (const ScenarioError& e) {
                engine::logError(kTag, conn->name(), ": ", commandText(action.cmd),
                                 " not sent: ", e.what());
                return;
            }
        }
        engine::logInfo(kTag, "send ", conn->name(), " ", commandText(action.cmd), " ", text);
        write(conn, native::framing::encode(action.cmd, body));
    }

    void write(const std::shared_ptr<TcpConnection>& conn, std::string bytes) {
        conn->queue.push_back(std::move(bytes));
        if (!conn->writing) writeNext(conn);
    }

    void writeNext(const std::shared_ptr<TcpConnection>& conn) {
        if (conn->queue.empty()) {
            conn->writing = false;
            if (conn->closing) finishClose(conn, "closed by the peer");
            return;
        }
        conn->writing = true;
        asio::async_write(conn->socket, asio::buffer(conn->queue.front()),
                          [this, conn](const asio::error_code& ec, size_t) {
                              if (conn->closed) return;
                              if (ec) {
                                  finishClose(conn, "write failed: " + ec.message());
                                  return;
                              }
                              conn->queue.pop_front();
                              writeNext(conn);
                          });
    }

    void finishClose(const std::shared_ptr<TcpConnection>& conn, const std::string& how) {
        if (conn->closed) return;
        conn->closed = true;
        asio::error_code ec;
        conn->socket.shutdown(tcp::socket::shutdown_both, ec);
        conn->socket.close(ec);
        tcpConnections.erase(conn);
        engine::logInfo(kTag, conn->name(), ": ", how);
        Event e;
        e.kind = Event::Kind::Closed;
        e.server = conn->server;
        e.connection = conn->id;
        e.local = conn->local;
        e.text = how;
        record(std::move(e));
    }

    // ---- HTTP ----

    void readHttp(const std::shared_ptr<HttpConnection>& conn) {
        conn->socket.async_read_some(
            asio::buffer(conn->buffer), [this, conn](const asio::error_code& ec, size_t n) {
                if (conn->closed) return;
                if (ec) {
                    closeHttp(conn);
                    return;
                }
                conn->data.append(conn->buffer.data(), n);
                if (!conn->headDone && !readHead(conn)) return;
                if (conn->headDone) {
                    if (conn->data.size() >= conn->bodyLength) {
                        conn->request.body = conn->data.substr(0, conn->bodyLength);
                        onHttpRequest(conn);
                        return;
                    }
                }
                readHttp(conn);
            });
    }

    // False when the connection was answered and closed.
    bool readHead(const std::shared_ptr<HttpConnection>& conn) {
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
        if (headers.count("transfer-encoding")) return refuse(conn, 400, "a chunked request body");
        if (auto it = headers.find("content-length"); it != headers.end()) {
            uint64_t length = 0;
            try {
                length = std::stoull(it->second);
            } catch (const std::exception&) {
                return refuse(conn, 400, "a bad Content-Length");
            }
            if (length > kMaxHttpBody) return refuse(conn, 413, "a request body over 8 MiB");
            conn->bodyLength = static_cast<size_t>(length);
        }
        conn->data.erase(0, end + 4);
        conn->headDone = true;
        auto expect = headers.find("expect");
        if (expect != headers.end() && expect->second == "100-continue" &&
            conn->data.size() < conn->bodyLength) {
            asio::error_code ec;
            asio::write(conn->socket, asio::buffer(std::string("HTTP/1.1 100 Continue\r\n\r\n")),
                        ec);
        }
        return true;
    }

    bool refuse(const std::shared_ptr<HttpConnection>& conn, int status, const std::string& why) {
        engine::logWarn(kTag, conn->name(), ": refused (", status, "): ", why);
        respond(conn, http::answer(status, "text/plain; charset=utf-8", why + "\n"));
        return false;
    }

    bool httpRuleMatches(const HttpRule& rule, const http::Request& request) {
        if (!rule.method.empty() && rule.method != request.method) return false;
        if (rule.prefix.empty()) {
            if (std::find(rule.paths.begin(), rule.paths.end(), request.path) == rule.paths.end()) {
                return false;
            }
        } else if (request.path.rfind(rule.prefix, 0) != 0) {
            return false;
        }
        if (rule.query.is_object()) {
            Json want = resolve(rule.query, context(nullptr, &request.params));
            for (const auto& [key, value] : want.items()) {
                auto it = request.params.find(key);
                if (it == request.params.end() || it->second != value.get<std::string>())
                    return false;
            }
        }
        return rule.times < 0 || used[rule.id] < rule.times;
    }

    void onHttpRequest(const std::shared_ptr<HttpConnection>& conn) {
        http::Request& request = conn->request;
        std::string decoded = request.body;
        if (http::isFormBody(request)) {
            for (auto& [key, value] : http::parseForm(request.body)) request.params[key] = value;
            decoded = http::decodeFormBody(request.body);
        }
        std::string line = request.method + " " + request.path + paramsText(request.params);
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
        record(std::move(e));

        const HttpRule* found = nullptr;
        for (const HttpRule& rule : scenario.http) {
            try {
                if (httpRuleMatches(rule, request)) {
                    found = &rule;
                    break;
                }
            } catch (const ScenarioError& err) {
                engine::logError(kTag, conn->name(),
                                 ": an answer's query pattern failed: ", err.what());
            }
        }
        if (!found) {
            engine::logWarn(kTag, conn->name(), ": no answer for ", request.method, " ",
                            request.path, " in the scenario: 404");
            respond(conn,
                    http::answer(404, "text/plain; charset=utf-8", "no answer in the scenario\n"));
            return;
        }
        ++used[found->id];
        if (!found->note.empty()) engine::logInfo(kTag, conn->name(), ": ", found->note);
        if (found->silent) {
            engine::logInfo(kTag, conn->name(), ": staying silent");
            return;  // kept open until the peer stops
        }
        std::weak_ptr<HttpConnection> weak = conn;
        schedule(found->after, [this, weak, found] {
            auto c = weak.lock();
            if (!c || c->closed) return;
            if (found->close) {
                engine::logInfo(kTag, c->name(), ": closing without an answer");
                closeHttp(c);
                return;
            }
            respond(c, buildAnswer(*c, *found));
        });
        runDue();
    }

    std::string buildAnswer(const HttpConnection& conn, const HttpRule& rule) {
        const http::Request& request = conn.request;
        auto failed = [&](int status, const std::string& why) {
            engine::logWarn(kTag, conn.name(), ": ", request.path, ": ", why, ": ", status);
            return http::answer(status, "text/plain; charset=utf-8", why + "\n");
        };
        try {
            if (rule.hasJson) {
                std::string body = resolve(rule.json, context(nullptr, &request.params)).dump();
                engine::logInfo(kTag, conn.name(), " answer ", rule.status, " ",
                                quoteText(cut(body)));
                return http::answer(rule.status, rule.contentType, body);
            }
            if (rule.file.empty() && rule.prefix.empty()) {
                std::string body =
                    resolve(Json(rule.body), context(nullptr, &request.params)).get<std::string>();
                engine::logInfo(kTag, conn.name(), " answer ", rule.status, " ",
                                quoteText(cut(body)));
                return http::answer(rule.status, rule.contentType, body);
            }
        } catch (const ScenarioError& e) {
            return failed(500, std::string("the answer could not be made: ") + e.what());
        }
        fs::path file;
        if (!rule.file.empty()) {
            file = fs::path(scenario.filesDir) / rule.file;
        } else {
            std::string rest = http::percentDecode(request.path.substr(rule.prefix.size()), false);
            if (!safeRelative(rest)) return failed(403, "no file may be named so");
            file = fs::path(scenario.filesDir) / rule.dir / rest;
        }
        std::error_code ec;
        if (!fs::is_regular_file(file, ec))
            return failed(404, "no file " + file.filename().string());
        uint64_t size = fs::file_size(file, ec);
        if (ec || size > kMaxFileBytes) return failed(500, "the file cannot be served");
        uint64_t first = 0, last = size ? size - 1 : 0;
        auto range = http::Range::None;
        if (auto it = request.headers.find("range"); it != request.headers.end()) {
            range = http::parseRange(it->second, size, first, last);
        }
        if (range == http::Range::Unsatisfiable) {
            return http::answer(416, "", "", {"Content-Range: bytes */" + std::to_string(size)});
        }
        uint64_t length = range == http::Range::Partial ? last - first + 1 : size;
        std::string body(static_cast<size_t>(length), '\0');
        std::ifstream in(file, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(range == http::Range::Partial ? first : 0));
        if (!in.read(body.data(), static_cast<std::streamsize>(length))) {
            return failed(500, "the file could not be read");
        }
        engine::logInfo(kTag, conn.name(), " answer ",
                        range == http::Range::Partial ? 206 : rule.status, " with ",
                        file.filename().string(), " (", length, " of ", size, " bytes)");
        if (range == http::Range::Partial) {
            return http::answer(206, rule.contentType, body,
                                {"Content-Range: bytes " + std::to_string(first) + "-" +
                                     std::to_string(last) + "/" + std::to_string(size),
                                 "Accept-Ranges: bytes"});
        }
        return http::answer(rule.status, rule.contentType, body, {"Accept-Ranges: bytes"});
    }

    void respond(const std::shared_ptr<HttpConnection>& conn, std::string bytes) {
        conn->out = std::move(bytes);
        asio::async_write(conn->socket, asio::buffer(conn->out),
                          [this, conn](const asio::error_code&, size_t) { closeHttp(conn); });
    }

    void closeHttp(const std::shared_ptr<HttpConnection>& conn) {
        if (conn->closed) return;
        conn->closed = true;
        asio::error_code ec;
        conn->socket.shutdown(tcp::socket::shutdown_both, ec);
        conn->socket.close(ec);
        httpConnections.erase(conn);
    }
};

bool isLoopbackAddress(const std::string& address) {
    asio::error_code ec;
    auto a = asio::ip::make_address(address, ec);
    return !ec && a.is_loopback();
}

Peer::Peer(PeerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

Peer::~Peer() { stop(); }

bool Peer::start(std::string& error) {
    Impl& p = *impl_;
    if (p.thread.joinable()) {
        error = "the peer is already running";
        return false;
    }
    const PeerOptions& o = p.options;
    for (const std::string* address : {&o.bind, &o.alias}) {
        if (address->empty() && address == &o.alias) continue;
        if (!isLoopbackAddress(*address)) {
            error = "'" + *address + "' is no loopback address; the peer serves loopback only";
            return false;
        }
    }
    if (o.alias == o.bind) {
        error = "the alias address must differ from the bind address";
        return false;
    }
    bool loaded = o.scenarioPath.empty()
                      ? parseScenario(o.scenario, o.scenarioDir.empty() ? "." : o.scenarioDir,
                                      p.scenario, error)
                      : loadScenario(o.scenarioPath, p.scenario, error);
    if (!loaded) return false;
    if (!o.filesDir.empty()) p.scenario.filesDir = o.filesDir;
    p.used.assign(static_cast<size_t>(p.scenario.ruleCount), 0);
    if (!p.buildPacks(error)) return false;
    p.time = o.time ? o.time : std::make_shared<RealTime>();

    Listener& http = p.addListener("http", nullptr);
    if (!p.listen(http, o.bind, o.httpPort, error)) return false;
    p.endpoints.http = {o.bind, p.portOf(http)};
    Listener& login = p.addListener("login", &p.scenario.login);
    if (!p.listen(login, o.bind, o.loginPort, error)) return false;
    p.endpoints.login = {o.bind, p.portOf(login)};
    if (!p.listenGame(error)) return false;
    if (p.scenario.game2.present) {
        Listener& game2 = p.addListener("game2", &p.scenario.game2);
        if (!p.listen(game2, o.bind, o.game2Port, error)) return false;
        p.endpoints.game2 = {o.bind, p.portOf(game2)};
    }
    p.endpoints.alias = o.alias;

    for (auto& l : p.listeners) p.accept(*l);
    p.tick.emplace(p.io);
    p.startedAt = SteadyClock::now();
    p.armTick();
    {
        std::lock_guard lock(p.mutex);
        p.running = true;
    }
    engine::logInfo(kTag, "scenario '", p.scenario.name, "': ", readyLine().substr(11));
    p.thread = std::thread([&p] {
        p.io.run();
        {
            std::lock_guard lock(p.mutex);
            p.running = false;
        }
        p.changed.notify_all();
    });
    return true;
}

void Peer::stop() {
    Impl& p = *impl_;
    if (!p.thread.joinable()) return;
    asio::post(p.io, [&p] { p.beginShutdown(); });
    p.thread.join();
    p.pending.clear();
    p.tcpConnections.clear();
    p.httpConnections.clear();
    p.tick.reset();
    p.listeners.clear();
}

bool Peer::running() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->running;
}

const Endpoints& Peer::endpoints() const { return impl_->endpoints; }

std::string Peer::readyLine() const {
    const Endpoints& e = impl_->endpoints;
    auto at = [](const Endpoint& p) { return p.host + ":" + std::to_string(p.port); };
    std::string line =
        "peer-ready http=" + at(e.http) + " login=" + at(e.login) + " game=" + at(e.game);
    if (e.game2.port) line += " game2=" + at(e.game2);
    if (!e.alias.empty()) line += " alias=" + e.alias;
    return line;
}

const Scenario& Peer::scenario() const { return impl_->scenario; }

bool Peer::ended() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->ended;
}

bool Peer::waitEnded(double seconds) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                   [&] { return impl_->ended; });
}

bool Peer::waitStopped(double seconds) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                   [&] { return !impl_->running; });
}

std::vector<Event> Peer::events() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->events;
}

std::vector<Event> Peer::messages(uint16_t cmd) const {
    std::vector<Event> out;
    for (auto& e : events()) {
        if (e.kind == Event::Kind::Message && e.cmd == cmd) out.push_back(e);
    }
    return out;
}

bool Peer::waitFor(const std::function<bool(const std::vector<Event>&)>& done,
                   double seconds) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                   [&] { return done(impl_->events); });
}

bool Peer::waitForMessages(uint16_t cmd, size_t count, double seconds) const {
    return waitFor(
        [cmd, count](const std::vector<Event>& events) {
            return static_cast<size_t>(std::count_if(events.begin(), events.end(), [cmd](auto& e) {
                       return e.kind == Event::Kind::Message && e.cmd == cmd;
                   })) >= count;
        },
        seconds);
}

}  // namespace peer
