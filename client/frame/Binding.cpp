/*
 * Checks each handler against the command table before it is registered, and runs it when a
 * message arrives. bindMsg asks bindingMismatch, which looks the command up in an index built once
 * from the table. A handler that fits goes to CallbackMsg inside a lambda that calls
 * TypedHandler::operator().
 */
#include "client/frame/Binding.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "proto/CommandTable.h"

namespace client {
namespace {

constexpr const char* kPackagePrefix = "netData.";

// The body types of every command the server sends, by command: full names, "" for a command
// listed without a body.
const std::unordered_map<int, std::vector<std::string>>& serverBodies() {
    static const auto bodies = [] {
        std::unordered_map<int, std::vector<std::string>> out;
        // A command may be listed with several bodies, so each adds to its list. One without a
        // body adds "", which keeps the command known.
        for (const auto& e : netdata_table::commandTable()) {
            if (e.direction != netdata_table::Direction::ServerToClient) continue;
            out[e.cmd()].push_back(e.type.empty() ? std::string() : kPackagePrefix + e.type);
        }
        return out;
    }();
    return bodies;
}

std::string listed(const std::vector<std::string>& types) {
    std::string out;
    for (const auto& t : types) out += (out.empty() ? "" : ", ") + (t.empty() ? "no body" : t);
    return out;
}

}  // namespace

// The before step runs even if the body then fails to parse. An empty handler must not be called;
// bindMsg filters those out.
void TypedHandler::operator()(const MSG& message) const {
    if (before_) before_();
    if (!call_(message) && failure_) failure_();
}

std::string bindingMismatch(int cmd, const TypedHandler& handler) {
    const std::string command = netdata_table::commandText(static_cast<uint16_t>(cmd));
    if (!handler) return "no handler for " + command;
    const auto& bodies = serverBodies();
    auto it = bodies.find(cmd);
    if (it == bodies.end()) return "the command table lists no " + command + " from the server";
    // A handler that reads no body fits once the command is listed, whatever bodies it carries.
    if (!handler.readsBody()) return {};
    if (std::ranges::find(it->second, handler.bodyType()) != it->second.end()) return {};
    return "the handler of " + command + " reads " + handler.bodyType() +
           ", but the command table lists " + listed(it->second) + " for it from the server";
}

void bindMsg(int a, int b, TypedHandler handler, BindingLabel label) {
    if (!handler) {
        CallbackMsg(a, b, MsgHandler(), std::move(label));
        return;
    }
    const int cmd = make_cmd(a, b);
    if (const std::string why = bindingMismatch(cmd, handler); !why.empty()) {
        engine::logError("dispatch", "binding refused: ", why, "; ", a, "-", b, " is unbound");
        // Removes any earlier binding of the command too, so a refused handler does not leave the
        // old one answering.
        LuaDirector::get_instance().unregister_msg(cmd);
        return;
    }
    CallbackMsg(
        a, b, [handler = std::move(handler)](const MSG& message) { handler(message); },
        std::move(label));
}

}  // namespace client
