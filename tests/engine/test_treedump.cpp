// The tree dump: one line per node, indented by depth, children in drawing order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/debug/TreeDump.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Builds a small tree that has each special case in it: a child drawn before older ones, a hidden
// node, a line break in a text and an image that cannot be loaded.
TEST(TreeDump, WritesOneIndentedLinePerNodeInDrawingOrder) {
    Ref<Layout> root = Layout::create(Size(960, 640));
    root->setName("root");
    root->setTag(1);
    Ref<Text> title = Text::create("Hi\n2", "Arial", 22);
    title->setName("title");
    title->setTag(5);
    // A fixed area makes the dumped size independent of the font installed on the machine.
    title->setTextAreaSize(Size(200, 30));
    title->setPosition(480, 600);
    root->addChild(title.get());
    Ref<ImageView> icon = ImageView::create("ui/none-treedump.png");
    root->addChild(icon.get());
    Ref<Node> behind = Node::create();
    behind->setName("behind");
    behind->setPosition(1.5f, -2.25f);
    behind->setVisible(false);
    behind->setOpacity(128);
    root->addChild(behind.get(), -1);  // added last, drawn first
    behind->addChild(Sprite::create().get());

    // The newline inside the title is written as an escape, which keeps the rule of one line per
    // node.
    EXPECT_EQ(dumpTree(root.get()),
              "Layout \"root\" tag=1 pos=(0,0) size=(960,640) visible opacity=255\n"
              "  Node \"behind\" tag=-1 pos=(1.5,-2.25) size=(0,0) hidden opacity=128\n"
              "    Sprite \"\" tag=-1 pos=(0,0) size=(0,0) visible opacity=255 | no-texture\n"
              "  Text \"title\" tag=5 pos=(480,600) size=(200,30) visible opacity=255"
              " | text=\"Hi\\n2\" font=\"Arial\" size=22\n"
              "  ImageView \"\" tag=-1 pos=(0,0) size=(64,64) visible opacity=255"
              " | file=\"ui/none-treedump.png\" placeholder\n");
    // The second argument limits the depth: 0 prints the node itself without its children.
    EXPECT_EQ(dumpTree(root.get(), 0),
              "Layout \"root\" tag=1 pos=(0,0) size=(960,640) visible opacity=255\n");
    EXPECT_EQ(dumpTree(nullptr), "");

    root->setTouchEnabled(true);
    root->setClippingEnabled(true);
    EXPECT_EQ(describeNode(*root),
              "Layout \"root\" tag=1 pos=(0,0) size=(960,640) visible opacity=255"
              " | touch clipping");

    testsupport::LogCapture log;
    logTree(root.get(), LogLevel::Info, "screen");
    // Five nodes give five log lines. Each carries the "screen: " prefix, followed by the line's
    // own indentation.
    EXPECT_EQ(log.lines().size(), 5u);
    EXPECT_EQ(log.count("screen:   Node \"behind\""), 1);
}

TEST(TreeDump, FormatsNumbersCompactly) {
    struct Case {
        float value;
        const char* text;
    };
    // Two decimals at most, with trailing zeros dropped: 2.3333 becomes 2.33 and 0.004 becomes 0.
    // Negative zero loses its sign, and a million is written out without an exponent.
    const Case cases[] = {{0, "0"},          {-0.0f, "0"},      {12, "12"},
                          {-3.5f, "-3.5"},   {2.3333f, "2.33"}, {0.004f, "0"},
                          {1e6f, "1000000"}, {NAN, "nan"},      {-INFINITY, "-inf"}};
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

}  // namespace
