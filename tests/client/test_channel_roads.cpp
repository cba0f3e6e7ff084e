// Each channel's login road on the desktop channel: the first screen's channel entries, the
// channel SDK's answers and, where the channel asks for it, the service host's confirmation,
// up to a known account and shown server controls.
#include <gtest/gtest.h>

#include "bridge/DesktopChannel.h"
#include "client/login/ChannelVerify.h"
#include "client/test_channel_fixture.h"
#include "engine/input/Input.h"

using namespace client;
using P = engine::TargetPlatform;

namespace {

// Adds the two player steps that the channel table needs. They are public because the table's
// lambdas reach them through a ChannelRoadsTest&, which protected access from the generated test
// class would not allow.
class ChannelRoadsTest : public testsupport::ChannelFixture {
public:
    void entry(const char* name) {
        Registrar fn = findRegistrar(name);
        // A missing name ends only this helper, before the empty function could be called; the
        // test itself goes on with the failure recorded.
        ASSERT_TRUE(fn) << name;
        fn();
    }
    void tapQQ() {
        for (const auto& child : game->getChildren()) {
            engine::Node* button = FindWidByTag(child.get(), kTencentQQButton, kTencentLoginLayout);
            // The button may be under any child of game, so children without it are passed over.
            if (!button) continue;
            const engine::Rect box = button->worldBoundingBox();
            engine::input().tap(
                {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
            // One tap only; reaching the end of the loop means that no child had the button.
            return;
        }
        FAIL() << "no QQ button";
    }
};

TEST_F(ChannelRoadsTest, EveryChannelLogsInToAKnownAccountAndShowsTheServerControls) {
    struct Case {
        const char* channel;
        P platform;
        std::function<void(ChannelRoadsTest&)> start;
        const char* account;
    };
    using T = ChannelRoadsTest;
    // Each row is one road: the channel, its platform, the steps that start the login and the
    // account expected for user desk_1. The 易接 rows expect that name percent-encoded, %5F being
    // the underscore.
    const std::vector<Case> cases = {
        {"UC", P::Android,
         [](T& t) {
             t.entry(kUcLoginEntry);
             t.entry(kUcAccountPollEntry);
         },
         "desk_1"},
        {"易接", P::Android,
         [](T& t) {
             t.entry(kInitSdkEntry);
             t.entry(kYiJieLoginEntry);
         },
         "desk%5F1"},
        {"易接", P::IPhone, [](T&) { iosChannelLoginYiJie(); }, "desk%5F1"},
        {"安智", P::Android,
         [](T& t) {
             t.entry(kInitSdkEntry);
             t.entry(kReLoginEntry);
         },
         "desk_1"},
        {"39", P::Android,
         [](T& t) {
             t.entry(kInitSdkEntry);
             t.entry(kReLoginEntry);
         },
         "desk_1"},
        {"华为", P::Android, [](T& t) { t.entry(kInitSdkEntry); }, "desk_1"},
        {"征游", P::Android, [](T& t) { t.entry(kReLoginEntry); }, "desk_1"},
        {"九度", P::Android, [](T& t) { t.entry(kReLoginEntry); }, "desk_1"},
        {"木蚂蚁", P::Android, [](T& t) { t.entry(kReLoginEntry); }, "desk_1"},
        {"腾讯", P::Android,
         [](T& t) {
             // tapQQ fails unless the button is already under game, so the entry has to run first.
             t.entry(kReLoginEntry);
             t.tapQQ();
         },
         "desk_1"},
        {"GGOD", P::IPhone, [](T&) { iosChannelLoginGGod(); }, "desk_1"},
    };
    for (const Case& c : cases) {
        // Names the platform as well, since 易接 is in the table twice.
        SCOPED_TRACE(std::string(c.channel) + " on " + engine::targetPlatformName(c.platform));
        clearPhone();
        play(c.channel, c.platform);
        ASSERT_TRUE(bridge::playChannel(c.channel, {.user = "desk_1"}));
        for (const char* path : {kAggregatorCheckPath, kJiuDuCheckPath, kMuMaYiCheckPath}) {
            // Every round sets all the answers, so a row need not say which check its channel asks
            // for. The aggregator's yes is "0", the others' is "true".
            host.answer(path, std::string(path) == kAggregatorCheckPath ? "0" : "true");
        }
        host.answer(kTencentCheckPath, "true");
        openHiddenServerSelect();
        c.start(*this);
        // Three seconds: long enough for the UC account poll.
        for (int i = 0; i < 30; ++i) {
            // Lets pending requests finish before each frame, so the result does not hang on
            // network timing. Thirty frames of 0.1 s make the three seconds.
            engine::http().waitIdle();
            frames(1, 0.1f);
        }
        // These are EXPECTs, so one channel's wrong result does not keep the later ones from
        // running.
        EXPECT_EQ(getAccout(), c.account);
        EXPECT_TRUE(serverUiVisible());
        EXPECT_FALSE(engine::Director::instance().hasEnded());
    }
    // An unknown name is refused, which shows that the ASSERT on playChannel in the loop can fail.
    EXPECT_FALSE(bridge::playChannel("未知"));
}

}  // namespace
