#include "client/app/ScriptedInput.h"

#include <utility>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/node/Node.h"
#include "engine/ui/EditBox.h"

namespace client {
namespace {

// A node of that tag that shows: visible, and every parent up to the scene visible.
engine::Node* shownWidget(engine::Node* node, int tag) {
    if (!node || !node->isVisible()) return nullptr;
    if (node->getTag() == tag) return node;
    for (const auto& child : node->getChildren()) {
        if (engine::Node* found = shownWidget(child.get(), tag)) return found;
    }
    return nullptr;
}

// Empties the focused edit box as the player would, a backspace a character, so that what is
// typed next is all it holds.
void emptyFocusedBox() {
    for (;;) {
        auto* box = dynamic_cast<engine::EditBox*>(
            engine::findNodeById(engine::input().textFocusOwner()));
        if (!box || box->getText().empty()) return;
        const engine::NodeHandle held(box);
        const size_t before = box->getText().size();
        engine::input().injectBackspace();
        box = dynamic_cast<engine::EditBox*>(held.get());
        // The box went away or took no backspace: nothing more to empty.
        if (!box || box->getText().size() >= before) return;
    }
}

engine::Vec2 middleOf(const engine::Node* widget) {
    const engine::Size size = widget->getContentSize();
    return widget->convertToWorldSpace({size.width / 2, size.height / 2});
}

}  // namespace

ScriptedInput::ScriptedInput(std::vector<Options::Tap> taps, std::vector<Options::Typing> typing)
    : typing_(std::move(typing)) {
    for (size_t i = 0; i < taps.size(); ++i) {
        if (taps[i].widgetTag) {
            waiting_.push_back(taps[i]);
            waitingPlace_.push_back(i);
        } else {
            fixed_.push_back(taps[i]);
        }
    }
}

void ScriptedInput::afterFrame(uint64_t frame) {
    for (const Options::Tap& tap : fixed_) {
        if (tap.frame == frame) engine::input().tap({tap.x, tap.y});
    }
    // Typing after a waiting tap goes the frame after it, as after a fixed tap.
    const std::optional<size_t> ran = std::exchange(justRan_, std::nullopt);
    for (const Options::Typing& typing : typing_) {
        const bool due = typing.afterTap ? ran && *typing.afterTap == *ran : typing.frame == frame;
        if (!due) continue;
        if (typing.replacing) emptyFocusedBox();
        engine::input().injectText(typing.text);
    }
    if (waitingDone()) return;
    const Options::Tap& tap = waiting_[next_];
    engine::Node* widget = shownWidget(engine::Director::instance().runningScene(), *tap.widgetTag);
    if (!widget) return;
    if (!shownAt_) shownAt_ = frame;
    if (frame - *shownAt_ < tap.frame) return;
    const engine::Vec2 at = tap.atWidget ? middleOf(widget) : engine::Vec2{tap.x, tap.y};
    engine::logDebug("client", "scripted tap at (", at.x, ", ", at.y, ") after widget ", *tap.widgetTag,
                     " showed at frame ", *shownAt_);
    engine::input().tap(at);
    justRan_ = waitingPlace_[next_];
    ++next_;
    shownAt_.reset();
}

}  // namespace client
