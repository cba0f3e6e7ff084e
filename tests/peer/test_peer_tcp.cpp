// The peer's login and game servers against a raw framed client: the demo session message
// by message, the checks it makes of the login values, use counts, delays on a manual clock,
// closing, a second game server, and what its log shows and hides.
#include <gtest/gtest.h>

#include <thread>

#include "PeerClient.h"
#include "about_activities.pb.h"
#include "about_logic_1.pb.h"
#include "about_logic_2.pb.h"
#include "about_login.pb.h"
#include "about_relation.pb.h"
#include "native/GameDirector.h"
#include "native/SocketEngine.h"
#include "native/UtilsForLua.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "tools/peer/Peer.h"

using peertest::FramedClient;

namespace {

// Same layout as peer::parseCommand: cmd(1, 53) is 13569, the scenario's "1-53". Both numbers must
// stay below 256.
constexpr uint16_t cmd(int a, int b) { return static_cast<uint16_t>(b * 256 + a); }

const std::string kNameGbk = "\xd4\xc6\xd6\xd0\xbe\xfd";  // 云中君
constexpr int64_t kRoleId = 9007199254740993LL;           // 2^53 + 1: no double holds it

std::string scenarioPath(const char* name) { return std::string(PEER_SCENARIO_DIR) + "/" + name; }

// The account login as the client makes it: the check text ends with the account, and the
// digest is keyed with the setting both sides share.
netData::stPhoneLogin accountLogin(const std::string& account, bool rightDigest = true) {
    // The literals join into one text with the account at its end, so each account gets a
    // different digest.
    std::string check =
        "api_key0123456789abcdef0123456789abcdefcm_flagnserver_ids1"
        "timestamp2016-01-01 00:00:00user_id" +
        account;
    netData::stPhoneLogin login;
    login.set_szaccount(account);
    login.set_checkparam(check);
    // The wrong digest is a real one made from a text with one more character. It has the right
    // form, so only a comparison with the check text can refuse it.
    login.set_szpassmd5str(
        native::UtilsForLua::get_instance().GetMd5StrByFixKey(rightDigest ? check : check + "x"));
    login.set_szchannelid(11);
    login.set_zoneidphp(1);
    return login;
}

// 1-5 with the values the demo's login gave.
netData::stUserReLoginGameSvr demoRelogin() {
    // The token values repeat those the demo scenario hands out, so they must be changed together
    // with it. One different field is enough for a refusal, as the test with tmp 43 shows.
    netData::stUserReLoginGameSvr m;
    m.set_szaccount("tester");
    m.set_szplayername(kNameGbk);
    m.set_dwuseronlyid(kRoleId);
    m.set_loginsvr_id_type(259);
    m.set_gamesvr_id_type(5);
    m.set_btrelogintype(0);
    m.set_tokencheck(7788);
    auto* t = m.mutable_token();
    t->set_createtime(1700000000);
    t->set_updatetime(1700000100);
    t->set_tokencheck(7788);
    t->set_ip(127 + (1 << 24));
    t->set_loginsvr_id(3);
    t->set_tmp(42);
    t->set_dwtmpid(5001);
    return m;
}

// Holds the peer for one test. Its start helpers differ in where the scenario comes from, a file
// or a text in the test, and share the time limit.
class PeerTcp : public ::testing::Test {
protected:
    void start(peer::PeerOptions options) {
        options.exitAfterSeconds = 60;
        peer_ = std::make_unique<peer::Peer>(std::move(options));
        std::string error;
        // A failed ASSERT leaves this helper and not the test that called it, so the test's own
        // checks still run after it.
        ASSERT_TRUE(peer_->start(error)) << error;
    }
    void startFile(const char* name) {
        peer::PeerOptions o;
        o.scenarioPath = scenarioPath(name);
        start(std::move(o));
    }
    void startDoc(const char* doc, std::shared_ptr<peer::TimeSource> time = nullptr) {
        peer::PeerOptions o;
        o.scenario = peer::Json::parse(doc);
        // A scenario given as text has no folder of its own, so the folder for files it may refer
        // to is named here.
        o.scenarioDir = PEER_SCENARIO_DIR;
        o.time = std::move(time);
        start(std::move(o));
    }
    const peer::Endpoints& at() const { return peer_->endpoints(); }

    std::unique_ptr<peer::Peer> peer_;
};

// Walks one client through the whole session. Since expect() consumes the next frame whatever it
// is, the order of the calls also tests the order in which the peer answers.
TEST_F(PeerTcp, DemoSessionFromLoginToTheWorld) {
    startFile("demo.json");
    FramedClient login("127.0.0.1", at().login.port);
    ASSERT_TRUE(login.ok());
    netData::stUserPreLogin pre;
    pre.set_dwcheckcode(1);
    login.send(cmd(1, 1), pre);
    ASSERT_TRUE(login.expect<netData::stUserRetPreLogin>(cmd(1, 2)));

    login.send(cmd(1, 53), accountLogin("tester"));
    // One request brings two answers, the token first and the role list after it.
    auto token = login.expect<netData::stUserUpdateToken>(cmd(1, 11));
    ASSERT_TRUE(token);
    EXPECT_EQ(token->tokencheck(), 7788);
    EXPECT_EQ(token->logintoken().ip(), 127 + (1 << 24));
    auto roles = login.expect<netData::stUserLoginRet>(cmd(1, 4));
    ASSERT_TRUE(roles);
    EXPECT_EQ(roles->nerrorcode(), 0);
    ASSERT_EQ(roles->players_size(), 1);
    EXPECT_EQ(roles->players(0).szname(), kNameGbk);
    EXPECT_EQ(roles->players(0).dwuseronlyid(), kRoleId);

    netData::stUserSelPlayer choose;
    // The name goes back in the GBK bytes in which it came, with no conversion in the test.
    choose.set_szname(roles->players(0).szname());
    login.send(cmd(1, 7), choose);
    auto server = login.expect<netData::stUserSelPlayerRet>(cmd(1, 8));
    ASSERT_TRUE(server);
    EXPECT_EQ(server->nerrorcode(), 0);
    EXPECT_EQ(server->ip(), 127u + (99u << 24));  // the alias, 127.0.0.99
    EXPECT_EQ(server->port(), at().game.port);
    EXPECT_EQ(server->dwuseronlyid(), kRoleId);
    login.close();

    // The login server's host at the port of 1-8.
    FramedClient game("127.0.0.1", at().game.port);
    ASSERT_TRUE(game.ok());
    game.send(cmd(1, 5), demoRelogin());
    auto accepted = game.expect<netData::stUserReLoginRet>(cmd(1, 6));
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->nerrorcode(), 0);
    auto map = game.expect<netData::stMainPlayerChangeMap>(cmd(2, 1));
    auto look = game.expect<netData::stCretChangeFeature>(cmd(2, 40));
    ASSERT_TRUE(map && look);
    // The map change and the look must carry the same dwtmpid, since that id shows that both speak
    // of the same figure.
    EXPECT_EQ(map->dwtmpid(), look->dwtmpid());
    EXPECT_EQ(look->feature().dwonlyid(), kRoleId);
    EXPECT_EQ(look->feature().szclanname(), "\xc7\xe0\xd4\xc6\xc3\xc5");  // 青云门

    game.send(cmd(2, 24), netData::stQueryGetBossInfo());
    EXPECT_TRUE(game.expect<netData::stQueryGetBossInfoRet>(cmd(2, 25)));
    game.send(cmd(28, 133), netData::stDemonBurialWsatelandPanel_Req());
    EXPECT_TRUE(game.expect<netData::stDemonBurialWastelandPanel_Ret>(cmd(28, 134)));
    auto base = game.expect<netData::stCretCharBase>(cmd(2, 64));
    ASSERT_TRUE(base);
    // 2^32 + 100: cut to 32 bits it would read 100, so this catches a loss of the upper half.
    EXPECT_EQ(base->i64nowexp(), 4294967396LL);
    // The role's maxima, which the values' bars are measured against.
    auto ability = game.expect<netData::stCertAbility>(cmd(2, 59));
    ASSERT_TRUE(ability);
    EXPECT_EQ(ability->tmpid(), map->dwtmpid());
    EXPECT_EQ(ability->ability().dwmaxmp(), 1800);

    game.send(cmd(2, 9), netData::stUserSelPlayer());
    for (int type = 1; type <= 4; ++type) {
        // Asked before each request, so the scenario may end only once the fourth list has been
        // requested.
        EXPECT_FALSE(peer_->ended());
        netData::stRelationGetList ask;
        ask.set_bttype(type);
        game.send(cmd(10, 1), ask);
        auto list = game.expect<netData::stRelationGetListRet>(cmd(10, 2));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->bttype(), type);
    }
    // A wait rather than a plain check, because the last answer can reach the client before the
    // peer has marked the end.
    EXPECT_TRUE(peer_->waitEnded(2));

    // What the peer recorded: where each client arrived, and the 2-9.
    auto events = peer_->events();
    std::vector<std::string> connects;
    for (const auto& e : events) {
        if (e.kind == peer::Event::Kind::Connected) connects.push_back(e.server + "@" + e.local);
    }
    ASSERT_EQ(connects.size(), 2u);
    EXPECT_EQ(connects[0], "login@127.0.0.1:" + std::to_string(at().login.port));
    EXPECT_EQ(connects[1], "game@127.0.0.1:" + std::to_string(at().game.port));
    auto inWorld = peer_->messages(cmd(2, 9));
    ASSERT_EQ(inWorld.size(), 1u);
    EXPECT_EQ(inWorld[0].type, "stUserSelPlayer");
    EXPECT_EQ(inWorld[0].server, "game");
}

TEST_F(PeerTcp, WrongLoginValuesAreRefusedAndTheAliasIsReachable) {
    startFile("demo.json");
    FramedClient login("127.0.0.1", at().login.port);
    login.send(cmd(1, 53), accountLogin("tester", false));
    // expect() takes the very next frame, so this also shows that no token (1-11) is sent ahead of
    // the refusal.
    auto refused = login.expect<netData::stUserLoginRet>(cmd(1, 4));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->nerrorcode(), 1);
    netData::stUserSelPlayer choose;
    choose.set_szname("nobody");
    // Uses the same connection again: a refused login leaves it open.
    login.send(cmd(1, 7), choose);
    auto noRole = login.expect<netData::stUserSelPlayerRet>(cmd(1, 8));
    ASSERT_TRUE(noRole);
    EXPECT_EQ(noRole->nerrorcode(), 2);

    // A client that went to the address of 1-8 arrives at the alias, and the record says so.
    FramedClient game("127.0.0.99", at().game.port);
    ASSERT_TRUE(game.ok());
    auto relogin = demoRelogin();
    relogin.mutable_token()->set_tmp(43);  // not the token the login gave
    game.send(cmd(1, 5), relogin);
    auto answer = game.expect<netData::stUserReLoginRet>(cmd(1, 6));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->nerrorcode(), 1);
    auto messages = peer_->messages(cmd(1, 5));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].local, "127.0.0.99:" + std::to_string(at().game.port));
}

TEST_F(PeerTcp, LogShowsFieldsButNeverTheLoginSecrets) {
    // Set up before the peer starts, so the lines it writes while starting are searched too.
    testsupport::LogCapture log;
    startFile("demo.json");
    FramedClient login("127.0.0.1", at().login.port);
    netData::stUserPreLogin pre;
    pre.set_dwcheckcode(305419896);
    login.send(cmd(1, 1), pre);
    // Waiting for the answers makes sure the peer has handled each request before the log is
    // examined; otherwise the search could finish before the lines exist.
    ASSERT_TRUE(login.read());
    auto account = accountLogin("tester");
    login.send(cmd(1, 53), account);
    ASSERT_TRUE(login.read());  // 1-11, with the token
    ASSERT_TRUE(login.read());  // 1-4
    FramedClient game("127.0.0.1", at().game.port);
    game.send(cmd(1, 5), demoRelogin());
    ASSERT_TRUE(game.read());
    ASSERT_TRUE(peer_->waitForMessages(cmd(1, 5), 1, 2));

    bool sawAccount = false, sawName = false;
    for (const std::string& line : log.lines()) {
        // Values as the text form would print them ("field: value").
        for (const std::string& secret :
             {std::string(": 305419896"), std::string("0123456789abcdef0123456789abcdef"),
              account.szpassmd5str(), std::string(": 7788"), std::string(": 1700000100"),
              std::string(": 5001")}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
        // Collected over the whole log with |=, since the line may be anywhere; both parts must be
        // in the same line, though.
        sawAccount |=
            line.find("recv login#") != std::string::npos &&
            line.find("szAccount: \"tester\" checkParam: <hidden> szPassMd5Str: <hidden>") !=
                std::string::npos;
        sawName |= line.find("szPlayerName: \"云中君\"") != std::string::npos;
    }
    EXPECT_TRUE(sawAccount);
    EXPECT_TRUE(sawName);
    EXPECT_GE(log.count("login check: digest ok"), 1);
    EXPECT_GE(log.count("logintoken: <hidden>"), 1);  // the peer's own 1-11 too
    // The record keeps the body for the test to read.
    netData::stPhoneLogin seen;
    ASSERT_TRUE(seen.ParseFromString(peer_->messages(cmd(1, 53)).at(0).body));
    EXPECT_EQ(seen.checkparam(), account.checkparam());
}

TEST_F(PeerTcp, UseCountsDelaysCloseAndEndFollowTheScenario) {
    // The clock stands at 100 until advance() is called, so no delay in this scenario can run out
    // by real time.
    auto time = std::make_shared<peer::ManualTime>(100);
    // The delays of a rule's steps all count from the request and don't add up. The 1-8 without a
    // delay is written third but goes out first with code 0; the other four steps fall due
    // together one second later.
    startDoc(R"({
        "login": {
            "onConnect": [{"send": "1-51", "after": 2}],
            "rules": [
                {"on": "1-1", "times": 1, "do": [{"send": "1-2", "body": {"fsvrver": 1}}]},
                {"on": "1-7", "do": [
                    {"send": "1-8", "body": {"nErrorCode": 2}, "after": 1},
                    {"send": "1-8", "body": {"nErrorCode": 1}, "after": 1},
                    {"send": "1-8", "body": {"nErrorCode": 0}},
                    {"close": true, "after": 1},
                    {"end": true, "after": 1}]}
            ]
        }})",
             time);
    FramedClient c("127.0.0.1", at().login.port);
    // The push's two seconds start with the connection. Advancing the clock before the peer has
    // seen it would leave the push waiting for good.
    ASSERT_TRUE(peer_->waitFor(
        [](auto& events) {
            return !events.empty() && events[0].kind == peer::Event::Kind::Connected;
        },
        2));
    EXPECT_FALSE(c.read(0.05));  // the push waits for the peer's clock
    time->advance(2);
    auto ban = c.read();
    ASSERT_TRUE(ban);
    EXPECT_EQ(ban->cmd, cmd(1, 51));
    // The step has no "body", so the frame carries just its command.
    EXPECT_TRUE(ban->body.empty());

    c.sendEmpty(cmd(1, 1));
    EXPECT_TRUE(c.expect<netData::stUserRetPreLogin>(cmd(1, 2)));
    // Starts after the first 1-1 was answered, so the single line counted below belongs to the
    // second one.
    testsupport::LogCapture log;
    c.sendEmpty(cmd(1, 1));  // the rule is used up: no answer
    EXPECT_FALSE(c.read(0.1));
    EXPECT_EQ(log.count("no rule answers 1-1"), 1);
    // The line exists, as the count above shows, but must be logged below Info.
    EXPECT_EQ(log.countAtLeast(engine::LogLevel::Info, "no rule answers"), 0)
        << "an unanswered request is no fault of the run";

    c.send(cmd(1, 7), netData::stUserSelPlayer());
    auto first = c.expect<netData::stUserSelPlayerRet>(cmd(1, 8));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->nerrorcode(), 0);
    // Times out on purpose: neither the close nor the end may happen before the clock moves.
    EXPECT_FALSE(c.waitClosed(0.05));
    EXPECT_FALSE(peer_->ended());
    time->advance(1);
    // Steps due together run in the order written, and the close after what was queued.
    auto second = c.expect<netData::stUserSelPlayerRet>(cmd(1, 8));
    auto third = c.expect<netData::stUserSelPlayerRet>(cmd(1, 8));
    ASSERT_TRUE(second && third);
    EXPECT_EQ(second->nerrorcode(), 2);
    EXPECT_EQ(third->nerrorcode(), 1);
    EXPECT_TRUE(c.waitClosed());
    EXPECT_TRUE(peer_->waitEnded(2));
    // The client may see the close before the peer has recorded it, so wait for the event. The
    // empty() test must stay first, as back() on an empty list is undefined.
    ASSERT_TRUE(peer_->waitFor(
        [](auto& events) {
            return !events.empty() && events.back().kind == peer::Event::Kind::Closed;
        },
        2));
    EXPECT_EQ(peer_->events().back().text, "closed by the peer");
}

// The same creation request is sent twice and gets two different answers, so the difference comes
// from what the peer remembers and not from the message.
TEST_F(PeerTcp, CreationRefusedThenAcceptedEchoesTheName) {
    startFile("creation-refused.json");
    FramedClient login("127.0.0.1", at().login.port);
    login.send(cmd(1, 53), accountLogin("fresh"));
    ASSERT_TRUE(login.expect<netData::stUserUpdateToken>(cmd(1, 11)));
    auto roles = login.expect<netData::stUserLoginRet>(cmd(1, 4));
    ASSERT_TRUE(roles);
    EXPECT_EQ(roles->players_size(), 0);

    netData::stCreatePlayerCmd create;
    create.set_name("\xd0\xc2\xbd\xc7\xc9\xab");  // 新角色
    create.set_sex(1);
    create.set_oldzoneid(2);
    login.send(cmd(1, 44), create);
    auto refused = login.expect<netData::stCreatePlayerCmdRet>(cmd(1, 45));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorcode(), 5);
    login.send(cmd(1, 44), create);
    auto created = login.expect<netData::stCreatePlayerCmdRet>(cmd(1, 45));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->errorcode(), 0);
    auto list = login.expect<netData::stUpdateUserList>(cmd(1, 48));
    // The new role arrives in a list of its own right after the acceptance; the client doesn't ask
    // for it.
    ASSERT_TRUE(list);
    ASSERT_EQ(list->players_size(), 1);
    // The name must come through the peer unchanged, six GBK bytes for three characters, even if
    // it is turned into UTF-8 on the way.
    EXPECT_EQ(list->players(0).szname(), create.name());  // the very bytes sent
    EXPECT_EQ(list->players(0).sex(), 1u);
    EXPECT_EQ(list->players(0).oldzoneid(), 2);
}

TEST_F(PeerTcp, ServerSwitchNamesTheSecondGameServerOnItsOwnAddress) {
    startFile("server-switch.json");
    // An ASSERT, because the rest of the test connects to this port.
    ASSERT_NE(at().game2.port, 0);
    EXPECT_EQ(at().game2.host, "127.0.0.2");
    FramedClient game("127.0.0.1", at().game.port);
    game.send(cmd(2, 9), netData::stUserSelPlayer());
    auto move = game.expect<netData::stChangeGameSvrCmd>(cmd(2, 10));
    ASSERT_TRUE(move);
    EXPECT_EQ(move->port(), at().game2.port);
    EXPECT_EQ(move->gamesvr_id_type(), 7);
    EXPECT_TRUE(move->ischangebs());
    // 2 * 2^24 + 127 = 33554559.
    EXPECT_EQ(move->ip(), 127u + (2u << 24)) << "127.0.0.2, the first part in the lowest byte";

    FramedClient second("127.0.0.2", at().game2.port);
    auto relogin = demoRelogin();
    relogin.set_btrelogintype(1);
    // The id that 2-10 named above. The second server gets the token of the first login again,
    // with relogin type 1 instead of 0.
    relogin.set_gamesvr_id_type(7);
    second.send(cmd(1, 5), relogin);
    auto accepted = second.expect<netData::stUserReLoginRet>(cmd(1, 6));
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->nerrorcode(), 0);
    auto map = second.expect<netData::stMainPlayerChangeMap>(cmd(2, 1));
    ASSERT_TRUE(map);
    // Together with the address, the map shows that the second server's own rules answered.
    EXPECT_EQ(map->mapid(), 1002);
}

// The scenario takes everything from its base file and replaces just the second server's address.
// The start must then fail and name that address, so the author of a scenario can find it.
TEST(PeerAddresses, TheSecondGameServerServesLoopbackOnly) {
    peer::PeerOptions options;
    options.scenario = peer::Json::parse(
        R"({"base": "server-switch.json", "game2": {"address": "10.0.0.2"}})");
    options.scenarioDir = PEER_SCENARIO_DIR;
    peer::Peer peer(options);
    std::string error;
    EXPECT_FALSE(peer.start(error));
    EXPECT_NE(error.find("10.0.0.2"), std::string::npos) << error;
}

TEST_F(PeerTcp, ARawBodyIsSentAsWritten) {
    startFile("bad-map.json");
    FramedClient game("127.0.0.1", at().game.port);
    game.send(cmd(1, 5), demoRelogin());
    EXPECT_TRUE(game.expect<netData::stUserReLoginRet>(cmd(1, 6)));
    // read() instead of expect(): the body can't be parsed, so expect() would return nothing and
    // hide the command and bytes checked here.
    auto map = game.read();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->cmd, cmd(2, 1));
    // 0x08 announces a varint for field 1. 0xff has its top bit set, which promises another byte,
    // and none follows, so parsing has to fail.
    EXPECT_EQ(map->body, std::string("\x08\xff"));
    netData::stMainPlayerChangeMap parsed;
    EXPECT_FALSE(parsed.ParseFromString(map->body));
}

TEST_F(PeerTcp, OversizedFrameClosesTheConnection) {
    startFile("silent.json");
    FramedClient c("127.0.0.1", at().login.port);
    c.sendEmpty(cmd(1, 1));
    EXPECT_FALSE(c.read(0.1));  // the silent login server
    // The length is given because the last byte is zero; without it the text would end after five
    // bytes. No body follows, so the peer must refuse the frame by its header.
    c.sendRaw(std::string("\x7f\xff\xff\xff\x01\x00", 6));
    EXPECT_TRUE(c.waitClosed());
    ASSERT_TRUE(peer_->waitFor(
        [](auto& events) {
            return !events.empty() && events.back().kind == peer::Event::Kind::Closed;
        },
        2));
    EXPECT_EQ(peer_->events().back().text, "closed by the peer (malformed frame)");
    // A bad frame costs just its own connection; the peer goes on running.
    EXPECT_TRUE(peer_->running());
}

// The client's own socket engine against the peer: the same framing both ways.
class PeerWithSocketEngine : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        // The socket engine and the director are shared by the whole process, so what is left in
        // them would reach the next test. The engine stops before the director is reset, and the
        // base fixture comes down last.
        native::SocketEngine::getInstance().stop_service();
        native::GameDirector::getInstance().reset();
        EngineFixture::TearDown();
    }
    // Runs frames until done() holds, for at most two seconds of real time.
    bool until(const std::function<bool()>& done) {
        auto deadline = peertest::after(2);
        // done() is asked before the clock, so a condition met by the last frame still counts even
        // if the deadline passed during it.
        while (!done()) {
            if (peertest::Clock::now() > deadline) return false;
            frames(1);
            std::this_thread::yield();
        }
        return true;
    }
};

TEST_F(PeerWithSocketEngine, AnswersReachTheClientsDispatch) {
    peer::PeerOptions o;
    o.scenarioPath = scenarioPath("demo.json");
    peer::Peer p(o);
    std::string error;
    ASSERT_TRUE(p.start(error)) << error;
    std::vector<std::pair<uint16_t, std::string>> got;
    // The handler fills got while until() runs frames, so got is read only after a wait has
    // succeeded.
    native::GameDirector::getInstance().register_lua_msg_handler(
        [&](const native::SMessage& m) { got.emplace_back(m.get_msg_id(), m.get_the_data()); });
    native::SocketEngine& net = native::SocketEngine::getInstance();
    net.start_service();
    ASSERT_TRUE(net.connect("127.0.0.1", p.endpoints().login.port));

    net.send(native::SMessage(cmd(1, 1), netData::stUserPreLogin().SerializeAsString()));
    ASSERT_TRUE(until([&] { return got.size() == 1; }));
    EXPECT_EQ(got[0].first, cmd(1, 2));
    net.send(native::SMessage(cmd(1, 53), accountLogin("tester").SerializeAsString()));
    // One message from before plus the two answers to 1-53. The count is exact, so a surplus
    // message that arrives in the same frame makes the wait fail.
    ASSERT_TRUE(until([&] { return got.size() == 3; }));
    EXPECT_EQ(got[1].first, cmd(1, 11));
    EXPECT_EQ(got[2].first, cmd(1, 4));
    netData::stUserLoginRet roles;
    ASSERT_TRUE(roles.ParseFromString(got[2].second));
    ASSERT_EQ(roles.players_size(), 1);
    EXPECT_EQ(roles.players(0).dwuseronlyid(), kRoleId);
}

TEST(PeerOptions, ServesLoopbackOnly) {
    // All interfaces, an address in a local network, and a name. Even "localhost" is refused, so
    // bind must be written as a numeric loopback address.
    for (const char* bind : {"0.0.0.0", "192.168.1.2", "localhost"}) {
        peer::PeerOptions o;
        o.scenarioPath = scenarioPath("demo.json");
        o.bind = bind;
        peer::Peer p(o);
        std::string error;
        EXPECT_FALSE(p.start(error)) << bind;
        EXPECT_NE(error.find("no loopback address"), std::string::npos) << error;
    }
    peer::PeerOptions o;
    o.scenarioPath = scenarioPath("demo.json");
    // Fifty milliseconds, against the two seconds allowed at the end, so a slow machine has plenty
    // of room.
    o.exitAfterSeconds = 0.05;
    peer::Peer p(o);
    std::string error;
    ASSERT_TRUE(p.start(error)) << error;
    // The text stops before the port, which isn't fixed in advance.
    EXPECT_NE(p.readyLine().find("peer-ready http=127.0.0.1:"), std::string::npos);
    EXPECT_TRUE(p.waitStopped(2));  // the time limit stops it by itself
}

}  // namespace
