/*
 * Breaks UTF-8 text into lines, measures them and works out where each one is drawn. Changes to
 * the text, font, size or area end in relayout(), which rebuilds the lines, their widths and the
 * measured extent, then lets the widget take its natural size. Alignment needs no new layout,
 * because lineOrigin() applies it to the stored widths on each call.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {

// The widget base starts with a fixed size; without this flag relayout() would measure the text
// but leave the content size alone.
Text::Text() { adaptsToContent_ = true; }

// The font and size are assigned directly because setString() comes last and lays the label out
// once with them in place.
Ref<Text> Text::create(const std::string& text, const std::string& font, int fontSize) {
    Ref<Text> t = make<Text>();
    t->font_ = font.empty() ? kDefaultFont : font;
    t->fontSize_ = fontSize;
    t->setString(text);
    return t;
}

void Text::setString(const std::string& text) {
    setDrawn(text_, text);
    relayout();
}

size_t Text::getStringLength() const { return utf8::length(text_); }

void Text::setFontName(const std::string& font) {
    const std::string name = font.empty() ? kDefaultFont : font;
    setDrawn(font_, name);
    relayout();
}

void Text::setFontSize(int size) {
    setDrawn(fontSize_, size);
    relayout();
}

void Text::setTextAreaSize(Size area) {
    // A negative side becomes zero, which counts as not set: (-5, 30) gives no line breaking and a
    // fixed height of 30.
    area = {std::max(0.0f, area.width), std::max(0.0f, area.height)};
    setDrawn(area_, area);
    relayout();
}

void Text::relayout() {
    lines_.clear();
    lineWidths_.clear();
    lineHeight_ = fonts().lineHeight(font_, fontSize_);
    float limit = area_.width;
    std::string line;
    float width = 0;
    auto endLine = [&] {
        lines_.push_back(std::move(line));
        lineWidths_.push_back(width);
        // A moved-from string has unspecified contents, so it must be cleared before the next line
        // is gathered.
        line.clear();
        width = 0;
    };
    size_t pos = 0, start = 0;
    char32_t cp;
    while (utf8::next(text_, pos, cp)) {
        std::string_view bytes(text_.data() + start, pos - start);
        start = pos;
        if (cp == '\n') {
            // An empty line is kept too: "a\n\nb" gives three lines, and "a\n" gives two.
            endLine();
            continue;
        }
        if (cp == '\r') continue;
        // With a limit of 25 and advances of 10, "abc" breaks after "ab", since 20 + 10 > 25; a
        // line exactly as wide as the limit still fits. A single character wider than the limit
        // gets a line to itself.
        float advance = fonts().advance(font_, fontSize_, cp);
        // A character that does not fit starts the next line (unless the line is empty).
        if (limit > 0 && !line.empty() && width + advance > limit) endLine();
        line += bytes;
        width += advance;
    }
    // The last line has no newline to close it. Empty text yields no lines, so its measured height
    // is 0.
    if (!text_.empty()) endLine();

    float widest = 0;
    for (size_t i = 0; i < lineWidths_.size(); ++i) widest = std::max(widest, lineWidths_[i]);
    // This must be set before updateSizeFromContent(), which reads it through naturalSize().
    measured_ = {widest, lineHeight_ * static_cast<float>(lines_.size())};
    updateSizeFromContent();
}

// The sides are chosen separately: an area of 100 by 0 around text measuring 60 by 40 gives 100 by
// 40.
Size Text::naturalSize() const {
    return {area_.width > 0 ? area_.width : measured_.width,
            area_.height > 0 ? area_.height : measured_.height};
}

// y counts up from the bottom of the box. For two lines of height 20 in a box 100 high, the
// origins are 80 and 60 at the top, 50 and 30 centred, 20 and 0 at the bottom. A line index past
// the end counts as width 0, and a line wider than the box gets a negative x when centred or
// right-aligned.
Vec2 Text::lineOrigin(size_t line) const {
    Size box = getContentSize();
    float lineWidth = line < lineWidths_.size() ? lineWidths_[line] : 0;
    float x = 0;
    if (hAlign_ == TextHAlignment::Center) x = (box.width - lineWidth) / 2;
    if (hAlign_ == TextHAlignment::Right) x = box.width - lineWidth;
    float top = box.height;
    if (vAlign_ == TextVAlignment::Center) top = (box.height + measured_.height) / 2;
    if (vAlign_ == TextVAlignment::Bottom) top = measured_.height;
    return {x, top - lineHeight_ * static_cast<float>(line + 1)};
}

std::string Text::describe() const {
    std::string shown;
    for (char c : text_) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "text=\"" + shown + "\" font=\"" + font_ + "\" size=" + std::to_string(fontSize_);
}

// The layout results are copied along with their inputs, so no relayout() runs here; a new field
// that relayout() fills has to be copied as well. The cast is unchecked: other must be a Text.
void Text::copyPropertiesFrom(const Node& other) {
    Widget::copyPropertiesFrom(other);
    const auto& o = static_cast<const Text&>(other);
    text_ = o.text_;
    font_ = o.font_;
    fontSize_ = o.fontSize_;
    textColor_ = o.textColor_;
    area_ = o.area_;
    hAlign_ = o.hAlign_;
    vAlign_ = o.vAlign_;
    lines_ = o.lines_;
    lineWidths_ = o.lineWidths_;
    lineHeight_ = o.lineHeight_;
    measured_ = o.measured_;
}

}  // namespace engine
