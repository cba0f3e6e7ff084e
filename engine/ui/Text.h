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
    // The width of each line. Most labels have one or two, kept in place: a label made and
    // laid out allocates no list for them.
    class LineWidths {
    public:
        void clear() {
            count_ = 0;
            more_.clear();
        }
        void push_back(float width) {
            if (count_ < kInPlace) {
                inPlace_[count_] = width;
            } else {
                more_.push_back(width);
            }
            ++count_;
        }
        size_t size() const { return count_; }
        float operator[](size_t i) const { return i < kInPlace ? inPlace_[i] : more_[i - kInPlace]; }

    private:
        static constexpr size_t kInPlace = 2;
        float inPlace_[kInPlace] = {};
        std::vector<float> more_;
        size_t count_ = 0;
    };
    std::vector<std::string> lines_;
    LineWidths lineWidths_;
    float lineHeight_ = 0;
    Size measured_;
};

}  // namespace engine
