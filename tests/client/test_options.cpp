/*
 * Runs parseOptions on argument lists and reads back the Options it fills; an empty result means
 * success, a value holds the error text.
 */
#include <gtest/gtest.h>

#include "client/app/Options.h"

using client::Options;
using client::parseOptions;

TEST(Options, DefaultsAreTheDesktopBuild) {
    Options o;
    EXPECT_FALSE(parseOptions({}, o).has_value());
    EXPECT_EQ(o.platform, "windows");
    EXPECT_EQ(o.width, 960);
    EXPECT_EQ(o.height, 640);
    // Only the default can be -1: RejectsBadInput shows that "--frames -1" is refused.
    EXPECT_EQ(o.frames, -1);
}

TEST(Options, ParsesEveryOption) {
    Options o;
    auto err = parseOptions({"--res", "data", "--data-dir", "/x", "--platform", "ios", "--size",
                             "1136x640", "--frames", "12", "--seconds", "2.5", "--log-level",
                             "debug", "--headless"},
                            o);
    // The message is streamed only on failure, when err does hold a value.
    ASSERT_FALSE(err.has_value()) << *err;
    EXPECT_EQ(o.resDir, "data");
    EXPECT_EQ(o.dataDir, "/x");
    EXPECT_EQ(o.platform, "ios");
    EXPECT_EQ(o.width, 1136);
    EXPECT_EQ(o.height, 640);
    EXPECT_EQ(o.frames, 12);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.logLevel, engine::LogLevel::Debug);
}

TEST(Options, RejectsBadInput) {
    // Covers malformed, zero, negative and missing values, a "nan" that number parsing could let
    // through, and unknown names.
    const std::vector<std::vector<std::string>> bad = {
        {"--size", "960"},      {"--size", "0x640"},     {"--size", "ax640"},
        {"--frames", "-1"},     {"--frames"},            {"--seconds", "nan"},
        {"--platform", "mac"},  {"--log-level", "loud"}, {"--bogus"},
    };
    for (const auto& args : bad) {
        Options o;
        EXPECT_TRUE(parseOptions(args, o).has_value()) << args[0];
    }
}
