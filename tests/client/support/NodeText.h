// Every text under a node, in tree order: what a screen shows, as the tests read it.
#pragma once

#include <string>

#include "engine/node/Node.h"
#include "engine/ui/Text.h"

namespace testsupport {

inline std::string textUnder(const engine::Node* node) {
    if (!node) return {};
    std::string out;
    if (const auto* label = dynamic_cast<const engine::Text*>(node)) out += label->getString();
    for (const auto& child : node->getChildren()) out += textUnder(child.get());
    return out;
}

// The same for what shows: hidden nodes and everything under them left out.
inline std::string shownTextUnder(const engine::Node* node) {
    if (!node || !node->isVisible()) return {};
    std::string out;
    if (const auto* label = dynamic_cast<const engine::Text*>(node)) out += label->getString();
    for (const auto& child : node->getChildren()) out += shownTextUnder(child.get());
    return out;
}

}  // namespace testsupport
