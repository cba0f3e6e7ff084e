// A text label: UTF-8 text in a font (a font file, or a name such as "Arial" that the font
// measurer resolves), a pixel size, a colour, an optional area with horizontal and vertical
// alignment. Its size is the measured size of its text, or the area where one is set (a zero
// side of the area takes the measured side). With an area width, lines break where the next
// character would pass it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Text : public Widget {
public:
    static constexpr int kDefaultFontSize = 20;
    static constexpr const char* kDefaultFont = "Arial";

    Text();
    static Ref<Text> create() { return make<Text>(); }
    static Ref<Text> create(const std::string& text, const std::string& font, int fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Characters, not bytes.
    size_t getStringLength() const;

    void setFontName(const std::string& font);
    const std::string& getFontName() const { return font_; }
    void setFontSize(int size);
    int getFontSize() const { return fontSize_; }
    void setTextColor(Color4B color) { setDrawn(textColor_, color); }
    Color4B getTextColor() const { return textColor_; }

    void setTextAreaSize(Size area);
    Size getTextAreaSize() const { return area_; }
    void setTextHorizontalAlignment(TextHAlignment a) { setDrawn(hAlign_, a); }
    TextHAlignment getTextHorizontalAlignment() const { return hAlign_; }
    void setTextVerticalAlignment(TextVAlignment a) { setDrawn(vAlign_, a); }
    TextVAlignment getTextVerticalAlignment() const { return vAlign_; }

    // The text's own extent: its widest line by the height of all its lines.
    Size getAutoRenderSize() const { return measured_; }
    // The lines as drawn, and the height of one.
    const std::vector<std::string>& lines() const { return lines_; }
    float lineHeight() const { return lineHeight_; }
    // Where a line starts in the label's own space (x of its left end, y of its baseline box
    // bottom), after alignment.
    Vec2 lineOrigin(size_t line) const;

    const char* typeName() const override { return "Text"; }
    std::string describe() const override;

protected:
    Size naturalSize() const override;
    Ref<Node> createCloneInstance() const override { return make<Text>(); }
    void copyPropertiesFrom(const Node& other) override;

private:
    // Breaks the text into lines and measures it, then takes the natural size.
    void relayout();

    std::string text_;
    std::string font_ = kDefaultFont;
    int fontSize_ = kDefaultFontSize;
    Color4B textColor_;
    Size area_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    std::vector<std::string> lines_;
    std::vector<float> lineWidths_;
    float lineHeight_ = 0;
    Size measured_;
};

}  // namespace engine
