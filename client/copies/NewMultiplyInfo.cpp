#include "client/copies/NewMultiplyInfo.h"

#include "client/frame/ScreenSlot.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"

namespace client {
namespace {

constexpr float kTextWidth = 517;

ScreenSlot& page() {
    static ScreenSlot slot(kNewMultiplyInfoLayout, {.logTag = "copies", .tap = {.enableTouch = true}});
    return slot;
}

}  // namespace

engine::Node* UI_NewMultiply_Info(const std::string& text) {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("no rules popup");
    if (!root) return nullptr;
    if (engine::Node* box = page().find(kNewMultiplyInfoText))
        MMR_EditRichText_Plus(box, text, "左对齐", std::nullopt, std::nullopt, kTextWidth);
    page().onTap(kNewMultiplyInfoClose, CloseUI_NewMultiply_Info);
    return root;
}

void CloseUI_NewMultiply_Info() { page().close(); }
std::optional<bool> GetVisibleUI_NewMultiply_Info() { return page().visible(); }
engine::Node* getNewMultiplyInfoNode() { return page().root(); }

}  // namespace client
