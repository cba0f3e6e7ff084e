/*
 * Maps the characters of a string to cells of a character map image. setProperty() takes the
 * image, the cell size and the start character, then hands the text to setString(), which updates
 * the widget's size. glyphs() works the cells out afresh on each call, so there is no cached list
 * to keep in step with the text.
 */
#include "engine/ui/TextAtlas.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "engine/texture/TextureCache.h"

namespace engine {

Ref<TextAtlas> TextAtlas::create(const std::string& text, const std::string& charMapFile,
                                 int itemWidth, int itemHeight, const std::string& startChar) {
    Ref<TextAtlas> a = make<TextAtlas>();
    a->setProperty(text, charMapFile, itemWidth, itemHeight, startChar);
    return a;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, const std::string& startChar) {
    // The fields below are assigned directly, not through setDrawn(), so the change is marked here
    // even when the text stays the same.
    markDrawChanged();
    file_ = charMapFile;
    itemWidth_ = std::max(0, itemWidth);
    itemHeight_ = std::max(0, itemHeight);
    startChar_ = startChar.empty() ? '0' : startChar[0];
    texture_ = charMapFile.empty() ? nullptr : textureCache().addImage(charMapFile);
    // This comes last because the natural size it triggers depends on the item width and height
    // set above.
    setString(text);
}

void TextAtlas::setString(const std::string& text) {
    setDrawn(text_, text);
    updateSizeFromContent();
}

Size TextAtlas::naturalSize() const {
    return {static_cast<float>(utf8::length(text_)) * static_cast<float>(itemWidth_),
            static_cast<float>(itemHeight_)};
}

std::vector<TextAtlas::Glyph> TextAtlas::glyphs() const {
    std::vector<Glyph> out;
    // Besides the missing image, this rules out a division by zero below.
    if (!texture_ || itemWidth_ <= 0 || itemHeight_ <= 0) return out;
    // Integer division drops a partial cell at the right or bottom edge of the image.
    int columns = texture_->pixelsWide() / itemWidth_;
    int rows = texture_->pixelsHigh() / itemHeight_;
    size_t pos = 0;
    char32_t cp;
    float x = 0;
    while (utf8::next(text_, pos, cp)) {
        // The start character goes through unsigned char so that a byte above 127 does not turn
        // negative where char is signed. In an 80 by 32 image of 16 by 16 cells starting at '0',
        // '7' has index 7: column 2, row 1, source corner (32, 16).
        long index = static_cast<long>(cp) - static_cast<unsigned char>(startChar_);
        if (columns > 0 && index >= 0 && index < static_cast<long>(columns) * rows) {
            float cx = static_cast<float>(index % columns) * static_cast<float>(itemWidth_);
            float cy = static_cast<float>(index / columns) * static_cast<float>(itemHeight_);
            out.push_back(
                {{cx, cy, static_cast<float>(itemWidth_), static_cast<float>(itemHeight_)},
                 {x, 0}});
        }
        // The pen also moves past a character without a glyph, which keeps the row as wide as
        // naturalSize() says.
        x += static_cast<float>(itemWidth_);
    }
    return out;
}

std::string TextAtlas::describe() const {
    std::string out = "text=\"" + text_ + "\" map=\"" + file_ + "\"";
    if (isPlaceholder()) out += " placeholder";
    return out;
}

// The copy takes over the texture pointer instead of asking the cache for the file again.
void TextAtlas::copyPropertiesFrom(const Node& other) {
    Widget::copyPropertiesFrom(other);
    const auto& o = static_cast<const TextAtlas&>(other);
    text_ = o.text_;
    file_ = o.file_;
    itemWidth_ = o.itemWidth_;
    itemHeight_ = o.itemHeight_;
    startChar_ = o.startChar_;
    texture_ = o.texture_;
}

}  // namespace engine
