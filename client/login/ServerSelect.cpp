#include "client/login/ServerSelect.h"

#include "client/frame/ScreenBuilder.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "login";

struct State {
    engine::Ref<engine::Node> root;
    bool controlsShown = true;
    std::string account;
};

// Never destroyed: the screen's root may outlive the program's statics at exit.
State& state() {
    static State* s = new State;
    return *s;
}

}  // namespace

engine::Node* UI_SererListUi() {
    State& s = state();
    if (s.root) return nullptr;
    engine::Ref<engine::Layout> root = LoadUI(kServerSelectLayout);
    if (!root) {
        engine::logError(kTag, "layout \"", kServerSelectLayout,
                         "\" is missing; no server-select screen");
        return nullptr;
    }
    s.root = root;
    s.controlsShown = true;
    return root.get();
}

void CloseUI_SererListUi() {
    engine::Ref<engine::Node> root = std::move(state().root);
    if (root) root->removeFromParent();
}

engine::Node* serverSelectRoot() { return state().root.get(); }

void setServerUiVisible(bool visible) {
    State& s = state();
    if (!s.root) return;
    s.controlsShown = visible || !s.account.empty();
}

bool serverUiVisible() { return state().root && state().controlsShown; }

void setAccout(const std::string& account) { state().account = account; }

const std::string& getAccout() { return state().account; }

void resetServerSelect() {
    CloseUI_SererListUi();
    state().account.clear();
    state().controlsShown = true;
}

}  // namespace client
