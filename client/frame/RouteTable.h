// The route table: the handlers of nearly every message the game server sends, bound in two
// batches while the client enters the game server. Batch A is bound when the server answers
// the relogin request (1-6), before the reply's code is read; batch B when the main role's
// first appearance (the 2-40 after the next 2-1) arrives. Both run again at every re-entry.
//
// A batch is a list of bindings (command a-b to a handler found by name in the registry, bound
// with bindMsg, which checks the handler's body type against the command table) and
// of registrar calls (a feature's function that creates its manager and binds the feature's
// own commands, each to the handler named after it). A handler name nobody registered leaves
// its command unbound, with the dispatcher's registration-failure line; a registrar nobody
// registered is logged and skipped, and the batch goes on.
#pragma once

#include <string>
#include <vector>

#include "client/frame/Binding.h"

namespace netData {
class stBeginTest;
class stEndTest;
}  // namespace netData

namespace client {

struct RouteBinding {
    int a = 0;
    int b = 0;
    std::string handler;
    // False for the four rows whose handler no feature defines (6-136, 11-44, 28-30, 28-65):
    // they are bound to nothing, whatever the registry holds under that name.
    bool defined = true;
    int cmd() const { return make_cmd(a, b); }
};

struct RegistrarCall {
    std::string name;
    std::vector<int> commands;  // what the registrar binds, in its order
};

struct RouteBatch {
    std::vector<RouteBinding> bindings;
    std::vector<RegistrarCall> registrars;  // called after the bindings, in this order
};

const RouteBatch& routeBatchA();
const RouteBatch& routeBatchB();

// The distinct commands a batch binds (bindings and registrars), ascending.
std::vector<int> batchCommands(const RouteBatch& batch);
// The registrar's command list, empty for a name the table does not call.
const std::vector<int>& registrarCommands(const std::string& name);
// What a registrar does after creating its manager: binds each of its commands, in the table's
// order, to the handler registered under the command's name (CallBack_19_32 for 19-32).
void bindRegistrarCommands(const std::string& name);
// "CallBack_9_17" for 9-17: the name of the handler of a command.
std::string handlerName(int cmd);

// Bind the batches. Called by the entry into the game (1-6 and the first 2-40 after 2-1).
void Res_Msg_RegisterBatchA();
void Res_Msg_RegisterBatchB();

// The server timing test: 18-31 remembers the wall-clock time, 18-32 logs the seconds since.
void CallBack_18_31(const netData::stBeginTest& message);
void CallBack_18_32(const netData::stEndTest& message);

// What the route module does when it loads: registers its own two handlers. Registered as
// "src/Res_Msg".
void loadRouteTable();

}  // namespace client
