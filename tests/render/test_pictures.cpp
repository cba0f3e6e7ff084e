// Scenes built from engine widgets, drawn by the window backend and compared with the stored
// pictures. The client's screens have theirs in test_screens.cpp.
#include <gtest/gtest.h>

#include "engine/node/RenderTexture.h"
#include "engine/node/Scale9Sprite.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RadialProgress.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "render/RenderFixture.h"

using namespace engine;
using rendertest::Image;

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 160;

// Four coloured quarters and a white notch at the top-left corner, so that any flip, turn or
// wrong texture rectangle shows.
std::string quarters() {
    static const std::string path = [] {
        Image image(32, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                Color4B c = y < 16
                                ? (x < 16 ? Color4B{220, 40, 40, 255} : Color4B{40, 200, 60, 255})
                                : (x < 16 ? Color4B{40, 80, 230, 255} : Color4B{240, 220, 40, 255});
                if (x < 6 && y < 6) c = {255, 255, 255, 255};
                image.set(x, y, c);
            }
        }
        return rendertest::saveAsset("quarters.png", image);
    }();
    return path;
}

// A 24 x 24 frame: 6-pixel corners in orange, edges in teal, a translucent centre.
std::string frame() {
    static const std::string path = [] {
        Image image(24, 24);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                bool edgeX = x < 6 || x >= 18, edgeY = y < 6 || y >= 18;
                Color4B c = edgeX && edgeY   ? Color4B{250, 140, 20, 255}
                            : edgeX || edgeY ? Color4B{20, 170, 170, 255}
                                             : Color4B{200, 200, 255, 120};
                image.set(x, y, c);
            }
        }
        return rendertest::saveAsset("frame.png", image);
    }();
    return path;
}

// Ten 12 x 16 cells side by side: digit d is d + 1 white bars on a dark cell.
std::string digits() {
    static const std::string path = [] {
        Image image(120, 16);
        for (int d = 0; d < 10; ++d) {
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 12; ++x) {
                    bool bar = y >= 15 - (d + 1) && x >= 2 && x < 10 && y % 2 == 1;
                    image.set(d * 12 + x, y,
                              bar ? Color4B{255, 255, 255, 255} : Color4B{60, 30, 90, 255});
                }
            }
        }
        return rendertest::saveAsset("digits.png", image);
    }();
    return path;
}

Ref<Layout> background(Node* scene, Color3B color) {
    Ref<Layout> back = Layout::create(Size(kWidth, kHeight));
    back->setBackGroundColorType(Layout::BackGroundColorType::Solid);
    back->setBackGroundColor(color);
    scene->addChild(back.get(), -10);
    return back;
}

Ref<Sprite> sprite(Node* parent, float x, float y) {
    Ref<Sprite> s = Sprite::create(quarters());
    s->setAnchorPoint({0.5f, 0.5f});
    s->setPosition(x, y);
    parent->addChild(s.get());
    return s;
}

}  // namespace

TEST_F(render_pictures, SpritesWithTransformsTintsAndBlending) {
    background(scene.get(), {50, 50, 60});
    sprite(scene.get(), 24, 136);
    sprite(scene.get(), 64, 136)->setRotation(30);
    sprite(scene.get(), 104, 136)->setFlippedX(true);
    sprite(scene.get(), 144, 136)->setFlippedY(true);
    sprite(scene.get(), 184, 136)->setOpacity(110);
    sprite(scene.get(), 224, 136)->setColor({255, 140, 0});

    Ref<Sprite> big = sprite(scene.get(), 40, 70);
    big->setScale(1.5f, 1);
    big->setSkewX(20);
    Ref<Sprite> corner = sprite(scene.get(), 90, 50);
    corner->setAnchorPoint({0, 0});  // its bottom-left corner at the position
    Ref<Sprite> part = Sprite::create(quarters(), Rect(16, 0, 16, 16));  // the green quarter
    part->setPosition(150, 70);
    part->setScale(2);
    scene->addChild(part.get());

    // Additive over a dark red square: the square shows through and brightens.
    Ref<Layout> square = Layout::create(Size(40, 40));
    square->setBackGroundColorType(Layout::BackGroundColorType::Solid);
    square->setBackGroundColor({120, 0, 0});
    square->setPosition(180, 10);
    scene->addChild(square.get());
    Ref<Sprite> glow = sprite(scene.get(), 200, 30);
    glow->setBlendFunc(BlendFunc::additive());
    glow->setOpacity(200);

    // z-order: the later-added sprite with the lower z draws below.
    Ref<Sprite> front = sprite(scene.get(), 40, 20);
    Ref<Sprite> behind = sprite(scene.get(), 52, 28);
    behind->setLocalZOrder(-1);
    rendertest::expectPicture("sprites", render(kWidth, kHeight));
}

TEST_F(render_pictures, NineSliceKeepsCornersAndStretchesTheRest) {
    background(scene.get(), {30, 30, 30});
    Ref<Scale9Sprite> wide = Scale9Sprite::create(frame(), Rect(6, 6, 12, 12));
    wide->setPreferredSize({140, 50});
    wide->setPosition(10, 100);
    scene->addChild(wide.get());

    Ref<Scale9Sprite> tall = Scale9Sprite::create(frame(), Rect(6, 6, 12, 12));
    tall->setPreferredSize({40, 90});
    tall->setPosition(170, 60);
    scene->addChild(tall.get());

    // Smaller than its corners: the corners shrink.
    Ref<Scale9Sprite> small = Scale9Sprite::create(frame(), Rect(6, 6, 12, 12));
    small->setPreferredSize({8, 8});
    small->setPosition(220, 140);
    scene->addChild(small.get());

    // An image widget sized with nine-slice on and off.
    Ref<ImageView> sliced = ImageView::create(frame());
    sliced->setScale9Enabled(true);
    sliced->setCapInsets(Rect(6, 6, 12, 12));
    sliced->setContentSize({70, 40});
    sliced->setPosition(10, 20);
    scene->addChild(sliced.get());
    Ref<ImageView> stretched = ImageView::create(frame());
    stretched->setContentSize({70, 40});
    stretched->setPosition(90, 20);
    scene->addChild(stretched.get());
    rendertest::expectPicture("nine_slice", render(kWidth, kHeight));
}

TEST_F(render_pictures, TextLabelsInLatinAndChinese) {
    background(scene.get(), {20, 24, 40});
    Ref<Text> hello = Text::create("Hello, world 123", "Arial", 20);
    hello->setAnchorPoint({0, 1});
    hello->setPosition(8, 152);
    scene->addChild(hello.get());

    Ref<Text> chinese = Text::create("登入游戏", "res/font/msyh.ttf", 24);
    chinese->setAnchorPoint({0, 1});
    chinese->setPosition(8, 122);
    chinese->setTextColor({255, 173, 0, 255});
    scene->addChild(chinese.get());

    // Wrapped into an area and centred on both axes.
    Ref<Text> area = Text::create("a label that wraps inside its box", "Arial", 16);
    area->setTextAreaSize({110, 70});
    area->setTextHorizontalAlignment(TextHAlignment::Center);
    area->setTextVerticalAlignment(TextVAlignment::Center);
    area->setPosition(8, 10);
    scene->addChild(area.get());

    // A button's title over its image, tinted by the button.
    Ref<Button> button = Button::create(frame());
    button->setScale9Enabled(true);
    button->setCapInsets(Rect(6, 6, 12, 12));
    button->setContentSize({100, 36});
    button->setTitleText("确定 OK");
    button->setTitleFontSize(18);
    button->setTitleColor({255, 255, 180});
    button->setPosition(130, 30);
    scene->addChild(button.get());
    rendertest::expectPicture("text", render(kWidth, kHeight));
}

TEST_F(render_pictures, ClippingContainersScrollAndListViews) {
    background(scene.get(), {40, 40, 40});
    // A scroll view over content larger than itself, scrolled part-way.
    Ref<ScrollView> scroll = ScrollView::create();
    scroll->setContentSize({100, 80});
    scroll->setInnerContainerSize({100, 240});
    scroll->setPosition(10, 60);
    scroll->setBackGroundColorType(Layout::BackGroundColorType::Solid);
    scroll->setBackGroundColor({0, 0, 80});
    for (int i = 0; i < 6; ++i) {
        Ref<Sprite> s = Sprite::create(quarters());
        s->setPosition(20 + (i % 2) * 40, 20 + i * 36);
        scroll->getInnerContainer()->addChild(s.get());
    }
    scroll->jumpToPercentVertical(40);
    scene->addChild(scroll.get());

    // A list view of coloured rows, the last ones cut off at its bottom edge.
    Ref<ListView> list = ListView::create();
    list->setContentSize({90, 100});
    list->setItemsMargin(4);
    list->setPosition(130, 30);
    for (int i = 0; i < 6; ++i) {
        Ref<Layout> row = Layout::create(Size(90, 24));
        row->setBackGroundColorType(Layout::BackGroundColorType::Solid);
        row->setBackGroundColor({static_cast<unsigned char>(60 + i * 35), 120, 60});
        list->pushBackCustomItem(row.get());
    }
    list->refreshView();
    scene->addChild(list.get());

    // Clipping inside clipping: only the overlap of the two boxes shows.
    Ref<Layout> outer = Layout::create(Size(60, 40));
    outer->setClippingEnabled(true);
    outer->setPosition(10, 8);
    Ref<Layout> inner = Layout::create(Size(60, 40));
    inner->setClippingEnabled(true);
    inner->setPosition(30, 20);
    Ref<Sprite> s = Sprite::create(quarters());
    s->setScale(3);
    s->setPosition(0, -30);
    inner->addChild(s.get());
    outer->addChild(inner.get());
    scene->addChild(outer.get());
    rendertest::expectPicture("clipping", render(kWidth, kHeight));
}

TEST_F(render_pictures, DigitAtlasLabels) {
    background(scene.get(), {10, 10, 10});
    Ref<TextAtlas> all = TextAtlas::create("0123456789", digits(), 12, 16, "0");
    all->setPosition(10, 120);
    scene->addChild(all.get());
    // A character outside the map leaves its cell empty.
    Ref<TextAtlas> gap = TextAtlas::create("9x07", digits(), 12, 16, "0");
    gap->setPosition(10, 80);
    gap->setScale(2);
    scene->addChild(gap.get());
    Ref<TextAtlas> tinted = TextAtlas::create("42", digits(), 12, 16, "0");
    tinted->setPosition(150, 80);
    tinted->setColor({255, 80, 80});
    scene->addChild(tinted.get());
    rendertest::expectPicture("digit_atlas", render(kWidth, kHeight));
}

TEST_F(render_pictures, MissingImagesAreLabelledPlaceholderBoxes) {
    background(scene.get(), {25, 25, 25});
    Ref<ImageView> image = ImageView::create("ui/missing_icon.png");
    image->setContentSize({110, 50});
    image->setPosition(8, 100);
    scene->addChild(image.get());
    Ref<Button> button = Button::create("ui/missing_button.png");
    button->setTitleText("Go");
    button->setPosition(130, 100);
    scene->addChild(button.get());
    Ref<Layout> panel = Layout::create(Size(110, 60));
    panel->setBackGroundImage("ui/missing_panel.png");
    panel->setPosition(8, 20);
    scene->addChild(panel.get());
    Ref<TextAtlas> digitsMissing = TextAtlas::create("123", "ui/missing_digits.png", 20, 30, "0");
    digitsMissing->setPosition(140, 30);
    scene->addChild(digitsMissing.get());
    // A plain sprite of a missing file does not exist at all.
    EXPECT_EQ(Sprite::create("ui/missing_sprite.png"), nullptr);
    rendertest::expectPicture("placeholders", render(kWidth, kHeight));
}

TEST_F(render_pictures, GreyAndInactiveLooks) {
    background(scene.get(), {70, 70, 90});
    auto grey = ShaderProgram::create("src/effect3D/VS_CLOSE_LL.fx", "src/effect3D/PS_HD_LL.fx");
    auto inactive = ShaderProgram::create("src/effect3D/VS_LD_LL.fx", "src/effect3D/PS_GH_LL.fx");
    sprite(scene.get(), 30, 120)->setScale(1.5f);  // as it is
    sprite(scene.get(), 90, 120)->setShaderProgram(grey);
    sprite(scene.get(), 150, 120)->setShaderProgram(inactive);
    Ref<Sprite> darkGrey = sprite(scene.get(), 210, 120);
    darkGrey->setShaderProgram(grey);
    darkGrey->setColor({178, 178, 178});

    // On a widget the look goes on its image; the widget's other parts keep theirs. A look
    // on the widget itself reaches renderers that have none of their own.
    Ref<Button> onImage = Button::create(quarters());
    onImage->setTitleText("A");
    onImage->getVirtualRenderer()->setShaderProgram(grey);
    onImage->setPosition(20, 30);
    onImage->setScale(1.5f);
    scene->addChild(onImage.get());
    Ref<Button> onWidget = Button::create(quarters());
    onWidget->setTitleText("B");
    onWidget->setTitleColor({255, 60, 60});
    onWidget->setShaderProgram(grey);
    onWidget->setPosition(120, 30);
    onWidget->setScale(1.5f);
    scene->addChild(onWidget.get());
    rendertest::expectPicture("grey_program", render(kWidth, kHeight));
}

TEST_F(render_pictures, RenderTargetCapturesShowAsImages) {
    background(scene.get(), {0, 60, 0});
    Ref<Node> group = Node::create();
    group->setPosition(0, 0);
    sprite(group.get(), 20, 20);
    sprite(group.get(), 44, 30)->setRotation(45);
    scene->addChild(group.get());

    // The box (0, 0)-(64, 48) of what the group draws, shown elsewhere, larger and faded.
    Ref<RenderTexture> shot = RenderTexture::create(Size(64, 48));
    ASSERT_TRUE(shot->capture(group.get()));
    shot->setPosition(100, 10);
    shot->setScale(1.5f);
    shot->setOpacity(200);
    scene->addChild(shot.get());
    // Its picture in a sprite too, as the captures of the effects use it.
    Ref<Sprite> copy = Sprite::createWithTexture(shot->getTexture());
    copy->setPosition(30, 90);
    copy->setFlippedX(true);
    scene->addChild(copy.get());

    // A snapshot of the whole visible area, half transparent, in the top-right corner.
    setVisibleSize({kWidth, kHeight});
    setWindowSize({kWidth, kHeight});
    Ref<RenderTexture> snapshot = RenderTexture::create();
    ASSERT_TRUE(snapshot->captureScene());
    snapshot->setScale(0.25f);
    snapshot->setAnchorPoint({1, 1});
    snapshot->setPosition(kWidth, kHeight);
    scene->addChild(snapshot.get());
    setWindowSize({960, 640});
    rendertest::expectPicture("capture", render(kWidth, kHeight));
}

TEST_F(render_pictures, RadialProgressSweeps) {
    background(scene.get(), {30, 30, 50});
    struct Case {
        float percent;
        bool reverse;
        Vec2 midpoint;
    };
    const Case cases[] = {{25, false, {0.5f, 0.5f}},   {62.5f, false, {0.5f, 0.5f}},
                          {40, true, {0.5f, 0.5f}},    {100, false, {0.5f, 0.5f}},
                          {70, false, {0.25f, 0.75f}}, {0, false, {0.5f, 0.5f}}};
    float x = 10;
    for (const Case& c : cases) {
        Ref<RadialProgress> progress = RadialProgress::create(Sprite::create(quarters()));
        progress->setPercentage(c.percent);
        progress->setReverseDirection(c.reverse);
        progress->setMidpoint(c.midpoint);
        progress->setPosition(x, 60);
        x += 38;
        scene->addChild(progress.get());
    }
    rendertest::expectPicture("radial_progress", render(kWidth, kHeight));
}

namespace {

class render_captures : public rendertest::RenderFixture {};

}  // namespace

// What is translucent in a capture shows as it did when it was captured, and a capture drawn
// faded fades like any image.
TEST_F(render_captures, TranslucentPartsKeepTheirBrightness) {
    Ref<Node> group = Node::create();
    Ref<Sprite> half = Sprite::create(
        rendertest::saveAsset("half-white.png", rendertest::solid(16, 16, {255, 255, 255, 128})));
    half->setAnchorPoint({0, 0});
    group->addChild(half.get());
    scene->addChild(group.get());

    Ref<RenderTexture> shot = RenderTexture::create(Size(16, 16));
    ASSERT_TRUE(shot->capture(group.get()));
    shot->setAnchorPoint({0, 0});
    shot->setPosition(20, 0);
    scene->addChild(shot.get());
    Ref<Sprite> faded = Sprite::createWithTexture(shot->getTexture());
    faded->setAnchorPoint({0, 0});
    faded->setPosition(40, 0);
    faded->setOpacity(128);
    scene->addChild(faded.get());

    Image image = render(64, 16);
    const int direct = image.at(8, 8).r;
    EXPECT_NEAR(direct, 128, 2);
    EXPECT_NEAR(image.at(28, 8).r, direct, 2);  // the capture, as the sprite it holds
    EXPECT_NEAR(image.at(48, 8).r, direct / 2, 2);
}
