// Loading scenarios: every shipped one loads, a scenario's rules come before its base's, and
// a fault is reported with its place before anything runs.
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/peer/Scenario.h"

using peer::Json;

namespace {

// Drives the scenario loader through its two entries: loadScenario takes a file path,
// parseScenario takes parsed JSON and a folder, and both fill a Scenario, or an error text when
// they return false. The first two tests read real files from PEER_SCENARIO_DIR, a macro that has
// to be defined from outside this source. The last one feeds small inline documents, one fault
// each. Every load starts from a fresh Scenario and error string, so no result leaks into the
// next.
TEST(PeerScenario, EveryShippedScenarioLoads) {
    int count = 0;
    // The iterator does not descend into subfolders, and it throws if the folder does not exist,
    // which fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(PEER_SCENARIO_DIR)) {
        if (entry.path().extension() != ".json") continue;
        ++count;
        peer::Scenario s;
        std::string error;
        // EXPECT instead of ASSERT keeps the loop going, so one run names all the broken
        // scenarios.
        EXPECT_TRUE(peer::loadScenario(entry.path().string(), s, error)) << error;
        EXPECT_FALSE(s.description.empty()) << entry.path().filename();
        EXPECT_FALSE(s.login.rules.empty()) << entry.path().filename();
    }
    // A lower bound, so new scenarios need no change here, while an empty or wrong folder cannot
    // pass with a loop that checked nothing.
    EXPECT_GE(count, 11);
}

TEST(PeerScenario, OwnRulesComeBeforeTheBase) {
    peer::Scenario s;
    std::string error;
    // The checks below read the loaded rules, so a failed load ends the test here.
    ASSERT_TRUE(
        peer::loadScenario(std::string(PEER_SCENARIO_DIR) + "/creation-refused.json", s, error))
        << error;
    EXPECT_EQ(s.name, "creation-refused");
    std::vector<const peer::Rule*> creations;
    for (const auto& r : s.login.rules) {
        // The second number of a command sits above the low byte: 44 * 256 + 1 = 11265 is command
        // 1-44.
        if (r.cmd == 44 * 256 + 1) creations.push_back(&r);
    }
    // Must be an ASSERT, because the next lines index both entries.
    ASSERT_EQ(creations.size(), 2u);
    EXPECT_EQ(creations[0]->times, 1);   // the refusal, once
    EXPECT_EQ(creations[1]->times, -1);  // then the base's success
    // The base's HTTP answers and game server come along unchanged.
    EXPECT_FALSE(s.http.empty());
    EXPECT_FALSE(s.game.rules.empty());
    // With no second game server present, the id count below covers login, game and HTTP without
    // leaving a server out.
    EXPECT_FALSE(s.game2.present);
    // Rule ids are distinct over all servers.
    std::set<int> ids;
    for (auto* script : {&s.login, &s.game}) {
        for (const auto& r : script->rules) ids.insert(r.id);
    }
    for (const auto& h : s.http) ids.insert(h.id);
    // A set drops duplicates, so two rules sharing an id would make it smaller than ruleCount.
    EXPECT_EQ(static_cast<int>(ids.size()), s.ruleCount);
}

TEST(PeerScenario, FaultsAreReportedWithTheirPlace) {
    // doc goes through Json::parse before the loader sees it, so it must be well-formed JSON;
    // error is the whole expected text.
    struct Case {
        const char* doc;
        const char* error;
    };
    // Places count from 1: the first element of "rules" is reported as "login rule 1", the first
    // of its "do" list as "step 1".
    const Case cases[] = {
        {R"({"login": {"rules": [{"on": "1-4", "do": []}]}})",
         "login rule 1 (on 1-4): 1-4 is no client-to-server command"},
        {R"({"login": {"rules": [{"on": "1-1", "do": [{"send": "1-1"}]}]}})",
         "login rule 1 (on 1-1), step 1 (send 1-1): 1-1 is no server-to-client command"},
        {R"({"login": {"rules": [{"on": "1-1", "do": [{"send": "1-2", "body": {"nope": 1}}]}]}})",
         "login rule 1 (on 1-1), step 1 (send 1-2): nope: stUserRetPreLogin has no such field"},
        {R"({"game": {"rules": [{"on": "1-5", "do": [{"send": "1-6", "body": {"nErrorCode": "${req.nope}"}}]}]}})",
         "game rule 1 (on 1-5), step 1 (send 1-6): ${req.nope}: stUserReLoginGameSvr has no single "
         "field 'nope'"},
        {R"({"game": {"rules": [{"on": "2-9", "do": [{"send": "2-10", "body": {"port": "${port:game2}"}}]}]}})",
         "game rule 1 (on 2-9), step 1 (send 2-10): ${port:game2}: the peer runs no server "
         "'game2'"},
        {R"({"login": {"onConnect": [{"send": "1-2", "body": {"fsvrver": "${req.x}"}}]}})",
         "login onConnect, step 1 (send 1-2): ${req.x} outside the answer to a request"},
        {R"({"login": {"rules": [{"on": "1-1", "match": {"$digest": "ok"}, "do": []}]}})",
         "login rule 1 (on 1-1): '$digest' is only known for the account login"},
        {R"({"login": {"rules": [{"on": "1-53", "match": {"szAccount": 5}, "do": []}]}})",
         "login rule 1 (on 1-53), match: szAccount: 5 is no text"},
        {R"({"login": {"rules": [{"on": "1-1", "dos": []}]}})", "login rule 1: unknown key 'dos'"},
        {R"({"login": {"rules": [{"on": "1-1"}]}})",
         "login rule 1 (on 1-1): a rule needs 'do' (an empty list for silence)"},
        {R"({"login": {"rules": [{"on": "1-1", "do": [{"close": true, "after": -1}]}]}})",
         "login rule 1 (on 1-1), step 1: 'after' takes seconds from 0 to 3600"},
        {R"({"login": {"rules": [{"on": "1-1", "times": 0, "do": []}]}})",
         "login rule 1 (on 1-1): 'times' takes a whole number of at least 1"},
        {R"({"game": {"rules": [{"on": "6-63", "do": [{"send": "7-8", "body": {}}]}]}})",
         "game rule 1 (on 6-63), step 1 (send 7-8): this command carries no body"},
        {R"({"game": {"rules": [{"on": "1-5", "do": [{"send": "2-1", "raw": "08f"}]}]}})",
         "game rule 1 (on 1-5), step 1 (send 2-1): 'raw' takes pairs of hex digits"},
        {R"({"game": {"rules": [{"on": "1-5", "do": [{"send": "2-1", "raw": "", "body": {}}]}]}})",
         "game rule 1 (on 1-5), step 1 (send 2-1): a step has 'body' or 'raw'"},
        {R"({"login": {"rules": [{"on": "1-1", "do": [{"close": true, "raw": "00"}]}]}})",
         "login rule 1 (on 1-1), step 1: only a 'send' step has a body"},
        {R"({"http": [{"path": "serverlist.php"}]})",
         "http answer 1: 'serverlist.php' is no path beginning with /"},
        {R"({"http": [{"path": "/a", "body": "x", "json": {}}]})",
         "http answer 1 (/a): an answer is one of 'json', 'body', 'file', a folder, 'silent' or "
         "'close'"},
        {R"({"http": [{"prefix": "/u/"}]})",
         "http answer 1: a 'prefix' answer needs either its 'dir' or a 'pack'"},
        {R"({"http": [{"prefix": "/u/", "pack": {"version": 1}}]})",
         "http answer 1 pack: a pack needs its 'source' folder"},
        {R"({"http": [{"path": "/u", "pack": {"source": "p"}}]})",
         "http answer 1: a 'pack' is served under a 'prefix'"},
        {R"({"http": [{"path": "/a", "body": "${port:nothing}"}]})",
         "http answer 1 (/a): ${port:nothing}: the peer runs no server 'nothing'"},
        {R"({"base": "no-such-file.json"})", "cannot read the base scenario no-such-file.json"},
        {R"({"servers": {}})", "scenario: unknown key 'servers'"},
    };
    for (const Case& c : cases) {
        peer::Scenario s;
        std::string error;
        // The folder argument matters for the case that names a base: no-such-file.json must not
        // exist there.
        EXPECT_FALSE(peer::parseScenario(Json::parse(c.doc), PEER_SCENARIO_DIR, s, error)) << c.doc;
        // The text is compared in full, so rewording a loader message means changing its case here
        // too.
        EXPECT_EQ(error, c.error) << c.doc;
    }
}

}  // namespace
