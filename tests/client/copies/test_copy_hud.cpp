// The copy HUD: soul-banner waves with banner, boss warning and drops, the end stamps and the
// auto-exit, the exit question and the drop-panel slide; the idle mode's countdown; the loot
// dice with their slots, answers, countdowns and roll reports.
#include <gtest/gtest.h>

#include "about_activities_3.pb.h"
#include "about_equip.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/DailyActivityRows.h"
#include "client/copies/CopyHud.h"
#include "client/copies/CopyScreens.h"
#include "client/copies/Dice.h"
#include "client/effects/FrameTables.h"
#include "client/frame/Binding.h"
#include "client/frame/CodePage.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Layout.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemBase.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/social/ChatFiling.h"
#include "client/support/NodeText.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/MapInfo.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

namespace {

using namespace client;
using testsupport::textUnder;

// Tags on the HUD itself, read through w(), shown() and text().
constexpr int kWaveText = 67001, kMonstersText = 67002, kNextWaveText = 67003, kTimeText = 67004,
              kWaveInfo = 67005, kDropPanel = 67006, kToggle = 67007, kExit = 67008, kBossWarning = 67010,
              kMonsterWarning = 67011, kStampAnchor = 67012, kAutoExitText = 67013;
// Tags inside a dice row. Several rows can exist at once, so these are looked up from one row with
// rowPart().
constexpr int kRowTime = 67105, kRowBar = 67104, kRowName = 67103, kGiveUp = 67106, kRoll = 67107;
constexpr float kFrame = 1.0f / 60;

// A wave record with 3 of 20 monsters dead, so the HUD should show 17 left. secs is the time left
// in the copy, next the time until the following wave.
netData::stKillFlagInfo wave(int n, int secs = 300, int next = 10) {
    netData::stKillFlagInfo w;
    w.set_wave(n);
    w.set_wavemax(60);
    w.set_deadcount(3);
    w.set_maxcount(20);
    w.set_secsleft(secs);
    w.set_nextwavetime(next);
    return w;
}

// Runs the copy HUD on a game scene with small tables of its own. Tests act through openHud(),
// offer() and fed messages, and steer the surroundings through mapId and autoFight, which the
// services and hooks read.
class CopyHudTest : public testsupport::ScreenDataFixture {
protected:
    CopyHudTest() : ScreenDataFixture("copies_hud.json", 2) {}
    void SetUp() override {
        ScreenDataFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/fuben_trips.json"), 1);
        native::GameDirector::getInstance().run_game_scene();
        ASSERT_TRUE(loadEffectAniTable());
        // One map for each kind the HUD tells apart by its mark: 33 for the soul-banner copy, 41
        // for idling and 27 for a new copy. The same text is loaded as map info and written as a
        // table below.
        const char* maps = R"({"6041": {"MapName": "招魂幡", "nSpecialMark": 33},
                              "4541": {"MapName": "挂机地", "nSpecialMark": 41},
                              "6601": {"MapName": "新副本", "nSpecialMark": 27}})";
        ASSERT_GT(loadMapInfoText(maps, "test"), 0);
        writeTable("mydb_mapinfo_tbl", maps);
        // The keys are wave numbers. Wave 1 lists five drops, one more than the panel shows, and
        // wave 2 has two, so a change of wave is visible in the number of icons.
        writeTable("wx2_mydb_zuduifuben_tbl", R"({"1": {"DropItem": "1001,1002,1003,1004,1005"},
                                                 "2": {"DropItem": "1001,1002"},
                                                 "5": {"DropItem": "1003"}})");
        ASSERT_GT(loadItemBaseText(R"({"1001": {"szName": "青锋剑", "dwMaterialType": 2, "IconID": 1},
                                      "1002": {"szName": "玄铁", "dwMaterialType": 4, "IconID": 2},
                                      "1003": {"szName": "怪石", "dwMaterialType": 9, "IconID": 3},
                                      "1004": {"szName": "灵草", "dwMaterialType": 1, "IconID": 4},
                                      "1005": {"szName": "丹药", "dwMaterialType": 0, "IconID": 5}})",
                                   "test"),
                  0);
        // The repeat window in each row keeps a shown message in the recent list, which is where
        // lastMsg() looks.
        ASSERT_EQ(loadSysMsgText(R"({"380103": {"CONTENT": "今日挂机剩余%d时%d分%d秒", "ENUM_TIPS_TYPE": 5, "frequency": 1},
                                    "380190": {"CONTENT": "x", "ENUM_TIPS_TYPE": 5, "frequency": 1},
                                    "380007": {"CONTENT": "%s", "ENUM_TIPS_TYPE": 5, "frequency": 1},
                                    "119002": {"CONTENT": "x", "ENUM_TIPS_TYPE": 5, "frequency": 1}})",
                                 "test"),
                  4);
        frameServices().mainRoleName = [] { return std::optional<std::string>("我"); };
        // Reads the member on each call, so a test can change the map while it runs.
        frameServices().nowMapId = [this] { return mapId; };
        bindMsg(28, 98, CallBack_28_98);
        bindMsg(28, 103, CallBack_28_103);
        bindMsg(28, 105, CallBack_28_105);
        bindMsg(28, 106, CallBack_28_106);
        bindMsg(28, 108, CallBack_28_108);
        // The lambdas hold this fixture's address, so they must not outlive it; TearDown()
        // replaces them.
        copyHudHooks() = {.isAutoFight = [this] { return autoFight; },
                          .toggleAutoFight = [this] { autoFight = !autoFight; },
                          .stopAutoFight = [this] { autoFight = false; },
                          .openSettings = [] {}};
    }
    void TearDown() override {
        // The hooks go first, before scene and base are taken down. They point into this fixture
        // or, for the idle hook, at a local variable of a test that has already returned.
        copyHudHooks() = {};
        idleTimeOverHook() = [] {};
        native::GameDirector::getInstance().reset();
        ScreenDataFixture::TearDown();
    }
    // left is the copy's remaining time in seconds and limits the auto-exit; the default of 1000
    // is far above its 30 seconds. A failed assertion ends this helper only, not the calling test.
    void openHud(bool flagCopy, std::optional<int> left = 1000) {
        engine::Node* root = UI_Multiplayer_FuBen_Fighting(flagCopy, left);
        ASSERT_TRUE(root);
        PushUI(root);
        frames(1);
    }
    // A frame more than the seconds, so a timer of that interval has ticked.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5) + 1, kFrame); }
    // Looks the HUD up anew on each call, so it stays right when a test closes and reopens it.
    static engine::Node* w(int tag) { return FindWidByTag(getMultiplayerFightNode(), tag); }
    // False for a widget that is missing as well as for a hidden one.
    static bool shown(int tag) { return w(tag) && w(tag)->isVisible(); }
    static std::string text(int tag) { return textUnder(w(tag)); }
    static std::optional<int> lastMsg() {
        const auto& recent = sysMsgRecentList();
        if (recent.empty()) return std::nullopt;
        return recent.back()._nMsgId;
    }
    static std::string lastMsgText() {
        const auto& recent = sysMsgRecentList();
        return recent.empty() ? std::string() : recent.back()._sMsg.value_or("");
    }
    // The banner's text on the scene, empty when none shows.
    static std::string bannerText() {
        std::string found;
        // A std::function rather than auto, since the lambda calls itself by name.
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            if (auto* t = dynamic_cast<engine::Text*>(n); t && t->getString().find("波怪物") != std::string::npos) {
                found = t->getString();
            }
            for (const auto& c : n->getChildren()) walk(c.get());
        };
        walk(native::GameDirector::getInstance().get_game_scene());
        return found;
    }
    // Runs no frame: the row exists as soon as the message has been handled, though it may still
    // be sliding in. index is the server's number for the offer and comes back in the answer.
    void offer(int item, int index, int time) {
        netData::stKillFlagRollItem o;
        o.set_itemid(item);
        o.set_index(index);
        o.set_time(time);
        socket.feed(make_cmd(28, 106), o);
    }
    static engine::Node* rowPart(const Dice_Row_Data& row, int tag) { return FindWidByTag(row.Main_Node.get(), tag); }

    int mapId = 6041;
    bool autoFight = false;
};

TEST_F(CopyHudTest, WavesBringBannersBossWarningsTextsAndDrops) {
    // Switched on beforehand, so that the HUD switching it off can be seen.
    autoFight = true;
    openHud(true);
    EXPECT_FALSE(autoFight) << "the soul-banner HUD switches auto-fight off";
    socket.feed(make_cmd(28, 98), wave(1));
    EXPECT_EQ(text(kWaveText), "1/60");
    EXPECT_EQ(text(kMonstersText), "17");
    EXPECT_EQ(text(kTimeText), Return_BigTime_All(300));
    EXPECT_EQ(text(kNextWaveText), "10秒");
    EXPECT_EQ(bannerText(), "第1波怪物正如潮水般涌来！");
    // Wave 1 has five drops in the table, and the panel stops at four.
    EXPECT_EQ(w(kDropPanel)->getChildren().size(), 4u) << "the first four drops of the wave";
    // 61 frames, so each countdown ticks once: 300 to 299 and 10 to 9.
    seconds(1);
    EXPECT_EQ(text(kTimeText), Return_BigTime_All(299));
    EXPECT_EQ(text(kNextWaveText), "9秒");

    // The same wave again refreshes the texts only; the next wave replaces the banner at once.
    socket.feed(make_cmd(28, 98), wave(1, 100, 3));
    EXPECT_EQ(text(kTimeText), Return_BigTime_All(100));
    socket.feed(make_cmd(28, 98), wave(2, 90, 2));
    EXPECT_EQ(bannerText(), "第2波怪物正如潮水般涌来！");
    EXPECT_EQ(w(kDropPanel)->getChildren().size(), 2u);
    // The countdown started at 2 and three seconds pass: it has to stop at 0 and not run into
    // negative numbers.
    seconds(3);
    EXPECT_EQ(text(kNextWaveText), "0秒");
    seconds(3);
    EXPECT_EQ(bannerText(), "") << "the banner goes after its grow, shrink and four seconds";

    // Every fifth wave warns of the boss instead of a banner.
    socket.feed(make_cmd(28, 98), wave(5));
    EXPECT_EQ(bannerText(), "");
    ASSERT_TRUE(shown(kBossWarning));
    EXPECT_FLOAT_EQ(w(kBossWarning)->getScale(), 5);
    // The warning starts at five times its size and has shrunk to normal within 0.2 s. It then
    // stays for a while and is gone some 4.4 s after the wave came.
    seconds(0.2);
    EXPECT_FLOAT_EQ(w(kBossWarning)->getScale(), 1);
    seconds(4.2);
    EXPECT_FALSE(shown(kBossWarning));
    EXPECT_EQ(lastFightWave(), 5);

    // Too many monsters: the other warning, 6 s.
    socket.feed(make_cmd(28, 105), netData::stKillFlagWarning());
    EXPECT_TRUE(shown(kMonsterWarning));
    seconds(5);
    EXPECT_TRUE(shown(kMonsterWarning));
    seconds(1.5);
    EXPECT_FALSE(shown(kMonsterWarning));

    // A record-less update (the idle time's) changes nothing in the copy.
    UpdateUI_Multiplayer_FuBen_Fighting();
    EXPECT_EQ(text(kWaveText), "5/60");
    // Closing sets the last wave back to 0, so the next copy's first wave counts as new. A wave
    // that arrives late, after the closing, must not put a banner on the scene.
    CloseUI_Multiplayer_FuBen_Fighting();
    EXPECT_EQ(lastFightWave(), 0);
    socket.feed(make_cmd(28, 98), wave(7));
    EXPECT_EQ(bannerText(), "") << "nothing while closed";
}

TEST_F(CopyHudTest, VictoryStampsThenTheAutoExitSendsOneLeave) {
    openHud(true);
    netData::stKillFlagInsEnd end;
    // The kind decides what follows: 3 gives just a message, 0 the victory stamps and, in the next
    // test, 2 the defeat stamps.
    end.set_wintype(3);
    socket.feed(make_cmd(28, 103), end);
    EXPECT_EQ(lastMsg(), 380190);
    EXPECT_TRUE(w(kStampAnchor)->getChildren().empty()) << "no stamps for an end of kind 3";

    end.set_wintype(0);
    socket.feed(make_cmd(28, 103), end);
    // No wave record was fed in this test, so the full count comes from handling the victory
    // itself.
    EXPECT_EQ(text(kWaveText), "60/60");
    // Caught early on purpose: the first stamp is still shrinking, its scale above 1, and the
    // second has not appeared.
    seconds(0.1);
    ASSERT_EQ(w(kStampAnchor)->getChildren().size(), 1u);
    EXPECT_GT(w(kStampAnchor)->getChildren()[0]->getScale(), 1);
    EXPECT_FLOAT_EQ(w(kStampAnchor)->getChildren()[0]->getPositionX(), -46.5f);
    EXPECT_FLOAT_EQ(w(kStampAnchor)->getChildren()[0]->getPositionY(), 50);
    seconds(2);
    // Four stamps 73 px apart, then the looping effect.
    ASSERT_EQ(w(kStampAnchor)->getChildren().size(), 5u);
    // The fourth stamp stands at -46.5 + 219 = 172.5.
    EXPECT_FLOAT_EQ(w(kStampAnchor)->getChildren()[3]->getPositionX(), -46.5f + 3 * 73);
    ASSERT_TRUE(shown(kAutoExitText));
    // The copy has 1000 seconds left, more than the exit's own 30, so the 30 holds.
    EXPECT_EQ(text(kAutoExitText), "30秒后自动退出");
    seconds(1);
    EXPECT_EQ(text(kAutoExitText), "29秒后自动退出");
    socket.clear();
    // The text stood at 29, so this carries the countdown past its end. The records were cleared
    // before it, and the one leave request counted next comes from the countdown alone.
    seconds(29.5);
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 1);
    EXPECT_FALSE(shown(kAutoExitText));
    seconds(3);
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 1) << "sent once; the HUD waits for the map change";
    EXPECT_TRUE(getMultiplayerFightNode());
}

TEST_F(CopyHudTest, DefeatStampsSitOverTheirBackgroundAndAShortCopyTimeCapsTheExit) {
    // With 5 seconds left in the copy, the exit may not wait its usual 30.
    openHud(true, 5);
    netData::stKillFlagInsEnd end;
    end.set_wintype(2);
    socket.feed(make_cmd(28, 103), end);
    seconds(2);
    // The background and four stamps; no effect after a defeat.
    EXPECT_EQ(w(kStampAnchor)->getChildren().size(), 5u);
    // Two seconds after the end the text still reads 5: the countdown waits for the stamps instead
    // of starting with the message.
    EXPECT_EQ(text(kAutoExitText), "5秒后自动退出");
    CloseUI_Multiplayer_FuBen_Fighting();
    socket.clear();
    // Longer than the 5 seconds on display, so a countdown that survived the closing would have
    // sent its request by now.
    seconds(6);
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 0) << "the auto-exit ends with the HUD";
}

TEST_F(CopyHudTest, ExitAsksFirstAndTheToggleSlidesThePanelIgnoringTapsMidSlide) {
    openHud(true);
    // Read before the first tap, as the slide moves both and the checks below measure from here.
    const float home = w(kDropPanel)->getPositionX(), toggleHome = w(kToggle)->getPositionX();
    tap(w(kToggle));
    // The state flips with the tap and not at the end of the slide. That is why a second tap in
    // mid-slide must be ignored: it would flip the state while the panel is still under way.
    EXPECT_TRUE(dropPanelCollapsed());
    frames(2, kFrame);
    tap(w(kToggle));
    EXPECT_TRUE(dropPanelCollapsed()) << "a tap during the slide does nothing";
    seconds(0.3);
    // Panel and toggle move 312 to the right together, which keeps the toggle beside the panel.
    EXPECT_FLOAT_EQ(w(kDropPanel)->getPositionX(), home + 312);
    EXPECT_FLOAT_EQ(w(kToggle)->getPositionX(), toggleHome + 312);
    CloseUI_Multiplayer_FuBen_Fighting();
    openHud(true);
    EXPECT_FALSE(dropPanelCollapsed()) << "every opening starts with the panel shown";

    tap(w(kExit));
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_EQ(lastFuBenTrips()->text, "</F1,23,246-208-162-255,noneF/>确定要退出副本吗？");
    // Declining closes the question alone: no request goes out and the HUD stays.
    ASSERT_TRUE(fuBenTripsPress(false));
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 0);
    EXPECT_TRUE(getMultiplayerFightNode());
    tap(w(kExit));
    // Agreeing sends the leave request and closes the HUD at once, whereas the auto-exit sends it
    // and keeps the HUD open.
    ASSERT_TRUE(fuBenTripsPress(true));
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 1);
    EXPECT_FALSE(getMultiplayerFightNode());
}

TEST_F(CopyHudTest, TheIdleModeCountsTheDayDownAndEndsInTheTimeOver) {
    mapId = 4541;
    // Must be set before entering, since both the message and the countdown start from it: 3600
    // gives 1 hour, 0 minutes, 0 seconds.
    g_LeftTimeMap = 3600;
    g_inMapGetExp(4541);
    frames(1);
    ASSERT_TRUE(getMultiplayerFightNode());
    // The idle mode shares the HUD with the copies and keeps only the time; waves, drops, toggle
    // and exit are hidden.
    for (int tag : {kWaveInfo, kDropPanel, kToggle, kExit}) EXPECT_FALSE(shown(tag)) << tag;
    EXPECT_EQ(lastMsg(), 380103);
    EXPECT_EQ(lastMsgText(), "今日挂机剩余1时0分0秒");
    EXPECT_EQ(text(kTimeText), "1时0分0秒");
    EXPECT_TRUE(idleMapCounting());
    // The daily list's idle row (entry 13 of the sample rows, row 2 cell 2 of its tab) follows.
    ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/daily_activities.json"), 3);
    loadDataTable("mydb_DailyActivity_tbl");
    PushUI(UI_AcitivityInfo(kActivityTabDaily));
    frames(12);
    seconds(1);
    EXPECT_EQ(text(kTimeText), "0时59分59秒") << "the second borrows from minutes and hours";
    // The shared variable counts down along with the text, which is how the daily list comes to
    // show the same time.
    EXPECT_EQ(g_LeftTimeMap, 3599);
    EXPECT_EQ(textUnder(FindWidByTag(UI_AcitivityInfo_Element(2, false), kRowCellCount + kRowCellStride)),
              "今日挂机时间:59分59秒参加可获得活跃:5");
    CloseUI_AcitivityInfo();

    // The server's time restarts the count; the text changes a second later.
    g_LeftTimeMap = 2;
    // The update takes over the new 2 seconds but leaves the text alone; the next tick shows 1 and
    // the one after it 0.
    UpdateUI_Multiplayer_FuBen_Fighting();
    EXPECT_EQ(text(kTimeText), "0时59分59秒");
    int over = 0;
    // Counts the calls, so a time over that fired twice would show. The lambda refers to a local
    // variable, which TearDown() takes care of.
    idleTimeOverHook() = [&over] { ++over; };
    seconds(1);
    EXPECT_EQ(text(kTimeText), "0时0分1秒");
    seconds(1);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(text(kTimeText), "0时0分0秒");
    EXPECT_FALSE(idleMapCounting());
    EXPECT_EQ(g_LeftTimeMap, 0);

    // Entering with nothing left: the time over one second later.
    CloseUI_Multiplayer_FuBen_Fighting();
    // The time left is still 0 from the first run. The time over comes through the timer and not
    // during the entry, and the count stays at 0 instead of dropping to -1.
    g_inMapGetExp(4541);
    seconds(1);
    EXPECT_EQ(over, 2);
    EXPECT_EQ(g_LeftTimeMap, 0);
    CloseUI_Multiplayer_FuBen_Fighting();
    g_inMapGetExp(6041);
    EXPECT_FALSE(getMultiplayerFightNode()) << "only idle maps open the idle HUD";
}

TEST_F(CopyHudTest, FourOffersFillThreeSlotsAndTheFourthTakesTheFirstFreedOne) {
    openHud(true);
    // Items 1001 to 1004 with offer numbers 50 to 53, all 30 seconds long.
    for (int i = 0; i < 4; ++i) offer(1001 + i, 50 + i, 30);
    ASSERT_EQ(diceRows().size(), 4u);
    EXPECT_EQ(diceRows()[0].NowInSort, 1);
    EXPECT_EQ(diceRows()[1].NowInSort, 2);
    EXPECT_EQ(diceRows()[2].NowInSort, 3);
    // Slot 0 marks a queued row. Select_Empty() has a separate value for all slots taken, as its
    // normal results are slot numbers from 1.
    EXPECT_EQ(diceRows()[3].NowInSort, 0);
    EXPECT_EQ(Select_Empty(), kNoDiceSlot);
    seconds(0.5);
    EXPECT_FLOAT_EQ(diceRows()[0].Main_Node.get()->getPositionX(), diceSlots()[0].Pos.x) << "slid in";
    EXPECT_FLOAT_EQ(diceRows()[3].Main_Node.get()->getPositionX(), -1000) << "the queued row waits off screen";
    EXPECT_EQ(textUnder(rowPart(diceRows()[1], kRowName)), "玄铁");
    EXPECT_EQ(static_cast<engine::Text*>(rowPart(diceRows()[1], kRowName))->getColor(), g_color.Orange);

    // Rolling the second row answers 28-107, frees slot 2 for the queued row.
    engine::Node* second = diceRows()[1].Main_Node.get();
    const engine::NodeHandle secondHandle(second);
    tap(rowPart(diceRows()[1], kRoll));
    auto answer = socket.last<netData::stKillFlagQueryRoll>(make_cmd(28, 107));
    // The answer names the server's number, 50 + 1, and not the row's position or slot. giveup is
    // 0 for a roll and 1 for passing.
    EXPECT_EQ(answer.index(), 51);
    EXPECT_EQ(answer.giveup(), 0);
    ASSERT_EQ(diceRows().size(), 3u);
    // The queued row moved up to position 2 but took the freed slot 2, so the order of the list is
    // not the order on screen.
    EXPECT_EQ(diceRows()[2].NowInSort, 2);
    EXPECT_LT(diceRows()[2].left, 30) << "it kept counting while it waited";
    ASSERT_TRUE(second->getParent());
    // The answered row is still on the scene while it pops out, and its buttons can be hit. A
    // second answer for the same offer must not go out.
    tap(FindWidByTag(second, kGiveUp));
    EXPECT_EQ(socket.count(make_cmd(28, 107)), 1) << "an answered row answers once";
    seconds(0.2);
    EXPECT_FALSE(secondHandle.hasParent()) << "popped out";

    // Rows are answered by their serial TotalTime, which stays the same while positions shift as
    // other rows go.
    answerDiceRow(diceRows()[0].TotalTime, true);
    EXPECT_EQ(socket.last<netData::stKillFlagQueryRoll>(make_cmd(28, 107)).giveup(), 1);
    seconds(40);
    EXPECT_TRUE(diceRows().empty()) << "the rest lapsed";
    // Still the two answers given by hand: a row whose time runs out goes without sending
    // anything.
    EXPECT_EQ(socket.count(make_cmd(28, 107)), 2);
    EXPECT_EQ(Select_Empty(), 1);
}

TEST_F(CopyHudTest, TheTimeBarShrinksAndChangesColourAndAWaitingRowLapsesUnseen) {
    openHud(true);
    offer(1001, 1, 25);
    // A reference into the list, read only up to the next offer, which makes the list grow.
    const Dice_Row_Data& row = diceRows()[0];
    EXPECT_EQ(textUnder(rowPart(row, kRowTime)), "剩余25秒");
    seconds(0.2);
    EXPECT_EQ(rowPart(row, kRowBar)->getColor(), g_color.Green);
    // The bar counts against 30 seconds at a full width of 193: 24.8 / 30 * 193 is about 159.5.
    // The tolerance covers the extra frame that seconds() adds.
    EXPECT_NEAR(rowPart(row, kRowBar)->getContentSize().width, (25 - 0.2) / 30 * 193, 1.5);
    seconds(5);
    EXPECT_EQ(rowPart(row, kRowBar)->getColor(), g_color.Yellow);
    // About 9.75 seconds remain, which is red, while the text counts whole seconds and still says
    // 10. The yellow check before it fell at about 19.8 seconds.
    seconds(10);
    EXPECT_EQ(rowPart(row, kRowBar)->getColor(), g_color.Red);
    EXPECT_EQ(textUnder(rowPart(row, kRowTime)), "剩余10秒");

    // Three long offers hold the slots; a short fourth one lapses without a slot.
    offer(1002, 2, 40);
    offer(1003, 3, 40);
    offer(1004, 4, 2);
    ASSERT_EQ(diceRows().size(), 4u);
    EXPECT_EQ(diceRows()[3].NowInSort, 0);
    // The first row holds slot 1 with about 7 seconds left, so the 2-second offer runs out while
    // queued. It had no slot, so none becomes free.
    seconds(2.5);
    ASSERT_EQ(diceRows().size(), 3u);
    EXPECT_EQ(Select_Empty(), kNoDiceSlot);
    // 37.5 of 40 seconds remain, and the bar is held at its full width instead of growing past it.
    EXPECT_NEAR(rowPart(diceRows()[1], kRowBar)->getContentSize().width, 193, 0.01) << "above 30 s the bar is full";

    // Leaving the copy drops the rows; the next copy's first offer takes slot 1 as serial 1.
    CloseUI_Multiplayer_FuBen_Fighting();
    EXPECT_TRUE(diceRows().empty());
    openHud(true);
    offer(1005, 9, 30);
    EXPECT_EQ(diceRows()[0].NowInSort, 1);
    // The serial starts again with the next copy, as the rows it told apart are gone.
    EXPECT_EQ(diceRows()[0].TotalTime, 1);
    CloseUI_Multiplayer_FuBen_Fighting();
    offer(1005, 10, 30);
    EXPECT_TRUE(diceRows().empty()) << "no HUD, no row";
    // Mark 27 makes this a new copy's map. The HUD opened next is the ordinary one, and it does
    // not bring up a row here.
    mapId = 6601;
    openHud(true);
    offer(1005, 11, 30);
    EXPECT_TRUE(diceRows().empty()) << "a new copy's map without its HUD";
}

TEST_F(CopyHudTest, RollReportsGoToTheNearChatAndOthersWinsToo) {
    struct Case {
        int finalgot, point;
        std::string name, chat;
        bool message;
    };
    const std::string blue = "</F1,20,68-138-202-255,noneF/></I1001I/>";
    const std::string gold = "</F1,20,255-173-0-255,noneF/>";
    // In order: no points and no win, which reports nothing; the player's own roll; another's
    // roll; another's win, which also raises a message; and the player's own win, which stays in
    // the chat.
    const Case cases[] = {
        {0, 0, "乙", "", false},
        {0, 6, "我", blue + gold + " 您掷出6点", false},
        {0, 4, "乙", blue + gold + " 乙掷出4点", false},
        {1, 0, "<b>乙", gold + RichText_Escape("<b>乙") + "最终获得</F1,20,68-138-202-255,noneF/></I1001I/>", true},
        {1, 6, "我", blue + gold + "被我以6点赢得", false},
    };
    for (const Case& c : cases) {
        // Both lists keep growing over the cases, so each case compares with the sizes just before
        // its own message.
        const size_t before = chatNearList().size();
        const size_t messages = sysMsgRecentList().size();
        netData::stKillFlagGotRollItem r;
        r.set_itemid(1001);
        r.set_name(Return_ASC(c.name));
        r.set_point(c.point);
        r.set_finalgot(c.finalgot);
        socket.feed(make_cmd(28, 108), r);
        if (c.chat.empty()) {
            EXPECT_EQ(chatNearList().size(), before) << c.name;
        } else {
            ASSERT_EQ(chatNearList().size(), before + 1) << c.chat;
            // The near chat has its newest line at the front, the reverse of the message list,
            // whose newest entry is at the back.
            EXPECT_EQ(chatNearList().front().szChatMsg, c.chat);
        }
        EXPECT_EQ(sysMsgRecentList().size() > messages, c.message) << c.chat;
    }
    netData::stKillFlagGotRollItem refused;
    // A code other than 0 leads to the refusal message instead of a report; no item, name or
    // points are set for it.
    refused.set_thecode(2);
    socket.feed(make_cmd(28, 108), refused);
    EXPECT_EQ(lastMsg(), 119002);
}

}  // namespace
