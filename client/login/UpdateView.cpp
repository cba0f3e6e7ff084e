#include "client/login/UpdateView.h"

namespace client {
namespace {

// Never destroyed: the screen's root may outlive the program's statics at exit.
engine::Ref<engine::Node>& root() {
    static auto* r = new engine::Ref<engine::Node>;
    return *r;
}

}  // namespace

void setUpdateGameView(engine::Node* view) { root() = engine::Ref<engine::Node>(view); }

engine::Node* updateGameView() { return root().get(); }

void cloaseUpdateGameView() {
    engine::Ref<engine::Node> r = std::move(root());
    if (r) r->removeFromParent();
}

}  // namespace client
