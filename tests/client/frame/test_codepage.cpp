// Protocol strings between the server's code page (GBK) and UTF-8.
#include <gtest/gtest.h>

#include "client/frame/CodePage.h"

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

}  // namespace
