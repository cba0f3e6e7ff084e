// Text measurement with FreeType. The game names its fonts "Arial", "msyh" or
// "res/font/msyh.ttf"; a font file that exists is used as given, and every other name uses the
// one CJK font of the system (WenQuanYi Micro Hei), which covers Chinese and Latin text.
// Needs no display. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct TextExtent {
    float width = 0;
    // Line height times the number of lines.
    float height = 0;
};

class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Replaces the system font found by search. Empty goes back to searching.
    void setDefaultFontPath(const std::string& path);
    // The font behind every name that is not an existing font file; empty when none is found.
    std::string defaultFontPath();
    // The font file a name measures with; empty when there is none.
    std::string resolve(const std::string& name);
    // Changes whenever the font a name resolves to may have changed (a new default font).
    uint64_t generation() const { return generation_; }

    // Width of the widest line and height of all lines ('\n' breaks lines); 0 x 0 for "".
    TextExtent measure(const std::string& font, int pixelSize, std::string_view text);
    // How far one character moves the pen.
    float advance(const std::string& font, int pixelSize, char32_t codePoint);
    float lineHeight(const std::string& font, int pixelSize);
    // Advances measured so far (each (font, size, code point) is measured once).
    size_t cachedAdvances() const { return advances_.size(); }

private:
    struct Face;
    struct Key {
        int face;
        int size;
        char32_t codePoint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<uint64_t>()((uint64_t(k.face) << 48) ^ (uint64_t(k.size) << 32) ^
                                         k.codePoint);
        }
    };

    // Index of the loaded face for a file, -1 when it cannot be loaded.
    int faceFor(const std::string& path);
    int faceForName(const std::string& name);
    float glyphAdvance(int face, int pixelSize, char32_t codePoint);
    bool setSize(Face& face, int pixelSize);

    void* library_ = nullptr;
    std::vector<std::unique_ptr<Face>> faces_;
    std::unordered_map<std::string, int> faceByPath_;
    // What each name resolved to: its font file and, once asked for, the index of that file's
    // face, so that measuring text with a name looks it up once. Forgotten with a new default.
    struct Resolved {
        std::string path;
        int face = kFaceUnknown;
    };
    static constexpr int kFaceUnknown = -2;
    Resolved& resolved(const std::string& name);
    std::unordered_map<std::string, Resolved> pathByName_;
    std::unordered_map<Key, float, KeyHash> advances_;
    std::string defaultOverride_;
    uint64_t generation_ = 0;
    std::string defaultFound_;
    bool searched_ = false;
};

// The process-wide font measurer.
Fonts& fonts();

}  // namespace engine
