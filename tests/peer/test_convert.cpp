// Scenario JSON to wire messages and back by reflection: server texts in GBK, 64-bit ids,
// placeholders, field patterns, and the log form with the login secrets hidden.
#include <gtest/gtest.h>

#include "about_logic_1.pb.h"
#include "about_login.pb.h"
#include "about_relation.pb.h"
#include "tools/peer/Convert.h"

using peer::Json;

namespace {

// "云中君" in GBK, written out so the test does not lean on the converter it checks.
const std::string kNameGbk = "\xd4\xc6\xd6\xd0\xbe\xfd";

// bind and alias differ, and so do the three ports, so a placeholder that picks the wrong entry
// shows up in the result.
peer::Context ports() {
    peer::Context c;
    c.bind = "127.0.0.1";
    c.alias = "127.0.0.99";
    c.ports = {{"http", 4001}, {"login", 4002}, {"game", 4003}};
    return c;
}

TEST(PeerConvert, FillsNestedRepeatedGbkAndFullWidthIds) {
    netData::stUserLoginRet ret;
    // Numbers may be given as JSON numbers or as text. -9007199254740993 is -(2^53 + 1), which a
    // double would round to -9007199254740992, so the check below fails if the conversion passes
    // through one.
    peer::fromJson(Json::parse(R"({
        "nErrorCode": 0, "loginsvr_id_type": -7,
        "players": [
            {"szName": "云中君", "dwUserOnlyId": "9223372036854775807", "equipPart": [1, 2, 3]},
            {"szName": "ab", "dwUserOnlyId": -9007199254740993, "nLevel": "4294967295"}
        ]})"),
                   ret);
    // An ASSERT, because players(0) and players(1) below must exist before they are read.
    ASSERT_EQ(ret.players_size(), 2);
    EXPECT_EQ(ret.loginsvr_id_type(), -7);
    EXPECT_EQ(ret.players(0).szname(), kNameGbk);
    EXPECT_EQ(ret.players(0).dwuseronlyid(), INT64_MAX);
    EXPECT_EQ(ret.players(0).equippart_size(), 3);
    EXPECT_EQ(ret.players(1).dwuseronlyid(), -9007199254740993LL);
    EXPECT_EQ(ret.players(1).nlevel(), 4294967295u);

    netData::stRelationAdd add;
    peer::fromJson(Json::parse(R"({"dwOnlyId": "18446744073709551615", "szName": ""})"), add);
    EXPECT_EQ(add.dwonlyid(), UINT64_MAX);
    // An empty text still marks the field as set, which on the wire differs from leaving it out.
    EXPECT_TRUE(add.has_szname());
}

// Compares the whole error text, so the path to the field is part of what is tested. Indices in it
// count from zero: players[1] is the second entry.
TEST(PeerConvert, RefusesWhatDoesNotFitAndNamesTheField) {
    struct Case {
        const char* type;
        const char* json;
        const char* error;
    };
    // The numeric cases sit just outside their types: 2147483648 is one more than the largest
    // signed 32-bit value, and -1 is one less than the smallest unsigned one.
    const Case cases[] = {
        {"stUserLoginRet", R"({"nErrorKode": 1})", "nErrorKode: stUserLoginRet has no such field"},
        {"stUserLoginRet", R"({"nErrorCode": 2147483648})",
         "nErrorCode: 2147483648 is out of range"},
        {"stUserLoginRet", R"({"nErrorCode": 1.5})", "nErrorCode: 1.5 is no whole number"},
        {"stUserLoginRet", R"({"nErrorCode": "12x"})", "nErrorCode: '12x' is no whole number"},
        {"stUserSelPlayerRet", R"({"ip": -1})", "ip: -1 is out of range"},
        {"stUserLoginRet", R"({"players": [{}, {"szName": "😀"}]})",
         "players[1].szName: \"😀\" is not valid UTF-8 or has a character with no GBK form"},
        {"stUserLoginRet", R"({"players": {"szName": "a"}})",
         "players: a repeated field takes an array"},
        {"stUserLoginRet", R"({"nErrorCode": [1]})", "nErrorCode: a single field takes no array"},
        {"stChangeGameSvrCmd", R"({"isChangeBS": 1})", "isChangeBS: 1 is no boolean"},
        {"stCretChangeFeature", R"({"feature": 5})", "feature: 5 is no object of stCretFeature"},
    };
    for (const Case& c : cases) {
        // The type is named without its package. A new message for each case keeps fields filled
        // before a refusal from reaching the next one.
        auto message = peer::newMessage(c.type);
        try {
            peer::fromJson(Json::parse(c.json), *message);
            // Reached only if nothing was thrown. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const peer::ScenarioError& e) {
            EXPECT_EQ(std::string(e.what()), c.error) << c.json;
        }
    }
    EXPECT_THROW(peer::newMessage("stNoSuchMessage"), peer::ScenarioError);
}

// A string that is nothing but one placeholder takes the type of its value, so "${port:game}"
// becomes the number 4003. Inside a longer string the value becomes text, as in the url.
TEST(PeerConvert, PlaceholdersTakeTheirTypeOrBecomeText) {
    netData::stCretChangeFeature feature;
    feature.mutable_feature()->set_level(30);
    feature.mutable_feature()->set_szclanname(kNameGbk);
    peer::Context c = ports();
    // The context holds just a pointer, so feature must outlive each resolve() that uses it.
    c.request = &feature;

    Json out = peer::resolve(Json::parse(R"({
        "ip": "${ipv4:alias}", "own": "${ipv4:bind}", "port": "${port:game}",
        "url": "http://${bind}:${port:http}/x", "level": "${req.feature.level}",
        "clan": "${req.feature.szClanName}", "list": ["${port:login}"], "plain": 7})"),
                             c);
    // 127.0.0.99 with its first part in the lowest byte.
    EXPECT_EQ(out["ip"], 127u + (99u << 24));
    EXPECT_EQ(out["own"], 127u + (1u << 24));
    EXPECT_EQ(out["port"], 4003);
    EXPECT_EQ(out["url"], "http://127.0.0.1:4001/x");
    EXPECT_EQ(out["level"], 30);
    // The message holds the name in GBK; the JSON side gets it back as UTF-8.
    EXPECT_EQ(out["clan"], "云中君");
    EXPECT_EQ(out["list"][0], 4002);
    EXPECT_EQ(out["plain"], 7);

    // In order: an unknown port name, an unknown word, a field that doesn't exist, a whole message
    // where a single value is needed, an address part above 255, and a missing closing brace.
    for (const char* bad : {"${port:game2}", "${nothing}", "${req.feature.nope}", "${req.feature}",
                            "${ipv4:300.1.1.1}", "${bind"}) {
        EXPECT_THROW(peer::resolve(Json(bad), c), peer::ScenarioError) << bad;
    }
    // With no request in the context there is nothing for a req placeholder to read, so it is
    // refused rather than replaced by an empty text.
    peer::Context noRequest = ports();
    EXPECT_THROW(peer::resolve(Json("${req.x}"), noRequest), peer::ScenarioError);
}

TEST(PeerConvert, TextFormShowsServerTextsAndHidesLoginSecrets) {
    netData::stPhoneLogin login;
    login.set_szaccount("tester");
    login.set_checkparam("api_keyDEADBEEFuser_idtester");
    login.set_szpassmd5str("0123456789abcdef0123456789abcdef");
    login.set_zoneidphp(3);
    std::string text = peer::toText(login);
    EXPECT_NE(text.find("szAccount: \"tester\""), std::string::npos) << text;
    EXPECT_NE(text.find("checkParam: <hidden>"), std::string::npos) << text;
    EXPECT_NE(text.find("szPassMd5Str: <hidden>"), std::string::npos) << text;
    EXPECT_NE(text.find("zoneidphp: 3"), std::string::npos) << text;
    // The marker alone doesn't prove that the value is gone, so the values are searched for as
    // well. Looking for 16 of the digest's 32 characters also catches a digest that was shortened.
    EXPECT_EQ(text.find("DEADBEEF"), std::string::npos) << text;
    EXPECT_EQ(text.find("0123456789abcdef"), std::string::npos) << text;

    netData::stUserPreLogin pre;
    pre.set_dwcheckcode(305419896);
    // The exact form with one field set: the type name, then braces around the fields that are
    // present.
    EXPECT_EQ(peer::toText(pre), "stUserPreLogin { dwCheckCode: <hidden> }");

    netData::stUserReLoginGameSvr relogin;
    relogin.set_szplayername(kNameGbk);
    relogin.set_dwuseronlyid(9007199254740993LL);
    relogin.set_tokencheck(7788);
    // token is a nested message and is hidden as a whole, so a time set inside it must not appear
    // either.
    relogin.mutable_token()->set_updatetime(1700000100);
    text = peer::toText(relogin);
    EXPECT_NE(text.find("szPlayerName: \"云中君\""), std::string::npos) << text;
    EXPECT_NE(text.find("dwUserOnlyId: 9007199254740993"), std::string::npos) << text;
    EXPECT_NE(text.find("tokencheck: <hidden>"), std::string::npos) << text;
    EXPECT_NE(text.find("token: <hidden>"), std::string::npos) << text;
    EXPECT_EQ(text.find("7788"), std::string::npos) << text;
    EXPECT_EQ(text.find("1700000100"), std::string::npos) << text;

    for (const char* secret :
         {"sess", "session", "access_token", "pay_token", "pfkey", "password"}) {
        EXPECT_TRUE(peer::isSecretParam(secret)) << secret;
    }
    EXPECT_FALSE(peer::isSecretParam("uin"));
}

// A pattern binds just the fields it names, so the empty pattern matches. Unlike fromJson, a wrong
// type or an unknown field gives false instead of an exception.
TEST(PeerConvert, PatternsCompareByValue) {
    netData::stUserReLoginGameSvr m;
    m.set_szplayername(kNameGbk);
    m.set_dwuseronlyid(9007199254740993LL);
    m.set_btrelogintype(1);
    m.mutable_token()->set_ip(16777343);
    struct Case {
        const char* pattern;
        bool expected;
    };
    // 9007199254740992 and 9007199254740993 become the same double, so the case expected to fail
    // would match if ids were compared as doubles. The "云中" case shows that a text must be equal,
    // not merely a prefix.
    const Case cases[] = {
        {R"({})", true},
        {R"({"szPlayerName": "云中君", "dwUserOnlyId": "9007199254740993"})", true},
        {R"({"dwUserOnlyId": 9007199254740993, "btReloginType": 1})", true},
        {R"({"dwUserOnlyId": 9007199254740992})", false},
        {R"({"szPlayerName": "云中"})", false},
        {R"({"token": {"ip": 16777343}})", true},
        {R"({"token": {"ip": 16777344}})", false},
        {R"({"gamesvr_id_type": 0})", true},  // unset reads as its default
        {R"({"btReloginType": "one"})", false},
        {R"({"noSuchField": 1})", false},
        {R"({"$digest": "ok"})", true},  // left to the caller
    };
    for (const Case& c : cases) {
        EXPECT_EQ(peer::matches(m, Json::parse(c.pattern)), c.expected) << c.pattern;
    }

    netData::stUserLoginRet list;
    list.add_players()->set_szname("a");
    list.add_players()->set_szname("b");
    EXPECT_TRUE(
        peer::matches(list, Json::parse(R"({"players": [{"szName": "a"}, {"szName": "b"}]})")));
    // Repeated fields must agree in length too; a pattern that covers just the first of two
    // players doesn't match.
    EXPECT_FALSE(peer::matches(list, Json::parse(R"({"players": [{"szName": "a"}]})")));
}

// The first number is the low byte of the command and the second the high byte: "1-53" is 53 * 256
// + 1 = 13569.
TEST(PeerConvert, CommandsAreWrittenAsFamilyDashNumber) {
    EXPECT_EQ(peer::parseCommand("1-53"), 53 * 256 + 1);
    EXPECT_EQ(peer::parseCommand("28-133"), 133 * 256 + 28);
    // 256 doesn't fit in a byte and would spill over into the other number. Blanks, letters, a
    // missing part and a third part are refused too.
    for (const char* bad : {"153", "1-", "-3", "1-256", "a-b", "1-2-3", " 1-2"}) {
        EXPECT_THROW(peer::parseCommand(bad), peer::ScenarioError) << bad;
    }
}

}  // namespace
