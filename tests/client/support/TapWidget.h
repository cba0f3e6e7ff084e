// A synthetic tap on the centre of a widget found by tag under a screen's root.
#pragma once

#include <gtest/gtest.h>

#include "client/frame/ScreenBuilder.h"
#include "engine/input/Input.h"

namespace testsupport {

inline void tapWidget(engine::Node* root, int tag) {
    ASSERT_TRUE(root) << "no screen for widget " << tag;
    engine::Node* node = client::FindWidByTag(root, tag);
    ASSERT_TRUE(node) << "no widget " << tag;
    const engine::Rect box = node->worldBoundingBox();
    engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
}

}  // namespace testsupport
