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
// is already loaded stays loaded).
void defineModule(const std::string& path, std::function<void()> load);
// Runs the module's load function the first time it is requested (on the windows platform a
// module under "src/" or "res/" runs again at every request). False, with a log line,
// for a path no one defined, for a module that requires itself while loading, and for a
// load function that failed (the module then counts as not loaded).
bool require(const std::string& path);
bool isModuleLoaded(const std::string& path);
// Every defined module path, sorted.
std::vector<std::string> definedModules();

// Back to nothing registered, defined or loaded (tests).
void resetRegistry();

}  // namespace client
