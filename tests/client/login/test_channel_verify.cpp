// Channel login verification: the requests to the service host (paths, fields, every value
// encoded once), the success texts of each channel, what a confirmed or refused login does,
// and that no token or query reaches the log.
#include <gtest/gtest.h>

#include "bridge/DesktopChannel.h"
#include "client/login/ChannelVerify.h"
#include "test_channel_fixture.h"

using namespace client;
using P = engine::TargetPlatform;

namespace {

// The text that phoneCalls() gives for one opening of the aggregator's login; adapterLogins
// compares it whole, so class, method and argument must all match.
const char* kAdapterLogin = "com/snowfish/cn/ganga/base/SFLuaAdaper.login(login)";

// Drives the channel logins against a local service host and reads back what was requested. Tokens
// in these tests carry the marker S3CRET, so that the check in TearDown can find a leak; a new
// test should mark its tokens the same way.
class ChannelVerifyTest : public testsupport::ChannelFixture {
protected:
    // Running the check here applies it to every test of the fixture, including those that never
    // look at the log themselves.
    void TearDown() override {
        // Whatever was checked, no token and no query was logged.
        for (const std::string& line : log.lines()) {
            EXPECT_EQ(line.find("S3CRET"), std::string::npos) << line;
            // Only lines of the channel code are searched for a question mark; other log lines may
            // hold one for their own reasons.
            if (line.starts_with("channel: ")) {
                EXPECT_EQ(line.find('?'), std::string::npos) << line;
            }
        }
        ChannelFixture::TearDown();
    }
    // The aggregator's login answer for user.
    static std::string yijieLogin(const std::string& user, const std::string& token = "S3CRET-1") {
        // The user and token are pasted into the JSON without escaping, so they must not contain
        // quotes or backslashes. Characters such as & and spaces are fine and are used to test the
        // encoding.
        return R"({"result":"success","productCode":"p1","channelId":"7","channelUserId":")" +
               user + R"(","token":")" + token + R"("})";
    }
    // The verification requests the service host saw (not the server lists).
    std::vector<std::string> targets() const {
        std::vector<std::string> out;
        // Opening the server choice can request server lists too. They are left out by the text
        // "serverlist" in the target, so the counts in the tests cover verification requests
        // alone.
        for (const std::string& t : host.targets()) {
            if (t.find("serverlist") == std::string::npos) out.push_back(t);
        }
        return out;
    }
    size_t adapterLogins() const {
        size_t n = 0;
        // Each comparison adds 1 for a match and 0 otherwise.
        for (const std::string& call : phoneCalls()) n += call == kAdapterLogin;
        return n;
    }
};

TEST_F(ChannelVerifyTest, EncodeUriKeepsLettersDigitsDotsAndDashesAndWritesSpacesAsPlus) {
    // The encoding works byte by byte: 林 is the three UTF-8 bytes E6 9E 97 and becomes three
    // escapes. The underscore is escaped as %5F although many encoders leave it alone, and a line
    // feed keeps its leading zero as %0A.
    const std::pair<const char*, const char*> cases[] = {
        {"a b_c", "a+b%5Fc"}, {"Az09.-", "Az09.-"}, {"~!&=?/+%", "%7E%21%26%3D%3F%2F%2B%25"},
        {"林", "%E6%9E%97"},  {"  ", "++"},         {"", ""},
        {"a\nb", "a%0Ab"},
    };
    for (const auto& [text, encoded] : cases) EXPECT_EQ(encodeURI(text), encoded) << text;
}

TEST_F(ChannelVerifyTest, TheAggregatorLoginIsCheckedAndItsEncodedUserBecomesTheAccount) {
    play("易接", P::Android);
    bridge::playChannel("易接");
    host.answer(kAggregatorCheckPath, "0");
    openHiddenServerSelect();
    Init_SDK();
    settle();
    // A user id that tries to add a field of its own stays one value.
    bridge::phone().callListener(kAggregatorAdapterClass, "setLoginListener",
                                 yijieLogin("张 三&sess=x_1"));
    settle();
    // An assertion that ends the test, because the next check reads the first element.
    ASSERT_EQ(targets().size(), 1u);
    EXPECT_EQ(targets()[0],
              "/YiSDK/accountlogin.php?app=p1&sdk=7&uin=%E5%BC%A0+%E4%B8%89%26sess%3Dx%5F1"
              "&sess=S3CRET-1&idfa=");
    // For the aggregator the account is the encoded text exactly as it went into the uin field,
    // unlike the other channels below, whose account is the plain id.
    EXPECT_EQ(getAccout(), "%E5%BC%A0+%E4%B8%89%26sess%3Dx%5F1");
    EXPECT_TRUE(serverUiVisible());
}

TEST_F(ChannelVerifyTest, OnlyTheExactAnswerZeroConfirmsAnAggregatorLogin) {
    // The near misses pin down that the answer is compared as a whole: neither surrounding white
    // space nor a number that merely equals zero, such as "00", is accepted.
    const std::pair<const char*, bool> answers[] = {
        {"0", true}, {" 0", false}, {"0\n", false}, {"00", false}, {"", false}, {"1", false},
    };
    for (const auto& [answer, confirmed] : answers) {
        SCOPED_TRACE(answer);
        // Each row needs a fresh start. Five rows are refusals that each expect exactly one
        // adapter login, and calls left from an earlier row would raise that count.
        clearPhone();
        play("易接", P::Android);
        bridge::playChannel("易接");
        host.answer(kAggregatorCheckPath, answer);
        openHiddenServerSelect();
        loginCallback(yijieLogin("u1"));
        settle();
        EXPECT_EQ(serverUiVisible(), confirmed);
        EXPECT_EQ(getAccout(), confirmed ? "u1" : "");
        // A refused login opens the channel's login again.
        EXPECT_EQ(adapterLogins(), confirmed ? 0u : 1u);
    }
}

TEST_F(ChannelVerifyTest, AnUnreachableServiceHostIsARefusalAndItsAddressIsLoggedWithoutQuery) {
    play("易接", P::Android);
    bridge::playChannel("易接");
    {
        // A port that nobody listens on any more.
        testsupport::ServiceHost gone;
        // The host object ends with this block while its address stays configured, so the request
        // below goes to a closed port and fails at the connection instead of getting an answer.
        setServiceHost(gone.url());
    }
    openHiddenServerSelect();
    loginCallback(yijieLogin("u1"));
    settle();
    EXPECT_FALSE(serverUiVisible());
    // A failed request takes the same path as a refused login: the channel's login is opened
    // again, once.
    EXPECT_EQ(adapterLogins(), 1u);
    EXPECT_EQ(log.count("YiSDK/accountlogin.php failed"), 1);
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find('?'), std::string::npos);
}

TEST_F(ChannelVerifyTest, AConfirmedLoginDuringPlayRestartsButOnTheServerScreenReplacesTheAccount) {
    play("易接", P::Android);
    bridge::playChannel("易接");
    host.answer(kAggregatorCheckPath, "0");
    openHiddenServerSelect();
    // An account is already set, but the player is still on the server screen, so the confirmed
    // login simply replaces it and the game goes on.
    setAccout("old");
    loginCallback(yijieLogin("new"));
    settle();
    EXPECT_EQ(getAccout(), "new");
    EXPECT_FALSE(engine::Director::instance().hasEnded());

    enterWorld();
    loginCallback(yijieLogin("other"));
    settle();
    // In the world the new account is not taken over. The running game keeps "new", asks the phone
    // side to restart once and ends.
    EXPECT_EQ(getAccout(), "new");
    EXPECT_EQ(bridge::phone().callsOf(bridge::kAndroidAppClass, "restartGame").size(), 1u);
    EXPECT_TRUE(engine::Director::instance().hasEnded());
}

TEST_F(ChannelVerifyTest, TheAggregatorsLogoutEndsTheGameOnlyInTheWorldAndFailChangesNothing) {
    play("易接", P::Android);
    // Outside the world all three are harmless: a failed login, a logout and a text that is not
    // valid JSON neither end the game nor send a request.
    loginCallback(R"({"result":"fail"})");
    loginCallback(R"({"result":"logout"})");
    loginCallback("{broken");
    settle();
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    EXPECT_TRUE(targets().empty());
    enterWorld();
    loginCallback(R"({"result":"logout"})");
    EXPECT_TRUE(engine::Director::instance().hasEnded());
}

TEST_F(ChannelVerifyTest, AnAnswerWithoutAMemberOfItsRequestMakesNoRequest) {
    play("易接", P::Android);
    // The three calls each leave out one required member: token here, PlayerId for the iOS channel
    // 209, and pay_token for 腾讯. The log names the missing one, and no half-filled request is
    // sent.
    loginCheck({{"productCode", "p"}, {"channelId", "1"}, {"channelUserId", "u"}});
    play("LJ", P::IPhone);
    // For LJ the number of the iOS channel selects the check; 209 is the one that uses the 九度
    // fields and path, as the table of the next test shows.
    IOS_CHANNEL = {IosChannelValue::Kind::Number, 209};
    loginCheck({{"cpId", "c"}, {"gameId", "g"}});
    play("腾讯", P::Android);
    loginCheck_Andorid(R"({"Login":"true","fun":"qq","openid":"o","access_token":"S3CRET"})");
    settle();
    EXPECT_TRUE(targets().empty());
    EXPECT_EQ(log.count("lacks \"token\""), 1);
    EXPECT_EQ(log.count("lacks \"PlayerId\""), 1);
    EXPECT_EQ(log.count("lacks \"pay_token\""), 1);
    // The idfa is the one optional member: an iOS answer that carries one sends it.
    play("易接", P::IPhone);
    // The same four members as above plus idfa. In the earlier aggregator test, which had none,
    // the field was still sent, but empty.
    loginCheck({{"productCode", "p"},
                {"channelId", "1"},
                {"channelUserId", "u"},
                {"token", "t"},
                {"idfa", "AB-1"}});
    settle();
    ASSERT_EQ(targets().size(), 1u);
    EXPECT_EQ(targets()[0], "/YiSDK/accountlogin.php?app=p&sdk=1&uin=u&sess=t&idfa=AB-1");
}

TEST_F(ChannelVerifyTest, LengJingLoginsAreCheckedByChannelAndThenEnterTheChosenServer) {
    struct Case {
        int64_t channel;
        BridgeRecord login;
        const char* path;
        std::string target;
        const char* account;
    };
    // One row for channel 209 and one for another number, with different fields, paths and account
    // members: PlayerId for the first, uid for the second. The values with a space, an underscore
    // and an ampersand show that each field is encoded.
    const Case cases[] = {
        {209,
         {{"cpId", "c 1"}, {"PlayerId", "p_9"}, {"gameId", "g"}},
         kJiuDuCheckPath,
         "/YiSDK/JIUDU/checklogin.php?cpId=c+1&PlayerId=p%5F9&gameId=g",
         "p_9"},
        {12,
         {{"username", "n"},
          {"uid", "u7"},
          {"channelUid", "cu"},
          {"token", "S3CRET"},
          {"productCode", "pc"},
          {"channelLabel", "l&x"},
          {"channelCode", "cc"}},
         kLengJingCheckPath,
         "/YiSDK/accountloginljsdk.php?username=n&uid=u7&channelUid=cu&token=S3CRET&"
         "productCode=pc&channelLabel=l%26x&channelCode=cc",
         "u7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // The trailing line feed makes "true\n" a refusal. The confirming answer comes last, after
        // both refusals.
        for (const char* answer : {"true\n", "0", "true"}) {
            clearPhone();
            play("LJ", P::IPhone);
            IOS_CHANNEL = {IosChannelValue::Kind::Number, c.channel};
            host.answer(c.path, answer);
            host.answer("YiSDK/serverlist.php",
                        R"({"1": {"name": "青云", "ip": "127.0.0.1", "port": 1, "id": 12,)"
                        R"( "state": 1}})");
            openHiddenServerSelect();
            settle();
            // Counted after the server choice has settled, so the difference of one below belongs
            // to loginCheck alone.
            const size_t before = targets().size();
            loginCheck(c.login);
            settle();
            ASSERT_EQ(targets().size(), before + 1);
            EXPECT_EQ(targets().back(), c.target);
            const bool confirmed = std::string(answer) == "true";
            EXPECT_EQ(getAccout(), confirmed ? c.account : "");
            EXPECT_EQ(serverUiVisible(), confirmed);
            // The chosen server is entered without a further tap.
            EXPECT_EQ(getServerListInfo().id, confirmed ? 12 : 0);
        }
    }
}

TEST_F(ChannelVerifyTest, AndroidChannelLoginsSucceedWhenTheAnswerEndsInTrue) {
    struct Case {
        const char* channel;
        const char* json;
        const char* path;
        std::string target;
        const char* account;
    };
    const Case cases[] = {
        {"九度", R"({"cpId":"c","PlayerId":"jd 1","gameId":"g"})", kJiuDuCheckPath,
         "/YiSDK/JIUDU/checklogin.php?cpId=c&PlayerId=jd+1&gameId=g", "jd 1"},
        // 木蚂蚁's token carries "/" for every "_", encoded like any other byte.
        {"木蚂蚁", R"({"uname":"n","uid":"m1","token":"S3CRET_a_b","session":"S3CRET-s"})",
         kMuMaYiCheckPath,
         "/YiSDK/MUMAYI/checklogin.php?uname=n&uid=m1&token=S3CRET%2Fa%2Fb&session=S3CRET-s", "m1"},
        {"腾讯",
         R"({"Login":"true","fun":"qq","openid":"o1","access_token":"S3CRET1","pay_token":"S3CRET2"})",
         kTencentCheckPath,
         "/YiSDK/TXSDK/Sample.php?fun=qq&openid=o1&access_token=S3CRET1&pay_token=S3CRET2", "o1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // Only the end of the text counts, so "ok:true" confirms. "true\n" ends in a line feed,
        // "TRUE" differs in case, and "tru" and the empty text are too short.
        for (const char* answer : {"ok:true", "true", "true\n", "TRUE", "tru", ""}) {
            SCOPED_TRACE(answer);
            clearPhone();
            play(c.channel, P::Android);
            host.answer(c.path, answer);
            openHiddenServerSelect();
            // Only the 腾讯 row gets a screen here; for the other channels UI_TencentLogin gives
            // null.
            PushUI(UI_TencentLogin());
            const size_t before = targets().size();
            bridge::phone().callClient("loginCheck_Andorid", std::string(c.json));
            settle();
            ASSERT_EQ(targets().size(), before + 1);
            // The target shows the token rewriting of 木蚂蚁: S3CRET_a_b becomes S3CRET/a/b and is
            // then encoded to S3CRET%2Fa%2Fb. The account is the plain id, so "jd 1" keeps its
            // space although the request carries jd+1.
            EXPECT_EQ(targets().back(), c.target);
            const std::string text = answer;
            const bool confirmed = text.size() >= 4 && text.ends_with("true");
            EXPECT_EQ(getAccout(), confirmed ? c.account : "");
            EXPECT_EQ(serverUiVisible(), confirmed);
            // The QQ and WeChat choice closes with a confirmed 腾讯 login.
            if (std::string(c.channel) == "腾讯") {
                // The optional has a value while the choice is open, so it must be empty exactly
                // when the login was confirmed.
                EXPECT_EQ(GetVisibleUI_TencentLogin().has_value(), !confirmed);
            }
        }
    }
}

TEST_F(ChannelVerifyTest, ATencentPaymentIsCheckedWithItsNineFieldsAndOnlyLogged) {
    play("腾讯", P::Android);
    host.answer(kTencentCheckPath, "true");
    openHiddenServerSelect();
    // Login "false" together with fun "pay" marks a payment. Login itself is not sent, and the
    // JSON numbers 12 and 60 are written as plain digits.
    loginCheck_Andorid(R"({"Login":"false","fun":"pay","openid":"o1","access_token":"S3CRET1",)"
                       R"("pay_token":"S3CRET2","pf":"pf 1","pfkey":"k","zoneid":12,"amt":60,)"
                       R"("accout_type":"common"})");
    // Neither a login nor a payment, and other channels: no request.
    loginCheck_Andorid(R"({"Login":"maybe","fun":"qq"})");
    play("39", P::Android);
    // These are complete 九度 fields, so it is the channel 39 and not a missing member that prevents
    // the request.
    loginCheck_Andorid(R"({"cpId":"c","PlayerId":"p","gameId":"g"})");
    settle();
    ASSERT_EQ(targets().size(), 1u);
    EXPECT_EQ(targets()[0],
              "/YiSDK/TXSDK/Sample.php?fun=pay&openid=o1&access_token=S3CRET1&pay_token=S3CRET2&"
              "pf=pf+1&pfkey=k&zoneid=12&amt=60&accout_type=common");
    // The host answers "true" here as well, yet a confirmed payment must not pass for a login: the
    // account stays empty.
    EXPECT_EQ(getAccout(), "");
    EXPECT_EQ(log.count("ingots granted"), 1);
}

TEST_F(ChannelVerifyTest, TwoLoginsCloseTogetherEachGetTheirAnswerAndTheLastSuccessWins) {
    play("九度", P::Android);
    host.answer(kJiuDuCheckPath, "true");
    openHiddenServerSelect();
    // Both logins are handed over before settle runs, so neither replaces or cancels the other.
    // Each is confirmed on the server screen, and the later one overwrites the account.
    loginCheck_Andorid(R"({"cpId":"c","PlayerId":"first","gameId":"g"})");
    loginCheck_Andorid(R"({"cpId":"c","PlayerId":"second","gameId":"g"})");
    settle();
    EXPECT_EQ(targets().size(), 2u);
    EXPECT_EQ(getAccout(), "second");
}

}  // namespace
