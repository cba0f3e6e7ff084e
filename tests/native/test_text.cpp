// Code-page conversion between UTF-8 and GBK, and the keyed digest.
#include <gtest/gtest.h>

#include <string>

#include "native/Settings.h"
#include "native/UtilsForLua.h"
#include "support/LogCapture.h"

using native::UtilsForLua;

namespace {

const UtilsForLua& utils() { return UtilsForLua::get_instance(); }

const std::string kFffd = "\xef\xbf\xbd";

TEST(CodePage, ChineseTextRoundTripsWithoutSubstitution) {
    testsupport::LogCapture log;
    EXPECT_EQ(utils().UTF2ASC("中文"), "\xd6\xd0\xce\xc4");
    EXPECT_EQ(utils().ASC2UTF("\xd6\xd0\xce\xc4"), "中文");
    std::string big;
    for (int i = 0; i < 20000; ++i) big += "汉字abc，！";  // far past any first buffer guess
    for (const std::string& text :
         {std::string(), std::string("plain ascii"), std::string("你好，世界！"),
          std::string("a\0b中", 6), std::string("欢迎来到游戏 [GM] 100€"), big}) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_TRUE(utils().canEncode(text));
        std::string server = utils().UTF2ASC(text);
        EXPECT_EQ(utils().ASC2UTF(server), text);
    }
    EXPECT_EQ(log.count("text:"), 0);
}

TEST(CodePage, ServerBytesThatDoNotDecodeBecomeReplacementCharacters) {
    struct Case {
        std::string in, out;
    };
    for (const auto& c : {
             Case{"\xff", kFffd},
             Case{"a\xd6", "a" + kFffd},       // a lead byte cut off at the end
             Case{"\x81\x30z", kFffd + "0z"},  // a lead byte without a trail byte
             Case{"\xa1\x40x", kFffd + "x"},   // a pair with no character
             Case{"\xd6\xd0\xff\xff\xce\xc4", "中" + kFffd + kFffd + "文"},
         }) {
        SCOPED_TRACE(c.out);
        testsupport::LogCapture log;
        EXPECT_EQ(utils().ASC2UTF(c.in), c.out);
        EXPECT_EQ(log.count("ASC2UTF"), 1);  // one line per conversion, however many bad bytes
    }
}

TEST(CodePage, TextWithoutAServerFormBecomesQuestionMarks) {
    struct Case {
        std::string in, out;
    };
    for (const auto& c : {
             Case{"a😀b", "a?b"},  // no GBK form
             Case{"😀中😀", "?\xd6\xd0?"},
             Case{"a\xff"
                  "b",
                  "a?b"},                      // not UTF-8
             Case{"中\xe4\xb8", "\xd6\xd0?"},  // a character cut off at the end
             Case{"\xe4\xb8z", "?z"},          // cut off in the middle
             Case{"\xc0\xaf", "??"},           // over-long form
             Case{"\xed\xa0\x80", "???"},      // a surrogate
         }) {
        SCOPED_TRACE(c.in);
        testsupport::LogCapture log;
        EXPECT_FALSE(utils().canEncode(c.in));
        EXPECT_EQ(log.count("UTF2ASC"), 0);
        EXPECT_EQ(utils().UTF2ASC(c.in), c.out);
        EXPECT_EQ(log.count("UTF2ASC"), 1);
    }
}

TEST(Digest, HmacMd5OfTheTextWithTheDigestKey) {
    struct Case {
        std::string key, text, hex;
    };
    for (const auto& c : {
             Case{"Jefe", "what do ya want for nothing?", "750c783e6ab0b503eaa86e310a5db738"},
             Case{native::settings::kDevelopmentDigestKey, "account=test&time=1700000000",
                  "728990996963732aeba2c5848f5b1074"},
             Case{native::settings::kDevelopmentDigestKey, "", "0f2301f8321076abd6c5966e0386e102"},
             Case{native::settings::kDevelopmentDigestKey, "中文",
                  "c19e9af4e6f507c68c97536a88fe56c0"},
         }) {
        SCOPED_TRACE(c.text);
        native::setDigestKey(c.key);
        EXPECT_EQ(utils().GetMd5StrByFixKey(c.text), c.hex);
    }
    native::setDigestKey(native::settings::kDevelopmentDigestKey);
}

}  // namespace
