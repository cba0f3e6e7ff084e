// The recharge screen: the paths of a tier tap per platform and channel (none, the delayed
// channel call, the iOS controller calls and their results), the record of 2-73 with its
// badges and its arrival message, the store identifiers, and one screen per opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_logic_4.pb.h"
#include "bridge/PhoneBridge.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/Layout.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/Dialogs.h"
#include "client/kit/FullScreen.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/login/Channel.h"
#include "client/login/ServerSelect.h"
#include "client/shop/PayUi.h"
#include "client/support/WalkWorldFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

// The fixture plays both ends of a recharge. Calls to the iOS controller are recorded in iosCalls,
// and their callbacks wait in pendingCallbacks until answer() runs them, so a test can look at the
// screen between a call and its result. Android calls are read back from bridge::phone() instead.
class PayUiTest : public testsupport::WalkWorldFixture {
protected:
    PayUiTest() : WalkWorldFixture(ActorKey(std::string("Player-1"))) {}
    void SetUp() override {
        WalkWorldFixture::SetUp();
        // A failed fatal assertion in SetUp makes gtest skip the test body, so no test runs
        // against a missing layout or message table.
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/pay_ui.json"), 1);
        ASSERT_TRUE(loadSysMsgTable());
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/waiting.json"), 1);
        ASSERT_GE(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/fuben_trips.json"), 1);
        // Kept in the recent list for the whole test.
        for (int id : {kPayNoPathMsg, kPayArrivedMsg, kPayStoreFailMsg}) editSysMsgRow(id)->frequency = 1000;
        // The director starts empty and gets a running scene before any screen is pushed; the
        // balance text is later searched from that scene.
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        bridge::phone().reset();
        role()->yb = 1234;
    }
    // The state cleared here is global and would leak into the next test. The static call handler
    // set by playIos() captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override {
        bridge::phone().reset();
        setIosStaticCall(nullptr);
        clearBuildConfiguration();
        IOS_CHANNEL = {};
        native::GameDirector::getInstance().reset();
        WalkWorldFixture::TearDown();
    }
    void open() {
        PushUI(UI_PayUi());
        frames(1);
    }
    // A whole tap on tier n's touch layer.
    void tapTier(int n) {
        // Tiers count from 1 to 6 while the vector counts from 0, so tier 6 is entry 5. A failed
        // assertion leaves only this helper; the calling test carries on.
        ASSERT_EQ(payButtons().size(), 6u);
        engine::Widget* layer = payButtons()[static_cast<size_t>(n - 1)].touch;
        ASSERT_TRUE(layer);
        const engine::Size size = layer->getContentSize();
        // The centre is computed in the layer's own coordinates and converted, because the input
        // takes a world position.
        engine::input().tap(layer->convertToWorldSpace({size.width / 2, size.height / 2}));
        frames(1);
    }
    static bool showed(int id) {
        for (const auto& r : sysMsgRecentList())
            if (r._nMsgId == id) return true;
        return false;
    }
    // The first entry with the id gives the text. An empty result means either that the message
    // was not shown or that its entry has no text.
    static std::string shownText(int id) {
        for (const auto& r : sysMsgRecentList())
            if (r._nMsgId == id) return r._sMsg.value_or("");
        return "";
    }
    // Entries keep the order of `indexes`, and that order matters: `logs` is read by an entry's
    // position in the message, not by its index.
    static netData::stYBRechargeInfo record(std::vector<int> indexes, uint32_t logs) {
        netData::stYBRechargeInfo m;
        for (int index : indexes) {
            auto* e = m.add_infos();
            e->set_index(index);
            e->set_needmoney(index * 10);
        }
        m.set_logs(logs);
        return m;
    }
    // Whether tier n shows its first-charge badge and not its double one (or the reverse).
    static bool showsFirst(int n) {
        const PayButtonCell& b = payButtons()[static_cast<size_t>(n - 1)];
        return b.uFirst->isVisible() && !b.uDouble->isVisible();
    }
    static bool showsDouble(int n) {
        const PayButtonCell& b = payButtons()[static_cast<size_t>(n - 1)];
        return !b.uFirst->isVisible() && b.uDouble->isVisible();
    }
    // Plays an iOS build with the channel; the controller's calls are recorded with their
    // arguments, answered with `answer` (nothing: refused).
    void playIos(const std::string& sdk, std::optional<std::string> info) {
        restartOn(engine::TargetPlatform::IPhone);
        Game_SDK = sdk;
        // The answer is captured by value, so a later playIos() replaces it for the calls that
        // follow. iosCalls is not cleared, and positions in it run on through the whole test.
        setIosStaticCall([this, info](const std::string& cls, const std::string& method, const BridgeArgs& args) {
            iosCalls.push_back({cls, method, args});
            // A refused call is still recorded, but its callback is dropped, so answer() has
            // nothing to run for it.
            if (!info) return BridgeResult(false, bridge::kMethodNotFound);
            if (args.callback) pendingCallbacks.push_back([cb = args.callback, i = *info] { cb({{"info", i}}); });
            return BridgeResult(true);
        });
    }
    // The list is moved out before the loop because a callback may call the controller again, as
    // "haveNoProduct" does. A callback added meanwhile goes into the emptied member and waits for
    // the next answer(), without disturbing the iteration.
    void answer() {
        auto calls = std::move(pendingCallbacks);
        pendingCallbacks.clear();
        for (auto& call : calls) call();
        frames(1);
    }
    struct IosCall {
        std::string cls, method;
        BridgeArgs args;
    };
    std::vector<IosCall> iosCalls;
    std::vector<std::function<void()>> pendingCallbacks;
};

TEST_F(PayUiTest, OpeningTwiceLeavesOneScreenCountedOnceWithTheBalance) {
    open();
    open();
    EXPECT_EQ(fullScreenCount(), 1);
    auto* balance = dynamic_cast<engine::Text*>(FindWidByTag(native::GameDirector::getInstance().get_game_scene(), kPayBalance));
    ASSERT_TRUE(balance);
    EXPECT_EQ(balance->getString(), "1234");
    role()->yb = 5;
    // The same text widget is read before and after, so the update has to rewrite the open screen
    // and not rebuild it.
    UpdateUI_PayUi();
    EXPECT_EQ(balance->getString(), "5");
    CloseUI_PayUi();
    EXPECT_EQ(fullScreenCount(), 0);
    EXPECT_FALSE(GetVisibleUI_PayUi());
    EXPECT_TRUE(payButtons().empty());
}

// Windows has no path even with the channel "39", which does pay on Android; on Android, "无" and
// an empty channel count as none.
TEST_F(PayUiTest, WithoutAPaymentPathATapShows380089Only) {
    for (const auto& [platform, sdk] : {std::pair{engine::TargetPlatform::Windows, std::string("39")},
                                        std::pair{engine::TargetPlatform::Android, std::string("无")},
                                        std::pair{engine::TargetPlatform::Android, std::string()}}) {
        // Without this the message of the previous round would satisfy the check of the next one.
        resetSysMsg();
        restartOn(platform);
        Game_SDK = sdk;
        open();
        tapTier(1);
        // Ninety frames outlast the delay of a channel call, so a call that was wrongly scheduled
        // would show up in the checks below.
        frames(90);
        EXPECT_TRUE(showed(kPayNoPathMsg)) << sdk;
        EXPECT_EQ(log.count("UI_VIP_Info"), 0) << sdk;
        EXPECT_TRUE(bridge::phone().calls().empty()) << sdk;
        EXPECT_EQ(payLastPrice(), 0);
    }
}

TEST_F(PayUiTest, AChannelTapOpensTheVipScreenAndCallsOneSecondLaterEvenAfterTheClose) {
    restartOn(engine::TargetPlatform::Android);
    Game_SDK = "UC";
    open();
    tapTier(6);
    EXPECT_EQ(log.count("UI_VIP_Info"), 1) << "the VIP screen opens with the tap";
    CloseUI_PayUi();
    // With the frame inside tapTier(), 31 frames have passed since the tap, and 66 after the
    // second wait. The call has to fall between the two, although the screen that started it is
    // already closed.
    frames(30);
    EXPECT_TRUE(bridge::phone().callsOf(bridge::kNativeFunctions, "g_jni_pay628").empty());
    EXPECT_EQ(payLastPrice(), 0) << "the price is recorded when the call is made";
    frames(35);
    EXPECT_EQ(bridge::phone().callsOf(bridge::kNativeFunctions, "g_jni_pay628").size(), 1u);
    EXPECT_EQ(payLastPrice(), 648);

    Game_SDK = "39";
    open();
    tapTier(2);
    frames(65);
    const auto pays = bridge::phone().callsOf(bridge::kAndroidAppClass, "SDK_Pay");
    ASSERT_EQ(pays.size(), 1u);
    EXPECT_EQ(pays[0].args.back(), "30") << "SDK_Pay with the price in yuan";
    EXPECT_EQ(payLastPrice(), 30);

    Game_SDK = "GGOD";
    // Calls made for the earlier channels stay recorded, so the check compares with the number
    // held before this tap.
    const size_t calls = bridge::phone().calls().size();
    tapTier(3);
    frames(65);
    // The log covers the whole test: one opening each for UC, 39 and GGOD.
    EXPECT_EQ(log.count("UI_VIP_Info"), 3) << "an unlisted channel still opens the VIP screen";
    EXPECT_EQ(bridge::phone().calls().size(), calls) << "and makes no call";
    EXPECT_EQ(payLastPrice(), 98) << "the timer records the price all the same";
}

// The first two records pass silently and the third shows the message. Records are counted with
// the screen closed as well, since none is open for the first two.
TEST_F(PayUiTest, TheThirdRecordShowsItsMessageWithTheLastPrice) {
    CallBack_2_73(record({1, 2}, 0));
    CallBack_2_73(record({1, 2}, 0));
    EXPECT_FALSE(showed(kPayArrivedMsg));
    restartOn(engine::TargetPlatform::Android);
    Game_SDK = "39";
    open();
    tapTier(3);
    // The price is recorded only when the delayed call is made, so the record must arrive after
    // this wait for the message to name 98.
    frames(65);
    CallBack_2_73(record({1, 2}, 0));
    EXPECT_EQ(shownText(kPayArrivedMsg), "充值98元成功，元宝已到账");
    EXPECT_EQ(payReceiptCount(), 3);
}

TEST_F(PayUiTest, TheBadgesFollowTheBitsOfTheirOwnPositions) {
    // Position p is read from bit p, and bit 0 belongs to no entry. 0b110 sets bits 1 and 2, which
    // turns tiers 1 and 2 to the double badge. The record arrives before the opening, so the
    // screen has to take it from the stored data.
    CallBack_2_73(record({1, 2, 3, 4, 5, 6}, 0b110));
    open();
    EXPECT_TRUE(showsDouble(1));
    EXPECT_TRUE(showsDouble(2));
    for (int n = 3; n <= 6; ++n) EXPECT_TRUE(showsFirst(n)) << n;

    // Index 7 is skipped: the later entries move up a button, their bits stay their own.
    CallBack_2_73(record({1, 2, 3, 4, 5, 6}, 0b1111110));
    // The record before this one set bits 1 to 6, so all six buttons show the double badge. Here
    // index 7 at position 2 is dropped, and indexes 1, 2 and 3 keep positions 1, 3 and 4. 0b01000
    // sets bit 3 alone, so only index 2, now on button 2, is double among the first three.
    CallBack_2_73(record({1, 7, 2, 3}, 0b01000));
    ASSERT_EQ(payRecords().size(), 3u);
    EXPECT_EQ(payRecords()[1].index, 2);
    EXPECT_EQ(payRecords()[1].nStatus, 1) << "position 3's bit";
    EXPECT_EQ(payRecords()[2].nStatus, 0) << "position 4's bit";
    EXPECT_TRUE(showsFirst(1));
    EXPECT_TRUE(showsDouble(2));
    EXPECT_TRUE(showsFirst(3));
    for (int n = 4; n <= 6; ++n) EXPECT_TRUE(showsDouble(n)) << "buttons past the record keep their badges";
}

TEST_F(PayUiTest, TheStorePathAsksTheControllerAndHandlesEachResult) {
    // The name carries a bracketed prefix, which the charge address must drop, and a space, which
    // it must encode as %20. The account's "&" would otherwise start a new query parameter.
    SDK_NEED_INFO_DATA.roleName = "[S1]李 白";
    setAccout("acc&1");
    playIos("GGOD", "haveNoProduct");
    Game_IOS_DEBUG = true;
    open();
    tapTier(3);
    ASSERT_EQ(iosCalls.size(), 1u);
    EXPECT_EQ(iosCalls[0].cls, "AppController");
    EXPECT_EQ(iosCalls[0].method, "gamePay");
    EXPECT_EQ(iosCalls[0].args.values.at("sandbox"), "sandbox");
    EXPECT_EQ(iosCalls[0].args.values.at("appstore"), "1");
    EXPECT_EQ(iosCalls[0].args.values.at("product"), "com.lanyuanji.8152.p98") << "no channel: the default list";
    EXPECT_EQ(log.count("UI_VIP_Info"), 0) << "no VIP screen on iOS";
    // The price is already recorded one frame after the tap; the one-second delay of the Android
    // channels does not apply here.
    EXPECT_EQ(payLastPrice(), 98);
    EXPECT_TRUE(GetVisibleUI_Waiting().has_value());
    answer();
    EXPECT_FALSE(GetVisibleUI_Waiting().has_value()) << "the callback closes the waiting screen";
    // The second call is made from inside the first one's callback: "haveNoProduct" sends the
    // player to the web charge page.
    ASSERT_EQ(iosCalls.size(), 2u);
    EXPECT_EQ(iosCalls[1].method, "gotoAppStorePageRaisal");
    const std::string url = iosCalls[1].args.values.at("url");
    // Each value is percent-encoded on its own: "&" gives %26, the comma in charge_info gives %2C,
    // and the Chinese characters give their UTF-8 bytes.
    EXPECT_EQ(url, storeSettings().webChargeHost + "/charge/Lyj?user_id=acc%261&player_name=%E6%9D%8E%20%E7%99%BD"
                                                   "&server_id=0&charge_info=98%2C9003");
    EXPECT_EQ(log.count("acc&1"), 0) << "payment data stay out of the log";
    EXPECT_EQ(log.count("charge/Lyj"), 0);

    // Other results: the dialogs, the failure word escaped after its prefix.
    for (const auto& [info, text] :
         {std::pair<std::string, std::string>{"payFail", "支付未完成，请稍后再试"},
          {"bad<x>", std::string(kPayFailText) + ", 错误:" + RichText_Escape("bad<x>")}}) {
        playIos("GGOD", info);
        tapTier(1);
        answer();
        ASSERT_TRUE(lastFuBenTrips()) << info;
        EXPECT_EQ(lastFuBenTrips()->text, text);
        // lastFuBenTrips() would still return this dialog in the next round, and the success case
        // below relies on finding none.
        CloseUI_FuBen_Trips();
    }
    playIos("GGOD", "success");
    tapTier(1);
    answer();
    EXPECT_FALSE(lastFuBenTrips());
}

TEST_F(PayUiTest, TheChannelIosCallsCarryTheirArgumentsAndARefusalClosesTheWaitingScreen) {
    playIos("易接", "fail");
    open();
    tapTier(1);
    ASSERT_EQ(iosCalls.size(), 1u);
    EXPECT_EQ(iosCalls[0].method, "gamePayJailBreak");
    // The whole record is compared, so an additional argument fails the test as much as a wrong
    // one.
    EXPECT_EQ(iosCalls[0].args.values, (BridgeRecord{{"name", "60元宝"}, {"price", "60"}, {"url", ""}}));
    answer();
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_EQ(lastFuBenTrips()->text, kPayFailText);
    CloseUI_FuBen_Trips();

    playIos("LJ", "success");
    tapTier(6);
    ASSERT_EQ(iosCalls.size(), 2u);
    EXPECT_EQ(iosCalls[1].method, "lengJingPay");
    // Tier 6 costs 648: the amount is a hundred times that, 64800, and the count ten times, 6480.
    EXPECT_EQ(iosCalls[1].args.values.at("amount"), "64800");
    EXPECT_EQ(iosCalls[1].args.values.at("count"), "6480");
    EXPECT_EQ(iosCalls[1].args.values.at("customParams"), "ljPay");
    EXPECT_FALSE(GetVisibleUI_Waiting().has_value()) << "LJ pushes no waiting screen";
    answer();
    EXPECT_FALSE(lastFuBenTrips());

    playIos("GGOD", std::nullopt);
    tapTier(2);
    // No callback will come to close the waiting screen, so the code that made the call has to
    // close it on the refusal.
    EXPECT_FALSE(GetVisibleUI_Waiting().has_value()) << "a refused call never calls back";
    EXPECT_EQ(log.count("gamePay refused"), 1);
}

// Tier n takes entry n - 1 of the chosen list. A channel that is unset or not in the table, such
// as 99, falls back to the default list.
TEST_F(PayUiTest, TheStoreIdentifiersFollowTheChannelAndTheApplication) {
    IOS_CHANNEL = {};
    EXPECT_EQ(payStoreProduct(1), storeSettings().defaultList[0]);
    EXPECT_EQ(storeSettings().byChannel.at(22), storeSettings().defaultList);
    IOS_CHANNEL = {IosChannelValue::Kind::Number, 30};
    EXPECT_EQ(payStoreProduct(6), storeSettings().byChannel.at(30)[5]);
    IOS_CHANNEL = {IosChannelValue::Kind::Number, 99};
    EXPECT_EQ(payStoreProduct(2), storeSettings().defaultList[1]);
    // Channel 24 has two lists, and the application id picks one: the second list for
    // channel24SecondAppId, the channel's ordinary entry for another id such as 1.
    IOS_CHANNEL = {IosChannelValue::Kind::Number, 24};
    IOS_APP_ID = storeSettings().channel24SecondAppId;
    EXPECT_EQ(payStoreProduct(4), storeSettings().channel24Second[3]);
    IOS_APP_ID = 1;
    EXPECT_EQ(payStoreProduct(4), storeSettings().byChannel.at(24)[3]);
}

}  // namespace
