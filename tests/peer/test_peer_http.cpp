// The peer's HTTP endpoint: the demo's answers through the client's own HTTP stack, the
// crash report's form decoded, query matching and use counts, delays on a manual clock,
// silence and closing, files with byte ranges, and requests it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>

#include <unistd.h>

#include "PeerClient.h"
#include "engine/core/MainQueue.h"
#include "engine/net/Http.h"
#include "native/update/VersionFile.h"
#include "support/LogCapture.h"
#include "tools/peer/Peer.h"

using peertest::httpExchange;
using peertest::httpGet;

namespace {

// Form encoding as the client's crash report writes it.
std::string formEncode(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: the UTF-8 bytes of Chinese text lie above 127, and as negative
    // values they would break both isalnum and the index into hex.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high half of the byte comes first: a line feed, 0x0A, becomes "%0A" and a
            // percent sign "%25".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::unique_ptr<peer::Peer> startPeer(peer::PeerOptions o) {
    // Overrides whatever the caller set, so a peer left behind by a hanging test still stops by
    // itself.
    o.exitAfterSeconds = 60;
    auto p = std::make_unique<peer::Peer>(std::move(o));
    std::string error;
    // EXPECT, because ASSERT can't be used in a function that returns a value. The peer is
    // returned even when the start failed.
    EXPECT_TRUE(p->start(error)) << error;
    return p;
}

TEST(PeerHttp, DemoAnswersTheClientsHttpAndDecodesTheCrashReport) {
    peer::PeerOptions o;
    o.scenarioPath = std::string(PEER_SCENARIO_DIR) + "/demo.json";
    auto p = startPeer(o);
    // The port is known only after the start, so it is read from the endpoints.
    std::string base = "http://127.0.0.1:" + std::to_string(p->endpoints().http.port);

    engine::HttpClient client;
    engine::HttpResponse list, report, verify;
    // The callbacks write to locals by reference, so those must stay alive until the queue has
    // been drained below.
    client.get(base + "/lyjUC/serverlist.php", [&](const engine::HttpResponse& r) { list = r; });
    // The text contains the characters that mean something in a form (& = + %), a line feed and
    // Chinese, so a missing step in encoding or decoding changes it visibly.
    const std::string crash = "[未登入游戏就挂了]:attempt to index nil\nstack: a & b = c + 100%";
    client.post(
        base + "/GetIp.php", "RoleName=" + formEncode(crash),
        [&](const engine::HttpResponse& r) { report = r; }, "application/x-www-form-urlencoded");
    client.get(base + "/YiSDK/accountlogin.php?app=1&sdk=2&uin=u%5F1&sess=s&idfa=",
               [&](const engine::HttpResponse& r) { verify = r; });
    // Both calls must come before the first check: the client finishes its requests, then the main
    // queue is run on this thread. Until then the three responses may still be empty.
    client.waitIdle();
    engine::mainQueue().drain();

    ASSERT_TRUE(list.ok) << list.error;
    EXPECT_EQ(list.status, 200);
    auto servers = nlohmann::json::parse(list.body);
    ASSERT_EQ(servers.size(), 3u);
    EXPECT_EQ(servers["1"]["name"], "青云一区");
    EXPECT_EQ(servers["1"]["ip"], "127.0.0.1");
    EXPECT_EQ(servers["1"]["port"], p->endpoints().login.port);
    EXPECT_EQ(servers["3"]["state"], 3);
    EXPECT_FALSE(servers["3"].contains("iother"));

    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.body, "{}");
    ASSERT_TRUE(verify.ok) << verify.error;
    EXPECT_EQ(verify.body, "0");

    // The version file is signed with the key the client's build trusts, and its pack is there.
    int port = p->endpoints().http.port;
    for (const char* path : {"/lyj_Phone/Update_Pack/update/version.ini",
                             "/lyj_Phone/Update_Pack/update_ios/version_ios_lyl.ini"}) {
        auto text = httpGet(port, path);
        ASSERT_EQ(text.status, 200) << path;
        native::update::VersionFile file;
        std::string error;
        ASSERT_TRUE(native::update::readVersionFile(text.body, file, error)) << error;
        EXPECT_EQ(file.version, 0);
        // Position of the last slash plus one is a length here, so the folder keeps its slash:
        // "/lyj_Phone/Update_Pack/update/". The pack's name from the version file is appended to
        // it.
        std::string folder(path, std::string_view(path).rfind('/') + 1);
        auto pack = httpGet(port, folder + file.pack);
        EXPECT_EQ(pack.status, 200);
        EXPECT_EQ(pack.body.size(), file.packSize);
    }

    std::vector<peer::Event> posts;
    for (const auto& e : p->events()) {
        if (e.kind == peer::Event::Kind::Http && e.path == "/GetIp.php") posts.push_back(e);
    }
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].method, "POST");
    EXPECT_EQ(posts[0].decodedBody, "RoleName=" + crash);
    // The parameters have to be split before they are decoded. Done the other way round, the &
    // inside the crash text would end the value at "stack: a ".
    EXPECT_EQ(posts[0].params.at("RoleName"), crash);
}

// Starts one peer per test from a small script, with files in a folder of its own and a clock that
// moves only when the test advances it.
class PeerHttpScript : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process and test: tests may run side by side.
        files = std::filesystem::path(::testing::TempDir()) /
                ("peer_http_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id and test name may have left.
        std::filesystem::remove_all(files);
        std::filesystem::create_directories(files / "update");
        // Ten bytes, each equal to its own offset, so a served range can be read off directly:
        // bytes 2-5 are "2345". The temporary stream closes at the end of the statement, so the
        // file is complete before the peer starts.
        std::ofstream(files / "update" / "pack.zip", std::ios::binary) << "0123456789";
        // Lies inside filesDir but beside "update", the folder the /pack/ rule serves, so a
        // request that climbs one level would find it.
        std::ofstream(files / "secret.txt") << "outside the folder";

        peer::PeerOptions o;
        // A login query with uin u_1 fits both of the first two rules, and the earlier one has to
        // win. Keep the rule without a query after the one with it.
        o.scenario = peer::Json::parse(R"({"http": [
            {"path": "/YiSDK/accountlogin.php", "query": {"uin": "u_1"}, "body": "0"},
            {"path": "/YiSDK/accountlogin.php", "note": "unknown user", "body": "1"},
            {"path": "/once.php", "times": 1, "status": 503, "body": "busy"},
            {"path": "/later.php", "after": 5, "body": "late"},
            {"path": "/silent.php", "silent": true},
            {"path": "/shut.php", "close": true},
            {"path": "/apple_apiln/appidfa.php", "method": "POST", "body": "sub-${req.idfa}"},
            {"path": "/list.php", "json": {"1": {"port": "${port:game}", "name": "一区"}}},
            {"prefix": "/pack/", "dir": "update"}
        ]})");
        o.filesDir = files.string();
        o.time = time;
        peer_ = startPeer(o);
        port = peer_->endpoints().http.port;
    }
    void TearDown() override {
        // The peer goes first, so nothing is still serving from the folder when it is removed.
        peer_.reset();
        std::filesystem::remove_all(files);
    }

    std::filesystem::path files;
    std::shared_ptr<peer::ManualTime> time = std::make_shared<peer::ManualTime>();
    std::unique_ptr<peer::Peer> peer_;
    int port = 0;
};

TEST_F(PeerHttpScript, QueriesCountsAndPlaceholdersChooseTheAnswer) {
    // Has to exist before the requests, or their log lines would be missed and the search for the
    // token would pass without testing anything.
    testsupport::LogCapture log;
    // %5F is an underscore: the rule asks for "u_1", so the query must be decoded before it is
    // compared.
    auto known = httpGet(port, "/YiSDK/accountlogin.php?app=1&uin=u%5F1&sess=TOKENVALUE");
    auto unknown = httpGet(port, "/YiSDK/accountlogin.php?uin=u2&sess=TOKENVALUE");
    EXPECT_EQ(known.body, "0");
    EXPECT_EQ(unknown.body, "1");
    for (const auto& line : log.lines())
        EXPECT_EQ(line.find("TOKENVALUE"), std::string::npos) << line;
    EXPECT_GE(log.count("sess=<hidden>"), 2);
    // The note belongs to the second rule, so it is logged for the unknown user alone.
    EXPECT_EQ(log.count("unknown user"), 1);
    auto events = peer_->events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].params.at("sess"), "TOKENVALUE");  // kept for the test, not logged

    EXPECT_EQ(httpGet(port, "/once.php").status, 503);
    // The rule had one use and no other rule has this path, so the same request now gets the
    // standard 404.
    EXPECT_EQ(httpGet(port, "/once.php").status, 404);  // used up
    auto nothing = httpGet(port, "/nothing.php");
    EXPECT_EQ(nothing.status, 404);
    EXPECT_EQ(nothing.body, "no answer in the scenario\n");

    std::string form = "idfa=ABC%2D1";
    // The Content-Length counts the encoded form, 12 bytes, while the placeholder in the answer
    // takes the decoded value: ABC%2D1 becomes "ABC-1".
    auto post = httpExchange(port,
                             "POST /apple_apiln/appidfa.php HTTP/1.1\r\nHost: x\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\n"
                             "Content-Length: " +
                                 std::to_string(form.size()) + "\r\n\r\n" + form);
    EXPECT_EQ(post.status, 200);
    EXPECT_EQ(post.body, "sub-ABC-1");
    EXPECT_EQ(httpGet(port, "/apple_apiln/appidfa.php").status, 404);  // POST only

    auto list = httpGet(port, "/list.php");
    EXPECT_NE(list.head.find("Content-Type: application/json"), std::string::npos);
    auto json = nlohmann::json::parse(list.body);
    EXPECT_EQ(json["1"]["port"], peer_->endpoints().game.port);
    EXPECT_EQ(json["1"]["name"], "一区");
}

TEST_F(PeerHttpScript, DelayedSilentAndClosedAnswers) {
    // The request blocks until it is answered, so it runs on its own thread while this one moves
    // the clock. The 5 seconds here are real time and limit the client; the rule's 5 are counted
    // on the manual clock.
    auto later = std::async(std::launch::async, [&] { return httpGet(port, "/later.php", "", 5); });
    // The request must have been recorded before the clock moves. Otherwise its delay would start
    // from the advanced time, and the answer would never become due.
    ASSERT_TRUE(peer_->waitFor([](auto& events) { return !events.empty(); }, 2));
    // 50 ms of real time must not release the answer; only advance() may.
    EXPECT_EQ(later.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    time->advance(5);
    auto late = later.get();
    EXPECT_EQ(late.status, 200);
    EXPECT_EQ(late.body, "late");

    // Silence leaves the connection open, so neither flag is set once 0.2 s are over. The next
    // rule also sends nothing but closes, and differs in closed alone.
    auto silent = httpGet(port, "/silent.php", "", 0.2);
    EXPECT_FALSE(silent.ok);
    EXPECT_FALSE(silent.closed);
    auto shut = httpGet(port, "/shut.php");
    EXPECT_FALSE(shut.ok);
    EXPECT_TRUE(shut.closed);
}

TEST_F(PeerHttpScript, FilesAreServedWholeOrByRangeAndOnlyFromTheirFolder) {
    auto whole = httpGet(port, "/pack/pack.zip");
    EXPECT_EQ(whole.status, 200);
    EXPECT_EQ(whole.body, "0123456789");
    EXPECT_NE(whole.head.find("Content-Type: application/octet-stream"), std::string::npos);
    struct Case {
        const char* range;
        int status;
        const char* body;
        const char* contentRange;
    };
    const Case cases[] = {
        {"bytes=2-5", 206, "2345", "Content-Range: bytes 2-5/10"},
        {"bytes=7-", 206, "789", "Content-Range: bytes 7-9/10"},
        {"bytes=-3", 206, "789", "Content-Range: bytes 7-9/10"},
        {"bytes=8-100", 206, "89", "Content-Range: bytes 8-9/10"},
        {"bytes=10-", 416, "", "Content-Range: bytes */10"},
    };
    for (const Case& c : cases) {
        auto r = httpGet(port, "/pack/pack.zip", std::string("Range: ") + c.range + "\r\n");
        EXPECT_EQ(r.status, c.status) << c.range;
        EXPECT_EQ(r.body, c.body) << c.range;
        EXPECT_NE(r.head.find(c.contentRange), std::string::npos) << c.range << "\n" << r.head;
    }
    // %2e%2e is ".." once decoded, so the path has to be checked after decoding. An empty name, an
    // empty part between two slashes and a backslash are refused as well.
    for (const char* target : {"/pack/../secret.txt", "/pack/%2e%2e/secret.txt", "/pack/",
                               "/pack/update//pack.zip", "/pack/a\\b"}) {
        EXPECT_EQ(httpGet(port, target).status, 403) << target;
    }
    // A well-formed name that isn't there gets 404, which keeps it apart from the refused paths.
    EXPECT_EQ(httpGet(port, "/pack/missing.zip").status, 404);
}

TEST_F(PeerHttpScript, MalformedRequestsAreRefused) {
    EXPECT_EQ(httpExchange(port, "NONSENSE\r\n\r\n").status, 400);
    EXPECT_EQ(httpExchange(port, "GET nopath HTTP/1.1\r\n\r\n").status, 400);
    // No body follows the headers, so the refusal must come from the announced length alone; a
    // peer that waited for the bytes would run into the time limit.
    EXPECT_EQ(httpExchange(port, "POST /x HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n").status,
              413);
    EXPECT_EQ(httpExchange(port, "POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n").status,
              400);
    // 70000 bytes with no line break at all: the peer must stop collecting at some limit instead
    // of waiting for the end of the headers.
    EXPECT_EQ(httpExchange(port, std::string(70000, 'a')).status, 413);
    // The peer keeps serving.
    EXPECT_EQ(httpGet(port, "/YiSDK/accountlogin.php?uin=u_1").body, "0");
}

}  // namespace
