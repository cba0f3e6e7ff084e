// Protocol strings between the server's code page (GBK) and UTF-8.
#include <gtest/gtest.h>

#include "client/frame/CodePage.h"
#include "engine/text/Utf8.h"

using namespace client;

namespace {

TEST(CodePage, ConvertsBetweenTheServerCodePageAndUtf8) {
    struct Case {
        const char* utf8;
        const char* gbk;
    };
    for (Case c : {Case{"", ""}, Case{"abc 123", "abc 123"}, Case{"你好", "\xc4\xe3\xba\xc3"},
                   Case{"王城家族[青云]", "\xcd\xf5\xb3\xc7\xbc\xd2\xd7\xe5[\xc7\xe0\xd4\xc6]"}}) {
        EXPECT_EQ(Return_ASC(c.utf8), c.gbk) << c.utf8;
        EXPECT_EQ(Return_UTF8(c.gbk), c.utf8) << c.utf8;
    }
}

TEST(CodePage, TextThatCannotBeConvertedIsMarkedNotCut) {
    EXPECT_EQ(Return_ASC("a\xF0\x9F\x98\x80z"), "a?z");  // no GBK form
    EXPECT_EQ(Return_UTF8("a\xff"
                          "z"),
              "a\xEF\xBF\xBDz");  // U+FFFD
}

// A hostile server's megabyte field costs no more than a screen shows: texts are cut at 1024
// characters, never inside one, and what a real server sends passes as it stands.
TEST(CodePage, LongFieldsAreCutByCharacterAtTheirLimit) {
    const std::string gbkHan = "\xc4\xe3";  // 你
    auto repeat = [](const std::string& unit, size_t n) {
        std::string out;
        for (size_t i = 0; i < n; ++i) out += unit;
        return out;
    };
    struct Case {
        std::string in;
        size_t chars;
    };
    const Case cases[] = {
        {repeat("a", 1 << 20), 1024},
        {repeat(gbkHan, 1 << 19), 1024},
        {repeat(gbkHan, 1024), 1024},
        {repeat(gbkHan, 1025), 1024},
        {repeat(gbkHan, 7), 7},
    };
    for (const Case& c : cases) {
        const std::string out = Return_UTF8(c.in);
        EXPECT_EQ(engine::utf8::length(out), c.chars) << c.in.size() << " bytes";
        EXPECT_EQ(out, engine::utf8::cut(Return_UTF8(c.in.substr(0, 2 * c.chars)), c.chars));
    }
}

}  // namespace
