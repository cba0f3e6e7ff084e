// NPC ambient lines on the virtual clock: the check group, the three trigger kinds, variants,
// bubbles and follow-ups, with a small stand-in world of NPC nodes.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "client/effects/AmbientSpeech.h"
#include "client/frame/DataTables.h"
#include "engine/ui/Text.h"

namespace {

using client::SpeechActor;

// 2023-11-15 12:29:56 UTC, after the fixture's clock: the frame timers take no step back.
constexpr double kBeforeHalfPast = 1700051396.0;

// Each braced row gets a fresh node of its own. Copying a FakeNpc copies the Ref, so both copies
// share one node and its bubble.
struct FakeNpc {
    std::string key;
    int64_t templateId;
    double x, y;
    bool alive = true;
    engine::Ref<engine::Node> node = engine::Node::create();
};

// The installed callbacks read map, role and npcs when they are called, so a test can change these
// between frames and the next check meets the new values. The time zone and the speech world are
// process-wide, so TearDown puts both back.
class AmbientSpeechTest : public effectstest::EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        const char* tz = std::getenv("TZ");
        // The text is copied before setenv below, since the pointer from getenv may go stale once
        // the environment changes.
        if (tz) oldTz_ = tz;
        hadTz_ = tz != nullptr;
        setenv("TZ", "UTC", 1);
        tzset();
        kept_ = client::speechWorld();
        // These lambdas hold this, so they must not outlive the fixture; kept_ holds the former
        // world for TearDown.
        client::speechWorld() = {
            .mapId = [this] { return map; },
            .npcs =
                [this] {
                    std::vector<SpeechActor> out;
                    for (const FakeNpc& n : npcs) out.push_back(view(n));
                    return out;
                },
            .actor = [this](const client::ActorKey& key) -> std::optional<SpeechActor> {
                for (const FakeNpc& n : npcs) {
                    if (n.key == key.text()) return view(n);
                }
                return std::nullopt;
            },
            .mainRoleCell = [this] { return role; },
        };
    }
    void TearDown() override {
        // The speech code was given the addresses of triggers_ and lines_, which die with the
        // fixture, so it has to let go of them first.
        client::useSpeechTables(nullptr, nullptr);
        client::speechWorld() = kept_;
        if (hadTz_) {
            setenv("TZ", oldTz_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        EffectsFixture::TearDown();
    }

    // The actor borrows the node, which the Ref in npcs keeps alive, so a view must not be used
    // after its NPC is removed.
    static SpeechActor view(const FakeNpc& n) {
        return {.key = n.key, .templateId = n.templateId, .cellX = n.x, .cellY = n.y,
                .alive = n.alive, .node = n.node.get()};
    }

    // Hands over the addresses of the fixture's own tables. The names zhu.json and zi.json are
    // there for log lines about bad rows.
    void useTables(const std::string& triggerRows, const std::string& lineRows) {
        triggers_ = client::readDataTable("mydb_npcduihuazhu_tbl", triggerRows, "zhu.json");
        lines_ = client::readDataTable("mydb_npcduihuazi_tbl", lineRows, "zi.json");
        client::useSpeechTables(&triggers_, &lines_);
    }

    // The text an NPC's bubble shows, or "" without a bubble.
    static std::string said(const FakeNpc& n) {
        engine::Node* bubble = n.node->getChildByTag(client::kSpeechBubbleTag);
        if (!bubble) return {};
        std::string text;
        collect(bubble, text);
        return text;
    }
    static void collect(engine::Node* node, std::string& out) {
        if (auto* t = dynamic_cast<engine::Text*>(node)) out += t->getString();
        for (const auto& c : node->getChildren()) collect(c.get(), out);
    }
    // Seconds of quarter-second frames.
    void seconds(double s) { frames(static_cast<int>(s * 4 + 0.5), 0.25f); }

    int64_t map = 1004;
    std::optional<std::pair<double, double>> role = std::pair<double, double>(0, 0);
    std::vector<FakeNpc> npcs;

private:
    client::SpeechWorld kept_;
    client::DataTable triggers_, lines_;
    std::string oldTz_;
    bool hadTz_ = false;
};

const char* kLines = R"({
  "1": {"NpcID": 501, "Content": "早上好", "Chance": 0, "NextID": 0},
  "2": {"NpcID": 502, "Content": "你来了", "Chance": 0, "NextID": 0},
  "3": {"NpcID": 503, "Content": "卖药", "Chance": 0, "NextID": 0},
  "6": {"NpcID": 501, "Content": "问", "Chance": 0, "NextID": 7},
  "7": {"NpcID": 502, "Content": "答", "Chance": 0, "NextID": 0}
})";

// On map 1004 row 1 is taken, row 2 is left out for its TimeInterval of 0, and row 3 belongs to
// another map, which leaves a group of one.
TEST_F(AmbientSpeechTest, CheckGroupTakesTheMapsRowsAndEndsOnAMapWithout) {
    useTables(R"({
      "1": {"MapID": 1004, "TriggerType": 2, "TimeInterval": 10, "DialogueID": 3},
      "2": {"MapID": 1004, "TriggerType": 1, "Distance": 5, "TimeInterval": 0, "DialogueID": 2},
      "3": {"MapID": 2005, "TriggerType": 2, "TimeInterval": 10, "DialogueID": 3}
    })", kLines);
    EXPECT_FALSE(client::timerEasterEgg()) << "no check before the first map switch";
    client::startTimerEasterEgg();
    ASSERT_EQ(client::speechCheckGroup().size(), 1u);
    EXPECT_EQ(client::speechCheckGroup()[0].row, 1);
    EXPECT_EQ(log.count("zhu.json row 2 field TimeInterval"), 1);
    EXPECT_TRUE(client::timerEasterEgg());

    map = 9999;
    client::startTimerEasterEgg();
    // The group empties at once, but the restarted timer stays until its next check finds nothing
    // to do. That check comes 2 s after the start: 1.75 s are seven frames and leave it standing,
    // 0.5 s more bring the time to 2.25 s.
    EXPECT_TRUE(client::speechCheckGroup().empty());
    EXPECT_EQ(timers("NPC对话检查"), 1) << "the old check timer went";
    EXPECT_TRUE(client::timerEasterEgg());
    seconds(1.75);
    EXPECT_EQ(timers("NPC对话检查"), 1);
    seconds(0.5);
    EXPECT_EQ(timers("NPC对话检查"), 0);
    EXPECT_FALSE(client::timerEasterEgg()) << "a map without triggers ends it";
}

TEST_F(AmbientSpeechTest, TimeOfDayLineOncePerMinuteInLocalTime) {
    useTables(R"({"1": {"MapID": 1004, "TriggerType": 0, "Time": "12:30", "DialogueID": 1}})",
              kLines);
    npcs.push_back({"npc-a", 501, 10, 10});
    // The frame that sees the clock jump comes before the check starts.
    clock.set(kBeforeHalfPast - 0.25);
    frames(1, 0.25f);
    client::startTimerEasterEgg();
    seconds(2);  // 12:29:58
    EXPECT_EQ(said(npcs[0]), "");
    seconds(2.75);  // the first check at 12:30, the line a frame later
    EXPECT_EQ(said(npcs[0]), "早上好");
    // This outlasts the bubble's 5 s and ends at 12:30:06. The 50 s that follow end at 12:30:56,
    // still in the minute already used.
    seconds(5.5);
    EXPECT_EQ(said(npcs[0]), "");
    seconds(50);  // the rest of the minute
    EXPECT_EQ(said(npcs[0]), "");
    // The next day at the same minute.
    clock.set(kBeforeHalfPast + 86400);
    seconds(8);
    EXPECT_EQ(said(npcs[0]), "早上好");

    // The same instant in another time zone is another local minute.
    setenv("TZ", "CST-8", 1);
    tzset();
    client::startTimerEasterEgg();
    // CST-8 is POSIX notation for eight hours ahead of UTC, so it is now 20:30 local and the row's
    // 12:30 does not match. Six seconds let the old bubble close; all eleven end at 12:30:15 UTC,
    // inside the minute that would match there.
    seconds(6);
    seconds(5);
    EXPECT_EQ(said(npcs[0]), "");
}

TEST_F(AmbientSpeechTest, NearnessLineWithinDistanceThenPauses) {
    useTables(R"({"1": {"MapID": 1004, "TriggerType": 1, "Distance": 5, "TimeInterval": 30,
                        "DialogueID": 2}})",
              kLines);
    npcs.push_back({"npc-b", 502, 3, 4});
    // The distance is the root of 3.1 * 3.1 + 4 * 4, about 5.06. From 0, 0 it is exactly 5, which
    // shows that the limit itself counts as near.
    role = {-0.1, 0};  // just beyond 5 cells
    client::startTimerEasterEgg();
    seconds(2);
    EXPECT_EQ(said(npcs[0]), "");
    role = {0, 0};  // exactly 5
    seconds(2);
    EXPECT_EQ(said(npcs[0]), "你来了");
    seconds(6);
    EXPECT_EQ(said(npcs[0]), "");
    seconds(20);  // 26 s after the line: still pausing
    EXPECT_EQ(said(npcs[0]), "");
    // The 30 s pause runs out 4 s into this stretch and the role has not moved, so a later check
    // says the line again.
    seconds(6);
    EXPECT_EQ(said(npcs[0]), "你来了");
}

TEST_F(AmbientSpeechTest, PeriodStartsOnlyWhenSaidAndOutlivesTheNpc) {
    useTables(R"({"1": {"MapID": 1004, "TriggerType": 2, "TimeInterval": 10, "DialogueID": 3}})",
              kLines);
    client::startTimerEasterEgg();
    // Checks pass here with no NPC 503 in the world. A period started anyway would keep a newcomer
    // silent for the rest of it.
    seconds(6);
    EXPECT_EQ(timers("NPC定时对话"), 0);
    npcs.push_back({"npc-c", 503, 0, 0});
    seconds(2);
    EXPECT_EQ(said(npcs[0]), "卖药");
    EXPECT_EQ(timers("NPC定时对话"), 1);
    seconds(6);
    EXPECT_EQ(said(npcs[0]), "");
    seconds(4.25);  // 10 s after the first
    EXPECT_EQ(said(npcs[0]), "卖药");
    npcs.clear();
    // About three periods pass with no one to speak, and the timer neither stops nor doubles. A
    // new start of the check is what takes it away.
    seconds(30);
    EXPECT_EQ(timers("NPC定时对话"), 1);
    client::startTimerEasterEgg();
    EXPECT_EQ(timers("NPC定时对话"), 0);
}

// The first threshold not below r picks the variant: 2000 gives a, 2001 passes the first and gives
// b. With 9000 against 2000|5000 no threshold holds and the last variant is taken. A chance of 0
// leaves the text whole, bars included.
TEST_F(AmbientSpeechTest, VariantByCumulativeThreshold) {
    const struct {
        int64_t r;
        const char* chance;
        const char* text;
    } cases[] = {
        {2000, "2000|5000|10000", "a"}, {2001, "2000|5000|10000", "b"},
        {10000, "2000|5000|10000", "c"}, {9000, "2000|5000", "c"},
        {1, "0", "a|b|c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(client::speechVariant("a|b|c", c.chance, c.r), c.text) << c.r << " " << c.chance;
    }
}

TEST_F(AmbientSpeechTest, BubblePopsClosesAndLeadsToTheNextLine) {
    useTables("{}", kLines);
    npcs.push_back({"npc-a", 501, 0, 0});
    // This NPC is dead. It still answers, but its bubble hangs at height 50 instead of the 150 of
    // a living one.
    npcs.push_back({"npc-b", 502, 0, 0, false});
    // Three results are told apart: nullopt for no id, false with a log line for an id without a
    // row, true once the line is said.
    EXPECT_EQ(client::StartDialogue(std::nullopt), std::nullopt);
    EXPECT_EQ(client::StartDialogue(99), false);
    EXPECT_EQ(log.count("no line 99"), 1);

    EXPECT_EQ(client::StartDialogue(6), true);
    engine::Node* bubble = npcs[0].node->getChildByTag(client::kSpeechBubbleTag);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getPosition().y, 150);
    // The pop overshoots to 1.2 after 0.25 s and has settled at 1 by 0.75 s.
    frames(1, 0.25f);
    EXPECT_NEAR(bubble->getScaleX(), 1.2, 1e-5);
    frames(2, 0.25f);
    EXPECT_NEAR(bubble->getScaleX(), 1.0, 1e-5);

    // A new line replaces the bubble; the first line's follow-up still comes at its 5 s.
    seconds(1);
    client::showSpeechBubble("npc-a", "插话");
    EXPECT_EQ(said(npcs[0]), "插话");
    seconds(3.5);  // 5 s after line 6
    EXPECT_EQ(said(npcs[1]), "答");
    EXPECT_EQ(npcs[1].node->getChildByTag(client::kSpeechBubbleTag)->getPosition().y, 50);
    seconds(1.75);
    EXPECT_EQ(said(npcs[0]), "");  // the interjection's own 5 s
    seconds(5);
    EXPECT_EQ(said(npcs[1]), "");

    // Without the next line's NPC the exchange ends there.
    npcs.pop_back();
    // True speaks for the first line alone; the missing speaker matters only when the follow-up
    // comes due 5 s later.
    EXPECT_EQ(client::StartDialogue(6), true);
    seconds(10);
    EXPECT_EQ(said(npcs[0]), "");
}

TEST_F(AmbientSpeechTest, BubbleTextStandsInsideTheBubble) {
    npcs.push_back({"npc-a", 501, 0, 0});
    const char* kTexts[] = {"好", "今天的天气真不错，我们一起去打怪吧！再说一句长一点的话。"};
    for (const std::string text : kTexts) {
        client::showSpeechBubble("npc-a", text);
        frames(3, 0.25f);  // popped in, scale 1
        engine::Node* bubble = npcs[0].node->getChildByTag(client::kSpeechBubbleTag);
        ASSERT_NE(bubble, nullptr);
        // World boxes include the bubble's scale, so measuring during the pop would turn the 9 px
        // inset into 10.8 at scale 1.2.
        const engine::Rect frame = bubble->worldBoundingBox();
        std::vector<engine::Rect> pieces;
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            auto* t = dynamic_cast<engine::Text*>(n);
            if (t && !t->getString().empty()) pieces.push_back(t->worldBoundingBox());
            for (const auto& c : n->getChildren()) walk(c.get());
        };
        walk(bubble);
        ASSERT_FALSE(pieces.empty()) << text;
        // y grows upward, so the largest maxY belongs to the topmost piece, in whatever order the
        // tree holds them.
        float top = pieces[0].maxY();
        for (const engine::Rect& r : pieces) {
            EXPECT_GE(r.minX(), frame.minX()) << text;
            EXPECT_LE(r.maxX(), frame.maxX()) << text;
            EXPECT_GE(r.minY(), frame.minY()) << text;
            EXPECT_LE(r.maxY(), frame.maxY()) << text;
            top = std::max(top, r.maxY());
        }
        // The first line hangs from 9 px under the bubble's top edge.
        EXPECT_NEAR(top, frame.maxY() - 9, 0.5) << text;
    }
}

}  // namespace

namespace {

// The shipped tables: every trigger names a line, every follow-up has its row, every pause
// and period is above 0, and the thresholds of a line match its variants.
TEST(ShippedAmbientSpeech, TablesHoldTogether) {
    const std::string dir = std::string(CLIENT_SOURCE_DIR) + "/res/config/";
    std::string zhu, zi;
    ASSERT_TRUE(engine::files().readFile(dir + "mydb_npcduihuazhu_tbl.json", zhu));
    ASSERT_TRUE(engine::files().readFile(dir + "mydb_npcduihuazi_tbl.json", zi));
    const client::DataTable triggers = client::readDataTable("mydb_npcduihuazhu_tbl", zhu, "zhu");
    const client::DataTable lines = client::readDataTable("mydb_npcduihuazi_tbl", zi, "zi");
    ASSERT_FALSE(triggers.rows.empty());
    std::map<int64_t, int> kinds;
    for (const auto& [id, row] : triggers.rows) {
        const int64_t type = row.integer("TriggerType");
        ++kinds[type];
        EXPECT_NE(lines.row(row.integer("DialogueID")), nullptr) << "trigger " << id;
        // Type 0 goes by the time of day and has no pause or period, so its TimeInterval is not
        // looked at.
        if (type != 0) {
            EXPECT_GT(row.number("TimeInterval"), 0) << "trigger " << id;
        }
    }
    EXPECT_EQ(kinds.size(), 3u);
    for (const auto& [id, row] : lines.rows) {
        const int64_t next = row.integer("NextID");
        if (next != 0) {
            EXPECT_NE(lines.row(next), nullptr) << "line " << id;
        }
        const std::optional<client::DataValue> chance = row.value("Chance");
        ASSERT_TRUE(chance) << "line " << id;
        // A numeric Chance, as in kLines, has no thresholds to match. Text such as 2000|5000|10000
        // is compared by its bars: two there, two in a|b|c.
        if (const auto* text = std::get_if<std::string>(&*chance)) {
            const auto bars = [](const std::string& s) { return std::count(s.begin(), s.end(), '|'); };
            EXPECT_EQ(bars(*text), bars(row.text("Content"))) << "line " << id;
        }
    }
}

}  // namespace
