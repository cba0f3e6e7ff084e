#include "client/frame/Registry.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace client {
namespace {

enum class ModuleState { Defined, Loading, Loaded };

struct Module {
    std::function<void()> load;
    ModuleState state = ModuleState::Defined;
};

struct Registry {
    std::unordered_map<std::string, TypedHandler> handlers;
    std::unordered_map<std::string, Registrar> registrars;
    std::map<std::string, Module> modules;
};

// The development reload: on the windows platform a module whose path holds "src/" or "res/"
// runs again at every request, so edited data and screens take effect without a restart.
bool runsAtEveryRequest(const std::string& path) {
    return engine::targetPlatform() == engine::TargetPlatform::Windows &&
           (path.find("src/") != std::string::npos || path.find("res/") != std::string::npos);
}

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void registerHandler(const std::string& name, TypedHandler fn) {
    registry().handlers[name] = std::move(fn);
}

TypedHandler findHandler(const std::string& name) {
    auto& handlers = registry().handlers;
    auto it = handlers.find(name);
    return it == handlers.end() ? TypedHandler() : it->second;
}

void registerRegistrar(const std::string& name, Registrar fn) {
    registry().registrars[name] = std::move(fn);
}

Registrar findRegistrar(const std::string& name) {
    auto& registrars = registry().registrars;
    auto it = registrars.find(name);
    return it == registrars.end() ? Registrar() : it->second;
}

void defineModule(const std::string& path, std::function<void()> load) {
    Module& m = registry().modules[path];
    m.load = std::move(load);
}

bool require(const std::string& path) {
    auto& modules = registry().modules;
    auto it = modules.find(path);
    if (it == modules.end()) {
        engine::logError("modules", "no module ", path);
        return false;
    }
    if (it->second.state == ModuleState::Loaded && !runsAtEveryRequest(path)) return true;
    if (it->second.state == ModuleState::Loading) {
        engine::logError("modules", "module ", path, " is required while it loads");
        return false;
    }
    it->second.state = ModuleState::Loading;
    // Copied: the load function may redefine its own module.
    std::function<void()> load = it->second.load;
    const bool ok = !load || engine::guarded(path.c_str(), load);
    modules[path].state = ok ? ModuleState::Loaded : ModuleState::Defined;
    return ok;
}

bool isModuleLoaded(const std::string& path) {
    auto& modules = registry().modules;
    auto it = modules.find(path);
    return it != modules.end() && it->second.state == ModuleState::Loaded;
}

std::vector<std::string> definedModules() {
    std::vector<std::string> out;
    for (const auto& [path, module] : registry().modules) out.push_back(path);
    return out;
}

void resetRegistry() { registry() = Registry(); }

}  // namespace client
