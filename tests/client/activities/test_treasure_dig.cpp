// Treasure-map digging: the slots and their spots, the screen's use and fly, the dig screen's
// bar, break and endings, and the reward popup that flies the items once.
#include <gtest/gtest.h>

#include "WelfareFixture.h"
#include "about_activities_2.pb.h"
#include "about_logic_1.pb.h"
#include "about_logic_3.pb.h"
#include "client/activities/TreasureDig.h"
#include "client/activities/TreasureMap.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/quests/FlyTo.h"
#include "client/quests/MissionItem.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

using namespace client;

namespace {

constexpr int64_t kMapItem = 0x7100000000000061;  // above 2^53: a double would change it
// Tags for the ordinary map's slot. The advanced map's slot uses the same numbers plus 100, which
// is why its count is 202 and its use button 207.
constexpr int kUse1 = 107, kFly1 = 105, kCount2 = 202, kCoords1 = 106;
constexpr int kDigBar = 37406, kDigEnding = 37408;
constexpr int kRewardCountdown = 3, kRewardCellFirst = 11;

// The flow under test starts with a map item in the bag. Use asks for its spot and 28-32 brings
// it; use then walks there, 28-173 asks to dig, 28-174 opens the dig screen, and 28-175 reports
// the end. The slots keep their state between openings of the screen.
class TreasureDigTest : public welfaretest::WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        ASSERT_GE(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/treasure_dig.json"), 1);
        ASSERT_GE(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/treasure_map.json"), 1);
        Item_Data& map = Item_Create(kMapItem, kOrdinaryMap);
        map.btLocation = LOC.BAG;
        map.dwCount = 2;
        // Walks are recorded instead of carried out. The lambda holds this fixture's address, so
        // TearDown has to clear it before the fixture is gone.
        crossMapWalker() = [this](const CrossMapCall& call) { walks.push_back(call); };
        for (int id : {kNoMapItemMsg, kDigRefusedMsg}) keep(id);
        // The screen remembers the bag's map item at its first opening.
        PushUI(UI_FindTreasure());
        CloseUI_FindTreasure();
    }
    void TearDown() override {
        crossMapWalker() = nullptr;
        WelfareFixture::TearDown();
    }
    // Delivers the 28-32 message with a map item's spot straight to its handler.
    void spot(int64_t item, int map, int x, int y) {
        netData::stSendTreasureInfo m;
        m.set_tempid(item);
        m.set_nmapid(map);
        m.set_nx(x);
        m.set_ny(y);
        CallBack_28_32(m);
    }
    void openMap() {
        PushUI(UI_FindTreasure());
        frames(1);
    }
    std::vector<CrossMapCall> walks;
};

TEST_F(TreasureDigTest, UsingAnIdleMapAsksForItsSpotAndTheSpotShowsOnTheScreen) {
    openMap();
    ASSERT_TRUE(getFindTreasureNode());
    auto* count2 = dynamic_cast<engine::Text*>(widget(kCount2, "寻宝01"));
    // The bag holds no advanced map, so the second slot shows a red 0.
    EXPECT_EQ(count2->getString(), "0");
    EXPECT_EQ(count2->getColor(), g_color.Red);
    tap(widget(kUse1, "寻宝01"));
    frames(1);
    // Doubles are 1024 apart at this size, so the low 0x61 of the id would be rounded away if it
    // passed through one.
    EXPECT_EQ(socket.last<netData::stCretGetUseItem>(make_cmd(2, 108)).i64id(), kMapItem) << "bit for bit";
    tap(widget(kUse1 + 100, "寻宝01"));
    frames(1);
    EXPECT_TRUE(showed(kNoMapItemMsg)) << "no advanced map in the bag";

    // The handler looks the item up in the store first, so an unknown id leaves the slot idle.
    spot(424242, 1004, 9, 9);
    EXPECT_EQ(getWaBao()[0].state, 0) << "an item the store does not hold is ignored";
    spot(kMapItem, 1004, 30, 40);
    EXPECT_EQ(getWaBao()[0].state, 1);
    EXPECT_EQ(getWaBao()[0].MapId, 1004);
    EXPECT_EQ(getTreasureFly().points[0], (DigPoint{1004, 30, 40})) << "handed to the quests' fly";
    auto* use = dynamic_cast<engine::Widget*>(widget(kUse1, "寻宝01"));
    // The button must take touches again afterwards, because the next tap is on the same button
    // and now does something else.
    frames(120);  // the found animation (or its absence) ends
    EXPECT_TRUE(use->isTouchEnabled());
    EXPECT_TRUE(widget(kFly1, "寻宝01")->isVisible());
    EXPECT_TRUE(widget(kCoords1, "寻宝01")->isVisible());

    // A known spot walks there and queues the dig.
    tap(widget(kUse1, "寻宝01"));
    frames(1);
    // The selection is the kind of map, not the id of the single item. The dig request later finds
    // the item from it.
    EXPECT_EQ(getSelectTreasureID(), kOrdinaryMap);
    EXPECT_TRUE(getFindWaBaoRoad());
    // Fatal, because the lines below read the first recorded walk.
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_EQ(walks[0].dstMap, 1004);
    EXPECT_EQ(walks[0].x, 30);
    EXPECT_FALSE(getFindTreasureNode());
}

TEST_F(TreasureDigTest, FlyingToTheSpotSetsTheArrivalAndTheOtherMapFlag) {
    // The spot arrives while the screen is closed, so the slot has to remember it for the next
    // opening.
    spot(kMapItem, 2001, 5, 6);
    openMap();
    EXPECT_TRUE(widget(kFly1, "寻宝01")->isVisible()) << "a known spot shows at once";
    tap(widget(kFly1, "寻宝01"));
    frames(1);
    const auto sent = socket.last<netData::stMomentMove>(make_cmd(2, 141));
    EXPECT_EQ(sent.dwmapid(), 2001u);
    EXPECT_EQ(sent.dwtargettype(), 1u);
    EXPECT_EQ(getTouchNpcOrMonster(), TouchDig);
    EXPECT_EQ(getFlyFindTreasure(), QuestFlyTreasure);
    EXPECT_TRUE(getbTransOtherMap());
    EXPECT_EQ(getTreasureFly().itemId, kOrdinaryMap);

    // Another map item in the bag starts the slot over at the next opening.
    Item_Delete(kMapItem);
    Item_Data& fresh = Item_Create(kMapItem + 1, kOrdinaryMap);
    fresh.btLocation = LOC.BAG;
    fresh.dwCount = 1;
    openMap();
    EXPECT_EQ(getWaBao()[0].state, 0);
    CloseUI_FindTreasure();
}

TEST_F(TreasureDigTest, TheBarFillsInFiveSecondsThenEndsTheDigAndABreakKeepsTheSpot) {
    spot(kMapItem, 1004, 3, 3);
    openMap();
    // The tap selects the ordinary map, and 28-173 takes the item id from that selection, so it
    // has to come first.
    tap(widget(kUse1, "寻宝01"));
    frames(1);
    SendMessage_28_173();
    EXPECT_EQ(socket.last<netData::stStartTreasureReq>(make_cmd(28, 173)).tmpid(), kMapItem);

    netData::stStartTreasureRet ret;
    // A return value of 0 is a refusal: its message shows and no dig screen opens. The values 1
    // and 4 used below both open it.
    ret.set_retval(0);
    CallBack_28_174(ret);
    EXPECT_TRUE(showed(kDigRefusedMsg));
    EXPECT_FALSE(getBeginWaBaoNode());

    // At 60 frames a second the 0.05 s timer fires every third or fourth frame.
    ret.set_retval(1);
    CallBack_28_174(ret);
    ASSERT_TRUE(getBeginWaBaoNode());
    // Ninety frames are 1.5 seconds, and at 68.8 a second the bar reaches about 103. The tolerance
    // of 0.07 seconds covers one timer interval and one frame.
    frames(90);
    EXPECT_NEAR(widget(kDigBar, "寻宝02")->getContentSize().width, 68.8f * 1.5f, 68.8f * 0.07f);
    // The break just raises a flag, and the timer acts on it at its next firing. Four frames are
    // 0.067 seconds, enough for one firing to be certain.
    UI_BreakWaBao();
    EXPECT_TRUE(digBreakFlag());
    frames(4);
    EXPECT_FALSE(digBreakFlag()) << "the next firing took the break";
    EXPECT_EQ(socket.count(make_cmd(28, 175)), 0);
    EXPECT_EQ(getWaBao()[0].state, 1) << "an interrupted dig keeps its spot";
    // With the four frames above this makes 128, or 2.13 seconds, just past the 2 second delay
    // before closing.
    frames(124);
    EXPECT_FALSE(getBeginWaBaoNode()) << "closed 2 s after the break";

    ret.set_retval(4);
    CallBack_28_174(ret);
    CallBack_28_174(ret);
    // 294 frames are 4.9 seconds, still short of the end; ten more make 5.07 and pass it.
    frames(294);
    EXPECT_EQ(socket.count(make_cmd(28, 175)), 0);
    frames(10);
    EXPECT_FLOAT_EQ(widget(kDigBar, "寻宝02")->getContentSize().width, kDigBarWidth);
    EXPECT_EQ(socket.last<netData::stEndTreasureRet>(make_cmd(28, 175)).tmpid(), kMapItem) << "bit for bit";
    EXPECT_EQ(socket.count(make_cmd(28, 175)), 1) << "a second 28-174 opened no second dig";
    // Reporting the end uses up the spot, so the slot is idle again, unlike after a break.
    EXPECT_EQ(getWaBao()[0].state, 0);
    UI_BreakWaBao();
    frames(125);
    ASSERT_TRUE(getBeginWaBaoNode()) << "a move after the bar is full undoes nothing";
    EXPECT_TRUE(widget(kDigEnding, "寻宝02")->isVisible()) << "ending 4 shows its panel after 2 s";
    EXPECT_FALSE(widget(kDigProgressPanel, "寻宝02")->isVisible());
    // The ending stays up for a while: 305 frames are a little over five seconds, and the screen
    // is gone by then.
    frames(305);
    EXPECT_FALSE(getBeginWaBaoNode());
}

// The bar follows the time dug, whatever the frame rate: half its width at half the dig's
// length, and full (with the end sent) at its length, 5 s for the ordinary map and 8 s for the
// advanced one.
TEST_F(TreasureDigTest, TheBarKeepsTimeAtEveryFrameRate) {
    // This id differs from the ordinary map's in its last digit alone. Both would round to the
    // same double, so the exact comparison below also tells the two items apart.
    constexpr int64_t kAdvancedItem = 0x7100000000000062;
    Item_Data& advanced = Item_Create(kAdvancedItem, kAdvancedMap);
    advanced.btLocation = LOC.BAG;
    advanced.dwCount = 1;
    struct Case {
        int64_t map, item;
        double seconds;
        float dt;
    };
    for (const Case& c : {Case{kOrdinaryMap, kMapItem, 5, 1.0f / 60}, Case{kOrdinaryMap, kMapItem, 5, 1.0f / 30},
                          Case{kOrdinaryMap, kMapItem, 5, 0.06f}, Case{kOrdinaryMap, kMapItem, 5, 1.0f / 144},
                          Case{kAdvancedMap, kAdvancedItem, 8, 1.0f / 60}, Case{kAdvancedMap, kAdvancedItem, 8, 0.06f},
                          Case{kAdvancedMap, kAdvancedItem, 8, 0.1f}}) {
        SCOPED_TRACE(testing::Message() << c.map << " at " << c.dt << " s a frame");
        // The count grows over the cases, so each one compares with its own starting value.
        const size_t sent = socket.count(make_cmd(28, 175));
        PushUI(UI_Begin_WaBao(c.map, 1));
        ASSERT_TRUE(getBeginWaBaoNode());
        // The timer fires on the frame at or past each 0.05 s, so the bar may lag by an interval
        // and a frame, and by one frame more where the clock's rounding leaves a sum just short.
        const double late = 0.05 + 2 * static_cast<double>(c.dt);
        // Turns seconds into bar width, so the allowed lateness can be used as a tolerance. At 60
        // frames a second, 0.083 seconds is about 1.7 percent of a 5 second bar.
        const double rate = kDigBarWidth / c.seconds;
        double t = 0;
        // Runs whole frames towards a time counted from the start of the dig and rounds down, so
        // it stops at or just before it. With 0.06 seconds a frame, 2.5 seconds give 41 frames and
        // t becomes 2.46; the rest is made up by the next call.
        auto until = [&](double when) {
            const int n = static_cast<int>((when - t) / c.dt);
            frames(n, c.dt);
            t += n * static_cast<double>(c.dt);
        };
        until(c.seconds / 2);
        EXPECT_NEAR(widget(kDigBar, "寻宝02")->getContentSize().width, kDigBarWidth / 2, rate * late);
        // Stops at least one frame before the end, where the report must not have gone out yet.
        until(c.seconds - c.dt);
        EXPECT_EQ(socket.count(make_cmd(28, 175)), sent) << "the end comes at the dig's length, not before";
        until(c.seconds + late);
        EXPECT_EQ(socket.count(make_cmd(28, 175)), sent + 1);
        EXPECT_EQ(socket.last<netData::stEndTreasureRet>(make_cmd(28, 175)).tmpid(), c.item);
        EXPECT_FLOAT_EQ(widget(kDigBar, "寻宝02")->getContentSize().width, kDigBarWidth);
        // Each case needs a fresh screen, since the builder's screen from this one would otherwise
        // still be open.
        CloseUI_Begin_WaBao();
    }
}

TEST_F(TreasureDigTest, TheRewardPopupCountsDownAndFliesItsItemsOnce) {
    netData::stSendTreasureItems items;
    // Entries are an id and a count, separated by semicolons. The empty piece, the one without a
    // number and the one after the last semicolon are skipped, which leaves three.
    items.set_items("10110,2;;bad;11107,1;9399999,500;");
    // Taken before the popup opens, so that flyingFrom looks just at what was added to the scene
    // since.
    const size_t before = sceneChildren();
    CallBack_28_132(items);
    ASSERT_TRUE(GetVisibleUI_UI_Treasure_Reward());
    int shown = 0;
    for (int n = 0; n < 6; ++n) shown += widget(kRewardCellFirst + n, "寻宝03")->isVisible();
    EXPECT_EQ(shown, 3) << "one cell per real entry";
    auto* countdown = dynamic_cast<engine::Text*>(widget(kRewardCountdown, "寻宝03"));
    EXPECT_EQ(countdown->getString(), "5秒");
    frames(61);
    EXPECT_EQ(countdown->getString(), "4秒");
    int more = 0;
    // Four seconds are left, about 240 frames. The limit of 400 keeps the test from hanging if the
    // popup does not close.
    while (GetVisibleUI_UI_Treasure_Reward() && more < 400) {
        frames(1);
        ++more;
    }
    EXPECT_NEAR(more, 240, 8) << "closed at 0";
    EXPECT_EQ(flyingFrom(before).size(), 3u) << "one icon per item, all made at the close";
    frames(180);
    // Closing again after the countdown has already closed the popup must not launch the icons a
    // second time.
    CloseUI_UI_Treasure_Reward();
    frames(1);
    EXPECT_EQ(flyingFrom(before).size(), 0u) << "flown once";
    EXPECT_EQ(socket.count(make_cmd(28, 175)), 0) << "nothing sent";
}

}  // namespace
