/*
 * Turns a halo on its screen's timer and builds the font run in front of a coloured text; the two
 * functions share no state.
 */
#include "client/lottery/FaBaoLooks.h"

#include <cmath>
#include <memory>

namespace client {
namespace {

// 180 degrees in 3 s.
constexpr double kHaloDegreesPerSecond = 60;

}  // namespace

void turnHaloForever(ScreenSlot& slot, engine::Node* halo) {
    if (!halo) return;
    const engine::Size size = halo->getContentSize();
    const engine::Vec2 anchor = halo->getAnchorPoint();
    const engine::Vec2 at = halo->getPosition();
    halo->setAnchorPoint({0.5f, 0.5f});
    // Offsets the anchor's move: from anchor {0, 0}, a halo 100 wide and 100 high shifts by 50 on
    // both axes.
    halo->setPosition(at.x + (0.5f - anchor.x) * size.width, at.y + (0.5f - anchor.y) * size.height);
    halo->setRotation(0);
    engine::NodeHandle held(halo);
    auto turned = std::make_shared<double>(0);
    slot.timer(
        [held, turned](double dt) {
            engine::Node* node = held.get();
            // The node can go before the timer does, hence the handle instead of a bare pointer.
            if (!node) return false;
            *turned = std::fmod(*turned + kHaloDegreesPerSecond * dt, 360.0);
            node->setRotation(static_cast<float>(-*turned));
            return true;
        },
        "光环旋转");
}

// The text is appended unescaped, so callers must escape names themselves.
std::string faBaoRun(std::string_view colour, const std::string& text, int size) {
    return "</F0," + std::to_string(size) + "," + std::string(colour) + ",noneF/>" + text;
}

}  // namespace client
