// The server-wide ranking: switched off at its entry (no screen, no request, no web call for a
// detail), and behind the switch the web answer's reading and the ranking names' split.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "FestivalEventsFixture.h"
#include "client/events/ServerRank.h"

using namespace client;

namespace {

// Tests the ranking from two sides. The fixture-based test calls the UI entry points and watches
// the socket and the log for side effects. The plain tests hand JSON texts and names straight to
// readServerRankAnswer and serverRankName, so they need no screen or connection. The reader
// returns an optional list: no value for a refused text, and an empty list for a good answer
// without rows.
class ServerRankTest : public festivaltest::EventsFixture {
protected:
    ServerRankTest() : EventsFixture("server_rank.json", 3) {}
};

TEST_F(ServerRankTest, TheEntryOpensNothingAndADetailAsksNothing) {
    for (int family : {12, 13, 7}) {
        EXPECT_EQ(UI_ServerRank(family), nullptr);
        EXPECT_FALSE(GetVisibleUI_ServerRank().has_value());
    }
    // Emptied here so that the count below covers only the label update and the close, both made
    // with no screen open.
    log.clear();
    UpdateUI_ServerRankTimeLabel(detail(12, 120, 0, 0));
    CloseUI_ServerRank();
    EXPECT_TRUE(socket.sent().empty());
    EXPECT_EQ(log.count("web ranking"), 0) << "no screen: no request and no answer";
}

TEST(ServerRankAnswer, ReadsEscapesWholeAndKeepsTheRowsOnAnythingElse) {
    // Row 1 has a plain id and a quoted SumYB, row 2 the reverse; both forms must read as numbers.
    const auto rows = readServerRankAnswer(
        R"([{"id": 1, "RoleName": "[S3]\u674e\"x", "SumYB": "900"}, {"id": "2", "RoleName": "\ud83d\ude00", "SumYB": 5}])");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].name, "[S3]李\"x") << "an escaped quote stays inside the name";
    EXPECT_EQ((*rows)[0].yb, 900);
    EXPECT_EQ((*rows)[1].name, "\xF0\x9F\x98\x80") << "a surrogate pair is one character";
    EXPECT_EQ((*rows)[1].rank, 2);
    EXPECT_TRUE(readServerRankAnswer("[]")->empty());
    // One bad row refuses the whole answer, be it no object, without its SumYB or with an id that
    // is no number.
    for (const char* bad : {"", "{}", "[1]", R"([{"id": 1, "RoleName": "a"}])", R"([{"id": "x", "RoleName": "a", "SumYB": 1}])", "[{"})
        EXPECT_FALSE(readServerRankAnswer(bad)) << bad;
}

TEST(ServerRankAnswer, ANumberPastSixtyFourBitsIsAMalformedRow) {
    const struct {
        const char* number;
        // No value here means that the whole answer is refused, not that the row is skipped.
        std::optional<int64_t> read;
    } cases[] = {
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"2147483647", 2147483647},
        {"-1", -1},
        {"0", 0},
        {"12.9", 12},
        {R"("9.2e18")", 9200000000000000000},
        {"-9.2e18", -9200000000000000000},
        {"9223372036854775808", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"1e300", std::nullopt},
        {"-1e19", std::nullopt},
        {"9.3e18", std::nullopt},
        {R"("9.3e18")", std::nullopt},
        {R"("-1e19")", std::nullopt},
    };
    for (const auto& c : cases) {
        // Each number is tried once as the id and once as SumYB, with a plain 5 or 1 in the other
        // field, so a refusal can only come from the number under test. 12.9 must give 12 in both.
        for (const bool inId : {true, false}) {
            const std::string number = c.number;
            const std::string body = "[{\"id\": " + (inId ? number : "1") + ", \"RoleName\": \"a\", \"SumYB\": " +
                                     (inId ? "5" : number) + "}]";
            const auto rows = readServerRankAnswer(body);
            ASSERT_EQ(rows.has_value(), c.read.has_value()) << body;
            if (!rows) continue;
            ASSERT_EQ(rows->size(), 1u) << body;
            EXPECT_EQ(inId ? (*rows)[0].rank : (*rows)[0].yb, *c.read) << body;
        }
    }
}

TEST(ServerRankAnswer, NamesSplitAtTheBracket) {
    const struct {
        const char* name;
        const char* server;
        // The shown name ends at the next closing bracket: "[S1]a]b" gives the server S1 and the
        // name a, and the b is dropped. Without an opening bracket the server is empty.
        const char* shown;
    } cases[] = {{"abc", "", "abc"}, {"[S3]abc", "S3", "abc"}, {"【一区]李四", "一区", "李四"}, {"[S1]a]b", "S1", "a"}};
    for (const auto& c : cases) {
        const auto [server, shown] = serverRankName(c.name);
        EXPECT_EQ(server, c.server) << c.name;
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

}  // namespace
