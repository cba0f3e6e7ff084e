#include "client/hud/FunctionMenu.h"

#include "engine/core/Log.h"

namespace client {
namespace {

bool g_menuOpen = false;
engine::NodeHandle g_mainNode;

}  // namespace

void do_functionList(engine::Node* root) {
    if (!root) return;
    g_menuOpen = !g_menuOpen;
    engine::logDebug("hud", "do_functionList ", g_menuOpen ? "open" : "closed");
}

bool get_Menu_State() { return g_menuOpen; }

void set_mainnode_UI_FUNCTION(engine::Node* root) { g_mainNode = engine::NodeHandle(root); }

engine::Node* mainnodeUiFunction() { return g_mainNode.get(); }

bool functionLearned(int) { return true; }

void SetVisibleUI_Main_Function(bool) {}

void resetFunctionMenu() {
    g_menuOpen = false;
    g_mainNode = {};
}

}  // namespace client
