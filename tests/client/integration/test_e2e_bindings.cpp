// The route table against the registry, after the login road into the world: every row (each
// binding, and each command a registrar binds) names a handler that stands in the registry
// with a body type that the command table lists for the row's command from the server.
#include <string>
#include <vector>

#include "client/frame/Binding.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "e2e_fixture.h"
#include "proto/CommandTable.h"

using namespace client;
using e2e::cmd;

namespace {

class RouteBindingsTest : public e2e::ClientPeerTest {};

TEST_F(RouteBindingsTest, EveryRowNamesARegisteredHandlerOfItsCommandsType) {
    withEntryModules_ = true;
    ASSERT_NO_FATAL_FAILURE(enterWorld("demo.json"));

    std::vector<std::string> problems;
    auto check = [&](int command, const std::string& name, bool binding) {
        const std::string row =
            netdata_table::commandText(static_cast<uint16_t>(command)) + " " + name;
        const TypedHandler handler = findHandler(name);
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
