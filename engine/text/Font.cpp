/*
 * Measures text in pixels through FreeType; nothing is drawn here. A font name is resolved to a
 * file path, the path to an index into faces_, and that face gives the glyph advances and the line
 * height which measure adds up. Names, paths and advances are each cached, so a repeated
 * measurement is mostly map lookups. An index of -1 means no usable face, and sizes taken from it
 * are 0 rather than an error.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr const char* kTag = "font";

// Where Debian and other distributions install WenQuanYi Micro Hei.
constexpr const char* kKnownLocations[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy-microhei/wqy-microhei.ttc",
    "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc",
    "/usr/local/share/fonts/wqy-microhei.ttc",
};

bool isFile(const std::string& path) {
    std::error_code ec;
    // The error_code overload keeps an unreadable path from throwing; it counts as no file.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool namesFontFile(const std::string& name) {
    auto dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string ext = name.substr(dot + 1);
    // Lower-casing lets "Title.TTF" pass. The unsigned char parameter matters because std::tolower
    // is undefined for negative values.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == "ttf" || ext == "ttc" || ext == "otf";
}

// Asks fontconfig, when it is installed, where the font lives.
std::string askFontconfig() {
    // The format prints the bare path with no newline, so the output can be used as it is. Without
    // fc-match the output is empty and isFile turns it down.
    FILE* pipe = popen("fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null", "r");
    if (!pipe) return {};
    std::string out;
    std::array<char, 256> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    pclose(pipe);
    return isFile(out) ? out : std::string();
}

}  // namespace

// Owns one FreeType face and remembers the pixel size last set on it, with the line height for
// that size.
struct Fonts::Face {
    FT_Face face = nullptr;
    int size = 0;
    float lineHeight = 0;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

Fonts::Fonts() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        logError(kTag, "FreeType cannot start; text measures as empty");
        library = nullptr;
    }
    library_ = library;
}

Fonts::~Fonts() {
    // The faces go first: FT_Done_FreeType frees the faces still open, and ~Face would then
    // release them a second time.
    faces_.clear();
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void Fonts::setDefaultFontPath(const std::string& path) {
    defaultOverride_ = path;
    // Names that fell back to the earlier default would otherwise keep its path. Loaded faces
    // stay, being keyed by path.
    pathByName_.clear();
    ++generation_;
}

std::string Fonts::defaultFontPath() {
    if (!defaultOverride_.empty()) return defaultOverride_;
    if (!searched_) {
        // Set before the search so that a failed one is neither repeated nor logged again.
        searched_ = true;
        for (const char* location : kKnownLocations) {
            if (isFile(location)) {
                defaultFound_ = location;
                break;
            }
        }
        if (defaultFound_.empty()) defaultFound_ = askFontconfig();
        if (defaultFound_.empty()) {
            logError(kTag,
                     "no CJK font found (install fonts-wqy-microhei); text measures as empty");
        }
    }
    return defaultFound_;
}

std::string Fonts::resolve(const std::string& name) { return resolved(name).path; }

// The reference points into pathByName_, which lets faceForName store the face index in the cached
// entry. A name without a font extension leaves the path empty and so gets the default font.
Fonts::Resolved& Fonts::resolved(const std::string& name) {
    auto it = pathByName_.find(name);
    if (it != pathByName_.end()) return it->second;
    std::string path;
    if (namesFontFile(name)) path = files().fullPath(name);
    // A font file that is there but cannot be read (damaged, not a font) is logged once and
    // stands in for nothing: the system font takes its place, as for a missing one.
    if (!isFile(path) || (library_ && faceFor(path) < 0)) path = defaultFontPath();
    return pathByName_[name] = Resolved{std::move(path)};
}

int Fonts::faceFor(const std::string& path) {
    if (path.empty() || !library_) return -1;
    auto it = faceByPath_.find(path);
    if (it != faceByPath_.end()) return it->second;
    auto face = std::make_unique<Face>();
    int index = -1;
    if (FT_New_Face(static_cast<FT_Library>(library_), path.c_str(), 0, &face->face) == 0) {
        index = static_cast<int>(faces_.size());
        faces_.push_back(std::move(face));
    } else {
        // Keeps ~Face from releasing a face that never loaded. The -1 is cached below, so a bad
        // file is tried and logged once.
        face->face = nullptr;
        logError(kTag, "cannot load the font ", path);
    }
    faceByPath_[path] = index;
    return index;
}

int Fonts::faceForName(const std::string& name) {
    Resolved& r = resolved(name);
    // A file's face, once loaded or refused, stays as it is.
    if (r.face == kFaceUnknown) r.face = faceFor(r.path);
    return r.face;
}

// A FreeType face has one current size, so this must run before its metrics or glyphs are read.
// The height is in 1/64 pixel: 1216 gives 19.
bool Fonts::setSize(Face& face, int pixelSize) {
    if (face.size == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    face.size = pixelSize;
    face.lineHeight = static_cast<float>(face.face->size->metrics.height) / 64.0f;
    return true;
}

float Fonts::glyphAdvance(int faceIndex, int pixelSize, char32_t codePoint) {
    if (faceIndex < 0 || pixelSize <= 0) return 0;
    // The key holds the face asked for, even when the glyph is borrowed from another one.
    Key key{faceIndex, pixelSize, codePoint};
    auto it = advances_.find(key);
    if (it != advances_.end()) return it->second;

    // Loading the fallback below may grow faces_, but this pointer stays good because each Face is
    // held by its own unique_ptr.
    Face* face = faces_[static_cast<size_t>(faceIndex)].get();
    FT_UInt glyph = FT_Get_Char_Index(face->face, codePoint);
    if (glyph == 0) {
        // A game font without this character borrows it from the system font.
        int fallback = faceFor(defaultFontPath());
        if (fallback >= 0 && fallback != faceIndex) {
            Face* other = faces_[static_cast<size_t>(fallback)].get();
            if (FT_UInt g = FT_Get_Char_Index(other->face, codePoint); g != 0) {
                face = other;
                glyph = g;
            }
        }
    }
    float advance = 0;
    // The size is set on whichever face supplies the glyph. If no face has the character, glyph is
    // still 0 and the font's missing-glyph shape is measured. A failure is cached as width 0.
    if (setSize(*face, pixelSize) && FT_Load_Glyph(face->face, glyph, FT_LOAD_DEFAULT) == 0) {
        advance = static_cast<float>(face->face->glyph->advance.x) / 64.0f;
    }
    advances_.emplace(key, advance);
    return advance;
}

float Fonts::advance(const std::string& font, int pixelSize, char32_t codePoint) {
    return glyphAdvance(faceForName(font), pixelSize, codePoint);
}

float Fonts::lineHeight(const std::string& font, int pixelSize) {
    int index = faceForName(font);
    if (index < 0 || pixelSize <= 0) return 0;
    Face& face = *faces_[static_cast<size_t>(index)];
    return setSize(face, pixelSize) ? face.lineHeight : 0;
}

// The width is that of the widest line, and the height is the line count times the named font's
// line height, even where glyphs are borrowed. "ab\nc" is 2 lines high, and so is "ab\n", since a
// trailing break opens a new line. Skipping '\r' makes "\r\n" a single break. Empty text returns
// before any font is loaded.
TextExtent Fonts::measure(const std::string& font, int pixelSize, std::string_view text) {
    TextExtent extent;
    if (text.empty()) return extent;
    int index = faceForName(font);
    float line = lineHeight(font, pixelSize);
    float width = 0;
    int lines = 1;
    size_t pos = 0;
    char32_t cp;
    while (utf8::next(text, pos, cp)) {
        if (cp == '\n') {
            extent.width = std::max(extent.width, width);
            width = 0;
            ++lines;
        } else if (cp != '\r') {
            width += glyphAdvance(index, pixelSize, cp);
        }
    }
    // The last line has no break after it to record its width.
    extent.width = std::max(extent.width, width);
    extent.height = line * static_cast<float>(lines);
    return extent;
}

// Built on the first call, which is when FreeType starts.
Fonts& fonts() {
    static Fonts instance;
    return instance;
}

}  // namespace engine
