/*
 * Stands in for the flight panel by logging: each of its three functions appends its name to one
 * shared list, and UI_Mounts_Fly adds the ride id, 0 for a null record, and returns null.
 * mountScreenCalls exposes that list until resetMountsPanels empties it.
 */
#include "client/pets/MountsScreens.h"

namespace client {
namespace {

std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

void note(const char* name) { calls().emplace_back(name); }

engine::Node* opened(const char* name, int64_t id) {
    calls().push_back(std::string(name) + "(" + std::to_string(id) + ")");
    return nullptr;
}

}  // namespace

engine::Node* UI_Mounts_Fly(const MountRecord& m) { return opened("UI_Mounts_Fly", m ? m->rideid : 0); }
void CloseUI_Mounts_Fly() { note("CloseUI_Mounts_Fly"); }
void g_MountsFlySuccess() { note("g_MountsFlySuccess"); }

const std::vector<std::string>& mountScreenCalls() { return calls(); }
void resetMountsPanels() { calls().clear(); }

}  // namespace client
