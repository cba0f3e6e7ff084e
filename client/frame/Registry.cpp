#include "client/frame/Registry.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace client {
namespace {

enum class ModuleState { Defined, Loading, Loaded };

struct Module {
    std::function<void()> load;
    ModuleState state = ModuleState::Defined;
    std::string definer;
};

struct Registry {
    std::unordered_map<std::string, TypedHandler> handlers;
    std::unordered_map<std::string, Registrar> registrars;
    // Hashed: the start defines and requests every module by its path.
    std::unordered_map<std::string, Module> modules;
    std::string definer;  // of the innermost ModuleDefiner
    RequireObserver observer;
};

// How many loads are running, one inside the other (kept apart from the registry, which a
// load function may reset).
int g_loadDepth = 0;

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
    m.definer = registry().definer;
}

ModuleDefiner::ModuleDefiner(std::string definer)
    : previous_(std::exchange(registry().definer, std::move(definer))) {}

ModuleDefiner::~ModuleDefiner() { registry().definer = std::move(previous_); }

std::string moduleDefiner(const std::string& path) {
    auto& modules = registry().modules;
    auto it = modules.find(path);
    return it == modules.end() ? std::string() : it->second.definer;
}

bool require(const std::string& path) {
    if (registry().observer) registry().observer(path, g_loadDepth);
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
    ++g_loadDepth;
    const bool ok = !load || engine::guarded(path.c_str(), load);
    --g_loadDepth;
    modules[path].state = ok ? ModuleState::Loaded : ModuleState::Defined;
    return ok;
}

bool isModuleLoaded(const std::string& path) {
    auto& modules = registry().modules;
    auto it = modules.find(path);
    return it != modules.end() && it->second.state == ModuleState::Loaded;
}

void setRequireObserver(RequireObserver observer) { registry().observer = std::move(observer); }

std::vector<std::string> definedModules() {
    std::vector<std::string> out;
    for (const auto& [path, module] : registry().modules) out.push_back(path);
    std::sort(out.begin(), out.end());
    return out;
}

void resetRegistry() { registry() = Registry(); }

}  // namespace client
