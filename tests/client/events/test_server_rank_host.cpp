// The server-wide ranking's web request on a ranking host set with trailing '/': the host
// keeps none of them, so the family's path follows it with one '/'.
#include <gtest/gtest.h>

#include <string>

#include "FestivalEventsFixture.h"
#include "client/events/ServerRank.h"
#include "client/frame/BuildConfig.h"
#include "engine/core/MainQueue.h"
#include "engine/net/Http.h"
#include "support/TestHttpServer.h"

using namespace client;

namespace {

// Runs the ranking request against a local HTTP server that answers with an empty list and records
// what it was asked. Each case sets the host, opens the screen, triggers the request through the
// time label and waits for it to finish before looking at the recorded target. The host outlives a
// single test, so the teardown resets it.
class ServerRankHostTest : public festivaltest::EventsFixture {
protected:
    ServerRankHostTest() : EventsFixture("server_rank.json", 3) {}
    void TearDown() override {
        CloseUI_ServerRank();
        // The request has to end before the queue is drained; the other way round, work it queues
        // on finishing would be left for a later test.
        engine::http().waitIdle();
        engine::mainQueue().drain();
        resetBuildHosts();
        EventsFixture::TearDown();
    }
    testsupport::TestHttpServer server{[](const testsupport::HttpRequest&) { return "[]"; }};
};

TEST_F(ServerRankHostTest, TheRankingHostDropsItsTrailingSlashesBeforeTheFamilysPath) {
    const struct {
        int family;
        const char* host;
        const char* target;
    } cases[] = {{12, "/", "/cms/phone/index.php/AllServer/ReturnYBRet?BeginTime=1462233600"},
                 {13, "///", "/cms/phone/index.php/AllServer/ReturnConsumptionRet?BeginTime=1462233600"},
                 {12, "", "/cms/phone/index.php/AllServer/ReturnYBRet?BeginTime=1462233600"}};
    // The server's list grows over all cases, so the check below raises this count first and
    // demands exactly one new request per case.
    size_t asked = 0;
    for (const auto& c : cases) {
        setWebRankingHost(server.url(c.host));
        EXPECT_EQ(webRankingHost(), server.url("")) << c.host;
        engine::Node* root = InitUI_ServerRank(c.family);
        ASSERT_TRUE(root);
        PushUI(root);
        UpdateUI_ServerRankTimeLabel(detail(c.family, c.family * 10, 0, 0));
        engine::http().waitIdle();
        frames(1);
        const std::vector<testsupport::HttpRequest> requests = server.requests();
        ASSERT_EQ(requests.size(), ++asked) << c.host;
        EXPECT_EQ(requests.back().method, "GET");
        EXPECT_EQ(requests.back().target, c.target) << "host " << c.host;
        CloseUI_ServerRank();
    }
}

}  // namespace
