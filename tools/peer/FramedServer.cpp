/*
 * Accepts game clients on the listeners, cuts their bytes into frames, records each frame as an
 * event and answers it from the server's script. Control runs from accept through start and read
 * to onFrame, which picks a rule and gives its steps to runActions; the steps come back through
 * the core's scheduler and end in write or finishClose. The handlers share one FramedConnection,
 * whose writing, closing and closed flags settle when the socket may be closed. Listeners must
 * exist before accept is called, since it only walks the ones already there.
 */
#include "tools/peer/FramedServer.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <array>
#include <deque>

#include "engine/core/Log.h"
#include "native/Framing.h"
#include "native/UtilsForLua.h"
#include "proto/CommandTable.h"

namespace peer {

using asio::ip::tcp;
using google::protobuf::Message;
using netdata_table::commandText;
using netdata_table::Direction;

namespace {

// 4 MiB (4194304 bytes). The decoder gets this limit, and read closes the connection when it
// reports a frame beyond it.
constexpr uint32_t kMaxFrameBody = 4u << 20;

std::string bytesField(const Message& m, const char* name) {
    // A type without the field reads as an empty text. A field that is found must be a singular
    // string or bytes field, because GetString accepts no other kind.
    const auto* fd = m.GetDescriptor()->FindFieldByName(name);
    return fd ? m.GetReflection()->GetString(m, fd) : std::string();
}

// The account login (1-53) carries a check text and its keyed digest, made with the key the
// client and the peer share: "ok" when the digest is the text's and the text ends with the
// account. A rule's "$digest" matches against this, on whichever server the login arrives.
std::string digestVerdict(const Message& login, std::string& why) {
    std::string check = bytesField(login, "checkParam");
    std::string digest = bytesField(login, "szPassMd5Str");
    std::string account = bytesField(login, "szAccount");
    // Only a login with both texts empty is "absent"; with just one of them empty it goes on to
    // the digest comparison.
    if (check.empty() && digest.empty()) {
        why = "no check text and no digest";
        return "absent";
    }
    if (native::UtilsForLua::get_instance().GetMd5StrByFixKey(check) != digest) {
        why = "the digest is not that of the check text (another digest key?)";
        return "bad";
    }
    // For the account "bob" the tail is "user_idbob", 10 characters, so a check text
    // "x=1&user_idbob" passes and "x=1&user_idbo" does not. The size test comes first because the
    // subtraction below would wrap for a shorter text.
    std::string tail = "user_id" + account;
    if (check.size() < tail.size() ||
        check.compare(check.size() - tail.size(), tail.size(), tail)) {
        why = "the check text does not end with user_id and the account";
        return "bad";
    }
    why = "digest ok";
    return "ok";
}

// Null means that the body does not parse as the type, which callers treat as "does not fit". An
// unknown type name is a ScenarioError from newMessage instead.
std::unique_ptr<Message> parse(const std::string& type, const std::string& body) {
    auto m = newMessage(type);
    if (!m->ParseFromString(body)) return nullptr;
    return m;
}

}  // namespace

// The state of one client. The server's set and the handlers in flight own it through shared_ptr,
// so buffer and queue outlive the operation using them; scheduled steps hold only a weak_ptr.
struct FramedConnection {
    FramedConnection(asio::io_context& io, std::string server, int id)
        : server(std::move(server)), id(id), socket(io) {}
    std::string name() const { return server + "#" + std::to_string(id); }

    std::string server;
    int id;
    tcp::socket socket;
    std::string local;
    native::framing::Decoder decoder{kMaxFrameBody};
    std::array<char, 8192> buffer{};
    // Encoded frames in sending order. While writing is true the front one is being sent and must
    // stay in place until its handler has run.
    std::deque<std::string> queue;
    bool writing = false;
    bool closing = false;  // close once the queue is written
    // Set once, by finishClose. Handlers still run after the socket is closed, so they test this
    // before touching anything.
    bool closed = false;
};

namespace {

// An event of a connection, its fields of the server and the connection filled in.
Event eventOf(Event::Kind kind, const FramedConnection& conn) {
    Event e;
    e.kind = kind;
    e.server = conn.server;
    e.connection = conn.id;
    e.local = conn.local;
    return e;
}

}  // namespace

// The script is kept by reference, so it must outlive the server and the steps scheduled from it.
FramedServer::FramedServer(PeerCore& core, std::string name, const ServerScript& script)
    : Service(core), name_(std::move(name)), script_(script) {}

FramedServer::~FramedServer() = default;

void FramedServer::accept() {
    for (auto& l : listeners_) {
        acceptConnections(core_, *l, [this](tcp::socket socket, int id, std::string local) {
            auto conn = std::make_shared<FramedConnection>(core_.io, name_, id);
            conn->socket = std::move(socket);
            asio::error_code ec;
            conn->socket.set_option(tcp::no_delay(true), ec);
            conn->local = std::move(local);
            // Inserted before start, because a step of onConnect may already close the connection
            // and finishClose then erases it from the set.
            connections_.insert(conn);
            start(conn);
        });
    }
}

void FramedServer::closeConnections() {
    // Walks a copy, since finishClose erases from connections_. A connection in the middle of a
    // write is only marked; writeNext closes it once its queue is empty.
    for (auto conn : std::vector(connections_.begin(), connections_.end())) {
        conn->closing = true;
        if (!conn->writing) finishClose(conn, "closed by the peer (stopping)");
    }
}

void FramedServer::clear() {
    // Drops the references without going through finishClose, so no Closed event is recorded here.
    connections_.clear();
    Service::clear();
}

void FramedServer::start(const Connection& conn) {
    engine::logDebug(kTag, conn->name(), ": a client connected to ", conn->local);
    core_.record(eventOf(Event::Kind::Connected, *conn));
    runActions(conn, script_.onConnect, nullptr);
    // If a step has closed the connection already, this read just completes with an error and its
    // handler returns on the closed flag.
    read(conn);
}

void FramedServer::read(const Connection& conn) {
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
            // One read may bring several frames or a part of one: with two and a half frames in
            // the buffer, onFrame runs twice and the decoder then asks for more.
            for (;;) {
                auto status = conn->decoder.next(frame);
                if (status == native::framing::Decoder::Status::NeedMore) break;
                if (status == native::framing::Decoder::Status::Malformed) {
                    engine::logWarn(kTag, conn->name(), ": a frame longer than ", kMaxFrameBody,
                                    " bytes; closing");
                    finishClose(conn, "closed by the peer (malformed frame)");
                    return;
                }
                onFrame(conn, frame.cmd, frame.body);
                // Steps run from within onFrame may have closed the connection; the frames left in
                // the decoder are then dropped and no new read starts.
                if (conn->closed) return;
            }
            read(conn);
        });
}

void FramedServer::onFrame(const Connection& conn, uint16_t cmd, const std::string& body) {
    // The first row's type is the default reading of the body. Whatever cannot be read so is still
    // logged and recorded, with an empty event type, and may yet fit a rule that names another
    // type.
    auto rows = netdata_table::lookupCommand(cmd, Direction::ClientToServer);
    std::string type = rows.empty() ? std::string() : rows.front()->type;
    std::unique_ptr<Message> message;
    std::string text;
    if (rows.empty()) {
        text =
            "(no client-to-server command of the table, " + std::to_string(body.size()) + " bytes)";
    } else if (type.empty()) {
        text = body.empty()
                   ? "(no body)"
                   : "(a body of " + std::to_string(body.size()) + " bytes where none belongs)";
    } else if ((message = parse(type, body))) {
        text = toText(*message);
    } else {
        text = "(a body of " + std::to_string(body.size()) + " bytes that is no " + type + ")";
    }
    engine::logDebug(kTag, "recv ", conn->name(), " ", commandText(cmd), " ", text);
    Event e = eventOf(Event::Kind::Message, *conn);
    e.cmd = cmd;
    e.type = message ? type : std::string();
    e.body = body;
    e.text = text;
    // Recorded before any rule runs, so the request stands ahead of the events its answer causes.
    core_.record(std::move(e));

    // Stays empty for everything but a readable login, so a rule that asks for a digest verdict
    // cannot fit other messages.
    std::string verdict;
    if (message && type == "stPhoneLogin") {
        std::string why;
        verdict = digestVerdict(*message, why);
        engine::logDebug(kTag, conn->name(), " ", commandText(cmd), " login check: ", why);
    }
    std::shared_ptr<Message> parsed(std::move(message));
    for (const Rule& rule : script_.rules) {
        if (rule.cmd != cmd) continue;
        // A negative count means no limit. With times = 2 the rule fits while used is 0 or 1 and
        // is passed over from then on, which lets a later rule answer the third request.
        if (rule.times >= 0 && core_.used[rule.id] >= rule.times) continue;
        std::shared_ptr<Message> request;
        if (!rule.type.empty()) {
            // A rule may read the body as another of the command's types.
            request = rule.type == type ? parsed : parse(rule.type, body);
            if (!request) continue;
        } else if (!body.empty()) {
            // A rule without a type fits only a frame without a body.
            continue;
        }
        if (!rule.digest.empty() && rule.digest != verdict) continue;
        if (!rule.match.is_null()) {
            try {
                if (!matches(*request, resolve(rule.match, core_.context(nullptr, nullptr))))
                    continue;
            } catch (const ScenarioError& err) {
                // A pattern that cannot be resolved costs only its own rule; the search goes on
                // with the next one.
                engine::logError(kTag, conn->name(), ": a rule's pattern failed: ", err.what());
                continue;
            }
        }
        ++core_.used[rule.id];
        if (!rule.note.empty()) engine::logInfo(kTag, conn->name(), ": ", rule.note);
        runActions(conn, rule.actions, request);
        return;
    }
    // Debug only: most requests of a scenario are not scripted, and a quiet peer is normal.
    engine::logDebug(kTag, conn->name(), ": no rule answers ", commandText(cmd),
                     "; staying silent");
}

void FramedServer::runActions(const Connection& conn, const std::vector<Action>& actions,
                              std::shared_ptr<Message> request) {
    // A weak_ptr, so that a step waiting for its time does not keep a dead connection alive. The
    // action is captured by reference and must stay in place until the step runs; the request is
    // shared, for its ${req.FIELD} placeholders.
    std::weak_ptr<FramedConnection> weak = conn;
    for (const Action& action : actions) {
        core_.schedule(action.after, [this, weak, &action, request] {
            auto c = weak.lock();
            // Tested before the connection, so the scenario ends on time even when the client has
            // already gone.
            if (action.kind == Action::Kind::End) {
                core_.markEnded();
                return;
            }
            if (!c || c->closed || c->closing) return;
            if (action.kind == Action::Kind::Close) {
                engine::logInfo(kTag, c->name(), ": closing the connection");
                c->closing = true;
                // With a write in flight the close is left to writeNext, so frames queued by
                // earlier steps still go out. Later sends are dropped by the closing test above.
                if (!c->writing) finishClose(c, "closed by the peer");
                return;
            }
            sendAction(c, action, request.get());
        });
    }
    core_.runDue();
}

void FramedServer::sendAction(const Connection& conn, const Action& action,
                              const Message* request) {
    std::string body;
    std::string text = "(no body)";
    // Raw bytes win over a typed body, and an action with neither sends an empty body. When the
    // body cannot be built only this send is lost; the other steps still run.
    if (action.raw) {
        body = *action.raw;
        text = "(" + std::to_string(body.size()) + " bytes as written)";
    } else if (!action.type.empty()) {
        try {
            auto message = newMessage(action.type);
            fromJson(resolve(action.body, core_.context(request, nullptr)), *message);
            body = message->SerializeAsString();
            text = toText(*message);
        } catch (const ScenarioError& e) {
            engine::logError(kTag, conn->name(), ": ", commandText(action.cmd),
                             " not sent: ", e.what());
            return;
        }
    }
    engine::logDebug(kTag, "send ", conn->name(), " ", commandText(action.cmd), " ", text);
    write(conn, native::framing::encode(action.cmd, body));
}

void FramedServer::write(const Connection& conn, std::string bytes) {
    conn->queue.push_back(std::move(bytes));
    // At most one async_write runs per connection, as two at once could mix their bytes. A frame
    // added during a write is picked up by writeNext when that write completes.
    if (!conn->writing) writeNext(conn);
}

void FramedServer::writeNext(const Connection& conn) {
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

void FramedServer::finishClose(const Connection& conn, const std::string& how) {
    // Several paths can get here for one connection; the flag makes the first reason count and
    // keeps the Closed event single. Callers pass their own shared_ptr, not the set's element,
    // because conn is still used after the erase.
    if (conn->closed) return;
    conn->closed = true;
    closeSocket(conn->socket);
    connections_.erase(conn);
    engine::logDebug(kTag, conn->name(), ": ", how);
    Event e = eventOf(Event::Kind::Closed, *conn);
    e.text = how;
    core_.record(std::move(e));
}

}  // namespace peer
