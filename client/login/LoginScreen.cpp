#include "client/login/LoginScreen.h"

#include "client/frame/ScreenBuilder.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "login";

struct State {
    engine::Ref<engine::Node> root;
    std::string subChannel;
};

// Never destroyed: the screen's root may outlive the program's statics at exit.
State& state() {
    static State* s = new State;
    return *s;
}

}  // namespace

engine::Node* UI_Login() {
    CloseUI_Login();
    engine::Ref<engine::Layout> root = LoadUI(kLoginLayout);
    if (!root) {
        engine::logError(kTag, "layout \"", kLoginLayout, "\" is missing; no login screen");
        return nullptr;
    }
    state().root = root;
    return root.get();
}

void CloseUI_Login() {
    engine::Ref<engine::Node> root = std::move(state().root);
    if (root) root->removeFromParent();
}

engine::Node* getLoginMainNode() { return state().root.get(); }

void set_Sub_Channel(const std::string& text) { state().subChannel = text; }

const std::string& Sub_Channel() { return state().subChannel; }

void resetLoginScreen() {
    CloseUI_Login();
    state().subChannel.clear();
}

}  // namespace client
