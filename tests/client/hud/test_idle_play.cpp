// Idle play and the gift code: the idle-map dialog's lines and requests, the time-over dialog,
// the idle-experience marker and panel counting on the frame clock, the offline-gain dialog,
// the gift-code box's wait and prompt, and the result dialog reached from the world's 23-3.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "about_activities.pb.h"
#include "about_logic_4.pb.h"
#include "about_trade.pb.h"
#include "client/copies/CopyHud.h"
#include "client/copies/CopyScreens.h"
#include "client/duels/DuelScreens.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/hud/AutoFight.h"
#include "client/hud/GiftCode.h"
#include "client/hud/IdleExp.h"
#include "client/hud/LaidText.h"
#include "client/hud/Register.h"
#include "client/items/BagCell.h"
#include "client/items/ItemBase.h"
#include "client/kit/FullScreen.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/support/TapWidget.h"
#include "client/support/WalkWorldFixture.h"
#include "client/world/GameScene.h"
#include "client/world/MapRules.h"
#include "client/world/WorldMiscMsg.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

// Drives the idle-play dialogs and the gift-code box inside a running game scene: server replies
// go in through the CallBack functions, taps and frames move things on, and the tests read the
// laid text, the message lists and the requests on the test socket. Dialogs built directly by a
// UI_ function must be pushed before they can be tapped, while the callbacks put theirs on the
// scene themselves. A builder returns null while its dialog is open, so tests close one before
// building the next. Much of the state is global, which is why TearDown resets it before the base
// fixture goes.
class IdlePlayTest : public testsupport::WalkWorldFixture {
protected:
    IdlePlayTest() : WalkWorldFixture(ActorKey(std::string("Player-1"))) {}
    // Layouts and tables are loaded before the scene exists, so whatever is built on it finds
    // them. The director is a singleton and is reset before it creates the scene, and the socket
    // is cleared last so that requests sent during the start do not count.
    void SetUp() override {
        WalkWorldFixture::SetUp();
        for (const char* file : {"idle_exp.json", "gift_code.json", "copies_hud.json"}) {
            ASSERT_GE(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file),
                      1)
                << file;
        }
        ASSERT_TRUE(loadSysMsgTable());
        for (const char* table : {"mydb_guaji_tbl", "wx2_mydb_monster_tbl"}) loadDataTable(table);
        ASSERT_TRUE(loadItemBaseTable());
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        registerHud();
        socket.clear();
    }
    // The idle counters, the gift code's wait and Game_SDK outlive a test unless they are reset
    // here; a wait left behind could refuse the next test's code as too soon.
    void TearDown() override {
        resetIdleExp();
        resetGiftCode();
        Game_SDK.clear();
        native::GameDirector::getInstance().reset();
        WalkWorldFixture::TearDown();
    }
    // A widget anywhere on the scene.
    static engine::Node* onScene(int tag) {
        return FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), tag);
    }
    static std::string laid(int tag) { return laid(onScene(tag)); }
    // Taps the middle of the widget's box through the real input, so anything lying on top would
    // take the touch. The ASSERT only leaves this helper: after a missing widget the calling test
    // records a failure but runs on.
    static void tapOnScene(int tag) {
        engine::Node* node = onScene(tag);
        ASSERT_TRUE(node) << "no widget " << tag;
        const engine::Rect box = node->worldBoundingBox();
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
    // A null root is passed on as a null widget, so the lookup is never made on a missing dialog.
    static std::string laid(engine::Node* root, int tag) {
        return laid(root ? FindWidByTag(root, tag) : nullptr);
    }
    static std::string laid(engine::Node* w) { return testsupport::laidWords(w); }
    // The ids in the order the messages were added, for comparing a test's whole run of messages
    // at once.
    static std::vector<int> msgs() {
        std::vector<int> ids;
        for (const auto& m : sysMsgRecentList()) ids.push_back(m._nMsgId);
        return ids;
    }
    // Returns the root it was given, so a builder can be wrapped in one expression. It does not
    // check for null; that is left to the caller.
    static engine::Node* pushed(engine::Node* root) {
        PushUI(root);
        return root;
    }
    // Counts 60 frames to a second. The frame timer's own seconds run slightly longer, so checks
    // need a few frames of slack.
    void seconds(int n) { frames(n * 60); }
};

TEST_F(IdlePlayTest, IdleMapLinesFollowTheLevelRow) {
    EXPECT_EQ(guaJiLineText(424501),
              "</F0,20,246-208-162-255,noneF/>青竹林一一青狼"
              "</F0,20,239-116-3-255,noneF/>(45级)");
    EXPECT_EQ(guaJiLineText(424502),
              "</F0,20,246-208-162-255,noneF/>落霞谷一一石魔"
              "</F0,20,239-116-3-255,noneF/>(47级)");
    // An id without a row gives no text at all, not an empty string.
    EXPECT_EQ(guaJiLineText(424599), std::nullopt);

    // Only level 45 has rows. The 47 in the second line is part of that row's text and not a level
    // the role needs, so a role of level 47 sees two empty lines, and there is no fallback to the
    // nearest row.
    struct Case {
        int level;
        bool lines;
    } cases[] = {{45, true}, {46, false}, {47, false}, {99, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Set before the dialog is built, because the lines are chosen while building; closing it
        // at the end of each pass lets the next build succeed.
        role()->Attribute->Level = c.level;
        engine::Node* root = pushed(UI_GuaJiSend());
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(laid(root, kGuaJiLine1Tag), c.lines ? "青竹林一一青狼(45级)" : "");
        EXPECT_EQ(laid(root, kGuaJiLine2Tag), c.lines ? "落霞谷一一石魔(47级)" : "");
        CloseUI_GuaJiSend();
    }
}

TEST_F(IdlePlayTest, IdleMapButtonsSendTheirTypeAndTheCountRisesOnce) {
    // Counts are compared with this starting value, so screens that were already open do not
    // matter.
    const int before = fullScreenCount();
    for (int type : {0, 1}) {
        engine::Node* root = pushed(UI_GuaJiSend());
        ASSERT_NE(root, nullptr);
        // A second build while the dialog is open gives null and must not raise the full-screen
        // count again.
        EXPECT_EQ(UI_GuaJiSend(), nullptr);
        EXPECT_EQ(fullScreenCount(), before + 1);
        testsupport::tapWidget(root, type == 0 ? kGuaJiFirstTag : kGuaJiSecondTag);
        EXPECT_EQ(socket.last<netData::stQueryEnterGJMapWithDiff>(make_cmd(2, 121)).type(), type);
        EXPECT_FALSE(GetVisibleUI_GuaJiSend());
        EXPECT_EQ(fullScreenCount(), before);
    }
    ASSERT_NE(pushed(UI_GuaJiSend()), nullptr);
    // The second call finds nothing left to close. If it lowered the count again, the total would
    // fall below the starting value.
    CloseAll_UI_List();
    CloseAll_UI_List();
    EXPECT_EQ(fullScreenCount(), before) << "the close-all closes it, once";
    // One request from each pass of the loop; closing through the close-all sends none.
    EXPECT_EQ(socket.count(make_cmd(2, 121)), 2);

    netData::stQueryEnterGJMapRet refused;
    // Refusal code 3 ends up as message 84003 in the centred queue.
    refused.set_code(3);
    CallBack_2_120(refused);
    const auto queued = sysMsgQueue(ENUM_TIPS_POS.CENTERED);
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued.back().nMsgId, 84003);
}

TEST_F(IdlePlayTest, TimeOverSendsTheRoleToTheMainCity) {
    engine::Node* root = pushed(UI_GuaJiTimeOver());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(laid(root, kGuaJiTimeOverTextTag), "您今日挂机时间已用完，今日无法继续挂机");
    testsupport::tapWidget(root, kGuaJiTimeOverButtonTag);
    // The request carries map 1006, the main city.
    EXPECT_EQ(socket.last<netData::stQueryTransmove>(make_cmd(4, 51)).mapid(), 1006);
}

TEST_F(IdlePlayTest, TheIdleMapCountdownEndsInTheTimeOverDialog) {
    std::filesystem::create_directories(update_ / "res" / "config");
    // A small map table is written under the update folder and then loaded: mark 41 makes 4541 an
    // idle map, while 1004 with mark 0 is an ordinary one.
    std::ofstream(update_ / "res" / "config" / "mydb_mapinfo_tbl.json")
        << R"({"4541": {"MapName": "挂机地", "nSpecialMark": 41},
               "1004": {"MapName": "青竹林", "nSpecialMark": 0}})";
    loadDataTable("mydb_mapinfo_tbl");
    // Switched on first, so that finding it off at the end shows that the countdown stopped it.
    AutoFight();
    // The time left is set before entering the map, since entering is what starts the count.
    g_LeftTimeMap = 3;
    g_inMapGetExp(4541);
    ASSERT_TRUE(idleMapCounting());
    // With 61 frames to a timer second the beats fall at about 61, 122 and 183. After 125 frames
    // two have passed and 3 has become 1; the 65 more below reach 190, past the third.
    frames(2 * 60 + 5);  // each second of the frame timer runs a frame long
    EXPECT_EQ(g_LeftTimeMap, 1);
    EXPECT_EQ(onScene(kGuaJiTimeOverTextTag), nullptr);
    frames(60 + 5);
    EXPECT_EQ(g_LeftTimeMap, 0);
    EXPECT_NE(onScene(kGuaJiTimeOverTextTag), nullptr);
    EXPECT_FALSE(GetIsAutoFight());
    EXPECT_FALSE(idleMapCounting());

    // 100 seconds cannot run out here as no frames follow, so the count can only have been stopped
    // by entering map 1004.
    g_LeftTimeMap = 100;
    g_inMapGetExp(4541);
    g_inMapGetExp(1004);
    EXPECT_FALSE(idleMapCounting()) << "another map stops the count";
}

TEST_F(IdlePlayTest, TimeReadsHoursAndMinutes) {
    // Hours have at least two digits and do not wrap into days: 125 is 2 * 60 + 5, giving 02:05,
    // and 6000 / 60 gives 100:00.
    const std::pair<int64_t, const char*> cases[] = {
        {5, "00:05"}, {59, "00:59"}, {60, "01:00"}, {125, "02:05"}, {6000, "100:00"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(idleTimeText(minutes), text);
}

TEST_F(IdlePlayTest, MarkerAsksForTheFiguresAndThePanelCountsOn) {
    CallBack_2_214();
    ASSERT_TRUE(GetVisibleUI_BubblePoint());
    EXPECT_EQ(UI_BubblePoint(), nullptr);
    seconds(2);
    // The panel needs both figures; with either one missing nothing is built.
    EXPECT_EQ(UI_BubblePoint1(std::nullopt, 50), nullptr);
    EXPECT_EQ(UI_BubblePoint1(10, std::nullopt), nullptr);

    netData::stOnlineExpTab reply;
    reply.set_oeminute(10);
    reply.set_gearexp(50);
    // The total is minutes times gain per minute: 10 * 50 gives the 500 below, and each counted
    // minute adds another 50.
    CallBack_2_215(reply);
    ASSERT_TRUE(GetVisibleUI_BubblePoint1());
    ASSERT_NE(onScene(kBubblePoint1TimeTag), nullptr);
    EXPECT_EQ(laid(kBubblePoint1PerMinuteTag), "50");
    EXPECT_EQ(laid(kBubblePoint1TimeTag), "00:10");
    EXPECT_EQ(laid(kBubblePoint1TotalTag), "500");
    // The frame timer's seconds run a frame long each, so the beats come a little late.
    seconds(54);
    EXPECT_EQ(laid(kBubblePoint1TimeTag), "00:10");
    seconds(3);
    EXPECT_EQ(laid(kBubblePoint1TimeTag), "00:11");
    EXPECT_EQ(laid(kBubblePoint1TotalTag), "550");
    seconds(57);
    EXPECT_EQ(laid(kBubblePoint1TimeTag), "00:11");
    seconds(4);
    EXPECT_EQ(laid(kBubblePoint1TimeTag), "00:12");
    EXPECT_EQ(laid(kBubblePoint1TotalTag), "600");

    // 90 minutes would read 01:30, but a reply to an open panel does not replace the running
    // figures.
    reply.set_oeminute(90);
    CallBack_2_215(reply);
    EXPECT_EQ(laid(kBubblePoint1TimeTag), "00:12") << "an open panel keeps its figures";
    // Minus one is the exception: it sets even an open panel back to 00:00 and a total of 0, while
    // the gain per minute stays 50.
    reply.set_oeminute(-1);
    CallBack_2_215(reply);
    EXPECT_EQ(laid(kBubblePoint1TimeTag), "00:00");
    EXPECT_EQ(laid(kBubblePoint1TotalTag), "0");
    EXPECT_EQ(laid(kBubblePoint1PerMinuteTag), "50");

    // The marker's tap asks for the figures again, with no field set.
    CloseUI_BubblePoint1();
    tapOnScene(kBubblePointButtonTag);
    // The count covers the whole test, so neither showing the marker nor receiving the figures had
    // sent this request before the tap.
    EXPECT_EQ(socket.count(make_cmd(2, 215)), 1);
    EXPECT_EQ(socket.sent().back().body, "");
    CloseUI_BubblePoint();
    EXPECT_FALSE(GetVisibleUI_BubblePoint().has_value());
}

TEST_F(IdlePlayTest, CrossServerModeHidesTheMarkerAndLeavingItOnTheMainCityShowsItAgain) {
    CallBack_2_214();
    ASSERT_TRUE(GetVisibleUI_BubblePoint());
    SpanServiceCloseAllFunction();
    EXPECT_FALSE(GetVisibleUI_BubblePoint().has_value()) << "entering the mode closes it";
    SpanServiceOpenAllFunction();
    EXPECT_FALSE(GetVisibleUI_BubblePoint().has_value()) << "not on map 1006: it stays closed";

    ASSERT_TRUE(GameScene_SetMap(kIdleExpCityMap));
    // The mode was already left above, so being on the right map is not enough: the marker only
    // comes back on a real change from inside the mode to outside.
    SpanServiceOpenAllFunction();
    EXPECT_FALSE(GetVisibleUI_BubblePoint().has_value()) << "leaving when not in the mode: nothing";
    SpanServiceCloseAllFunction();
    SpanServiceOpenAllFunction();
    EXPECT_TRUE(GetVisibleUI_BubblePoint().has_value()) << "leaving on the main city opens it";
    CloseUI_BubblePoint();
}

TEST_F(IdlePlayTest, OfflineGainShowsTheReportAndTheGainMessage) {
    netData::stSendOffLineEXP report;
    report.set_tmdifference(3725);
    // Zero gains still bring up the dialog, and the message then names 0 for both.
    report.set_tmaddexp(0);
    report.set_tmaddgold(0);
    CallBack_2_130(report);
    // Sent while the first dialog is open, this report is dropped and not queued: a single tap
    // below leaves no dialog behind.
    CallBack_2_130(report);
    ASSERT_NE(onScene(kOffLineGainTextTag), nullptr);
    EXPECT_EQ(UI_OffLineGain("x", 1, 1), nullptr) << "one dialog at a time";
    tapOnScene(kOffLineGainButtonTag);
    EXPECT_EQ(onScene(kOffLineGainTextTag), nullptr) << "one dialog: the second report not shown";
    ASSERT_FALSE(sysMsgRecentList().empty());
    EXPECT_EQ(sysMsgRecentList().back()._nMsgId, kOffLineGainMsg);
    EXPECT_EQ(sysMsgRecentList().back()._sMsg,
              "</F01,20,255-255-255-255,noneF/>你获得了0经验值和0金币");

    // The markup in front of the words sets the font and colour and does not appear in the laid
    // text.
    ASSERT_NE(pushed(UI_OffLineGain("</F0,20,255-255-255-255,noneF/>你离线", 0, 0)), nullptr);
    EXPECT_EQ(laid(kOffLineGainTextTag), "你离线");
}

TEST_F(IdlePlayTest, GiftCodeWaitPromptAndRequest) {
    // The clock is set by hand to show a wait of ten seconds: confirming at 1000 starts it, 1009
    // is refused and 1010 passes. So an empty code starts the wait too, and the refused try at
    // 1009 does not start it anew.
    TimeManager.SynServerTimeSeconds(1000);
    engine::Node* root = pushed(UI_PackageCode());
    ASSERT_NE(root, nullptr);
    auto* input = FindWidByTag<engine::EditBox>(root, kPackageCodeInputTag);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getText(), kPackageCodePrompt);
    EXPECT_EQ(input->getMaxLength(), 15);
    testsupport::tapWidget(root, kPackageCodeConfirmTag);
    EXPECT_EQ(msgs(), std::vector<int>{kPackageCodeEmptyMsg}) << "the prompt counts as no code";
    EXPECT_FALSE(GetVisibleUI_PackageCode().has_value());

    TimeManager.SynServerTimeSeconds(1009);
    root = pushed(UI_PackageCode());
    testsupport::tapWidget(root, kPackageCodeConfirmTag);
    EXPECT_EQ(msgs(), (std::vector<int>{kPackageCodeEmptyMsg, kPackageCodeTooSoonMsg}));
    // Neither the empty code nor the early try may reach the server.
    EXPECT_EQ(socket.count(make_cmd(23, 2)), 0);

    TimeManager.SynServerTimeSeconds(1010);
    // Set before confirming, because the request takes its code type from this name; here it
    // becomes 2.
    Game_SDK = "GGOD";
    root = pushed(UI_PackageCode());
    input = FindWidByTag<engine::EditBox>(root, kPackageCodeInputTag);
    // Opening the keyboard stands for the first touch on the box. The prompt is ordinary text in
    // the box, so it has to be cleared before a code is typed.
    input->openKeyboard();
    EXPECT_EQ(input->getText(), "") << "the first touch clears the prompt";
    // 19 letters go in and the box keeps the first 15, up to O; the request then carries that
    // shortened code.
    input->setText("ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(input->getText(), "ABCDEFGHIJKLMNO");
    testsupport::tapWidget(root, kPackageCodeConfirmTag);
    const auto sent = socket.last<netData::stCheckActiveCodeRequest>(make_cmd(23, 2));
    EXPECT_EQ(sent.m_uccode(), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(sent.m_uccodetype(), "2");
    EXPECT_EQ(sent.m_bisprivilege(), 0);
    EXPECT_FALSE(GetVisibleUI_PackageCode().has_value());

    // Two of these names have a channel of their own; the empty name and the other two fall back
    // to 0.
    for (const auto& [sdk, channel] : std::vector<std::pair<std::string, std::string>>{
             {"UC", "1"}, {"GGOD", "2"}, {"", "0"}, {"无", "0"}, {"XY", "0"}}) {
        Game_SDK = sdk;
        EXPECT_EQ(packageCodeChannel(), channel) << sdk;
    }
}

TEST_F(IdlePlayTest, ResultDialogShowsTheGiftOrTheRefusalOnce) {
    netData::stCheckActiveCodeReply reply;
    reply.set_m_ucresult(2);
    CallBack_23_3(reply);
    reply.set_m_ucresult(0);
    reply.set_m_ucgift(945001);
    // The success arrives while the refusal is still open and is ignored, so the first text stays
    // and one tap closes everything.
    CallBack_23_3(reply);
    ASSERT_NE(onScene(kExchangeFailTextTag), nullptr);
    EXPECT_TRUE(onScene(kExchangeFailTextTag)->isVisible());
    EXPECT_FALSE(onScene(kExchangeOkTextTag)->isVisible());
    EXPECT_EQ(laid(kExchangeFailTextTag), "激活码已被使用，换一个试试吧");
    tapOnScene(kExchangeCloseTag);
    EXPECT_FALSE(GetVisibleUI_Activation_Exchange_Tips().has_value());

    reply.set_m_ucresult(7);
    CallBack_23_3(reply);
    EXPECT_FALSE(GetVisibleUI_Activation_Exchange_Tips().has_value())
        << "unknown codes show nothing";

    // Both passes show the success text, since the flag is true. With gift 0 the cell is still
    // created in its holder but hidden, so code looking for it finds a cell and must check whether
    // it is visible.
    for (int64_t gift : {945001, 0}) {
        SCOPED_TRACE(gift);
        engine::Node* root = pushed(UI_Activation_Exchange_Tips(true, gift, {}));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(laid(root, kExchangeOkTextTag), "礼包领取成功，快去背包查看吧");
        auto* cell = dynamic_cast<CBagCell*>(
            FindWidByTag(root, kExchangeCellHolderTag)->getChildByTag(kExchangeCellTag));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->isVisible(), gift != 0) << "an unknown item hides its cell";
        CloseUI_Activation_Exchange_Tips();
    }
}

}  // namespace
