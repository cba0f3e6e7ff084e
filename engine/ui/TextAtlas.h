// A label drawn from a character map: an image of equal cells, item width by item height,
// holding consecutive characters from the start character on, row after row. Its size is
// the number of characters times the item width by the item height. A missing map is a
// placeholder of that size.
#pragma once

#include <string>
#include <vector>

#include "engine/texture/Texture.h"
#include "engine/ui/Widget.h"

namespace engine {

class TextAtlas : public Widget {
public:
    TextAtlas() { adaptsToContent_ = true; }
    static Ref<TextAtlas> create() { return make<TextAtlas>(); }
    static Ref<TextAtlas> create(const std::string& text, const std::string& charMapFile,
                                 int itemWidth, int itemHeight, const std::string& startChar);

    // The start character is the first byte of startChar ("0" when empty).
    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                     int itemHeight, const std::string& startChar);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getCharMapFile() const { return file_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    char getStartChar() const { return startChar_; }
    const TexturePtr& getTexture() const { return texture_; }

    // One cell per character, left to right: the map rectangle to draw (image pixels, origin
    // top-left) and where it goes in the label's space. A character the map does not hold
    // leaves its cell empty (no glyph).
    struct Glyph {
        Rect source;
        Vec2 origin;
    };
    std::vector<Glyph> glyphs() const;

    bool isPlaceholder() const override { return !file_.empty() && !texture_; }
    const char* typeName() const override { return "TextAtlas"; }
    std::string describe() const override;

protected:
    Size naturalSize() const override;
    Ref<Node> createCloneInstance() const override { return make<TextAtlas>(); }
    void copyPropertiesFrom(const Node& other) override;

private:
    std::string text_;
    std::string file_;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    char startChar_ = '0';
    TexturePtr texture_;
};

}  // namespace engine
