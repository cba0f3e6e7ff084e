// UTF-8 handling by character, and text measurement with the system CJK font.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/Files.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Holds length, decode and split to one idea of a character by running the same table through all
// three. Joining the split parts must give back the input byte for byte, even in the rows where
// decode puts U+FFFD in place of a bad byte.
TEST(Utf8, CountsSplitsAndCutsByCharacter) {
    struct Case {
        std::string text;
        size_t length;
        std::u32string codePoints;
    };
    // The lengths are characters, not bytes: "中文ab" takes 3 + 3 + 1 + 1 = 8 bytes but counts 4. In
    // the broken rows the code points number the same as the bad and good bytes together.
    const Case cases[] = {
        {"", 0, U""},
        {"abc", 3, U"abc"},
        {"中文ab", 4, U"中文ab"},
        {"é😀", 2, U"é😀"},
        // Broken input: each bad byte is one character of its own.
        {"\xff", 1, U"\uFFFD"},
        {"a\x80z", 3, U"a\uFFFDz"},
        {"a\xe4\xb8", 3, U"a\uFFFD\uFFFD"},                    // truncated sequence at the end
        {"\xe4\xb8z", 3, U"\uFFFD\uFFFDz"},                    // truncated in the middle
        {"\xc0\xaf", 2, U"\uFFFD\uFFFD"},                      // overlong '/'
        {"\xed\xa0\x80", 3, U"\uFFFD\uFFFD\uFFFD"},            // surrogate
        {"\xf4\x90\x80\x80", 4, U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(utf8::length(c.text), c.length);
        EXPECT_EQ(utf8::decode(c.text), c.codePoints);
        auto parts = utf8::split(c.text);
        EXPECT_EQ(parts.size(), c.length);
        std::string joined;
        for (const auto& p : parts) joined += p;
        EXPECT_EQ(joined, c.text);
    }
    EXPECT_EQ(utf8::split("中a文")[0], "中");
    EXPECT_EQ(utf8::cut("中文ab", 2), "中文");
    // The limit counts characters, so 3 keeps 3 + 3 + 1 = 7 bytes. A limit past the end gives the
    // whole text and 0 gives the empty one.
    EXPECT_EQ(utf8::cut("中文ab", 3), "中文a");
    EXPECT_EQ(utf8::cut("中文ab", 99), "中文ab");
    EXPECT_EQ(utf8::cut("中文ab", 0), "");
    // One character for each encoded length from 1 to 4 bytes, so each branch of the encoding
    // makes the round trip.
    for (char32_t cp : {U'a', U'é', U'中', U'😀'}) {
        EXPECT_EQ(utf8::decode(utf8::encode(cp)), std::u32string(1, cp));
    }
}

TEST(Utf8, NeverReadsPastTheEnd) {
    // A buffer holding exactly the truncated lead of a 4-byte sequence: a read past it is
    // caught by the address sanitizer.
    std::unique_ptr<char[]> bytes(new char[3]{'\xf0', '\x9f', '\x98'});
    // The view needs its length spelled out, since the buffer has no terminating zero to find.
    std::string_view text(bytes.get(), 3);
    EXPECT_EQ(utf8::length(text), 3u);
    EXPECT_EQ(utf8::cut(text, 1), "\xf0");
    size_t pos = 0;
    char32_t cp = 0;
    while (utf8::next(text, pos, cp)) EXPECT_EQ(cp, utf8::kReplacement);
    // Each failed decode moves on by one byte, so the loop ends with the position exactly at the
    // size, not beyond it.
    EXPECT_EQ(pos, 3u);
}

TEST(Fonts, GameFontNamesUseTheSystemCjkFontUnlessTheFileExists) {
    Fonts fonts;
    std::string system = fonts.defaultFontPath();
    ASSERT_FALSE(system.empty()) << "the CJK font (fonts-wqy-microhei) is not installed";
    ASSERT_TRUE(fs::is_regular_file(system));
    for (const char* name : {"Arial", "msyh", "res/font/msyh.ttf", "Helvetica", "none/x.ttf"}) {
        EXPECT_EQ(fonts.resolve(name), system) << name;
    }

    fs::path dir = fs::temp_directory_path() / ("font-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path own = dir / "own.ttf";
    // A copy of the system font is a file certain to load, under a path that differs from the
    // default one.
    fs::copy_file(system, own, fs::copy_options::overwrite_existing);
    EXPECT_EQ(fonts.resolve(own.string()), own.string());
    EXPECT_GT(fonts.measure(own.string(), 20, "ab").width, 0);
    // A font file that is there but damaged measures with the system font, not as empty.
    fs::path broken = dir / "broken.ttf";
    std::ofstream(broken, std::ios::binary) << "not a font";
    EXPECT_EQ(fonts.resolve(broken.string()), system);
    EXPECT_EQ(fonts.measure(broken.string(), 20, "ab").width,
              fonts.measure("Arial", 20, "ab").width);
    EXPECT_GT(fonts.measure(broken.string(), 20, "ab").width, 0);
    fs::remove_all(dir);

    // The new default is returned as given, without a check that it exists. The widths of "Arial"
    // at size 20 were measured above with the old default, so the zero below also shows that those
    // do not answer for the new one.
    fonts.setDefaultFontPath("elsewhere/none.ttc");
    EXPECT_EQ(fonts.resolve("Arial"), "elsewhere/none.ttc");
    EXPECT_EQ(fonts.measure("Arial", 20, "ab").width, 0) << "an unloadable font measures empty";
}

TEST(Fonts, MeasuresCjkAndLatinTextByCharacter) {
    Fonts fonts;
    const std::string font = "res/font/msyh.ttf";
    TextExtent latin = fonts.measure(font, 22, "Hello");
    TextExtent cjk = fonts.measure(font, 22, "你好");
    EXPECT_GT(latin.width, 0);
    EXPECT_GT(latin.height, 0);
    EXPECT_GT(cjk.width, 0);
    EXPECT_EQ(cjk.height, latin.height) << "one line is one line height";
    EXPECT_EQ(latin.height, fonts.lineHeight(font, 22));

    EXPECT_GT(fonts.measure(font, 22, "你好吗").width, cjk.width);
    EXPECT_GT(fonts.advance(font, 22, U'中'), fonts.advance(font, 22, U'i'));
    EXPECT_GT(fonts.measure(font, 44, "你好").width, cjk.width);
    // The width is the sum of the characters' advances, whatever their byte lengths.
    float sum = fonts.advance(font, 22, U'你') + fonts.advance(font, 22, U'好') +
                fonts.advance(font, 22, U'a');
    EXPECT_FLOAT_EQ(fonts.measure(font, 22, "你好a").width, sum);

    // Heights add up over the lines, while the width is that of the widest line.
    TextExtent twoLines = fonts.measure(font, 22, "你好\nHello");
    EXPECT_FLOAT_EQ(twoLines.height, 2 * latin.height);
    EXPECT_FLOAT_EQ(twoLines.width, std::max(cjk.width, latin.width));

    EXPECT_EQ(fonts.measure(font, 22, "").width, 0);
    // Empty text has no line at all, so its height is 0 and not one line height.
    EXPECT_EQ(fonts.measure(font, 22, "").height, 0);
    EXPECT_EQ(fonts.measure(font, 0, "abc").width, 0);
    EXPECT_GE(fonts.measure(font, 22, "\xff\xe4").width, 0);  // broken bytes do no harm
}

TEST(Fonts, EachCharacterIsMeasuredOncePerFontAndSize) {
    Fonts fonts;
    fonts.measure("Arial", 20, "aaaa");
    // Four times the same letter makes one entry. "aab" then adds only the "b", because both names
    // resolve to the same file, and size 21 needs an entry of its own for "a": 1, 2, 3.
    EXPECT_EQ(fonts.cachedAdvances(), 1u);
    fonts.measure("msyh", 20, "aab");  // the same font file under another name
    EXPECT_EQ(fonts.cachedAdvances(), 2u);
    fonts.measure("Arial", 21, "a");
    EXPECT_EQ(fonts.cachedAdvances(), 3u);
}

}  // namespace
