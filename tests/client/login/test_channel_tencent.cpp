// The QQ and WeChat login choice: when it opens, what its buttons ask of the application, and
// that it closes with the first login the service host confirms.
#include <gtest/gtest.h>

#include "bridge/DesktopChannel.h"
#include "client/login/ChannelVerify.h"
#include "test_channel_fixture.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"

using namespace client;
using P = engine::TargetPlatform;

namespace {

// Sets up each test as an Android build of channel 腾讯 with no account set, the state in which
// UI_TencentLogin gives a screen; a test that wants another state changes it itself.
class ChannelTencentTest : public testsupport::ChannelFixture {
protected:
    void SetUp() override {
        ChannelFixture::SetUp();
        play("腾讯", P::Android);
    }
    // Taps the middle of the button through the input system, so layout and touch handling are
    // tested too. The screen is found by its QQ button whichever tag is tapped, because both
    // buttons sit on the same layout.
    void tapButton(int tag) {
        engine::Node* screen = nullptr;
        for (const auto& child : game->getChildren()) {
            if (FindWidByTag(child.get(), kTencentQQButton, kTencentLoginLayout)) {
                screen = child.get();
            }
        }
        ASSERT_TRUE(screen);
        const engine::Rect box = FindWidByTag(screen, tag, kTencentLoginLayout)->worldBoundingBox();
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
};

TEST_F(ChannelTencentTest, TheChoiceOpensOnlyOnceOnlyForTencentAndOnlyWithoutAnAccount) {
    engine::Ref<engine::Node> root(UI_TencentLogin());
    ASSERT_TRUE(root);
    PushUI(root.get());
    // While one choice is up, a second call gives null instead of stacking another.
    EXPECT_FALSE(UI_TencentLogin());
    CloseUI_TencentLogin();
    EXPECT_FALSE(root->getParent());
    EXPECT_FALSE(GetVisibleUI_TencentLogin());
    setAccout("known");
    EXPECT_FALSE(UI_TencentLogin());
    setAccout("");
    Game_SDK = "39";
    EXPECT_FALSE(UI_TencentLogin());
    Game_SDK = "腾讯";
    ASSERT_TRUE(UI_TencentLogin());
    SetVisibleUI_TencentLogin(false);
    // A hidden choice still exists: the answer is an optional holding false, whereas after closing
    // it is an empty optional.
    EXPECT_EQ(GetVisibleUI_TencentLogin(), false);
}

TEST_F(ChannelTencentTest, BothButtonsAskTheirLoginAndTheFirstConfirmedLoginClosesTheChoice) {
    bridge::playChannel("腾讯", {.user = "qq-1"});
    engine::nullAudio().clearCalls();
    // The service host is slow to confirm: the WeChat answer is refused, the QQ one accepted.
    host.answer(kTencentCheckPath, "false");
    openHiddenServerSelect();
    SDK_ReLogin();
    ASSERT_TRUE(GetVisibleUI_TencentLogin());
    tapButton(kTencentWeChatButton);
    settle();
    EXPECT_TRUE(GetVisibleUI_TencentLogin());
    EXPECT_FALSE(serverUiVisible());
    host.answer(kTencentCheckPath, "true");
    tapButton(kTencentQQButton);
    settle();
    // WeChat comes first because it was tapped first; the refused login left the choice usable for
    // the second tap.
    EXPECT_EQ(bridge::phone().callNames(),
              (std::vector<std::string>{"AppActivity.SDK_LOGIN_WX", "AppActivity.SDK_LOGIN_QQ"}));
    EXPECT_FALSE(GetVisibleUI_TencentLogin());
    EXPECT_EQ(getAccout(), "qq-1");
    EXPECT_TRUE(serverUiVisible());
    // No sound: the buttons are silent.
    EXPECT_TRUE(engine::nullAudio().calls().empty());
}

TEST_F(ChannelTencentTest, AFailedButtonCallIsLoggedAndTheChoiceStays) {
    PushUI(UI_TencentLogin());
    tapButton(kTencentQQButton);
    tapButton(kTencentWeChatButton);
    // No playChannel was called here, so nothing on the phone side answers and both calls come
    // back with code -2. Each button logs its own line.
    EXPECT_EQ(log.count("执行SDK_LOGIN--QQ失败：-2"), 1);
    EXPECT_EQ(log.count("执行SDK_LOGIN--WX失败：-2"), 1);
    EXPECT_TRUE(GetVisibleUI_TencentLogin());
}

}  // namespace
