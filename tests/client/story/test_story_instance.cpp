// The story instances: the HUD's opening and reports, the dialogue chains with their talk
// windows, bubbles and talking monsters, the driver, and the pass screen.
#include "StoryInstanceFixture.h"
#include "client/frame/Commands.h"
#include "client/kit/RichTextSafety.h"
#include "client/skills/SkillHooks.h"
#include "client/world/GameScene.h"
#include "engine/input/Input.h"
#include "engine/ui/ImageView.h"

using namespace client;
using testsupport::kStoryInstance;
using testsupport::kStoryInstanceNoEnding;
using testsupport::StoryInstanceFixture;

namespace {

// Plays story instances from the client's side: a test enters a map, closes talk windows, feeds
// server reports and lets time pass, then checks the HUD, the windows, the actors and the pass
// screen. Entering an instance already starts its opening chain, so a test closes that window
// before it turns to reports or auto-fight. The chain flag, the driver's switch and mark and the
// auto-fight flag are shared state, so the order of calls inside a test matters. The typing test
// at the end uses none of this and checks the text cut alone.
class StoryInstanceTest : public StoryInstanceFixture {
protected:
    // Enters the instance from the village, as the server's move does.
    void openInstance(int map = kStoryInstance) {
        arriveAt(1004);
        // The name carries a rich-text tag so that the opening test can tell escaped text from
        // text read as markup. It is set before the move because the opening window shows it on
        // arrival.
        Player_GetPlayers()->Name = "</F1,20,255-0-0-255,noneF/>阿青";
        Player_GetPlayers()->sex = 1;
        moveTo(map);
    }
    // Runs frames until loading ends, but at most 600, so a load that never finishes cannot hang
    // the test; the caller's own checks then fail instead. The two frames after that let the
    // arrival settle.
    void moveTo(int map) {
        GameScene_SetMap(map);
        Player_SetPos(std::nullopt, 56, 45);
        for (int i = 0; i < 600 && Is_Loading_2(); ++i) frames(1);
        frames(2);
    }
    // Taps the open talk window's catcher.
    void tapTalk() {
        // A failed assert leaves only this helper, not the calling test. The close function is
        // called directly, so no hit test on the screen is involved.
        ASSERT_TRUE(juQingTalkOpen());
        CloseUI_JuQing_Talk_L();
    }
    // Plays the opening chain of the first instance to its end.
    void playOpening() {
        tapTalk();           // 9001 -> the fox appears (9002) and speaks (9003)
        // The opening test sees the bubble at full size after 1.1 s and gone after 1.1 + 3.1 = 4.2
        // s; with a shorter wait the next tap could find no window.
        seconds(4.2);        // the bubble ends -> the right window (9004)
        tapTalk();           // -> the second monster (9005), then the left window (9006)
        tapTalk();           // -> 9099 has no row: the chain ends
    }
    // A wave monster standing near the role.
    static ActorKey spawn(int n, int64_t x = 57, int64_t y = 45) {
        // n = 1 gives Monster-501, which stays clear of Monster-44011 and Monster-44012, the keys
        // of the chain's own monsters. The default cell is one column from 56,45, where moveTo
        // puts the role.
        const ActorKey key("Monster-" + std::to_string(500 + n));
        Player_Create(key, 44013, CellPos{x, y});
        Player_GetPlayers(key)->Attribute->HP = 3000;
        return key;
    }
    int sentCount(int a, int b) {
        return socket.count(make_cmd(a, b));
    }
};

TEST_F(StoryInstanceTest, TheOpeningChainPlaysItsWindowsBubbleAndTalkingMonsters) {
    openInstance();
    ASSERT_TRUE(juQingHudRoot());
    // No report has come yet, so these three texts are what the HUD shows from the instance's own
    // data.
    EXPECT_EQ(hudText(kStoryHudTimeTag), "05分00秒");
    EXPECT_EQ(hudText(kStoryHudWaveTag), "0/5");
    EXPECT_EQ(hudText(kStoryHudMonsterTag), "0/30");
    // 9001: the left window, the player's own portrait and name, shown as text.
    ASSERT_TRUE(juQingTalkOpen());
    EXPECT_TRUE(g_isCGPlaying());
    EXPECT_EQ(GetVisibleUI_JuQing_FuBen_Fighting(), false);
    auto* face = dynamic_cast<engine::ImageView*>(FindWidByTag(juQingTalkRoot(), kTalkLeftPortraitTag));
    ASSERT_TRUE(face);
    EXPECT_EQ(face->getFile(), "res/img/Face/10852.png");
    // This check keeps the equality below from passing on two empty texts; the equality is the
    // strict one, since a name read as markup would still contain these characters.
    EXPECT_NE(talkText(kTalkLeftSpeakerTag).find("阿青"), std::string::npos);
    EXPECT_EQ(talkText(kTalkLeftSpeakerTag), RichText_Escape(Player_GetPlayers()->Name))
        << "the server's name is shown as text, never read as markup";

    tapTalk();
    // 9002 and 9003: the fox stands behind the blocking layer and speaks.
    EXPECT_TRUE(actorThere("Monster-44011"));
    EXPECT_TRUE(talkBlockerUp());
    ASSERT_TRUE(juQingBubble());
    EXPECT_FLOAT_EQ(juQingBubble()->getScale(), 0);
    seconds(1.1);
    EXPECT_FLOAT_EQ(juQingBubble()->getScale(), 1);
    EXPECT_FALSE(juQingTalkOpen());
    seconds(3.1);
    // 9004: the right window, skippable.
    ASSERT_TRUE(juQingTalkOpen());
    EXPECT_EQ(juQingBubble(), nullptr);
    tapTalk();
    EXPECT_TRUE(actorThere("Monster-44012"));
    ASSERT_TRUE(juQingTalkOpen());  // 9006
    tapTalk();
    EXPECT_FALSE(g_isCGPlaying());
    // The chain's end must undo all it put up: both monsters, the blocking layer and the flag, and
    // it must bring the fighting HUD back.
    EXPECT_FALSE(actorThere("Monster-44011"));
    EXPECT_FALSE(actorThere("Monster-44012"));
    EXPECT_FALSE(talkBlockerUp());
    EXPECT_EQ(GetVisibleUI_JuQing_FuBen_Fighting(), true);
}

TEST_F(StoryInstanceTest, AWindowLeftAloneClosesAfterTenSecondsAndSkipEndsTheChain) {
    openInstance();
    // 9.8 s falls short of the ten and 9.8 + 0.4 = 10.2 s lies past them, so the two waits bracket
    // the timeout.
    seconds(9.8);
    EXPECT_TRUE(juQingTalkOpen());
    seconds(0.4);
    EXPECT_TRUE(actorThere("Monster-44011")) << "the timed-out window ran its continuation";
    seconds(4.2);
    ASSERT_TRUE(juQingTalkOpen());  // 9004, skippable
    // Unlike a tap, which goes on to the next row, the skip drops the remaining rows and cleans up
    // at once, without a frame in between.
    skipJuQingTalk();
    EXPECT_FALSE(juQingTalkOpen());
    EXPECT_FALSE(actorThere("Monster-44011"));
    EXPECT_FALSE(talkBlockerUp());
    EXPECT_FALSE(g_isCGPlaying());
    // Eleven seconds outlast a window's own ten, so a continuation still pending from the skipped
    // window would show itself by now.
    seconds(11);
    EXPECT_FALSE(juQingTalkOpen()) << "nothing of the rest of the chain plays";
    EXPECT_FALSE(actorThere("Monster-44012"));
}

TEST_F(StoryInstanceTest, AutoFightIsOffDuringAChainAndOnAfterIt) {
    openInstance();
    spawn(1);
    // Switched on by hand while the opening window is up, so the driver has something to turn off
    // within 0.9 s.
    autoFight = true;
    seconds(0.9);
    EXPECT_FALSE(autoFight);
    EXPECT_FALSE(juQingFightMark());
    playOpening();
    seconds(0.9);
    EXPECT_TRUE(autoFight);
    // back() on an empty vector is undefined, so this has to be an assert.
    ASSERT_FALSE(toggles.empty());
    EXPECT_EQ(toggles.back(), 4);
}

TEST_F(StoryInstanceTest, ReportsPlayTheWaveChainOnceThenTheEndingChainThenThePassScreen) {
    openInstance();
    playOpening();
    // The arguments work as seconds left, monsters in the wave, monsters alive, number of waves
    // and current wave: here wave 1 of 3 with 4 of 4 alive.
    report(300, 4, 4, 3, 1);
    EXPECT_EQ(hudText(kStoryHudWaveTag), "1/3");
    EXPECT_EQ(hudText(kStoryHudMonsterTag), "4/4");
    report(290, 5, 4, 3, 2);
    EXPECT_FALSE(juQingTalkOpen()) << "the wave chain waits for all its monsters alive";
    report(280, 5, 5, 3, 2);
    ASSERT_TRUE(juQingTalkOpen());
    tapTalk();
    report(270, 5, 5, 3, 2);
    EXPECT_FALSE(juQingTalkOpen()) << "the wave chain plays once";
    // The last wave with none alive starts the ending chain. It has two windows, hence the two
    // taps before the pass screen.
    report(200, 6, 0, 3, 3);
    ASSERT_TRUE(juQingTalkOpen());
    EXPECT_FALSE(juQingPassRoot()) << "the pass screen waits for the ending chain";
    tapTalk();
    tapTalk();
    ASSERT_TRUE(juQingPassRoot());
    EXPECT_NE(textOf(FindWidByTag(juQingPassRoot(), kStoryPassTextTag)).find("[青丘幻境]"),
              std::string::npos);
    socket.clear();
    engine::Node* leave = FindWidByTag(juQingPassRoot(), kStoryPassLeaveTag);
    ASSERT_TRUE(leave);
    CloseUI_JuQing_FuBen_Pass();
    // The same last report again: the ending chain has already played, so the pass screen opens
    // directly.
    report(200, 6, 0, 3, 3);
    EXPECT_TRUE(juQingPassRoot()) << "no ending row is pending any more";
}

TEST_F(StoryInstanceTest, WithoutAnEndingRowTheLastReportOpensThePassScreenOnce) {
    openInstance(kStoryInstanceNoEnding);
    tapTalk();
    report(100, 3, 0, 1, 1);
    engine::Node* pass = juQingPassRoot();
    ASSERT_TRUE(pass);
    EXPECT_NE(textOf(FindWidByTag(pass, kStoryPassTextTag)).find("[落霞残梦]"), std::string::npos);
    report(100, 3, 0, 1, 1);
    // The same pointer shows that the repeated report left the open screen alone and did not build
    // a second one.
    EXPECT_EQ(juQingPassRoot(), pass);
    // Both leave buttons ask to leave with an empty 7-51.
    socket.clear();
    seconds(0.5);  // the pop-in has ended
    const engine::Rect box = FindWidByTag(pass, kStoryPassLeaveTag)->worldBoundingBox();
    // This tap goes through the input, so the button's hit test is checked along with its handler.
    engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    EXPECT_EQ(sentCount(7, 51), 1);
}

TEST_F(StoryInstanceTest, TheCountdownTicksEachSecondAndStopsAtZero) {
    // 727 s is 12 x 60 + 7. The next line shows that a fraction is dropped and that minutes run
    // past 59 without turning into hours: 6000 / 60 = 100.
    EXPECT_EQ(juQingCountdownText(727), "12分07秒");
    EXPECT_EQ(juQingCountdownText(6000.5), "100分00秒");
    openInstance(kStoryInstanceNoEnding);
    tapTalk();
    report(305, 3, 3, 1, 1);
    EXPECT_EQ(hudText(kStoryHudTimeTag), "05分00秒") << "a report does not set the text";
    seconds(1.05);
    const std::string shown = hudText(kStoryHudTimeTag);
    // 305 s less 1.05 s leaves 303.95 s, which reads 03 with the fraction dropped; a text last set
    // a moment earlier still reads 04.
    EXPECT_TRUE(shown == "05分03秒" || shown == "05分04秒") << shown;
    report(2, 3, 3, 1, 1);
    // Four seconds with only two left: the text must stay at zero and not run below it.
    seconds(4);
    EXPECT_EQ(hudText(kStoryHudTimeTag), "00分00秒");
}

TEST_F(StoryInstanceTest, ANoneLeftReportEndsTheDriverForGood) {
    openInstance(kStoryInstanceNoEnding);
    tapTalk();
    // None alive in wave 1 of 3 is enough to end the driver, although waves remain.
    report(300, 3, 0, 3, 1);
    seconds(1);
    // Auto-fight is off and the record empty, so any restart caused by the next report, which has
    // monsters alive again, would leave an entry.
    autoFight = false;
    toggles.clear();
    report(290, 3, 3, 3, 2);
    seconds(3);
    EXPECT_TRUE(toggles.empty()) << "no auto-fight restart after the driver ended";
}

TEST_F(StoryInstanceTest, ThePlayersAutoFightButtonSilencesTheDriverAcrossInstances) {
    setJuQingSpecialMark(false);
    setJuQinfTmp(false);
    openInstance(kStoryInstanceNoEnding);
    tapTalk();
    seconds(2);
    EXPECT_TRUE(toggles.empty());
    moveTo(1004);
    // The switch outlives the HUD, and this is what keeps the driver silent in the next instance
    // even though the mark comes back.
    EXPECT_FALSE(juQingDriverSwitch());
    EXPECT_TRUE(juQingFightMark()) << "closing the HUD restores the mark, not the switch";
    moveTo(kStoryInstanceNoEnding);
    tapTalk();
    seconds(2);
    EXPECT_TRUE(toggles.empty()) << "nor in the next instance";
}

TEST_F(StoryInstanceTest, TheAutoFightButtonsDriverHookSetsTheStoryFlagsAsTheHudWiresIt) {
    skillButtonHooks().autoRunDrivers(false);
    EXPECT_FALSE(juQingDriverSwitch());
    EXPECT_FALSE(juQingFightMark());
    EXPECT_FALSE(juQingFollowArm());
    skillButtonHooks().autoRunDrivers(true);
    EXPECT_TRUE(juQingDriverSwitch());
    EXPECT_TRUE(juQingFightMark());
    EXPECT_TRUE(juQingFollowArm());
}

TEST_F(StoryInstanceTest, AfterAWaveTheRoleWalksToTheNextRoadPointOnceTheDropsArePickedUp) {
    openInstance();
    const ActorKey foe = spawn(1);
    playOpening();
    report(300, 4, 4, 3, 2);
    tapTalk();  // the wave-2 chain
    seconds(0.9);
    ASSERT_TRUE(autoFight);
    seconds(2);
    EXPECT_TRUE(autoFight) << "a monster near keeps the fight on";
    // Zero HP makes the monster count as dead while its actor stays in the world; the drops are
    // then all that holds the role back.
    Player_GetPlayers(foe)->Attribute->HP = 0;
    dropsLeft = true;
    seconds(2);
    EXPECT_TRUE(autoFight) << "the watcher waits for the drops";
    dropsLeft = false;
    // Two frames suffice, so the watcher reacts almost at once when the last drop is gone.
    frames(2);
    EXPECT_FALSE(autoFight);
    seconds(0.6);
    const Actor_Data* me = Player_GetPlayers();
    ASSERT_FALSE(me->A_Star->empty());
    EXPECT_EQ(me->A_Star->front().x, 62);
    EXPECT_EQ(me->A_Star->front().y, 46);
}

TEST_F(StoryInstanceTest, AMapOfAnotherKindClosesTheHudAndClearsWhatACutChainLeft) {
    openInstance();
    // Leaves the chain in the middle of the fox's bubble, with its monster and blocking layer
    // still up.
    tapTalk();
    ASSERT_TRUE(actorThere("Monster-44011"));
    moveTo(1004);
    EXPECT_FALSE(juQingHudRoot());
    EXPECT_FALSE(talkBlockerUp());
    EXPECT_FALSE(g_isCGPlaying());
    // A chain started here does nothing and leaves the flag as it was.
    g_setIsCGPlaying(true);
    startCG(9001);
    EXPECT_TRUE(g_isCGPlaying());
    EXPECT_FALSE(juQingTalkOpen());
}

TEST_F(StoryInstanceTest, AChainThatComesRoundAgainEndsThere) {
    // Rows 1 and 2 name each other as next. Row 3 has 9 as its third number, which is not accepted
    // as a facing.
    useChainRows(R"({"1": {"Type": 3, "Dialogue": "60,44,2", "MonsterId": 44013, "Nextid": 2},
                     "2": {"Type": 3, "Dialogue": "61,44,2", "MonsterId": 44012, "Nextid": 1},
                     "3": {"Type": 3, "Dialogue": "61,44,9", "MonsterId": 44012, "Nextid": 0}})");
    openInstance(kStoryInstanceNoEnding);
    CloseUI_JuQing_Talk_L();  // its own opening row names a chain row this table lacks
    // No frame runs before the checks, so the chain goes 1, 2 and back to 1 within this call and
    // must stop at the repeat.
    startCG(1);
    EXPECT_FALSE(g_isCGPlaying());
    EXPECT_FALSE(talkBlockerUp());
    EXPECT_TRUE(log.count("comes round again") > 0);
    startCG(3);
    EXPECT_FALSE(g_isCGPlaying());
    EXPECT_TRUE(log.count("no cell and facing") > 0);
}

TEST(StoryTalkTyping, TheCutKeepsCharactersAndTagsWhole) {
    const std::string cjk = "一二三四五六七八九十百千";
    // Each step adds three bytes, the UTF-8 length of one of these characters, so step k shows
    // exactly k of them.
    for (size_t k = 1; k < 12; ++k) EXPECT_EQ(typedTalkPart(cjk, k).size(), 3 * k);
    EXPECT_EQ(typedTalkPart(cjk, 12), cjk);
    EXPECT_EQ(typedTalkPart("abcdefg", 1), "abc");
    EXPECT_EQ(typedTalkPart("abcdefg", 2), "abcdef");
    EXPECT_EQ(typedTalkPart("abcdefg", 3), "abcdefg");
    // Three bytes would end after the first byte of the Chinese character, so the cut falls back
    // to the two letters before it.
    EXPECT_EQ(typedTalkPart("ab一cd", 1), "ab");
    // A cut inside the tag shows the text before it; from the step that reaches its end on,
    // the tag shows whole.
    const std::string tagged = "ab</F1,20,255-0-0-255,noneF/>cdefg";
    // The tag is 27 bytes long and starts at 2, so tagEnd is 29: steps 1 to 9 (up to 27 bytes)
    // show "ab", and step 10 shows 30 bytes, the tag and one letter.
    const size_t tagEnd = tagged.find("/>") + 2;
    for (size_t k = 1; 3 * k < tagged.size(); ++k) {
        EXPECT_EQ(typedTalkPart(tagged, k), 3 * k < tagEnd ? "ab" : tagged.substr(0, 3 * k)) << k;
    }
    EXPECT_EQ(typedTalkPart(tagged, tagged.size() / 3 + 1), tagged);
}

}  // namespace
