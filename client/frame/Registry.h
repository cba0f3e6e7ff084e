// The by-name registry that every subsystem fills with what it defines: message handlers
// with their body types (CallBack_9_17, CallBack_2_40_ChangeFeature ...; see Binding.h), registrars
// (functions that create a feature's manager and bind its commands, such as Pet_RegisterMsg), and
// modules, the units of loading keyed by their original paths ("src/Main/Item"), whose load
// function require() runs once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/frame/Binding.h"

namespace client {

using Registrar = std::function<void()>;

// A later registration under the same name replaces the earlier one.
void registerHandler(const std::string& name, TypedHandler fn);
// The handler registered under name; empty when there is none.
TypedHandler findHandler(const std::string& name);

void registerRegistrar(const std::string& name, Registrar fn);
// The registrar registered under name; empty when there is none.
Registrar findRegistrar(const std::string& name);

// Defines the module at path; a later definition replaces the load function (a module that
// is already loaded stays loaded). The definition is recorded under the definer of the
// innermost ModuleDefiner alive.
void defineModule(const std::string& path, std::function<void()> load);

// While it lives, the modules defined are recorded as defined by `definer`: the subsystem
// folder that owns the definition ("login", "kit", ...), or "empty" and "data" for the start's
// placeholders and data tables. Nests; the previous definer comes back when it ends.
// Only a record: which definition wins is still decided by the order of definitions.
class ModuleDefiner {
public:
    explicit ModuleDefiner(std::string definer);
    ~ModuleDefiner();
    ModuleDefiner(const ModuleDefiner&) = delete;
    ModuleDefiner& operator=(const ModuleDefiner&) = delete;

private:
    std::string previous_;
};
// The definer of the definition that path holds now; empty for a path no one defined, or one
// defined outside any ModuleDefiner.
std::string moduleDefiner(const std::string& path);

// Runs the module's load function the first time it is requested (on the windows platform a
// module under "src/" or "res/" runs again at every request). False, with a log line,
// for a path no one defined, for a module that requires itself while loading, and for a
// load function that failed (the module then counts as not loaded).
bool require(const std::string& path);
bool isModuleLoaded(const std::string& path);
// Tests watch the requests: the observer sees every require() as it starts, with its depth
// (0 for a request made outside any load, 1 for one made while a module loads, ...). Null
// removes it; so does resetRegistry. Only tests watch the requests; the program sets none.
using RequireObserver = std::function<void(const std::string& path, int depth)>;
void setRequireObserver(RequireObserver observer);
// Every defined module path, sorted.
std::vector<std::string> definedModules();

// Back to nothing registered, defined or loaded. The modules' paths and the handlers' names
// stay behind (undefined, with no handler) for the next start's definitions and registrations
// to fill; a name left so counts as absent.
void resetRegistry();

}  // namespace client
