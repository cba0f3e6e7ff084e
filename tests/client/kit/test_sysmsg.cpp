// System messages: the table and its loader, pushMsg's gates (prologue map, missing ids,
// muting, the repeat window), the routing by kind and position, and the longitudinal tips
// with their pump and their queues' limit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "client/support/FrameFixture.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/kit/Marquee.h"
#include "client/kit/MsgBox.h"
#include "client/kit/RichText.h"
#include "client/kit/StackedTips.h"
#include "client/kit/SysMsg.h"
#include "client/world/GameScene.h"
#include "engine/platform/Files.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

const std::string kRes = std::string(CLIENT_SOURCE_DIR) + "/res/";
constexpr const char* kTipImage = "res/UIEditor/zerarurezudare/mainUI/10069.png";

// One row per kind, the stand-in row 101 and rows for the gates.
const char* const kRows = R"({
  "101":  {"CONTENT": "stand-in", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 3, "MAX_MSG": 3,
           "MAX_CONTENT_CONST": 10, "RESIDENCE_TIME": 1, "MOVE": 0.5, "OUT_OF_TIME": 0.5},
  "1001": {"CONTENT": "one", "ENUM_TIPS_TYPE": 1, "ROW_WIDTH": 300, "ALIGN": 1},
  "1002": {"CONTENT": "two", "ENUM_TIPS_TYPE": 2, "ALIGN": 1},
  "1003": {"CONTENT": "three", "ENUM_TIPS_TYPE": 3, "ROW_WIDTH": 300},
  "1004": {"CONTENT": "four", "ENUM_TIPS_TYPE": 4, "ROW_WIDTH": 300},
  "1005": {"CONTENT": "five", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 2, "MAX_MSG": 2,
           "MAX_CONTENT_CONST": 10, "RESIDENCE_TIME": 2.5, "MOVE": 0.5, "MOBILE_DISTANCE": 50,
           "OUT_OF_TIME": 1},
  "1006": {"CONTENT": "six", "ENUM_TIPS_TYPE": 6, "MAX_CONTENT_CONST": 17},
  "1007": {"CONTENT": "seven", "ENUM_TIPS_TYPE": 7},
  "1008": {"CONTENT": "eight", "ENUM_TIPS_TYPE": 8, "ENUM_TIPS_POS": 1, "MAX_MSG": 3},
  "1009": {"CONTENT": "nine", "ENUM_TIPS_TYPE": 9, "ENUM_TIPS_POS": 1, "MAX_MSG": 3},
  "1010": {"CONTENT": "zero", "ENUM_TIPS_TYPE": 0},
  "1011": {"CONTENT": "no kind"},
  "1012": {"CONTENT": "ten", "ENUM_TIPS_TYPE": 10},
  "1020": {"CONTENT": "again", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 4, "MAX_MSG": 3,
           "frequency": 3},
  "1021": {"CONTENT": "off", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 6, "Enabled": false},
  "1022": {"CONTENT": "off", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 6, "Enable": false},
  "1023": {"CONTENT": "on", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 6, "Enabled": true,
           "Enable": true},
  "1024": {"CONTENT": "window", "ENUM_TIPS_TYPE": 2, "frequency": 5},
  "1025": {"CONTENT": "silent", "ENUM_TIPS_TYPE": 7, "frequency": 5},
  "1026": {"CONTENT": "limit one", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 2, "MAX_MSG": 1},
  "1027": {"CONTENT": "nowhere", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 7},
  "1028": {"CONTENT": "nowhere", "ENUM_TIPS_TYPE": 8, "ENUM_TIPS_POS": 0}
})";

class SysMsgTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        native::GameDirector::getInstance().run_game_scene();
        ASSERT_EQ(loadLayoutFile(kRes + "layout/startup/top_layer.json"), 1);
        for (int style = 1; style <= 4; ++style) {
            ASSERT_EQ(
                loadLayoutFile(kRes + "layout/main/sys_tips_" + std::to_string(style) + ".json"),
                1);
        }
        ASSERT_GT(loadSysMsgText(kRows, "rows.json"), 0);
    }
    void TearDown() override {
        resetClientState();
        engine::files().setResourceRoot("");
        native::GameDirector::getInstance().reset();
        FrameFixture::TearDown();
    }

    void clearScreen() {
        resetSysMsg();
        CloseUI_SysTipsVorte1();
        CloseUI_SysTipsVorte2();
        CloseUI_SysTipsVorte3();
        CloseUI_SysTipsVorte4();
        resetMarquee();
        resetScreenStack();
    }

    // The longitudinal tips on the top layer.
    std::vector<engine::ImageView*> tips() const {
        std::vector<engine::ImageView*> found;
        if (!topLayer()) return found;
        for (const auto& child : topLayer()->getChildren()) {
            auto* image = dynamic_cast<engine::ImageView*>(child.get());
            if (image && image->getFile() == kTipImage) found.push_back(image);
        }
        return found;
    }

    // What pushMsg put on screen or in a queue, in one word.
    std::string presented() const {
        std::string out;
        auto add = [&](const std::string& word) { out += (out.empty() ? "" : " ") + word; };
        for (int style = 1; style <= 4; ++style) {
            engine::Node* box = sysTipsBoxRoot(style);
            if (box && box->getParent() == topLayer()) add("box" + std::to_string(style));
        }
        for (int p = 1; p <= 6; ++p) {
            if (!sysMsgQueue(p).empty()) add("queue" + std::to_string(p));
            if (MsgBoxManager* m = sysMsgLineManager(p); m && !m->waitingQueueContent.empty()) {
                add("lines" + std::to_string(p));
            }
        }
        const SystemBoard& board = systemBoard();
        for (const auto& r : board.showQueue) add("marquee:" + r.sMsg);
        for (const auto& r : board.waitingQueue) add("marquee:" + r.sMsg);
        for (engine::ImageView* tip : tips()) {
            add("tip@" + std::to_string(static_cast<int>(tip->getPositionX())) + "," +
                std::to_string(static_cast<int>(tip->getPositionY())));
        }
        return out;
    }
};

// The texts of the pieces that a layout put under a widget.
std::string laidText(engine::Node* widget) {
    std::string out;
    engine::Node* container = widget ? widget->getChildByTag(kRichTextContainerTag) : nullptr;
    if (!container) return out;
    for (const auto& piece : container->getChildren()) {
        if (auto* text = dynamic_cast<engine::Text*>(piece.get())) out += text->getString();
    }
    return out;
}

TEST_F(SysMsgTest, TheShippedTableHasTheRowsThePromptsUse) {
    clearSysMsgTable();
    engine::files().setResourceRoot(kRes);
    ASSERT_TRUE(loadSysMsgTable());
    ASSERT_FALSE(mydb_Sysmsg_tbl().empty());
    for (const auto& [id, row] : mydb_Sysmsg_tbl()) {
        SCOPED_TRACE(id);
        const int kind = row.ENUM_TIPS_TYPE.value_or(0);
        EXPECT_TRUE(kind >= 1 && kind <= 9);
        if (kind == 5 || kind == 8 || kind == 9) {
            EXPECT_TRUE(tipsPosPoint(row.ENUM_TIPS_POS));
        }
        EXPECT_FALSE(row.CONTENT.empty());
    }
    const SysMsgRow* standIn = findSysMsgRow(101);
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->ENUM_TIPS_TYPE, ENUM_TIPS_TYPE.LONGITUDINALBOX);
    const SysMsgRow* bagFull = findSysMsgRow(30006);
    ASSERT_NE(bagFull, nullptr);
    EXPECT_EQ(bagFull->ENUM_TIPS_TYPE, ENUM_TIPS_TYPE.YESNOBOX);  // its answer NO matters
    EXPECT_EQ(log.count("sysmsg:"), 0);
}

TEST_F(SysMsgTest, ABadRowIsLeftOutAndNamedWithItsFileAndField) {
    struct Case {
        const char* row;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"7": {"CONTENT": 5}})", "bad.json: row 7: field CONTENT"},
        {R"({"7": {"ENUM_TIPS_TYPE": 2.5}})", "bad.json: row 7: field ENUM_TIPS_TYPE"},
        {R"({"7": {"ENUM_TIPS_POS": "2"}})", "bad.json: row 7: field ENUM_TIPS_POS"},
        {R"({"7": {"Enabled": "no"}})", "bad.json: row 7: field Enabled"},
        {R"({"7": {"frequency": "3"}})", "bad.json: row 7: field frequency"},
        {R"({"7": {"BACK_GROUND_TYPE": true}})", "bad.json: row 7: field BACK_GROUND_TYPE"},
        {R"({"7": ["CONTENT"]})", "bad.json: row 7: not an object"},
        {R"({"7x": {}})", "bad.json: row 7x: the id is not a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        log.clear();
        EXPECT_EQ(loadSysMsgText(c.row, "bad.json"), 0);
        EXPECT_EQ(findSysMsgRow(7), nullptr);
        EXPECT_EQ(log.count(c.logged), 1);
    }
    // A null field counts as absent, and good rows beside a bad one are kept.
    EXPECT_EQ(loadSysMsgText(R"({"8": {"CONTENT": "x", "Enable": null}, "9": {"MOVE": "x"}})",
                             "mixed.json"),
              1);
    ASSERT_NE(findSysMsgRow(8), nullptr);
    EXPECT_FALSE(findSysMsgRow(8)->Enable.has_value());
    // A text that is not an object of rows changes nothing.
    const size_t rows = mydb_Sysmsg_tbl().size();
    EXPECT_EQ(loadSysMsgText("[1, 2]", "list.json"), -1);
    EXPECT_EQ(loadSysMsgText("{\"1\": ", "cut.json"), -1);
    EXPECT_EQ(mydb_Sysmsg_tbl().size(), rows);
    EXPECT_EQ(log.count("cut.json: not a JSON object"), 1);
    EXPECT_FALSE(loadSysMsgTable("no/such/table.json"));
    EXPECT_EQ(log.count("no/such/table.json"), 1);
}

TEST_F(SysMsgTest, OnThePrologueMapNothingIsShownAndNoCallbackRuns) {
    GameScene_SetNowMapID(kPrologueMap);
    int calls = 0;
    for (int id : {1001, 1002, 1003, 1004, 1005, 1006, 1008, 1009, 1010, 1020}) {
        pushMsg(
            id, std::nullopt, [&](int, std::optional<bool>) { ++calls; }, true);
    }
    frames(60, 0.05f);
    EXPECT_EQ(presented(), "");
    EXPECT_FALSE(sysMsgPumpRunning());
    EXPECT_TRUE(sysMsgRecentList().empty());
    EXPECT_EQ(calls, 0);
    GameScene_SetNowMapID(1);
    pushMsg(1002);
    EXPECT_EQ(presented(), "box2");
}

TEST_F(SysMsgTest, AMissingIdOrRowOnlyWritesTheDebugLog) {
    pushMsg(std::nullopt);
    pushMsg(424242, "text");
    EXPECT_EQ(log.count("ERROR:错误代码不能为nil"), 1);
    EXPECT_EQ(log.count("ERROR:错误代码不存在,请策划检查表格：424242"), 1);
    EXPECT_EQ(presented(), "");
    // Outside debug mode the same calls are silent.
    setDebugMode(false);
    log.clear();
    pushMsg(std::nullopt);
    pushMsg(424242);
    EXPECT_EQ(log.count("ERROR:"), 0);
}

TEST_F(SysMsgTest, EitherFlagBeingFalseMutesARow) {
    struct Case {
        int id;
        bool shown;
    };
    for (const Case& c : {Case{1021, false}, Case{1022, false}, Case{1023, true}}) {
        SCOPED_TRACE(c.id);
        clearScreen();
        pushMsg(c.id);
        EXPECT_EQ(sysMsgQueue(6).size(), c.shown ? 1u : 0u);
    }
    pushMsg(1005);  // a row with neither field
    EXPECT_EQ(sysMsgQueue(2).size(), 1u);
}

TEST_F(SysMsgTest, TheRepeatWindowCountsFromTheLastTimeThePairWasShown) {
    const double start = clock.now();
    struct Step {
        double at;
        size_t queued;  // tips waiting after the call
    };
    // Shown, refused, refused (3 s is inside the window), shown.
    for (const Step& s : {Step{0, 1}, Step{2, 1}, Step{3, 1}, Step{3.5, 2}}) {
        clock.set(start + s.at);
        pushMsg(1020, "same");
        EXPECT_EQ(sysMsgQueue(4).size(), s.queued) << "at " << s.at;
    }
    // Another text, and no text at all (not the same as passing the row's own text), are
    // pairs of their own.
    pushMsg(1020, "other");
    pushMsg(1020);
    pushMsg(1020, "again");
    pushMsg(1020);
    EXPECT_EQ(sysMsgQueue(4).size(), 5u);
    EXPECT_EQ(sysMsgRecentList().size(), 4u);
    // Pairs whose window has passed are dropped from the list.
    clock.set(start + 20);
    pushMsg(1020, "late");
    ASSERT_EQ(sysMsgRecentList().size(), 1u);
    EXPECT_EQ(sysMsgRecentList()[0]._sMsg, "late");
}

TEST_F(SysMsgTest, PairsEndByTheirOwnWindowsAndTheListKeepsTheOrderTheyWereLetThrough) {
    ASSERT_EQ(loadSysMsgText(R"({"1091": {"ENUM_TIPS_TYPE": 7, "frequency": 10},
                                 "1092": {"ENUM_TIPS_TYPE": 7, "frequency": 2}})",
                             "more.json"),
              2);
    auto texts = [] {
        std::vector<std::string> out;
        for (const SysMsgRecent& r : sysMsgRecentList()) out.push_back(r._sMsg.value_or("-"));
        return out;
    };
    const double start = clock.now();
    pushMsg(1091, "long");  // ends at 10
    clock.set(start + 1);
    pushMsg(1092, "short");   // ends at 3
    pushMsg(1091, "long 2");  // ends at 11
    clock.set(start + 2);
    pushMsg(1092, "short 2");  // ends at 4
    EXPECT_EQ(texts(), (std::vector<std::string>{"long", "short", "long 2", "short 2"}));
    clock.set(start + 3.5);
    pushMsg(1091, "long");  // refused; "short" has ended
    EXPECT_EQ(texts(), (std::vector<std::string>{"long", "long 2", "short 2"}));
    pushMsg(1092, "short");  // let through again, last in the list
    EXPECT_EQ(texts(), (std::vector<std::string>{"long", "long 2", "short 2", "short"}));
    // A clock set back ends nothing, and what is let through then ends before the others.
    clock.set(start);
    pushMsg(1092, "early");  // ends at 2
    EXPECT_EQ(texts(), (std::vector<std::string>{"long", "long 2", "short 2", "short", "early"}));
    clock.set(start + 2.5);
    pushMsg(1091, "x");
    EXPECT_EQ(texts(), (std::vector<std::string>{"long", "long 2", "short 2", "short", "x"}));
    pushMsg(1092, "short 2");  // still inside its window
    EXPECT_EQ(texts().size(), 5u);
}

TEST_F(SysMsgTest, TheRepeatWindowAppliesToEveryKind) {
    int calls = 0;
    pushMsg(1024, std::nullopt, [&](int, std::optional<bool>) { ++calls; });
    ASSERT_EQ(presented(), "box2");
    CloseUI_SysTipsVorte2();
    pushMsg(1024, std::nullopt, [&](int, std::optional<bool>) { ++calls; });
    EXPECT_EQ(presented(), "");
    // A kind that shows nothing still records its pair.
    pushMsg(1025);
    ASSERT_EQ(sysMsgRecentList().size(), 2u);
    EXPECT_EQ(sysMsgRecentList()[1]._nMsgId, 1025);
    EXPECT_EQ(calls, 0);
}

TEST_F(SysMsgTest, EachKindGoesToItsPresentation) {
    struct Case {
        int id;
        const char* presented;
    };
    const Case cases[] = {
        {1001, "box1"},  // BUTTONBOX
        {1002, "box2"},  // YESNOBOX
        {1003, "box4"},  // YESCHECKBOX: style 4
        {1004, "box3"},  // YESNOCHECKBOX: style 3
        {1005, "queue2"},
        {1006, "marquee:six"},
        {1007, ""},
        {1008, "lines1"},
        {1009, "lines1"},
        // Without a valid kind, row 101 is shown at once at its own position (3).
        {1010, "tip@479,224"},
        {1011, "tip@479,224"},
        {1012, "tip@479,224"},
        // A position outside 1..6 shows and stores nothing.
        {1027, ""},
        {1028, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        clearScreen();
        pushMsg(c.id);
        EXPECT_EQ(presented(), c.presented);
    }
    // The marquee gets the row's length value, and a caller's text replaces the row's.
    clearScreen();
    pushMsg(1006, "news");
    EXPECT_EQ(presented(), "marquee:news");
    ASSERT_FALSE(systemBoard().showQueue.empty());
    EXPECT_EQ(systemBoard().showQueue.front().MAX_CONTENT_CONST, 17);
    // Kind 5 starts the pump even for a position that queues nothing; the stand-in tip
    // counts against its own position.
    clearScreen();
    log.clear();
    pushMsg(1027);
    EXPECT_TRUE(sysMsgPumpRunning());
    pushMsg(1010);
    EXPECT_EQ(sysMsgShowCount(3), 1);
    EXPECT_EQ(log.count("sysmsg: message 1010 has no presentation kind"), 1);
}

TEST_F(SysMsgTest, ThePumpShowsOneTipPerPositionPerSecondWithinItsLimit) {
    // Row 1005: position 2, two tips still at once, each still for 2.5 s.
    for (int i = 0; i < 5; ++i) pushMsg(1005, "tip " + std::to_string(i));
    pushMsg(1020);  // position 4 has its own queue
    struct Check {
        float at;
        int still;
        size_t waiting;
    };
    // Shown at 1, 2, then one tick after each still phase ends (3.5, 4.5, 6.5): 4, 5, 7.
    const Check checks[] = {{0.75f, 0, 5}, {1.75f, 1, 4}, {2.75f, 2, 3}, {3.75f, 1, 3},
                            {4.75f, 1, 2}, {5.75f, 2, 1}, {6.75f, 1, 1}, {7.75f, 1, 0}};
    float now = 0;
    for (const Check& c : checks) {
        frames(static_cast<int>(std::lround((c.at - now) / 0.05f)), 0.05f);
        now = c.at;
        SCOPED_TRACE(c.at);
        EXPECT_EQ(sysMsgShowCount(2), c.still);
        EXPECT_EQ(sysMsgQueue(2).size(), c.waiting);
        if (c.at == 1.75f) {
            EXPECT_EQ(sysMsgQueue(4).size(), 0u);
        }
    }
}

TEST_F(SysMsgTest, ALaterRowLowersThePositionsLimitForEveryWaitingTip) {
    for (int i = 0; i < 3; ++i) pushMsg(1005, std::to_string(i));
    EXPECT_EQ(sysMsgMaxCount(2), 2);
    pushMsg(1026);
    EXPECT_EQ(sysMsgMaxCount(2), 1);
    frames(50, 0.05f);  // 2.5 s: two pump ticks, but room for one tip only
    EXPECT_EQ(sysMsgShowCount(2), 1);
    EXPECT_EQ(sysMsgQueue(2).size(), 3u);
}

TEST_F(SysMsgTest, ABurstPastTheQueueLimitKeepsTheNewestTipsInOrderAndLogsOnceAFrame) {
    const int limit = static_cast<int>(kSysMsgQueueLimit);
    const auto burst = [](int from, int to) {
        for (int i = from; i < to; ++i) pushMsg(1005, "tip " + std::to_string(i));
    };
    const auto waiting = [] {
        std::vector<std::string> texts;
        for (const SysMsg_QueueEntry& e : sysMsgQueue(2)) texts.push_back(e.sMsg.value_or(""));
        return texts;
    };
    const auto tipsFrom = [](int from, int to) {
        std::vector<std::string> texts;
        for (int i = from; i < to; ++i) texts.push_back("tip " + std::to_string(i));
        return texts;
    };
    const std::string dropped = "waiting tips dropped in one frame";
    burst(0, limit);
    pushMsg(1023);  // another position's queue is its own
    EXPECT_EQ(waiting(), tipsFrom(0, limit)) << "a full queue drops nothing";
    frames(1, 0.05f);
    EXPECT_EQ(log.count(dropped), 0);

    burst(limit, 3 * limit + 5);
    EXPECT_EQ(waiting(), tipsFrom(2 * limit + 5, 3 * limit + 5));
    EXPECT_EQ(sysMsgQueue(6).size(), 1u);
    // The frame's drops are told once, when the frame ends.
    EXPECT_EQ(log.count(dropped), 0);
    frames(1, 0.05f);
    EXPECT_EQ(log.count(std::to_string(2 * limit + 5) + " " + dropped + ", the oldest first, at "
                        "position 2: a position keeps its newest " + std::to_string(limit)),
              1);
    frames(1, 0.05f);
    burst(3 * limit + 5, 3 * limit + 7);
    frames(1, 0.05f);
    EXPECT_EQ(log.count(dropped), 2);
    EXPECT_EQ(log.count("2 " + dropped), 1);

    // The pump goes on from the oldest tip kept, at its own pace.
    frames(20, 0.05f);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(laidText(tips()[0]->getChildren().front().get()),
              "tip " + std::to_string(2 * limit + 7));
    EXPECT_EQ(sysMsgQueue(2).size(), kSysMsgQueueLimit - 1);
}

TEST_F(SysMsgTest, ATipStaysStillThenRisesAndFadesAndLeaves) {
    pushMsg(1005, "hello");
    frames(21, 0.05f);  // the first pump tick
    ASSERT_EQ(tips().size(), 1u);
    engine::ImageView* tip = tips()[0];
    engine::NodeHandle handle(tip);
    EXPECT_EQ(tip->getPosition(), engine::Vec2(480, 320));
    EXPECT_EQ(tip->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(tip->isTouchEnabled());
    // The text holder: 20 px per unit of MAX_CONTENT_CONST, hanging from the top edge.
    ASSERT_EQ(tip->getChildrenCount(), 1u);
    engine::Node* holder = tip->getChildren()[0].get();
    EXPECT_EQ(holder->getContentSize().width, 200);
    EXPECT_EQ(holder->getPosition(),
              engine::Vec2(tip->getContentSize().width / 2, tip->getContentSize().height));
    EXPECT_EQ(laidText(holder), "hello");
    engine::Node* piece = holder->getChildByTag(kRichTextContainerTag)->getChildren()[0].get();

    frames(40, 0.05f);  // 2 s later: still in place
    EXPECT_EQ(tip->getPosition(), engine::Vec2(480, 320));
    EXPECT_EQ(tip->getOpacity(), 255);
    EXPECT_EQ(sysMsgShowCount(2), 1);
    frames(12, 0.05f);  // 2.6 s after it came: rising and fading, no longer counted
    EXPECT_EQ(sysMsgShowCount(2), 0);
    EXPECT_GT(tip->getPositionY(), 320);
    EXPECT_LT(tip->getOpacity(), 255);
    EXPECT_LT(piece->getOpacity(), 255);
    frames(10, 0.05f);  // the rise of 0.5 s is over, the fade of 1 s is not
    EXPECT_FLOAT_EQ(tip->getPositionY(), 370);
    EXPECT_GT(tip->getOpacity(), 0);
    EXPECT_TRUE(handle.hasParent());
    frames(10, 0.05f);  // both ended: the tip is gone
    EXPECT_FALSE(handle.hasParent());
}

TEST_F(SysMsgTest, TipsOfAPositionShareItsPointAndPositionsAreTheDesignPoints) {
    const engine::Vec2 points[] = {{479, 448},    {480, 320}, {479, 224},
                                   {479, 147.2f}, {768, 416}, {768, 179.2f}};
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(tipsPosPoint(p), points[p - 1]) << p;
    EXPECT_FALSE(tipsPosPoint(0));
    EXPECT_FALSE(tipsPosPoint(7));
    pushMsg(1005, "a");
    pushMsg(1005, "b");
    frames(41, 0.05f);
    ASSERT_EQ(tips().size(), 2u);
    EXPECT_EQ(tips()[0]->getPosition(), tips()[1]->getPosition());
}

TEST_F(SysMsgTest, ABoxGetsTheCallersTextInPlaceOfTheRows) {
    pushMsg(1001, "custom");
    engine::Node* box = sysTipsBoxRoot(1);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(laidText(FindWidByTag(box, 39379)), "custom");
    pushMsg(1001, "");
    EXPECT_EQ(laidText(FindWidByTag(sysTipsBoxRoot(1), 39379)), "");
    pushMsg(1001);
    EXPECT_EQ(laidText(FindWidByTag(sysTipsBoxRoot(1), 39379)), "one");
}

}  // namespace
