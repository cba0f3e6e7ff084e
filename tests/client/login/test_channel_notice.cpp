// The fetched notice: what the service host answers is checked as received markup and laid
// out, but only into the screen that asked for it; a host that does not answer leaves the
// list empty. And the ban notice: above every screen, on an opaque backdrop, 400 wide.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "client/kit/RichText.h"
#include "client/login/Notice.h"
#include "test_channel_fixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

using namespace client;
using P = engine::TargetPlatform;

namespace {

class ChannelNoticeTest : public testsupport::ChannelFixture {
protected:
    void SetUp() override {
        ChannelFixture::SetUp();
        ASSERT_EQ(loadLayoutFile("res/layout/main/notice_board.json"), 2);
        play("39", P::Android);
    }
    void TearDown() override {
        resetNotice();
        ChannelFixture::TearDown();
    }
    static engine::ListView* list(engine::Node* root) {
        return dynamic_cast<engine::ListView*>(FindWidByTag(root, kNoticeListTag, kNoticeLayout));
    }
    // Every text piece laid out under node, in tree order.
    static std::string texts(const engine::Node* node) {
        std::string out;
        if (const auto* t = dynamic_cast<const engine::Text*>(node)) out += t->getString();
        for (const auto& child : node->getChildren()) out += texts(child.get());
        return out;
    }
};

TEST_F(ChannelNoticeTest, TheFetchedNoticeIsCheckedAndLaidOutOnlyIntoTheScreenThatAskedForIt) {
    host.answer("notice.php", "</F0,22,255-0-0-255,noneF/>停服维护</T../secret.pngT/>");
    // The first screen closes before the answer: its answer is dropped.
    engine::Ref<engine::Node> closed(UI_ShowNotice());
    ASSERT_TRUE(closed);
    CloseUI_ShowNotice();
    engine::Ref<engine::Node> open(UI_ShowNotice());
    ASSERT_TRUE(open);
    settle();
    EXPECT_EQ(host.targets(), (std::vector<std::string>{"/notice.php", "/notice.php"}));
    EXPECT_EQ(list(closed.get())->getItemCount(), 0u);
    engine::ListView* shown = list(open.get());
    ASSERT_EQ(shown->getItemCount(), 1u);
    // The panel of 767 x 2000 holds the text from 10 px below its top, clear of the list's
    // frame, and the list centres it across itself; the image tag that leaves the resource
    // folders is shown as text, never loaded.
    engine::Widget* panel = shown->getItem(0);
    EXPECT_EQ(panel->getContentSize().width, 767);
    EXPECT_EQ(panel->getContentSize().height, 2000);
    ASSERT_TRUE(panel->getChildByTag(kRichTextContainerTag));
    EXPECT_EQ(panel->getChildByTag(kRichTextContainerTag)->getPosition().y, 1990);
    EXPECT_EQ(panel->getPositionX(), (shown->getContentSize().width - 767) / 2);
    const std::string laidOut = texts(panel);
    EXPECT_NE(laidOut.find("停服维护"), std::string::npos) << laidOut;
    EXPECT_NE(laidOut.find("secret.png"), std::string::npos) << laidOut;
}

TEST_F(ChannelNoticeTest, AnUnreachableSourceLeavesTheListEmpty) {
    {
        testsupport::ServiceHost gone;
        setServiceHost(gone.url());
    }
    engine::Ref<engine::Node> root(UI_ShowNotice());
    ASSERT_TRUE(root);
    settle();
    ASSERT_EQ(list(root.get())->getItemCount(), 1u);
    EXPECT_EQ(texts(list(root.get())), "");
    EXPECT_EQ(log.count("the notice could not be fetched"), 1);
}

TEST_F(ChannelNoticeTest, TheBanNoticeStandsAboveEveryScreenOnAnOpaqueBackdrop) {
    openHiddenServerSelect();
    engine::Node* ban = UI_BanAccount();
    ASSERT_TRUE(ban);
    PushUI(ban);
    PushUI(UI_ShowNotice());
    EXPECT_EQ(ban->getLocalZOrder(), 999999);
    for (const auto& screen : game->getChildren()) {
        if (screen.get() == ban) continue;
        EXPECT_LT(screen->getLocalZOrder(), 999999);
    }
    EXPECT_EQ(FindWidByTag(ban, kBanBackdropTag, kBanLayout)->getOpacity(), 255);
    engine::Node* area = FindWidByTag(ban, kBanTextTag, kBanLayout);
    const std::string text = texts(area);
    EXPECT_EQ(text, banAccountText());
    EXPECT_EQ(text.find("我们检查出您是第三方黑卡充值账号"), 0u);
    EXPECT_NE(text.find("官方QQ群：" + loginSettings().customerServiceGroup +
                        "（被第三方黑掉的损失可直接申请退款或差评）"),
              std::string::npos);
    // Wrapped at 400: no piece reaches past the text area's width.
    std::function<void(const engine::Node*)> within = [&within](const engine::Node* n) {
        if (dynamic_cast<const engine::Text*>(n)) {
            EXPECT_LE(n->getPosition().x + n->getContentSize().width, 400.5f);
        }
        for (const auto& child : n->getChildren()) within(child.get());
    };
    within(area->getChildByTag(kRichTextContainerTag));
    EXPECT_FALSE(UI_BanAccount());
}

}  // namespace
