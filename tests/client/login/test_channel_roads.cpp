// Each channel's login road on the desktop channel: the first screen's channel entries, the
// channel SDK's answers and, where the channel asks for it, the service host's confirmation,
// up to a known account and shown server controls.
#include <gtest/gtest.h>

#include "bridge/DesktopChannel.h"
#include "client/login/ChannelVerify.h"
#include "client/login/FirstScreen.h"
#include "engine/input/Input.h"
#include "test_channel_fixture.h"

using namespace client;
using P = engine::TargetPlatform;

namespace {

// The helpers are public because the case table's functions call them through a ChannelRoadsTest&.
// A TEST_F body belongs to a derived class, which may not reach protected members through a
// reference to its base.
class ChannelRoadsTest : public testsupport::ChannelFixture {
public:
    // Runs a first-screen entry by its registered name, so play must have loaded the channel's
    // modules first. A failed ASSERT leaves only this helper; the test itself goes on.
    void entry(const char* name) {
        Registrar fn = findRegistrar(name);
        ASSERT_TRUE(fn) << name;
        fn();
    }
    // Taps the centre of a widget of the server-select screen.
    static void tapServerSelect(int tag) {
        engine::Node* w = FindWidByTag(serverSelectRoot(), tag);
        ASSERT_TRUE(w) << tag;
        // The tap goes through the input system at a screen position instead of calling the
        // button's handler, so a hidden or covered button would show up as a failure.
        const engine::Rect box = w->worldBoundingBox();
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
    void tapQQ() {
        // No handle to the login-choice screen is kept, so each screen in the game scene is
        // searched for the button, and the first match is tapped.
        for (const auto& child : game->getChildren()) {
            engine::Node* button = FindWidByTag(child.get(), kTencentQQButton, kTencentLoginLayout);
            if (!button) continue;
            const engine::Rect box = button->worldBoundingBox();
            engine::input().tap(
                {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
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
    // Each row starts the login as its channel does: by one or two entries, by a direct iOS call,
    // or, for 腾讯, by an entry and then a tap on QQ. The user is desk_1 throughout, but 易接 keeps
    // the id percent-escaped, so its underscore comes out as %5F.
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
             t.entry(kReLoginEntry);
             t.tapQQ();
         },
         "desk_1"},
        {"GGOD", P::IPhone, [](T&) { iosChannelLoginGGod(); }, "desk_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " on " + engine::targetPlatformName(c.platform));
        clearPhone();
        play(c.channel, c.platform);
        ASSERT_TRUE(bridge::playChannel(c.channel, {.user = "desk_1"}));
        // The aggregator's check confirms a login with "0", the other checks with "true". All are
        // answered in every case, whichever one the channel asks for.
        for (const char* path : {kAggregatorCheckPath, kJiuDuCheckPath, kMuMaYiCheckPath}) {
            host.answer(path, std::string(path) == kAggregatorCheckPath ? "0" : "true");
        }
        host.answer(kTencentCheckPath, "true");
        // The controls start hidden, so finding them visible at the end shows that the login
        // itself revealed them.
        openHiddenServerSelect();
        c.start(*this);
        // Three seconds: long enough for the UC account poll.
        for (int i = 0; i < 30; ++i) {
            // Waiting for HTTP before each frame lets an answer be handled in that frame, which
            // may in turn send the next request.
            engine::http().waitIdle();
            frames(1, 0.1f);
        }
        EXPECT_EQ(getAccout(), c.account);
        EXPECT_TRUE(serverUiVisible());
        EXPECT_FALSE(engine::Director::instance().hasEnded());
    }
    EXPECT_FALSE(bridge::playChannel("未知"));
}

TEST_F(ChannelRoadsTest, TheServerSelectButtonsStartTheChannelLoginsThatNeedThem) {
    // The fixture's own server-select layout is a single bare panel; the buttons tapped below come
    // from this file.
    ASSERT_EQ(loadLayoutFile("res/layout/main/server_select.json"), 3);
    // LJ: the screen opens with its controls; the enter button logs in, and the verified login
    // enters the chosen server without a further tap.
    play("LJ", P::IPhone);
    ASSERT_TRUE(bridge::playChannel("LJ", {.user = "lj_7"}));
    host.answer(kJiuDuCheckPath, "true");
    host.answer("YiSDK/serverlist.php",
                R"({"1": {"name": "青云", "ip": "127.0.0.1", "port": 1, "id": 12, "state": 1}})");
    // Pushed directly, not through openHiddenServerSelect, because LJ begins with its controls
    // shown. The settle that follows brings in the server list, which must be there before the
    // enter button is tapped.
    PushUI(UI_SererListUi());
    settle();
    ASSERT_TRUE(serverUiVisible());
    EXPECT_TRUE(getAccout().empty());
    tapServerSelect(kServerSelectEnterButtonTag);
    settle();
    EXPECT_EQ(bridge::phone().callsOf("AppController", "lengJingLogin").size(), 1u);
    EXPECT_EQ(IOS_CHANNEL.number, 209);
    // LJ is verified at the same path as 九度. The id is escaped in the query, lj_7 as lj%5F7, while
    // the account below keeps its plain form. Being the last target, the check is also the final
    // request of this login.
    EXPECT_EQ(host.targets().back(),
              "/YiSDK/JIUDU/checklogin.php?cpId=desktop&PlayerId=lj%5F7&gameId=1");
    EXPECT_EQ(getAccout(), "lj_7");
    EXPECT_EQ(getServerListInfo().id, 12);
    // The connection record carries the account after a single tap, which shows that the verified
    // login went on to server 12 by itself.
    EXPECT_EQ(loginConnectionRecord().account, "lj_7");

    // 易接: the account button opens the channel's login again while no account is known.
    clearPhone();
    play("易接", P::Android);
    ASSERT_TRUE(bridge::playChannel("易接", {.user = "yj"}));
    // The player leaves the channel's login without logging in.
    bridge::phone().setAnswer(kAggregatorAdapterClass, "login", {});
    host.answer(kAggregatorCheckPath, "0");
    Init_SDK();
    openHiddenServerSelect();
    tapServerSelect(kServerSelectAccountButtonTag);
    tapServerSelect(kServerSelectAccountButtonTag);
    settle();
    // Two taps give exactly two login calls, so neither Init_SDK nor opening the screen made one.
    EXPECT_EQ(bridge::phone().callsOf(kAggregatorAdapterClass, "login").size(), 2u);
    EXPECT_FALSE(serverUiVisible());
    // Plays the channel's late success through the listener the game registered. The host then
    // confirms with "0", and channelUserId becomes the account; "yj" has nothing to escape, so it
    // stays as it is.
    bridge::phone().callListener(kAggregatorAdapterClass, "setLoginListener",
                                 R"({"result":"success","productCode":"p","channelId":"1",)"
                                 R"("channelUserId":"yj","token":"t"})");
    settle();
    EXPECT_EQ(getAccout(), "yj");
    EXPECT_TRUE(serverUiVisible());
    tapServerSelect(kServerSelectAccountButtonTag);
    // The count stays at 2: once an account is known, the button no longer opens the channel's
    // login.
    EXPECT_EQ(bridge::phone().callsOf(kAggregatorAdapterClass, "login").size(), 2u);

    // UC: the account button opens the UC login screen again.
    clearPhone();
    play("UC", P::Android);
    ASSERT_TRUE(bridge::playChannel("UC"));
    openHiddenServerSelect();
    tapServerSelect(kServerSelectAccountButtonTag);
    EXPECT_EQ(bridge::phone().callsOf(bridge::kNativeFunctions, "g_RUN_UC_LOGIN_UI").size(), 1u);
}

}  // namespace
