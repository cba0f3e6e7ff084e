#include "client/effects/Fades.h"

#include <string>

#include "client/frame/Timer.h"
#include "client/kit/Tools.h"
#include "engine/node/Node.h"

namespace client {
namespace {

constexpr int kBackdropTag = 99999;
constexpr int kBackdropFollows = 128;

void apply(engine::Node* node, int value) {
    if (value > kBackdropFollows) {
        setOpacity(node, value, kBackdropTag);
    } else {
        setOpacity(node, value);
    }
}

int fade(engine::Node* node, int from, int step, std::function<void()> onDone, const char* what) {
    if (!node) return 0;
    engine::Ref<engine::Node> held(node);
    int v = from;
    return Timer_Create(
        [held, v, step, onDone = std::move(onDone)]() mutable -> bool {
            if (!held->getParent()) return false;
            apply(held.get(), v);
            v += step;
            if ((step > 0 && v >= 255) || (step < 0 && v <= 0) || step == 0) {
                if (onDone) onDone();
                return false;
            }
            return true;
        },
        std::string(what));
}

}  // namespace

int UI_FadeIn(engine::Node* node, int step, std::function<void()> onDone) {
    if (!node) return 0;
    setOpacity(node, 0);
    return fade(node, 0, step, std::move(onDone), "FadeIn");
}

int UI_FadeOut(engine::Node* node, int step, std::function<void()> onDone) {
    return fade(node, 255, -step, std::move(onDone), "FadeOut");
}

}  // namespace client
