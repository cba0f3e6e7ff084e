// Text in the window takes exactly the room the headless measurement gives it: the glyphs
// advance by the measurer's advances and stay inside the label's box.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

class render_text : public rendertest::RenderFixture {};

struct Sample {
    const char* text;
    const char* font;
    int size;
    float areaWidth;  // 0: no area
};

const Sample kSamples[] = {
    {"Hello, world", "Arial", 20, 0},
    {"登入游戏 服务器", "res/font/msyh.ttf", 24, 0},
    {"混合 Mixed 文字 text 123", "msyh", 18, 0},
    {"first line\nsecond, longer line\n第三行", "Arial", 16, 0},
    {"a long label that the area breaks into several lines of text", "Arial", 14, 120},
    {"", "Arial", 20, 0},
};

}  // namespace

TEST_F(render_text, WindowedLinesAdvanceExactlyAsTheyMeasureHeadless) {
    sdl::Glyphs& glyphs = backend->renderer().glyphs();
    for (const Sample& s : kSamples) {
        Ref<Text> label = Text::create(s.text, s.font, s.size);
        if (s.areaWidth > 0) label->setTextAreaSize({s.areaWidth, 0});
        float widest = 0;
        for (const std::string& line : label->lines()) {
            float advance = glyphs.layLine(s.font, s.size, line, {0, 0}, [](auto&&...) {});
            EXPECT_FLOAT_EQ(advance, fonts().measure(s.font, s.size, line).width) << line;
            widest = std::max(widest, advance);
        }
        EXPECT_FLOAT_EQ(widest, label->getAutoRenderSize().width) << s.text;
    }
}

TEST_F(render_text, GlyphsStayInsideTheLabelsBox) {
    sdl::Glyphs& glyphs = backend->renderer().glyphs();
    for (const Sample& s : kSamples) {
        Ref<Text> label = Text::create(s.text, s.font, s.size);
        if (s.areaWidth > 0) label->setTextAreaSize({s.areaWidth, 0});
        Size box = label->getContentSize();
        int count = 0;
        glyphs.layText(*label, [&](const Rect& dest, const sdl::Glyphs::Glyph&) {
            ++count;
            // A glyph's ink may stick out of its advance by a pixel or so at the line's ends.
            EXPECT_GE(dest.minX(), -2) << s.text;
            EXPECT_LE(dest.maxX(), box.width + 2) << s.text;
            EXPECT_GE(dest.minY(), -1) << s.text;
            EXPECT_LE(dest.maxY(), box.height + 1) << s.text;
        });
        EXPECT_EQ(count > 0, std::string(s.text).find_first_not_of(" \n") != std::string::npos)
            << s.text;
    }
}

TEST_F(render_text, DrawnInkFillsTheMeasuredWidthAndNoMore) {
    Ref<Text> label = Text::create("Wide text 宽", "Arial", 24);
    label->setPosition(10, 10);
    scene->addChild(label.get());
    rendertest::Image image = render(240, 60);
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).r > 40) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    Size box = label->getContentSize();
    ASSERT_GE(right, 0) << "no text was drawn";
    EXPECT_GE(left, 10 - 1);
    EXPECT_LE(right, 10 + box.width + 1);
    EXPECT_GT(right - left, box.width * 0.85f);  // the ink spans nearly all of the advance
    EXPECT_GE(top, 60 - 10 - static_cast<int>(box.height) - 1);
    EXPECT_LE(bottom, 60 - 10);
}

TEST_F(render_text, ALabelDrawnAgainAfterAChangeShowsWhatAFreshDrawingShows) {
    // A label drawn, then changed in a way its glyphs depend on, then drawn again: the frame
    // equals one drawn by a renderer that never saw the label; unchanged, it draws the same.
    sdl::Glyphs& glyphs = backend->renderer().glyphs();
    struct Change {
        const char* what;
        std::function<void(Text&)> apply;
        bool looksTheSame = false;
    };
    const Change changes[] = {
        {"nothing", [](Text&) {}, true},
        {"the text", [](Text& l) { l.setString("Other words 另一行"); }},
        {"a letter", [](Text& l) { l.setString("Hello 你好\nsecond lime"); }},
        {"the size", [](Text& l) { l.setFontSize(22); }},
        {"the alignment", [](Text& l) { l.setTextHorizontalAlignment(TextHAlignment::Right); }},
        {"the area", [](Text& l) { l.setTextAreaSize({60, 0}); }},
        // Other glyphs packed first: the label's land elsewhere in the atlas.
        {"the atlas emptied",
         [&glyphs](Text&) {
             glyphs.forget();
             glyphs.layLine("Arial", 30, "XYZ其他", {0, 0}, [](auto&&...) {});
         },
         true},
        // A default font that cannot be read: the label's glyphs are gone.
        {"the default font", [](Text&) { fonts().setDefaultFontPath("elsewhere/none.ttc"); }},
    };
    for (const Change& c : changes) {
        scene->removeAllChildren();
        Ref<Text> label = Text::create("Hello 你好\nsecond line", "Arial", 16);
        label->setTextAreaSize({200, 0});
        label->setAnchorPoint({0, 0});
        label->setPosition(4, 4);
        scene->addChild(label.get());
        const rendertest::Image first = render(240, 80);
        c.apply(*label);
        const rendertest::Image again = render(240, 80);
        sdl::Renderer fresh;
        EXPECT_TRUE(fresh.renderImage(scene.get(), {0, 0, 240, 80}, 240, 80).rgba == again.rgba)
            << c.what;
        EXPECT_EQ(first.rgba == again.rgba, c.looksTheSame) << c.what;
        fonts().setDefaultFontPath("");
    }
}
