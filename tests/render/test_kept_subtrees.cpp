// What the window backend keeps of a subtree between frames: a frame where nothing changed
// walks no node, and after any change to what a node deep in a kept subtree draws, to its
// children or their order, or to where it stands, the frame shows what a renderer drawing
// the scene for the first time shows.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/node/GridNode.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/RadialProgress.h"
#include "engine/ui/Text.h"
#include "render/RenderFixture.h"

using namespace engine;
using rendertest::Image;

namespace {

// Counts the pixels whose channels differ by more than one step.
int differing(const Image& a, const Image& b) {
    int count = 0;
    for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
        for (size_t c = 0; c < 4; ++c) {
            if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 1) {
                ++count;
                break;
            }
        }
    }
    return count;
}

class render_kept : public rendertest::RenderFixture {
protected:
    // A 16 x 16 picture, red on its left half and blue on its right.
    static std::string halves() {
        static const std::string file = rendertest::saveAsset("kept-halves.png", [] {
            Image picture = rendertest::solid(16, 16, {255, 0, 0, 255});
            for (int y = 0; y < 16; ++y) {
                for (int x = 8; x < 16; ++x) picture.set(x, y, {0, 0, 255, 255});
            }
            return picture;
        }());
        return file;
    }
    static Ref<Sprite> sprite(Node* parent, float x, float y) {
        Ref<Sprite> s = Sprite::create(halves());
        s->setAnchorPoint({0, 0});
        s->setPosition(x, y);
        parent->addChild(s.get());
        return s;
    }
    // What the test's own renderer draws walking the whole tree. A second renderer would give
    // the pictures backend objects of its own, and the next frame of the first would walk all
    // of it again; this one keeps what it kept.
    Image walkedWhole() {
        backend->renderer().setKeeping(false);
        const Image whole = render(128, 64);
        backend->renderer().setKeeping(true);
        return whole;
    }
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    // Each change in turn: the frame after it shows what a renderer drawing the scene for the
    // first time shows, and once nothing changes, a frame is the draw calls of one before it
    // made again and shows the same.
    void expectEachShows(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            c.apply();
            const Image drawn = render(128, 64);
            EXPECT_EQ(differing(drawn, fresh()), 0) << c.change;
            // The second renderer gave the pictures backend objects of its own: the next frame
            // makes them anew (and is not kept whole), the one after is kept.
            render(128, 64);
            render(128, 64);
            const Image again = render(128, 64);
            EXPECT_TRUE(backend->renderer().frameDrawnAgain()) << c.change;
            EXPECT_EQ(differing(again, drawn), 0) << c.change << ", drawn again";
        }
    }
    // What a renderer that walks the whole tree every frame draws.
    Image fresh() {
        sdl::Renderer renderer;
        renderer.setKeeping(false);
        return renderer.renderImage(scene.get(), {0, 0, 128, 64}, 128, 64);
    }
};

}  // namespace

TEST_F(render_kept, AFrameWhereNothingChangedWalksNoNode) {
    Ref<Node> group = Node::create();
    scene->addChild(group.get());
    for (int i = 0; i < 5; ++i) sprite(group.get(), 20.0f * i, 10);
    Ref<Text> label = Text::create("kept", "", 12);
    label->setPosition(60, 40);
    scene->addChild(label.get());
    render(128, 64);
    EXPECT_GT(backend->renderer().nodesWalked(), 7);
    // A node that changed in each of the two frames before keeps nothing (the scene, made
    // and filled as the test starts, may look so): a second frame keeps all there is.
    const Image first = render(128, 64);
    const Image second = render(128, 64);
    EXPECT_EQ(backend->renderer().nodesWalked(), 0);
    EXPECT_TRUE(backend->renderer().frameDrawnAgain());
    EXPECT_TRUE(second.rgba == first.rgba);
    // One sprite moved: its parent is walked again, the others it holds are handed over.
    group->getChildren()[2]->setPositionX(45);
    const Image third = render(128, 64);
    EXPECT_EQ(backend->renderer().nodesWalked(), 2) << "the scene and the group";
    EXPECT_EQ(differing(third, fresh()), 0);
}

TEST_F(render_kept, EveryChangeBelowAKeptSubtreeShowsInTheNextFrame) {
    Ref<Node> outer = Node::create();
    Ref<Node> middle = Node::create();
    outer->setPosition(4, 4);
    scene->addChild(outer.get());
    outer->addChild(middle.get());
    Ref<Sprite> a = sprite(middle.get(), 0, 0);
    Ref<Sprite> b = sprite(middle.get(), 8, 4);  // over a's right half
    Ref<Text> label = Text::create("ab", "", 12);
    label->setAnchorPoint({0, 0});
    label->setPosition(30, 30);
    middle->addChild(label.get());
    Ref<ImageView> image = ImageView::create(halves());
    image->setAnchorPoint({0, 0});
    image->setPosition(60, 0);
    middle->addChild(image.get());
    Ref<LoadingBar> bar = LoadingBar::create(halves(), 100);
    bar->setAnchorPoint({0, 0});
    bar->setPosition(80, 0);
    middle->addChild(bar.get());
    Ref<Layout> panel = Layout::create({12, 12});
    panel->setPosition(100, 30);
    panel->setBackGroundColorType(Layout::BackGroundColorType::Solid);
    panel->setBackGroundColor({0, 255, 0});
    middle->addChild(panel.get());
    Ref<Button> button = Button::create(halves(), "", "");
    button->setAnchorPoint({0, 0});
    button->setPosition(100, 0);
    button->setColor({255, 255, 0});
    middle->addChild(button.get());
    Ref<RadialProgress> sweep = RadialProgress::create(Sprite::create(halves()));
    sweep->setPercentage(100);
    sweep->setPosition(30, 0);
    middle->addChild(sweep.get());
    Ref<Sprite> extra;

    const std::vector<Case> cases = {
        {"colour", [&] { a->setColor({0, 255, 0}); }},
        {"opacity", [&] { b->setOpacity(100); }},
        {"hidden", [&] { b->setVisible(false); }},
        {"shown", [&] { b->setVisible(true); }},
        {"part of the picture", [&] { a->setTextureRect({8, 0, 8, 16}); }},
        {"flipped", [&] { b->setFlippedX(true); }},
        {"blend", [&] { b->setBlendFunc(BlendFunc::additive()); }},
        {"reordered", [&] { a->setLocalZOrder(5); }},
        {"moved", [&] { b->setPosition(10, 20); }},
        {"scaled", [&] { b->setScale(1.5f); }},
        {"turned", [&] { a->setRotation(30); }},
        {"parent moved", [&] { middle->setPosition(3.25f, 1.5f); }},
        {"parent scaled", [&] { middle->setScale(0.75f); }},
        {"top moved", [&] { outer->setPosition(-2, 6); }},
        {"added", [&] { extra = sprite(middle.get(), 40, 40); }},
        {"removed", [&] { extra->removeFromParent(); }},
        {"text", [&] { label->setString("abc"); }},
        {"text colour", [&] { label->setTextColor({255, 0, 0, 255}); }},
        {"image's renderer", [&] { image->getVirtualRenderer()->setColor({0, 0, 0}); }},
        {"image flipped", [&] { image->setFlippedX(true); }},
        {"bar", [&] { bar->setPercent(50); }},
        {"background", [&] { panel->setBackGroundColor({255, 0, 255}); }},
        {"pressed", [&] { button->setHighlighted(true); }},
        {"disabled", [&] { button->setEnabled(false); }},
        {"sweep", [&] { sweep->setPercentage(30); }},
        {"sweep's sprite", [&] { sweep->getSprite()->setColor({0, 255, 255}); }},
    };
    render(128, 64);
    expectEachShows(cases);
}

TEST_F(render_kept, ASubtreeThatOnlyMovedIsHandedOverWhereItStandsNow) {
    Ref<Node> walker = Node::create();
    scene->addChild(walker.get());
    sprite(walker.get(), 0, 0);
    sprite(walker.get(), 10, 10);
    sprite(scene.get(), 100, 40);  // stands still
    render(128, 64);
    render(128, 64);  // all of it kept (see AFrameWhereNothingChangedWalksNoNode)
    for (int step = 1; step <= 6; ++step) {
        walker->setPosition(7.3f * static_cast<float>(step), 2.1f * static_cast<float>(step));
        const Image drawn = render(128, 64);
        EXPECT_EQ(backend->renderer().nodesWalked(), 1) << "only the scene, step " << step;
        EXPECT_EQ(differing(drawn, walkedWhole()), 0) << "step " << step;
    }
}

TEST_F(render_kept, ANodeThatBatchesItsChildrenIsDrawnAnewInsideWhatIsKeptAroundIt) {
    Ref<Node> outer = Node::create();
    outer->setPosition(2, 3);
    scene->addChild(outer.get());
    sprite(outer.get(), 10, 10);  // below the particles
    Ref<Node> emitter = Node::create();
    emitter->setBatchedChildren(true);
    outer->addChild(emitter.get());
    std::vector<Ref<Sprite>> particles;
    for (int i = 0; i < 6; ++i) particles.push_back(sprite(emitter.get(), 8.0f * i, 12));
    sprite(outer.get(), 30, 14);  // above them
    render(128, 64);
    render(128, 64);
    for (int step = 1; step <= 4; ++step) {
        for (size_t i = 0; i < particles.size(); ++i) {
            particles[i]->setPosition(8.0f * static_cast<float>(i) + 3.5f * static_cast<float>(step),
                                      12.0f + 2.0f * static_cast<float>(step));
            particles[i]->setOpacity(255 - 40 * step);
        }
        const Image drawn = render(128, 64);
        EXPECT_EQ(backend->renderer().nodesWalked(), 1) << "only the emitter, step " << step;
        EXPECT_EQ(differing(drawn, walkedWhole()), 0) << "step " << step;
    }
    Ref<Sprite> extra;
    const std::vector<Case> cases = {
        {"emitter hidden", [&] { emitter->setVisible(false); }},
        {"emitter shown", [&] { emitter->setVisible(true); }},
        {"particle added", [&] { extra = sprite(emitter.get(), 50, 30); }},
        {"particle recoloured", [&] { extra->setColor({0, 255, 0}); }},
        {"particle removed", [&] { extra->removeFromParent(); }},
        {"emitter moved", [&] { emitter->setPosition(5, -4); }},
        {"emitter below", [&] { emitter->setLocalZOrder(-1); }},
        {"surroundings moved", [&] { outer->setPosition(6, 1); }},
    };
    expectEachShows(cases);
}

TEST_F(render_kept, APictureAnotherRendererDrewIsLookedUpAgain) {
    // A second renderer drawing the same pictures gives them backend objects of its own, and
    // the first one's go: what was kept with them is not drawn again.
    Ref<Node> group = Node::create();
    scene->addChild(group.get());
    for (int i = 0; i < 3; ++i) sprite(group.get(), 20.0f * i, 10);
    render(128, 64);
    render(128, 64);
    ASSERT_EQ(backend->renderer().nodesWalked(), 0);
    const Image other = fresh();
    const Image drawn = render(128, 64);
    EXPECT_GT(backend->renderer().nodesWalked(), 0);
    EXPECT_EQ(differing(drawn, other), 0);
}

TEST_F(render_kept, AFrameWithAClipWhereNothingChangedIsDrawnAgainUntilSomethingDoes) {
    Ref<Layout> window = Layout::create({40, 30});
    window->setPosition(10, 10);
    window->setClippingEnabled(true);
    scene->addChild(window.get());
    Ref<Sprite> inside = sprite(window.get(), -6, 20);  // past the clip's left and top
    Ref<Node> emitter = Node::create();
    emitter->setBatchedChildren(true);
    window->addChild(emitter.get());
    std::vector<Ref<Sprite>> particles;
    for (int i = 0; i < 3; ++i) particles.push_back(sprite(emitter.get(), 20.0f + 8.0f * i, 4));
    Ref<Text> label = Text::create("ab", "", 12);
    label->setPosition(80, 30);
    scene->addChild(label.get());
    render(128, 64);
    render(128, 64);
    const Image again = render(128, 64);
    EXPECT_TRUE(backend->renderer().frameDrawnAgain());
    EXPECT_EQ(backend->renderer().nodesWalked(), 0);
    EXPECT_EQ(differing(again, fresh()), 0);
    const std::vector<Case> cases = {
        {"clip moved", [&] { window->setPosition(14, 8); }},
        {"clip resized", [&] { window->setContentSize({30, 20}); }},
        {"clip off", [&] { window->setClippingEnabled(false); }},
        {"clip on", [&] { window->setClippingEnabled(true); }},
        {"clipped sprite moved", [&] { inside->setPosition(-2, 12); }},
        {"particle moved", [&] { particles[1]->setPosition(24, 9); }},
        {"particle faded", [&] { particles[0]->setOpacity(90); }},
        {"emitter hidden", [&] { emitter->setVisible(false); }},
        {"emitter shown", [&] { emitter->setVisible(true); }},
        {"particle removed", [&] { particles[2]->removeFromParent(); }},
        {"text", [&] { label->setString("abc"); }},
    };
    expectEachShows(cases);
}

TEST_F(render_kept, AFrameWithAGridIsWalkedEachTime) {
    // An action moves a grid's tiles without the tree knowing: the grid's picture is drawn
    // anew, and the frame around it is never made again as it was.
    Ref<GridNode> grid = GridNode::create();
    grid->setGridArea({0, 0, 64, 64});
    sprite(grid.get(), 10, 10);
    scene->addChild(grid.get());
    grid->makeGrid(1, 1);
    render(128, 64);
    render(128, 64);
    render(128, 64);
    EXPECT_FALSE(backend->renderer().frameDrawnAgain());
    for (std::array<Vec2, 4>* corners : {&grid->grid()->at(0, 0).corners}) {
        for (Vec2& corner : *corners) corner.x += 30;
    }
    const Image drawn = render(128, 64);
    EXPECT_EQ(differing(drawn, walkedWhole()), 0);
}
