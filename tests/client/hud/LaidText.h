// The words that rich text laid out under a widget, in order ("" without a widget or a layout).
#pragma once

#include <string>

#include "client/kit/RichText.h"
#include "engine/node/Node.h"
#include "engine/ui/Text.h"

namespace testsupport {

inline std::string laidWords(engine::Node* widget) {
    engine::Node* box = widget ? widget->getChildByTag(client::kRichTextContainerTag) : nullptr;
    std::string out;
    if (!box) return out;
    for (const auto& piece : box->getChildren()) {
        if (auto* t = dynamic_cast<engine::Text*>(piece.get())) out += t->getString();
    }
    return out;
}

}  // namespace testsupport
