/*
 * Parses argument lists into a fresh Options and reads the fields back. parseOptions returns an
 * optional error text, so a false result means success and ASSERT_FALSE around the call guards the
 * field checks after it. Small helpers that work on the parsed values are covered too: the choice
 * of a window, the names of numbered screenshots and the URL of a service.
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
    // -1 stands for no frame count given; it cannot be asked for, as "--frames -1" is rejected
    // below.
    EXPECT_EQ(o.frames, -1);
    EXPECT_EQ(o.display, client::Display::Auto);
    EXPECT_TRUE(o.screenshot.empty());
}

TEST(Options, ParsesEveryOption) {
    Options o;
    auto err = parseOptions(
        {"--res", "data", "--data-dir", "/x", "--platform", "ios", "--size", "1136x640", "--frames",
         "12", "--seconds", "2.5", "--log-level", "debug", "--headless"},
        o);
    ASSERT_FALSE(err.has_value()) << *err;
    EXPECT_EQ(o.resDir, "data");
    EXPECT_EQ(o.dataDir, "/x");
    EXPECT_EQ(o.platform, "ios");
    EXPECT_EQ(o.width, 1136);
    EXPECT_EQ(o.height, 640);
    EXPECT_EQ(o.frames, 12);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.logLevel, engine::LogLevel::Debug);
    EXPECT_EQ(o.display, client::Display::Headless);

    // A second set of arguments is needed because --window and --headless set the same field and
    // --headless refuses a screenshot.
    Options w;
    err = parseOptions(
        {"--window", "--frames", "90", "--screenshot", "shots/run.png", "--screenshot-every", "30"},
        w);
    ASSERT_FALSE(err.has_value()) << *err;
    EXPECT_EQ(w.display, client::Display::Window);
    EXPECT_EQ(w.screenshot, "shots/run.png");
    EXPECT_EQ(w.screenshotEvery, 30);
}

TEST(Options, LocalServicesByNameEitherOrBoth) {
    Options o;
    EXPECT_FALSE(o.services.http);
    EXPECT_FALSE(o.services.login);
    // The names may come in either order, here login first; each fills only its own entry.
    ASSERT_FALSE(parseOptions({"--services", "login=127.0.0.1:40112,http=localhost:40111"}, o));
    ASSERT_TRUE(o.services.http && o.services.login);
    EXPECT_EQ(o.services.http->host, "localhost");
    EXPECT_EQ(o.services.http->port, 40111);
    EXPECT_EQ(o.services.login->host, "127.0.0.1");
    EXPECT_EQ(o.services.login->port, 40112);

    Options one;
    // The brackets keep the colons of an IPv6 address apart from the one before the port. They are
    // stripped from the stored host, and serviceUrl puts them back.
    ASSERT_FALSE(parseOptions({"--services", "http=[::1]:8080"}, one));
    ASSERT_TRUE(one.services.http);
    EXPECT_EQ(one.services.http->host, "::1");
    EXPECT_EQ(client::serviceUrl(*one.services.http), "http://[::1]:8080/");
    EXPECT_FALSE(one.services.login);
}

TEST(Options, TapsInTheOrderGiven) {
    Options o;
    // A tap is frame:x,y. Coordinates may be fractional or negative, while a negative frame is an
    // error.
    ASSERT_FALSE(parseOptions({"--tap", "400:480,120.5", "--tap", "0:-1,2"}, o));
    ASSERT_EQ(o.taps.size(), 2u);
    EXPECT_EQ(o.taps[0].frame, 400u);
    EXPECT_FLOAT_EQ(o.taps[0].x, 480);
    EXPECT_FLOAT_EQ(o.taps[0].y, 120.5f);
    EXPECT_EQ(o.taps[1].frame, 0u);
    EXPECT_FLOAT_EQ(o.taps[1].x, -1);
}

TEST(Options, TypingAtItsFrameOrAfterTheTapThatFocusedTheBox) {
    Options o;
    // Text without a frame is typed one frame after the last tap given before it, 300 + 1 = 301,
    // or at frame 1 when there is none. Only the first colon ends the frame number, so "900:a:b"
    // types "a:b".
    ASSERT_FALSE(parseOptions({"--type", "first", "--tap", "300:480,320", "--type", "云中君",
                               "--type", "900:a:b"},
                              o));
    ASSERT_EQ(o.typing.size(), 3u);
    EXPECT_EQ(o.typing[0].frame, 1u) << "no tap before it";
    EXPECT_EQ(o.typing[0].text, "first");
    EXPECT_EQ(o.typing[1].frame, 301u);
    EXPECT_EQ(o.typing[1].text, "云中君");
    EXPECT_EQ(o.typing[2].frame, 900u);
    EXPECT_EQ(o.typing[2].text, "a:b");
    for (const auto& t : o.typing) EXPECT_FALSE(t.replacing);

    // Retyping is placed as typing is, and empties the box first.
    Options r;
    // A tap on a widget's tag has no fixed frame to add one to, so the typing keeps the tap's
    // index, 0, instead. A frame of its own, as in "5:x", still wins over the tap.
    ASSERT_FALSE(parseOptions({"--tap", "@40207+10", "--retype", "demo01", "--retype", "5:x"}, r));
    ASSERT_EQ(r.typing.size(), 2u);
    EXPECT_EQ(r.typing[0].afterTap, 0u);
    EXPECT_EQ(r.typing[0].text, "demo01");
    EXPECT_TRUE(r.typing[0].replacing);
    EXPECT_EQ(r.typing[1].frame, 5u);
    EXPECT_TRUE(r.typing[1].replacing);
}

TEST(Options, AWindowWhereThereIsADisplayOrAScreenshotIsWanted) {
    struct Case {
        std::vector<std::string> args;
        bool display;
        bool window;
    };
    // Each row gives the arguments, whether a display exists and whether a window is expected. An
    // explicit --headless or --window overrides the display, and a screenshot needs a window even
    // without one.
    const Case cases[] = {
        {{}, true, true},
        {{}, false, false},
        {{"--headless"}, true, false},
        {{"--window"}, false, true},
        {{"--screenshot", "x.png"}, false, true},  // drawn off screen
    };
    for (const Case& c : cases) {
        Options o;
        ASSERT_FALSE(parseOptions(c.args, o).has_value());
        EXPECT_EQ(client::wantsWindow(o, c.display), c.window)
            << (c.args.empty() ? "" : c.args[0]) << " display " << c.display;
    }
}

TEST(Options, NumberedScreenshotsSitBesideTheLastOne) {
    // The number is padded to six digits and goes before the extension. Only a dot in the file
    // name counts as one, so the dot in the directory "a.b" leaves the number at the end.
    EXPECT_EQ(client::numberedScreenshot("shots/run.png", 60), "shots/run-000060.png");
    EXPECT_EQ(client::numberedScreenshot("run", 7), "run-000007");
    EXPECT_EQ(client::numberedScreenshot("a.b/run", 7), "a.b/run-000007");
}

TEST(Options, RejectsBadInput) {
    // Every list must fail by itself. Among the edges are port 65536, one above the highest,
    // trailing characters after a number, a service named twice, a trailing comma, and a typing
    // with a frame but no text.
    const std::vector<std::vector<std::string>> bad = {
        {"--size", "960"},
        {"--size", "0x640"},
        {"--size", "ax640"},
        {"--frames", "-1"},
        {"--frames"},
        {"--seconds", "nan"},
        {"--platform", "mac"},
        {"--log-level", "loud"},
        {"--bogus"},
        {"--screenshot"},
        {"--screenshot-every", "0", "--screenshot", "x.png"},
        {"--screenshot-every", "5"},  // nothing to number
        {"--headless", "--screenshot", "x.png"},
        {"--services"},
        {"--services", ""},
        {"--services", "127.0.0.1:8080"},
        {"--services", "http=127.0.0.1"},
        {"--services", "http=:8080"},
        {"--services", "http=127.0.0.1:0"},
        {"--services", "http=127.0.0.1:65536"},
        {"--services", "http=127.0.0.1:80x"},
        {"--services", "game=127.0.0.1:9000"},
        {"--services", "http=127.0.0.1:1,http=127.0.0.1:2"},
        {"--services", "http=127.0.0.1:1,"},
        {"--tap"},
        {"--tap", "400"},
        {"--tap", "400:1"},
        {"--tap", "-1:1,2"},
        {"--tap", "x:1,2"},
        {"--tap", "4:1,nan"},
        {"--tap", "4:1,2,3"},
        {"--type"},
        {"--type", ""},
        {"--type", "5:"},
        {"--type", "-5:abc"},
        {"--retype"},
        {"--retype", ""},
        {"--retype", "5:"},
    };
    for (const auto& args : bad) {
        Options o;
        EXPECT_TRUE(parseOptions(args, o).has_value()) << args[0];
    }
}
