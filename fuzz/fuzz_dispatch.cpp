// Arbitrary bodies dispatched to every command of the command table. Every command gets a
// handler that parses its body, through the one parse helper, as each of the types that
// travel under it. The route table binds both batches by name first (its named handlers are
// stand-ins that read no body, and its own timing-test handlers are the real ones), with
// registrars that bind their commands; then every command but the timing test's goes back to
// its parsing handler, so the dispatch of each body reaches a parse.
//
// Input: two bytes choose the command (an index into the known commands, or past their end
// a raw command number, which is mostly unbound), the rest is the body.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Parse.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "proto/CommandTable.h"

using namespace client;

namespace {

using google::protobuf::Message;

// The prototypes of the types that arrive under cmd (those sent under it when it only
// travels from the client).
std::vector<const Message*> typesOf(int cmd) {
    auto rows = netdata_table::lookupCommand(static_cast<uint16_t>(cmd),
                                             netdata_table::Direction::ServerToClient);
    if (rows.empty()) {
        rows = netdata_table::lookupCommand(static_cast<uint16_t>(cmd),
                                            netdata_table::Direction::ClientToServer);
    }
    std::vector<const Message*> out;
    for (const auto* row : rows) {
        if (row->type.empty()) continue;
        if (const auto* d = netdata_table::messageDescriptor(row->type)) {
            out.push_back(google::protobuf::MessageFactory::generated_factory()->GetPrototype(d));
        }
    }
    return out;
}

MsgHandler parsingHandler(int cmd) {
    return [types = typesOf(cmd)](const MSG& message) {
        for (const Message* prototype : types) {
            std::unique_ptr<Message> body(prototype->New());
            if (!parseBody(message, *body)) continue;
            // What parsed must survive a round trip, as handlers send received values back.
            std::unique_ptr<Message> again(prototype->New());
            if (!again->ParseFromString(body->SerializeAsString())) __builtin_trap();
        }
    };
}

std::vector<int> setUp() {
    engine::setLogLevel(engine::LogLevel::Off);
    engine::setTargetPlatform(engine::TargetPlatform::Android);
    setDeveloperFeatures(false);
    loadGlobals();

    std::set<int> commands;
    for (uint16_t cmd : netdata_table::allCommands()) {
        commands.insert(cmd);
        LuaDirector::get_instance().register_lua_msg(cmd, parsingHandler(cmd));
    }
    for (const RouteBatch* batch : {&routeBatchA(), &routeBatchB()}) {
        for (const auto& binding : batch->bindings) {
            commands.insert(binding.cmd());
            registerHandler(binding.handler, TypedHandler([] {}));
        }
        for (const auto& call : batch->registrars) {
            commands.insert(call.commands.begin(), call.commands.end());
            registerRegistrar(call.name, [name = call.name] {
                for (int cmd : registrarCommands(name)) {
                    CallbackMsg(cmd_family(cmd), cmd_index(cmd), parsingHandler(cmd));
                }
            });
        }
    }
    loadRouteTable();  // the real 18-31 and 18-32
    Res_Msg_RegisterBatchA();
    Res_Msg_RegisterBatchB();
    for (int cmd : commands) {
        if (cmd == make_cmd(18, 31) || cmd == make_cmd(18, 32)) continue;
        LuaDirector::get_instance().register_lua_msg(cmd, parsingHandler(cmd));
    }
    return {commands.begin(), commands.end()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<int> commands = setUp();
    if (size < 2) return 0;
    const size_t selector = size_t{data[0]} << 8 | data[1];
    const int cmd = selector < commands.size() ? commands[selector] : static_cast<int>(selector);
    LuaDirector::get_instance().msg_handler(
        MSG(cmd, std::string(reinterpret_cast<const char*>(data) + 2, size - 2)));
    return 0;
}
