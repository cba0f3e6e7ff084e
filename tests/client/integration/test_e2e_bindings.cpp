// The route table against the registry, after the login road into the world: every row (each
// binding, and each command a registrar binds) names a handler that stands in the registry
// with a body type that the command table lists for the row's command from the server.
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "client/frame/Binding.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "e2e_fixture.h"
#include "proto/CommandTable.h"

using namespace client;
using e2e::cmd;

namespace {

// The rows whose subsystem is not built yet, by subsystem folder. A subsystem that registers
// its handlers takes its rows off this list; the list ends empty.
const std::vector<std::pair<const char*, const char*>> kNotBuiltYet = {};

// The command of each row not built yet, with its subsystem; a command listed twice fails.
std::map<int, std::string> notBuiltYet() {
    std::map<int, std::string> out;
    for (const auto& [folder, text] : kNotBuiltYet) {
        std::istringstream in(text);
        std::string item;
        while (in >> item) {
            const auto dash = item.find('-');
            const int command =
                make_cmd(std::stoi(item.substr(0, dash)), std::stoi(item.substr(dash + 1)));
            EXPECT_TRUE(out.emplace(command, folder).second) << item << " is listed twice";
        }
    }
    return out;
}

class RouteBindingsTest : public e2e::ClientPeerTest {};

TEST_F(RouteBindingsTest, EveryRowNamesARegisteredHandlerOfItsCommandsType) {
    withEntryModules_ = true;
    ASSERT_NO_FATAL_FAILURE(enterWorld("demo.json"));

    const std::map<int, std::string> pending = notBuiltYet();
    std::set<int> rows;
    std::vector<std::string> problems;
    auto check = [&](int command, const std::string& name, bool binding) {
        rows.insert(command);
        const std::string row =
            netdata_table::commandText(static_cast<uint16_t>(command)) + " " + name;
        const TypedHandler handler = findHandler(name);
        if (auto it = pending.find(command); it != pending.end()) {
            if (handler) problems.push_back(row + " is registered: off the list of " + it->second);
            return;
        }
        if (!handler) {
            problems.push_back(row + " is not registered");
        } else if (const std::string why = bindingMismatch(command, handler); !why.empty()) {
            problems.push_back(row + ": " + why);
        } else if (binding && !LuaDirector::get_instance().has_registerd(command)) {
            problems.push_back(row + " is not bound");
        }
    };
    for (const RouteBatch* batch : {&routeBatchA(), &routeBatchB()}) {
        for (const auto& binding : batch->bindings) {
            if (binding.defined) check(binding.cmd(), binding.handler, true);
        }
        for (const auto& call : batch->registrars) {
            for (int command : call.commands) check(command, handlerName(command), false);
        }
    }
    for (const auto& [command, folder] : pending) {
        if (!rows.count(command)) {
            problems.push_back(netdata_table::commandText(static_cast<uint16_t>(command)) + " of " +
                               folder + " is no row of the route table");
        }
    }
    EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(RouteBindingsTest, TheLuckyWheelsModuleBindsItsRepliesWhenItLoads) {
    withEntryModules_ = true;
    ASSERT_NO_FATAL_FAILURE(enterWorld("demo.json"));
    for (int b : {207, 209, 211}) {
        EXPECT_TRUE(LuaDirector::get_instance().has_registerd(make_cmd(28, b))) << "28-" << b;
    }
}

}  // namespace
