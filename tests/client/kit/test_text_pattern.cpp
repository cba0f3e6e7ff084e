// Text patterns: each item kind, the repeat marks with their longest and shortest matches,
// anchors, the ordinary repeat mark at the start and after a character of several bytes, the
// refused forms, and the replacement's scan without overlaps and over empty matches.
#include <gtest/gtest.h>

#include "client/kit/TextPattern.h"

using client::TextPattern;

namespace {

std::string masked(const std::string& pattern, const std::string& text) {
    const std::optional<TextPattern> p = TextPattern::compile(pattern);
    EXPECT_TRUE(p) << pattern;
    return p ? p->replaceAll(text, "*") : text;
}

TEST(TextPatternTest, ItemsRepeatsAndAnchorsMatchAsTheSyntaxSays) {
    struct Case {
        const char* pattern;
        const char* text;
        const char* result;
    };
    const Case cases[] = {
        {"fuck", "fuck Fuck", "* Fuck"},             // bytes, case-sensitive
        {"sh.t", "shit sh!t sht", "* * sht"},         // one byte
        {"fu?ck", "fck fuck fuuck", "* * fuuck"},     // 0 or 1
        {"a-b", "ab aaab a", "* * a"},                // shortest
        {"a*b", "b aab", "* *"},                      // longest, also none
        {"q+q", "q qq qqqq", "q * *"},                // longest with a last item after it
        {"%d%d+", "a1 a12 a123", "a1 a* a*"},
        {"%a%A", "a1 ab", "* ab"},                    // a class and its complement
        {"[Vv][Xx]%d", "vx1 VX2 vy3", "* * vy3"},
        {"[^%s]+", "ab cd", "* *"},
        {"[a-c]", "abcd", "***d"},
        {"%.", "a.b", "a*b"},                         // % before another character
        {"^卖号", "卖号卖号", "*卖号"},
        {"收金$", "收金收金", "收金*"},
        {"*赌博", "赌博 *赌博", "赌博 *"},            // a leading * is an ordinary byte
        {"好+", "好\xBD\xBD好", "**"},                // + repeats the last byte only
        {"www%.%a+%.com", "上www.abc.com看", "上*看"},
    };
    for (const Case& c : cases) EXPECT_EQ(masked(c.pattern, c.text), c.result) << c.pattern;
}

TEST(TextPatternTest, MalformedPatternsAreRefusedWithTheirReason) {
    for (const char* bad : {"[未闭合", "abc%", "[a%"}) {
        std::string why;
        EXPECT_FALSE(TextPattern::compile(bad, &why)) << bad;
        EXPECT_FALSE(why.empty());
    }
    EXPECT_TRUE(TextPattern::compile("[]]"));
}

TEST(TextPatternTest, AnEmptyMatchReplacesNothingAndTheScanMovesOn) {
    EXPECT_EQ(masked("a*", "bab"), "b*b");
    EXPECT_EQ(masked("x?", "abc"), "abc");
    const std::optional<TextPattern> p = TextPattern::compile("a-");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->matchAt("aaa", 0), 0u);
    EXPECT_EQ(p->matchAt("aaa", 4), std::nullopt);
}

}  // namespace
