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
    // False for a path kept from before a reset and not defined since, which counts as absent.
    bool defined = true;
};

struct Registry {
    // An empty handler stands for none: kept across a reset (as the modules' paths below),
    // a name stays behind with an empty handler for the next start's registration to fill.
    std::unordered_map<std::string, TypedHandler> handlers;
    std::unordered_map<std::string, Registrar> registrars;
    // Hashed: the start defines and requests every module by its path. A reset keeps the
    // paths (undefined), so that the next start's definitions find their entries instead of
    // making each again.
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

// The module defined at path, or null.
Module* definedModule(const std::string& path) {
    auto& modules = registry().modules;
    auto it = modules.find(path);
    return it == modules.end() || !it->second.defined ? nullptr : &it->second;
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
    m.defined = true;
}

ModuleDefiner::ModuleDefiner(std::string definer)
    : previous_(std::exchange(registry().definer, std::move(definer))) {}

ModuleDefiner::~ModuleDefiner() { registry().definer = std::move(previous_); }

std::string moduleDefiner(const std::string& path) {
    const Module* m = definedModule(path);
    return m ? m->definer : std::string();
}

bool require(const std::string& path) {
    if (registry().observer) registry().observer(path, g_loadDepth);
    Module* m = definedModule(path);
    if (!m) {
        engine::logError("modules", "no module ", path);
        return false;
    }
    if (m->state == ModuleState::Loaded && !runsAtEveryRequest(path)) return true;
    if (m->state == ModuleState::Loading) {
        engine::logError("modules", "module ", path, " is required while it loads");
        return false;
    }
    m->state = ModuleState::Loading;
    // Copied: the load function may redefine its own module.
    std::function<void()> load = m->load;
    ++g_loadDepth;
    const bool ok = !load || engine::guarded(path.c_str(), load);
    --g_loadDepth;
    // Looked up again: the load may have reset the registry (the path then stands again).
    Module& after = registry().modules[path];
    after.defined = true;
    after.state = ok ? ModuleState::Loaded : ModuleState::Defined;
    return ok;
}

bool isModuleLoaded(const std::string& path) {
    const Module* m = definedModule(path);
    return m && m->state == ModuleState::Loaded;
}

void setRequireObserver(RequireObserver observer) { registry().observer = std::move(observer); }

std::vector<std::string> definedModules() {
    std::vector<std::string> out;
    for (const auto& [path, module] : registry().modules) {
        if (module.defined) out.push_back(path);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void resetRegistry() {
    // The names and paths stay, undefined, so that the next start's registrations and
    // definitions find their entries instead of making each again.
    Registry& r = registry();
    std::unordered_map<std::string, Module> modules = std::move(r.modules);
    std::unordered_map<std::string, TypedHandler> handlers = std::move(r.handlers);
    r = Registry();
    for (auto& [name, handler] : handlers) handler = TypedHandler();
    r.handlers = std::move(handlers);
    for (auto& [path, m] : modules) {
        m.load = nullptr;
        m.state = ModuleState::Defined;
        m.definer.clear();
        m.defined = false;
    }
    r.modules = std::move(modules);
}

}  // namespace client
