// The client's modules in the module registry: every path that the entry, the main module and
// the 17 loader steps request, with the load function of each. A module that does work when
// it loads (a data table, bindings, a global that a later module redefines) runs it; a module
// with nothing to do when it loads is a no-op; a path no one defined is an error of require().
//
// The loader steps request their modules in a fixed order (loaderStepRequests). A screen module
// requested by its own name takes its slot under that name; the others of a step take numbered
// slots "res/UIEditor/Code/<folder>/<step>-<n>", <folder> being the subsystem that owns them.
// A subsystem defines the numbered slots its modules stand in (the HUD strip at hud/4-12, the
// chat window at social/4-1, ...); a numbered slot that no subsystem defines loads as a no-op.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace client {

inline constexpr int kLoaderSteps = 17;

// Modules of the start.
inline constexpr const char* kPerLoadModule = "src/perLoad";
inline constexpr const char* kMainModule = "src/main";
inline constexpr const char* kGlobalModule = "src/Global";
inline constexpr const char* kAboutSdkModule = "src/AboutSDK";
inline constexpr const char* kNoticeDataModule = "src/config/ShowNotice_Data";
// The one-button notice, which the version gate requests before any step.
inline constexpr const char* kTipsSingleOkModule = "res/UIEditor/Code/UI_Tips_SingleOK";

// The requests of loader step `step` (1 to 17), in order; a module requested twice is listed
// twice.
const std::vector<std::string>& loaderStepRequests(int step);
// The modules that a module requests while it loads, in order (empty for most).
const std::vector<std::string>& nestedRequests(const std::string& path);

// The data modules and tables: the table name of a module path that loads a file of
// res/config/, or empty.
std::string dataTableOfModule(const std::string& path);

// Where the screen modules stand: "res/UIEditor/Code/" and the screen's name.
inline constexpr const char* kScreenModules = "res/UIEditor/Code/";

// The subsystems' modules, registered from client/app/ (each subsystem when it registers).
// addDataModules: the table modules whose rows a subsystem keeps in records of its own, which
// replace the plain data modules of their tables (recorded as defined by "data", as the plain
// ones); addModules: the subsystem's own modules, recorded as defined by `subsystem`, its
// folder ("login", "kit", ...).
void addDataModules(std::function<void()> define);
void addModules(std::string subsystem, std::function<void()> define);

// The text of a file of res/config/ for a data module; engine::ScriptError naming it when it
// is missing.
std::string readConfigText(const std::string& file);

// Defines every module of the client in the module registry: first a module with nothing to
// do (but its own requests) for every requested path, then the plain data modules, then the
// registered data modules and the registered modules in the order they were registered, last
// the start modules (the shared globals, "src/perLoad", the main module). A later definition
// of a path replaces an earlier one.
void defineClientModules();

}  // namespace client
