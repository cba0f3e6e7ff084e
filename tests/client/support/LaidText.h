// The words that the kit's rich text laid out under a widget, in order ("" without a layout).
#pragma once

#include <string>

#include "client/kit/RichText.h"
#include "engine/node/Node.h"
#include "engine/ui/Text.h"

namespace testsupport {

inline std::string laidWords(engine::Node* widget) {
    std::string out;
    engine::Node* container = widget ? widget->getChildByTag(client::kRichTextContainerTag) : nullptr;
    if (!container) return out;
    for (const auto& piece : container->getChildren())
        if (auto* text = dynamic_cast<engine::Text*>(piece.get())) out += text->getString();
    return out;
}

}  // namespace testsupport
