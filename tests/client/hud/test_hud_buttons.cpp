// The HUD's buttons pressed through the real widgets: what each opens or sends and whether it
// plays the button sound, the buttons with rules of their own (clan, board game, chat, the
// potion button held down, the second-row toggle, the operating events' daily dot) and the
// guide's run by tag.
#include <gtest/gtest.h>

#include <fstream>

#include "client/clan/JiaZuList.h"
#include "client/effects/NodeLooks.h"
#include "client/events/ServerRank.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/Layout.h"
#include "client/frame/Storage.h"
#include "client/hud/AttackMode.h"
#include "client/hud/AutoState.h"
#include "client/hud/FunctionMenu.h"
#include "client/hud/HudButtons.h"
#include "client/hud/HudFixture.h"
#include "client/hud/RedDots.h"
#include "client/hud/SystemSet.h"
#include "client/ranks/RankScreens.h"
#include "client/social/ChatMain.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"

using namespace client;
using namespace client::hudtag;

namespace {

// Presses HUD buttons by tag and reads the outcome from three records: the log lines, the requests
// on the test socket and the calls kept by the null audio engine. SetUp enters the HUD, brings the
// buttons to known places and empties all three records last, so a test's exact counts start at
// zero. Ordinary presses go through tap(), while the potion test sends raw touches to hold the
// button down. A screen opened by one tap can cover the buttons for the next, so several tests
// close it before they go on.
class HudButtonsTest : public testsupport::HudFixture {
protected:
    // The sound file is written before enter() runs. Its content is just the four letters RIFF,
    // because sounds() looks for the file name in the recorded calls and not for audio data.
    void SetUp() override {
        HudFixture::SetUp();
        std::filesystem::create_directories(update_ / "sound");
        std::ofstream(update_ / "sound" / "button.wav") << "RIFF";
        enter();
        // The row unfolded and at rest, the menu open with its buttons where the layout puts
        // them.
        hud(kFunctionMenuPanel)->setVisible(true);
        frames(20);
        tap(kRowToggle);
        frames(20);
        // Every button in the layout is shown and moved to its resting place, because a press
        // lands on a screen position and a hidden or displaced button would miss it.
        for (const auto& [tag, pos] : functionMenuLayout()) {
            hud(tag)->setVisible(true);
            hud(tag)->setPosition(pos);
        }
        // The forbidden-area icon hides itself until the event's state has come.
        hud(kKfZone)->setVisible(true);
        BtnSort();
        // Entering the HUD and tapping the row toggle may already have left lines, requests and
        // sounds, so the clearing has to stay after them.
        log.clear();
        socket.clear();
        engine::nullAudio().clearCalls();
    }
    // Counts the recorded audio calls that name button.wav, adding 1 for each match and 0
    // otherwise. It covers everything since the last clearCalls(), so clear before the tap that is
    // being measured.
    static int sounds() {
        int n = 0;
        for (const auto& call : engine::nullAudio().calls()) {
            n += call.find("button.wav") != std::string::npos;
        }
        return n;
    }
    // Looked up by name at each call, so null means that no potion tip is shown at that moment.
    static engine::Node* tip() { return getPlayerHeadNode()->getChildByName("BMTips"); }
    // Needs a tip on screen. Check tip() first, as the result is dereferenced by the callers.
    static engine::Node* inTip(int tag) { return FindWidByTag(tip(), tag); }
};

TEST_F(HudButtonsTest, EveryButtonOpensItsScreenOrSendsItsRequest) {
    // A null line or a 0 command skips that check; it does not claim that nothing was logged or
    // sent. The sound is checked both ways, so false demands silence.
    struct Case {
        int tag;
        const char* logged;  // a line the tap leaves, or null
        int cmd;             // a command it sends, or 0
        bool sound;
    };
    // The rows share one HUD and the loop closes no screen between them, so a row whose screen
    // covers other buttons has to come after those buttons.
    const Case cases[] = {
        {kSkills, nullptr, 0, true},
        {kWuXing, "the treasure screen does not open", 0, true},
        {kGodWeapon, nullptr, 0, false},
        {kWarMount, nullptr, 0, true},
        {kEquipment, nullptr, 0, true},
        {kPets, nullptr, 0, true},
        {kFormations, nullptr, 0, true},
        {kWings, nullptr, 0, true},
        {kRealm, nullptr, 0, true},
        {kMall, nullptr, 0, true},
        {kRecharge, "the recharge screen does not open", 0, false},
        {kWelfare, nullptr, 0, true},
        {kShanHai, nullptr, make_cmd(28, 183), false},
        {kOperating, nullptr, make_cmd(28, 37), false},
        {kOpenServer, nullptr, make_cmd(28, 37), false},
        {kFirstPay, "UI_firstPay", 0, false},
        {kComment, "UI_FavorableComment", 0, false},
        {kKfZone, nullptr, make_cmd(2, 125), false},
        {kMerged, nullptr, make_cmd(28, 37), false},
        {kLuckyStar, nullptr, make_cmd(28, 212), false},
        {kLuckyDial, nullptr, make_cmd(28, 206), false},
        {kFestival, nullptr, make_cmd(28, 37), false},
        {kLotteryEvents, nullptr, make_cmd(28, 37), false},
        {kRankSpend, "the ranking screen does not open", 0, false},
        {kRankCharge, "the ranking screen does not open", 0, false},
        {kLuckyStar2, nullptr, make_cmd(28, 37), false},
        {kBoardGame, "the board game does not open", make_cmd(27, 1), false},
        {kServerRankCharge, nullptr, 0, false},
        {kServerRankSpend, nullptr, 0, false},
        {kBag, "the bag window does not open", 0, true},
        {kDaily, "UI_AcitivityInfo_All", 0, true},
        {kPkMode, nullptr, 0, false},
        {kVipBadge, "UI_VIP_Info", 0, false},
        {kBuffs, nullptr, 0, false},
        {kFriendApply, "the friend requests do not open", 0, false},
        {kConsign, nullptr, 0, false},
        {kFunctionMenu, nullptr, 0, true},  // the menu opens (get_Menu_State)
        {kPrologueExit, "SendSevers_SingleStory_IsFinished", 0, false},
        // Last: the leaderboard covers the HUD.
        {kRanking, nullptr, make_cmd(22, 4), false},
    };
    ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/rank_main.json"), 2);
    Lock_Function_List()[24].Learned = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        hud(c.tag)->setVisible(true);
        // Cleared for each row because commands repeat: kOperating and kOpenServer both send
        // make_cmd(28, 37), and without this the second would count 2 instead of 1.
        log.clear();
        socket.clear();
        engine::nullAudio().clearCalls();
        tap(c.tag);
        if (c.logged) {
            EXPECT_EQ(log.count(c.logged), 1);
        }
        if (c.cmd) {
            EXPECT_EQ(socket.count(c.cmd), 1);
        }
        EXPECT_EQ(sounds(), c.sound ? 1 : 0);
    }
    EXPECT_FALSE(hud(kPrologueExit)->isVisible()) << "the prologue exit hides itself";
    // The last row left the leaderboard over the HUD; the two taps below would land on it if it
    // stayed open.
    CloseUI_RankMain();
    // Their table rows only demand silence. Here the same taps must also send nothing at all and
    // leave no ranking screen open.
    for (int tag : {kServerRankCharge, kServerRankSpend}) {
        socket.clear();
        tap(tag);
        EXPECT_TRUE(socket.sent().empty()) << "the server rankings are switched off";
        EXPECT_FALSE(GetVisibleUI_ServerRank().has_value());
    }
    EXPECT_FALSE(Load_Local_Data(0, "Main_Operating_Activity").empty());
}

TEST_F(HudButtonsTest, TheOperatingEventsDotClearsAtItsTapAndComesBackTheNextDay) {
    // The dot is a child of the button under kRedDotTag, so its presence is the whole state to
    // check.
    auto dot = [] { return hud(kOperating)->getChildByTag(kRedDotTag) != nullptr; };
    // The argument is false and the dot still appears: for this button the stored day decides, not
    // the caller's flag.
    Function_Tips_Show(kOperating, false);
    EXPECT_TRUE(dot()) << "not tapped today";
    tap(kOperating);
    EXPECT_FALSE(dot());
    // The tap stores the current day's text, and a later call compares against it to keep the dot
    // away.
    EXPECT_EQ(Load_Local_Data(0, kOperatingDayKey), operatingDayText());
    Function_Tips_Show(kOperating, false);
    EXPECT_FALSE(dot()) << "tapped today";
    // A full 86400 seconds changes the day whatever hour the test clock started at.
    clock.advance(24 * 3600);
    Function_Tips_Show(kOperating, false);
    EXPECT_TRUE(dot()) << "the next day, whatever its callers say";
}

TEST_F(HudButtonsTest, TheClanButtonOpensTheListWithoutAClanAndAsksWithOne) {
    ASSERT_GT(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/clan_list.json"),
              0);
    tap(kClan);
    EXPECT_EQ(GetVisibleUI_JiaZu_Show(), true) << "without a clan the clan list opens";
    EXPECT_EQ(socket.count(make_cmd(6, 28)), 0) << "and nothing is asked";
    // The open list would take the next tap, so it is closed before the button is pressed again
    // with a clan set.
    CloseUI_JiaZu_Show();
    Player_GetPlayers()->ClanID = 8;
    tap(kClan);
    // The socket is not cleared between the two taps; the count was 0 after the first, so this 1
    // belongs to the second.
    EXPECT_EQ(socket.count(make_cmd(6, 28)), 1);
}

TEST_F(HudButtonsTest, ThePkButtonOpensTheModeChooserFromItsLevelOn) {
    hud(kPkMode)->setVisible(true);
    // One level short gives message 200046 and no chooser; exactly kPKChooserLevel opens it, so
    // the limit is inclusive.
    Player_GetPlayers()->Attribute->Level = kPKChooserLevel - 1;
    tap(kPkMode);
    EXPECT_EQ(attackModeChooser(), nullptr);
    ASSERT_FALSE(shownMessages().empty());
    EXPECT_EQ(shownMessages().back().first, 200046);
    Player_GetPlayers()->Attribute->Level = kPKChooserLevel;
    tap(kPkMode);
    EXPECT_NE(attackModeChooser(), nullptr);
}

TEST_F(HudButtonsTest, TheBoardGameAfterItsLastLevelAndTheUnfinishedFeatureOnlySayWhy) {
    tap(kBoardGame);
    EXPECT_EQ(socket.count(make_cmd(27, 1)), 1);
    // At level 4 the board game counts as finished, so the same tap that sent a request above now
    // only shows message 380185.
    setZillionaireLevel(4);
    log.clear();
    socket.clear();
    tap(kBoardGame);
    EXPECT_EQ(socket.count(make_cmd(27, 1)), 0);
    EXPECT_EQ(log.count("the board game does not open"), 0);
    hud(kUnfinished)->setVisible(true);
    tap(kUnfinished);
    // The whole message list is compared, in order. That also proves the first board game tap,
    // which sent its request, showed no message.
    const std::vector<std::pair<int, std::string>> said = {{380185, "您已经全部通关"},
                                                           {32003, "相关功能暂未制作！"}};
    EXPECT_EQ(shownMessages(), said);
}

TEST_F(HudButtonsTest, TheChatButtonTurnsWhiteAgainAndOpensTheChat) {
    for (const char* file : {"chat_window.json", "chat_strip_line.json"})
        ASSERT_GT(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file), 0);
    // Tinted beforehand, so the white found afterwards can only come from the tap.
    hud(kChat)->setColor({255, 128, 128});
    tap(kChat);
    EXPECT_EQ(hud(kChat)->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(GetVisibleUI_Chat_Main(), true);
}

TEST_F(HudButtonsTest, HoldingThePotionButtonShowsItsLinesUntilReleased) {
    // The position is taken once, before any screen opens. Raw touches are used because the tip
    // lives between the press and the release.
    const engine::Vec2 at = centre(kPotion);
    // Both switches off: the auto-fight settings tab, no tip.
    for (const char* file : {"system_set.json", "autofight_panel.json", "capability_set.json"})
        ASSERT_GT(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file), 0);
    engine::input().touchBegan(0, at);
    engine::input().touchEnded(0, at);
    EXPECT_EQ(systemSetTab(), 2) << "the settings screen on its auto-fight tab";
    // Closed so that the next touch reaches the potion button and not the settings screen.
    CloseUI_SystemSet2();
    EXPECT_FALSE(tip());
    // Only the MP switch on.
    autoFightSettings().addMagic = 1;
    // The blood line gets a value although its switch is off, so the hidden blood text 26268 below
    // follows the switch and not the number.
    autoFightSettings().addBloodLine = 29;
    autoFightSettings().addMagicLine = 70;
    engine::input().touchBegan(0, at);
    ASSERT_TRUE(tip());
    EXPECT_EQ(tip()->getPosition(), (engine::Vec2{235, 470}));
    EXPECT_EQ(tip()->getLocalZOrder(), 10);
    EXPECT_TRUE(inTip(26358)->isVisible());
    EXPECT_FALSE(inTip(20047)->isVisible());
    EXPECT_FALSE(inTip(26268)->isVisible());
    EXPECT_TRUE(inTip(6078)->isVisible());
    EXPECT_FALSE(inTip(3461)->isVisible());
    auto* mp = dynamic_cast<engine::Text*>(inTip(36863));
    EXPECT_EQ(mp->getString(), "70%");
    EXPECT_EQ(mp->getColor(), g_color.Green);
    engine::input().touchMoved(0, at + engine::Vec2{2, 0});
    int tips = 0;
    for (const auto& child : getPlayerHeadNode()->getChildren())
        tips += child->getName() == "BMTips";
    EXPECT_EQ(tips, 1) << "moving does not make a second tip";
    // A cancelled touch has to remove the tip as a release does, or it would stay on screen after
    // the finger is gone.
    engine::input().touchCancelled(0, at);
    EXPECT_FALSE(tip());
    // The line colours at their edges.
    autoFightSettings().addMagic = 0;
    autoFightSettings().addBlood = 1;
    // Pairs on both sides of each edge: up to 29 is red, 30 to 69 is orange, and 70 upwards is
    // green.
    const std::pair<int, engine::Color3B> lines[] = {
        {29, g_color.Red}, {30, g_color.Orange}, {69, g_color.Orange}, {70, g_color.Green}};
    for (const auto& [line, colour] : lines) {
        autoFightSettings().addBloodLine = line;
        // The handler is called directly, 0 to bring up the tip and 2 to end the hold, so each
        // pass reads a tip built with its own line value.
        HudPotionButton(0);
        EXPECT_EQ(dynamic_cast<engine::Text*>(inTip(26268))->getColor(), colour) << line;
        HudPotionButton(2);
    }
}

TEST_F(HudButtonsTest, TheSecondRowToggleSlidesTheFiveLineTwoButtonsOutAndBack) {
    hud(kSecondRow)->setVisible(true);
    // Hidden and moved to x 0 first, so the positions and visibility checked later must come from
    // the slide.
    for (int tag : {kEquipment, kPets, kFormations, kWings, kRealm}) {
        hud(tag)->setVisible(false);
        hud(tag)->setPositionX(0);
    }
    tap(kSecondRow);
    // The toggle takes no touches while the row is moving, which keeps a second tap from starting
    // a slide in mid-way; it is enabled again at the end.
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(hud(kSecondRow))->isTouchEnabled());
    EXPECT_TRUE(hud(kWings)->isVisible());
    frames(30);
    EXPECT_TRUE(secondRowOut());
    EXPECT_TRUE(dynamic_cast<engine::Widget*>(hud(kSecondRow))->isTouchEnabled());
    // Relies on the order of functionMenuLayout(): entry 9 has to be the one for kRealm.
    EXPECT_EQ(hud(kRealm)->getPosition(), functionMenuLayout()[9].second);
    tap(kSecondRow);
    frames(30);
    EXPECT_FALSE(secondRowOut());
    EXPECT_FALSE(hud(kRealm)->isVisible());
    // Folded in, the row is stacked on kEquipment's place and hidden.
    EXPECT_EQ(hud(kRealm)->getPosition(), hud(kEquipment)->getPosition());
}

TEST_F(HudButtonsTest, TheGuidesCopyRunsAButtonByItsTag) {
    // Runs the button's action from its tag without a touch. The result tells whether the tag
    // belongs to a button, so the unknown 123456 gives false.
    EXPECT_TRUE(runHudButton(kRecharge));
    EXPECT_EQ(log.count("the recharge screen does not open"), 1);
    EXPECT_FALSE(runHudButton(123456));
}

}  // namespace
