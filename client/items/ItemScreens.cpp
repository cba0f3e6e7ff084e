#include "client/items/ItemScreens.h"

#include <utility>

#include "client/frame/ScreenBuilder.h"
#include "engine/core/Log.h"

namespace client {
namespace {

// The open bag window.
engine::Ref<engine::Node>& bagRoot() {
    static engine::Ref<engine::Node>& root = *new engine::Ref<engine::Node>;
    return root;
}

}  // namespace

engine::Node* UI_BagWnd() {
    CloseUI_BagWnd();
    engine::Ref<engine::Layout> root = LoadUI("背包新01");
    if (!root) {
        engine::logError("items", "the bag window's layout \"背包新01\" is missing");
        return nullptr;
    }
    bagRoot() = root;
    return root.get();
}

void CloseUI_BagWnd() {
    engine::Ref<engine::Node> root = std::move(bagRoot());
    if (root) root->removeFromParent();
}

}  // namespace client
