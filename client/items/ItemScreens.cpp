#include "client/items/ItemScreens.h"

#include "client/frame/ScreenSlot.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kBagLayout = "背包新01";

// The open bag window.
ScreenSlot& bag() {
    static ScreenSlot slot(kBagLayout, {.logTag = "items"});
    return slot;
}

}  // namespace

engine::Node* UI_BagWnd() {
    CloseUI_BagWnd();
    engine::Node* root = bag().open();
    if (!root) {
        engine::logError("items", "the bag window's layout \"", kBagLayout, "\" is missing");
        return nullptr;
    }
    return root;
}

void CloseUI_BagWnd() { bag().close(); }

void UpdateUI_BagWnd_Right() {}

}  // namespace client
