// The UC native bridge: the account poll and the exit poll, driven by the native answers, and
// the readiness question of the entry.
#include <gtest/gtest.h>

#include "bridge/DesktopChannel.h"
#include "test_channel_fixture.h"

using namespace client;
using P = engine::TargetPlatform;

namespace {

class ChannelUcTest : public testsupport::ChannelFixture {
protected:
    void SetUp() override {
        ChannelFixture::SetUp();
        play("UC", P::Android);
    }
    // What the native code answers to a function: calls of client functions.
    static void nativeAnswers(const char* function, std::vector<bridge::ClientCall> calls) {
        bridge::Answer answer;
        answer.clientCalls = std::move(calls);
        bridge::phone().setAnswer(bridge::kNativeFunctions, function, answer);
    }
    static size_t callsOf(const char* function) {
        return bridge::phone().callsOf(bridge::kNativeFunctions, function).size();
    }
};

TEST_F(ChannelUcTest, TheAccountPollAsksEveryTwoSecondsUntilAnAccountComes) {
    nativeAnswers("g_jni_getAccountID", {{"storageCallBack", ""}});
    openHiddenServerSelect();
    g_JNI_SDK_MANAGER.getAccountIdAndSerList();
    frames(19, 0.1f);
    EXPECT_EQ(callsOf("g_jni_getAccountID"), 0u);
    frames(2, 0.1f);
    EXPECT_EQ(callsOf("g_jni_getAccountID"), 1u);
    // An empty account keeps the poll going and the controls hidden.
    frames(40, 0.1f);
    EXPECT_EQ(callsOf("g_jni_getAccountID"), 3u);
    EXPECT_FALSE(serverUiVisible());
    EXPECT_EQ(log.count("UC account is empty"), 3);

    nativeAnswers("g_jni_getAccountID", {{"storageCallBack", "uc-77"}});
    frames(21, 0.1f);
    EXPECT_EQ(getAccout(), "uc-77");
    EXPECT_TRUE(serverUiVisible());
    EXPECT_EQ(g_JNI_SDK_MANAGER.accountPoll(), 0u);
    frames(60, 0.1f);
    EXPECT_EQ(callsOf("g_jni_getAccountID"), 4u);

    // A later account after the poll stopped sets the account again.
    bridge::phone().callClient("storageCallBack", std::string("uc-78"));
    frames(1);
    EXPECT_EQ(getAccout(), "uc-78");
}

TEST_F(ChannelUcTest, OnlyTheNewestOfTwoAccountPollsCanBeStopped) {
    g_JNI_SDK_MANAGER.getAccountIdAndSerList();
    g_JNI_SDK_MANAGER.getAccountIdAndSerList();
    storageCallBack("uc-1");
    frames(21, 0.1f);
    // The first poll was forgotten and goes on asking.
    EXPECT_EQ(callsOf("g_jni_getAccountID"), 1u);
}

TEST_F(ChannelUcTest, TheExitPollGoesOnThroughStatusTwoAndLeavesOnOne) {
    nativeAnswers("g_jni_exitUc", {});
    nativeAnswers("g_jni_getExitStatus", {{"g_jni_exitStatusCallBack", "2"}});
    bridge::phone().callClient("g_jni_exitUcCallBack");
    frames(1);
    EXPECT_EQ(callsOf("g_jni_exitUc"), 1u);
    frames(31, 0.1f);
    EXPECT_EQ(callsOf("g_jni_getExitStatus"), 3u);
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    nativeAnswers("g_jni_getExitStatus", {{"g_jni_exitStatusCallBack", "1"}});
    frames(11, 0.1f);
    EXPECT_TRUE(engine::Director::instance().hasEnded());
    EXPECT_EQ(g_JNI_SDK_MANAGER.exitPoll(), 0u);
    EXPECT_EQ(callsOf("g_jni_getExitStatus"), 4u);
}

TEST_F(ChannelUcTest, TheDesktopUcAnswersTheEntrysReadinessQuestionAndTheFirstScreen) {
    bridge::playChannel("UC", {.user = "uc-desk"});
    std::vector<std::string> flags;
    bridge::phone().defineClientFunction("g_UC_SDK_INIT_RES",
                                         [&flags](const std::string& f) { flags.push_back(f); });
    findRegistrar(kUcInitQueryEntry)();
    openHiddenServerSelect();
    findRegistrar(kUcLoginEntry)();
    findRegistrar(kUcAccountPollEntry)();
    frames(1);
    EXPECT_EQ(flags, std::vector<std::string>{"1"});
    EXPECT_EQ(callsOf("g_RUN_UC_LOGIN_UI"), 1u);
    frames(21, 0.1f);
    EXPECT_EQ(getAccout(), "uc-desk");
    EXPECT_TRUE(serverUiVisible());
    // A native function the application does not provide is only logged.
    bridge::phone().reset();
    g_jni_setSerId("12-1");
    EXPECT_EQ(log.count("native g_jni_setSerId failed: code -2"), 1);
}

}  // namespace
