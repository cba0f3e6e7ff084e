// Channel payment: the calls of each channel with their argument kinds, the item name and
// product index, which failures the player sees, and the aggregator's payment listener.
#include <gtest/gtest.h>

#include "bridge/DesktopChannel.h"
#include "client/login/ChannelPay.h"
#include "test_channel_fixture.h"

using namespace client;
using P = engine::TargetPlatform;
using K = bridge::JavaArg::Kind;

namespace {

class ChannelPayTest : public testsupport::ChannelFixture {
protected:
    void SetUp() override {
        ChannelFixture::SetUp();
        SDK_NEED_INFO_DATA.roleName = "林风";
        SDK_NEED_INFO_DATA.roleLevel = 35;
        SDK_NEED_INFO_DATA.zoneId = "12";
    }
    // "method(arg:kind, ...)" of every call, kinds as T, I and C.
    static std::vector<std::string> typedCalls() {
        // The class name and the named values of a call are left out, so this checks method,
        // argument order and kinds only. A function handed to the phone appears as "function:C".
        std::vector<std::string> out;
        for (const bridge::Call& c : bridge::phone().calls()) {
            std::string line = c.methodName + "(";
            for (size_t i = 0; i < c.args.size(); ++i) {
                const char kind = c.kinds[i] == K::Text ? 'T' : c.kinds[i] == K::Int ? 'I' : 'C';
                line += (i ? ", " : "") + c.args[i] + ":" + kind;
            }
            out.push_back(line + ")");
        }
        return out;
    }
};

TEST_F(ChannelPayTest, EachChannelIsPaidWithItsOwnCallsAndArgumentKinds) {
    struct Case {
        const char* channel;
        int price;
        std::vector<std::string> calls;
    };
    // The item name counts ten 元宝 for each unit of price: 6 gives 60元宝. For 39 the second argument
    // runs from 9001 to 9006 as the price climbs through 6, 30, 98, 198, 328 and 648, and 7, which
    // is none of these, falls back to 9001. 易接 takes a hundredfold price, 30 as 3000, and 华为
    // carries the price in the method name. An empty list means that SDK_Pay must not reach the
    // phone.
    const Case cases[] = {
        {"39", 6, {"SDK_Pay(60元宝:T, 9001:T, 12:I, 6:I)"}},
        {"39", 648, {"SDK_Pay(6480元宝:T, 9006:T, 12:I, 648:I)"}},
        {"39", 30, {"SDK_Pay(300元宝:T, 9002:T, 12:I, 30:I)"}},
        {"39", 98, {"SDK_Pay(980元宝:T, 9003:T, 12:I, 98:I)"}},
        {"39", 198, {"SDK_Pay(1980元宝:T, 9004:T, 12:I, 198:I)"}},
        {"39", 328, {"SDK_Pay(3280元宝:T, 9005:T, 12:I, 328:I)"}},
        {"39", 7, {"SDK_Pay(70元宝:T, 9001:T, 12:I, 7:I)"}},
        {"安智", 30, {"SDK_Pay(30:I)"}},
        {"华为", 98, {"SDK_Pay_98()"}},
        {"征游", 30, {"ZY_Pay(林风:T, 30:I, 12:I)"}},
        {"九度", 30, {"JD_Pay_Android(林风:T, 30:I, 12:I)"}},
        {"木蚂蚁",
         30,
         {"SDK_SetUser_Name(林风:T)", "SDK_SetUser_Level(35:I)", "SDK_SetUser_Area(12:T)",
          "JD_Pay_Android(300元宝:T, 30:T, 12:T)"}},
        {"腾讯", 30, {"Tencent_Pay(30:I, 12:I)"}},
        {"易接", 30, {"pay(3000:I, 300元宝:T, 1:I, 12:T, :T, function:C)"}},
        {"UC", 30, {}},
        {"无", 30, {}},
        {"GGOD", 30, {}},
        {"LJ", 30, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " " + std::to_string(c.price));
        clearPhone();
        SDK_NEED_INFO_DATA.roleName = "林风";
        SDK_NEED_INFO_DATA.roleLevel = 35;
        SDK_NEED_INFO_DATA.zoneId = "12";
        play(c.channel, P::Android);
        bridge::playChannel(c.channel);
        SDK_Pay(c.price);
        // The calls are not cleared after play and playChannel, so an exact match also shows that
        // loading the channel called nothing.
        EXPECT_EQ(typedCalls(), c.calls);
        EXPECT_TRUE(failureTips().empty());
    }
}

TEST_F(ChannelPayTest, OnlyTheFailuresOfAnzhi39AndMuMaYisPaymentAreShown) {
    struct Case {
        const char* channel;
        bool shown;
    };
    const Case cases[] = {
        {"安智", true},  {"39", true},    {"木蚂蚁", true}, {"华为", false},
        {"征游", false}, {"九度", false}, {"腾讯", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        clearPhone();
        // Empties the tip queue, so failureTips holds this case's tips alone.
        resetSysMsg();
        play(c.channel, P::Android);
        // The application knows the class but not the payment.
        bridge::phone().setAnswer(bridge::kAndroidAppClass, "restartGame", {});
        SDK_Pay(30);
        // The tip names SDK_Pay and the price even for 木蚂蚁, whose phone method is JD_Pay_Android.
        // One tip is expected there too, although its role calls have no answer either.
        EXPECT_EQ(failureTips(), c.shown ? std::vector<std::string>{"SDK_Pay & 30调用失败：-3"}
                                         : std::vector<std::string>{});
    }
    // 木蚂蚁's role calls before the payment report nothing when the payment itself works.
    clearPhone();
    resetSysMsg();
    play("木蚂蚁", P::Android);
    bridge::phone().setAnswer(bridge::kAndroidAppClass, "JD_Pay_Android", {});
    SDK_Pay(6);
    EXPECT_TRUE(failureTips().empty());
}

TEST_F(ChannelPayTest, TheAggregatorsPaymentAnswerIsOnlyLogged) {
    play("易接", P::Android);
    bridge::playChannel("易接");
    SDK_Pay(6);
    // The payment's answer reaches the listener with the next frame, not inside SDK_Pay.
    frames(1);
    EXPECT_EQ(log.count("aggregator payment: success"), 1);
    // The listener is called directly with an order number, a failure and text that is not JSON;
    // none of them may end the game.
    payCallBack(R"({"result":"oderno","remain":"A-100"})");
    payCallBack(R"({"result":"fail"})");
    payCallBack("]");
    EXPECT_EQ(log.count("aggregator payment order A-100"), 1);
    EXPECT_EQ(log.count("aggregator payment: fail"), 1);
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    // A zone that is not a number pays with zone 0, and says so.
    play("腾讯", P::Android);
    bridge::playChannel("腾讯");
    SDK_NEED_INFO_DATA.zoneId = "abc";
    // No clearPhone runs between the two channels, so the 易接 calls have to be dropped before the
    // exact comparison below.
    bridge::phone().clearCalls();
    SDK_Pay(6);
    EXPECT_EQ(typedCalls(), std::vector<std::string>{"Tencent_Pay(6:I, 0:I)"});
    EXPECT_EQ(log.count("zone id \"abc\" is not a number"), 1);
}

}  // namespace
