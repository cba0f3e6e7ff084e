// Payment and shops end to end against the shops scenario: a channel tier tap on an Android
// build opens the VIP screen and makes the channel's call a second later; the two records of
// the entry draw the badges silently, and the credited payment's balance and third record
// redraw the open recharge screen and show the arrival message with the tapped price.
#include "bridge/DesktopChannel.h"
#include "bridge/PhoneBridge.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/shop/PayUi.h"
#include "e2e_fixture.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

class ShopsEndToEndTest : public e2e::ClientPeerTest {
protected:
    void TearDown() override {
        bridge::phone().reset();
        ClientPeerTest::TearDown();
    }
    static std::optional<std::string> shown(int id) {
        for (const SysMsgRecent& r : sysMsgRecentList())
            if (r._nMsgId == id) return r._sMsg.value_or("");
        return std::nullopt;
    }
    static bool badge(int tier, int base) {
        engine::Node* n = onScene(base + tier);
        return n && n->isVisible();
    }
};

TEST_F(ShopsEndToEndTest, AChannelPaymentIsCreditedByTheServerAndTheScreenFollows) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("shops.json"));
    ASSERT_TRUE(until([] { return payReceiptCount() == 2; }));
    keepShown({kPayArrivedMsg});
    EXPECT_FALSE(shown(kPayArrivedMsg)) << "the entry's records show nothing";

    engine::setTargetPlatform(engine::TargetPlatform::Android);
    Game_SDK = "39";
    ASSERT_TRUE(bridge::playChannel("39"));
    PushUI(UI_PayUi());
    run(0.1);
    EXPECT_TRUE(badge(1, kPayDoubleBase) && badge(2, kPayDoubleBase));
    EXPECT_TRUE(badge(3, kPayFirstBase) && !badge(3, kPayDoubleBase));

    tap(payButtons()[2].touch);
    run(0.5);
    EXPECT_TRUE(log.count("UI_VIP_Info") >= 1) << "the VIP screen opens with the tap";
    EXPECT_TRUE(bridge::phone().callsOf(bridge::kAndroidAppClass, "SDK_Pay").empty());
    run(0.6);
    const auto pays = bridge::phone().callsOf(bridge::kAndroidAppClass, "SDK_Pay");
    ASSERT_EQ(pays.size(), 1u) << "one second after the tap";
    EXPECT_EQ(pays[0].args.back(), "98");

    ASSERT_TRUE(until([] { return payReceiptCount() == 3; }));
    EXPECT_EQ(shown(kPayArrivedMsg), "充值98元成功，元宝已到账");
    EXPECT_TRUE(badge(3, kPayDoubleBase) && !badge(3, kPayFirstBase)) << "tier 3 now charged";
    auto* balance = dynamic_cast<engine::Text*>(onScene(kPayBalance));
    ASSERT_TRUE(balance);
    EXPECT_EQ(balance->getString(), "2980");
}

}  // namespace
