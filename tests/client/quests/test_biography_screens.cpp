// The biography screens on the shipped samples: the list's cards by state, the quest detail
// with its rewards, image and buttons, the story page, the popup's own countdown and its one
// 9-21, and biography 3's hint bubble.
#include <gtest/gtest.h>

#include "client/effects/ShaderRegistry.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/LaidText.h"
#include "client/items/BagCell.h"
#include "client/kit/FullScreen.h"
#include "client/quests/BiographyFixture.h"
#include "client/quests/BiographyMsg.h"
#include "client/quests/BiographyScreens.h"
#include "client/quests/FlyTo.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// Fixture for the screens: on top of the base it adds a known biography state and the node lookups
// the tests share. The tests make a screen, let time pass with frames(), and read nodes by tag.
// The waits below take 60 frames as one second.
class BiographyScreensTest : public testsupport::BiographyFixture {
protected:
    // Biographies 1 and 2 done, 3 on its third quest of five, 4 to 6 not opened.
    void SetUp() override {
        BiographyFixture::SetUp();
        // 353023 is the third of biography 3's five quests, so its card reads 3/5; a report of
        // 353024 moves the same card to 4/5.
        CallBack_9_20(report({info(353023, 1, 137)}));
        // Drops any tracker entries present after the report, so that a test sees only those it
        // writes itself.
        getMissionTotal().clear();
    }
    // Opens the list and runs 12 frames before looking up card 1; a non-null result tells the
    // caller that the list is up. The list must be closed beforehand, since UI_Biography() gives
    // null while it is open.
    engine::Widget* openList() {
        PushUI(UI_Biography());
        frames(12);
        return UI_BiographyCell(1, false);
    }
    static engine::Node* in(engine::Node* card, int tag) { return FindWidByTag(card, tag); }
    // A null root or an absent tag counts as not shown, so a false result covers both a hidden
    // node and one that was never made.
    static bool shown(engine::Node* root, int tag) {
        engine::Node* n = root ? FindWidByTag(root, tag) : nullptr;
        return n && n->isVisible();
    }
    // Grey is read from the shader: the node that lookTarget picks must run the program registered
    // under HD.
    static bool grey(engine::Node* node) {
        return lookTarget(node)->getShaderProgram() == ShaderControl(ShaderKey::HD);
    }
    // Counts the 9-21 requests since the test began, so the expected numbers add up from step to
    // step.
    int accepts() const { return socket.count(make_cmd(9, 21)); }
};

TEST_F(BiographyScreensTest, TheListShowsACardPerBiographyInIdOrderByState) {
    ASSERT_TRUE(openList());
    EXPECT_EQ(fullScreenCount(), 1);
    EXPECT_EQ(UI_Biography(), nullptr) << "open already";
    for (int i = 1; i <= 6; ++i) ASSERT_TRUE(UI_BiographyCell(i, false)) << i;
    EXPECT_EQ(UI_BiographyCell(7, false), nullptr);
    EXPECT_EQ(UI_BiographyCell(3, false), UI_BiographyCell(3, false)) << "cached";

    engine::Widget* done = UI_BiographyCell(2, false);
    EXPECT_TRUE(shown(done, kBioCardFinishedTag));
    EXPECT_FALSE(shown(done, kBioCardConditionTag));

    engine::Widget* current = UI_BiographyCell(3, false);
    EXPECT_EQ(testsupport::laidWords(in(current, kBioCardProgressTag)), "当前任务(3/5)");
    EXPECT_EQ(dynamic_cast<engine::Text*>(in(current, kBioCardQuestNameTag))->getString(), "剑冢");
    EXPECT_FALSE(shown(current, kBioCardFinishedTag));
    EXPECT_FALSE(grey(in(current, kBioCardPortraitTag)));

    engine::Widget* closed = UI_BiographyCell(4, false);
    // Cast to Widget because the touch flag belongs to widgets, while the tag lookup returns a
    // plain node.
    auto* portrait = dynamic_cast<engine::Widget*>(in(closed, kBioCardPortraitTag));
    EXPECT_FALSE(portrait->isTouchEnabled());
    EXPECT_TRUE(grey(portrait));
    EXPECT_EQ(testsupport::laidWords(in(closed, kBioCardConditionTag)), "达到25级开启");
    EXPECT_FALSE(shown(closed, kBioCardProgressTag));
    EXPECT_FALSE(shown(closed, kBioCardQuestNameTag));
    // Taps the closed card although its touch is off; the visible quest detail has to stay empty.
    tapNode(portrait);
    EXPECT_FALSE(GetVisibleUI_BiographyQuest().has_value()) << "a closed biography takes no taps";

    tapNode(in(current, kBioCardPortraitTag));
    ASSERT_TRUE(GetVisibleUI_BiographyQuest().has_value()) << "in progress: its current quest";
    // The detail is closed before the finished card is tapped, so the story page found next comes
    // from that second tap.
    CloseUI_BiographyQuest();
    tapNode(in(done, kBioCardPortraitTag));
    EXPECT_TRUE(GetVisibleUI_BiographyStory().has_value()) << "done: its story";

    // With the story still open from the last tap, this puts the third screen up, so that one
    // close-all has the list, the detail and the story to take down.
    PushUI(UI_BiographyQuest(353023));
    CloseAll_UI_List();
    EXPECT_EQ(fullScreenCount(), 0);
    EXPECT_EQ(getBiographyMainNode(), nullptr);
    EXPECT_FALSE(GetVisibleUI_BiographyQuest().has_value());
    EXPECT_FALSE(GetVisibleUI_BiographyStory().has_value()) << "the close-all list closes all three";
}

TEST_F(BiographyScreensTest, AReportWhileTheListIsOpenLeavesDrawnCardsAsTheyAre) {
    openList();
    // The list stays open across this report. The new state reaches the data but not the drawn
    // card, which goes on reading 3/5 until the list is closed and opened again.
    CallBack_9_20(report({info(353024, 1, 121, 40002)}));
    EXPECT_EQ(testsupport::laidWords(in(UI_BiographyCell(3, false), kBioCardProgressTag)),
              "当前任务(3/5)");
    CloseUI_Biography();
    openList();
    EXPECT_EQ(testsupport::laidWords(in(UI_BiographyCell(3, false), kBioCardProgressTag)),
              "当前任务(4/5)")
        << "reopened, every card shows the new state";
}

TEST_F(BiographyScreensTest, TheQuestDetailShowsItsRewardsImageAndButton) {
    struct Case {
        int64_t quest;
        int64_t trackedState;
        int slots;
        bool storyImage;
        bool accept;
    };
    // 353014: six rewards, a story instance; 353021: one reward, not accepted; 353012: three.
    CallBack_9_20(report({info(353021, 0)}));
    // The two 353014 rows differ only in the tracked state: type 137 with state 1 shows the story
    // image, and the same type with state 2 does not. 353014 has six rewards but only four slots
    // to fill; 353021 fills one and, reported with state 0, offers the accept button.
    const Case cases[] = {
        {353014, 1, 4, true, false},
        {353014, 2, 4, false, false},
        {353021, 0, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        // The tracker is replaced by one entry for each case, since the image depends on the state
        // and type tracked for the quest, not on the quest id alone.
        getMissionTotal() = {{.MissionCategory = MemoirLine, .MissionState = c.trackedState,
                              .dwQuestType = c.quest == 353014 ? 137 : 0, .nQuestId = c.quest}};
        engine::Node* root = UI_BiographyQuest(c.quest);
        ASSERT_TRUE(root);
        for (int i = 0; i < 4; ++i) {
            // Slots fill from the front: with one reward only index 0 is visible, with four all of
            // them are.
            EXPECT_EQ(shown(root, kBioQuestRewardTags[i]), i < c.slots) << "slot " << kBioQuestRewardTags[i];
        }
        auto* image = dynamic_cast<engine::ImageView*>(FindWidByTag(root, kBioQuestImageTag));
        EXPECT_EQ(image->getFile().find("jqrw.png") != std::string::npos, c.storyImage);
        EXPECT_EQ(shown(root, kBioQuestAcceptTag), c.accept);
        // Accept and go exclude each other; exactly one of the two is visible in each case.
        EXPECT_EQ(shown(root, kBioQuestGoTag), !c.accept);
        EXPECT_EQ(UI_BiographyQuest(c.quest), nullptr) << "open already";
        // The detail must be closed before the next case, because a second one is refused with
        // null while the first is open.
        CloseUI_BiographyQuest();
    }
    engine::Node* root = UI_BiographyQuest(353021);
    // The reward's bag cell hangs under the slot node by the name "sender", so it is found by tag
    // first and by name second.
    auto* cell = dynamic_cast<CBagCell*>(FindWidByTag(root, 11)->getChildByName("sender"));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->model());
    EXPECT_EQ(cell->model()->id, 908001);
    EXPECT_EQ(cell->num()->getString(), "1") << "a count of 1 is shown";
    EXPECT_TRUE(cell->num()->isVisible());
    EXPECT_EQ(testsupport::laidWords(FindWidByTag(root, kBioQuestTitleTag)), "完成剑客传可获得称号:一剑倾城");
    EXPECT_EQ(testsupport::laidWords(FindWidByTag(root, kBioQuestTargetTag)), "与剑客_传记对话");
    CloseUI_BiographyQuest();

    // Unknown ids open nothing: both screens return null and leave an error line that names the
    // id.
    EXPECT_EQ(UI_BiographyQuest(999), nullptr);
    EXPECT_GT(log.count("error: 任务不存在: 999"), 0);
    EXPECT_EQ(UI_BiographyStory(42), nullptr);
    EXPECT_GT(log.count("error: UI_BiographyStory传记id不存在: 42"), 0);
}

TEST_F(BiographyScreensTest, GoTeleportsAndClosesTheDetailAndTheList) {
    // Go needs a tracked entry to teleport, so the quest is put in the tracker by hand before the
    // detail is made.
    getMissionTotal() = {{.MissionCategory = MemoirLine, .MissionState = 1, .nQuestId = 353025}};
    openList();
    engine::Node* root = UI_BiographyQuest(353025);
    PushUI(root);
    tap(root, kBioQuestGoTag);
    EXPECT_EQ(flyToRequests(), 1);
    EXPECT_FALSE(GetVisibleUI_BiographyQuest().has_value());
    EXPECT_FALSE(GetVisibleUI_Biography().has_value());
    EXPECT_EQ(fullScreenCount(), 0);

    // Second round with an empty tracker. The request count is not reset, so it has to stay at 1
    // while both screens still close.
    getMissionTotal().clear();
    openList();
    root = UI_BiographyQuest(353025);
    PushUI(root);
    tap(root, kBioQuestGoTag);
    EXPECT_EQ(flyToRequests(), 1) << "an untracked quest teleports nowhere";
    EXPECT_FALSE(GetVisibleUI_Biography().has_value()) << "both close all the same";
}

TEST_F(BiographyScreensTest, TheStoryPageShowsTheStoryAndTheTitlePicture) {
    engine::Node* root = UI_BiographyStory(3);
    ASSERT_TRUE(root);
    // Twelve bytes are the first four characters, as each of these takes three bytes in UTF-8; a
    // cut at another length could split a character.
    EXPECT_EQ(testsupport::laidWords(FindWidByTag(root, kBioStoryTextTag)).substr(0, 12), "剑客少年");
    engine::Node* holder = FindWidByTag(root, kBioStoryTitleTag);
    // Read before any frame has run: the title holder starts fully transparent.
    EXPECT_EQ(holder->getOpacity(), 0);
    CloseUI_BiographyStory();
    root = UI_BiographyStory(2);
    EXPECT_EQ(FindWidByTag(root, kBioStoryTitleTag)->getChildrenCount(), 0u) << "no picture and no animation";
    CloseUI_BiographyStory();
    // Biography 4 is not opened yet in the fixture's state, and its story page still comes up: the
    // page does not ask for the state, the list's card does.
    root = UI_BiographyStory(4);
    EXPECT_EQ(FindWidByTag(root, kBioStoryTitleTag)->getChildrenCount(), 1u) << "the title picture";
}

TEST_F(BiographyScreensTest, ThePopupAcceptsOnceByItsOwnCountdown) {
    const Mission_Track_Data offer{.MissionCategory = MemoirLine, .nQuestId = 353021};
    engine::Node* root = UI_Memori_PopAchieve(offer);
    ASSERT_TRUE(root);
    PushUI(root);
    EXPECT_EQ(root->getLocalZOrder(), 18);
    EXPECT_EQ(testsupport::laidWords(FindWidByTag(root, kBioPopCountdownTag)), "10秒后自动接取任务");
    EXPECT_EQ(dynamic_cast<engine::Text*>(FindWidByTag(root, kBioPopNameTag))->getString(), "剑客");
    // The first popup still exists, so the same offer gives null instead of a second countdown.
    EXPECT_EQ(UI_Memori_PopAchieve(offer), nullptr) << "one popup at a time";
    // Hiding is not closing: the countdown belongs to the popup and goes on while it cannot be
    // seen.
    SetVisibleUI_Memori_PopAchieve(false);
    // 570 frames are 9.5 s of the 10 s count: the text is down to 1 and nothing has been sent.
    frames(60 * 9 + 30);
    EXPECT_EQ(accepts(), 0);
    EXPECT_EQ(testsupport::laidWords(FindWidByTag(root, kBioPopCountdownTag)), "1后自动接取任务");
    // 610 frames in all, just past the 600 of the full count.
    frames(40);
    EXPECT_EQ(accepts(), 1) << "hidden, it still accepts at the end of its count";
    EXPECT_EQ(socket.last<netData::stRecMemoirQuest>(make_cmd(9, 21)).nquestid(), 353021);
    EXPECT_TRUE(getbClickJieQButton());
    EXPECT_EQ(popAchieveQuestId(), 0);
    // Two more seconds prove that the finished count does not fire again.
    frames(120);
    EXPECT_EQ(accepts(), 1);
}

TEST_F(BiographyScreensTest, ATapAcceptsOnceAndCloseSendsNothing) {
    const Mission_Track_Data offer{.MissionCategory = MemoirLine, .nQuestId = 353021};
    engine::Node* root = UI_Memori_PopAchieve(offer);
    PushUI(root);
    // Three seconds in, well before the count would accept by itself.
    frames(180);
    tap(root, kBioPopAcceptTag);
    EXPECT_EQ(accepts(), 1);
    // 780 frames since the popup opened, so a count that outlived the tap would have sent a second
    // request by now.
    frames(60 * 10);
    EXPECT_EQ(accepts(), 1) << "the countdown ended with the popup";

    // Cleared so that the true read at the end can only have been set after this point.
    setbClickJieQButton(false);
    root = UI_Memori_PopAchieve(offer);
    PushUI(root);
    tap(root, kBioPopCloseTag);
    EXPECT_EQ(popAchieveQuestId(), 0);
    // Half a second between the closed popup and the new one sets their counts apart.
    frames(30);
    PushUI(UI_Memori_PopAchieve(offer));
    frames(60 * 9);
    EXPECT_EQ(accepts(), 1) << "a new popup runs its own full count";
    // 630 frames for the new popup and 660 since the closed one was dismissed. Both counts would
    // be over, so a total of 2 shows that only the new one accepted.
    frames(90);
    EXPECT_EQ(accepts(), 2);
    EXPECT_TRUE(getbClickJieQButton());
}

TEST_F(BiographyScreensTest, TheHintBubblePopsByItselfOncePerRun) {
    openList();
    engine::Node* card = UI_BiographyCell(3, false);
    // The reference keeps the bubble node alive on its own, so it can still be read after its card
    // is gone.
    engine::Ref<engine::Node> bubble(in(card, kBioCardBubbleTag));
    EXPECT_TRUE(shown(card, kBioCardHintTag));
    EXPECT_FALSE(getbFirstOpenUI());
    EXPECT_TRUE(bubble->isVisible()) << "popped at its first drawing";
    frames(3);
    EXPECT_GT(bubble->getScale(), 0.f);
    // Five seconds, longer than the bubble's 4 s, so the animation has surely run out.
    frames(60 * 5);
    EXPECT_FALSE(bubble->isVisible()) << "gone after its 4 s";
    EXPECT_FALSE(shown(UI_BiographyCell(2, false), kBioCardHintTag)) << "only biography 3";

    CloseUI_Biography();
    openList();
    card = UI_BiographyCell(3, false);
    // The reopened list has its own card and bubble, so the reference must be taken again; the old
    // one would still name the first bubble.
    bubble = engine::Ref<engine::Node>(in(card, kBioCardBubbleTag));
    EXPECT_FALSE(bubble->isVisible()) << "not again in this run";
    tap(card, kBioCardHintTag);
    EXPECT_TRUE(bubble->isVisible());
    frames(30);
    // Taken while the bubble shows and compared with no frame in between, so a restart by the
    // second tap would show as a changed scale.
    const float scale = bubble->getScale();
    tap(card, kBioCardHintTag);
    EXPECT_FLOAT_EQ(bubble->getScale(), scale) << "a tap while it shows does nothing";
    CloseUI_Biography();
    // Longer than the whole animation: had it gone on after the close, the bubble would be hidden
    // by now.
    frames(60 * 5);
    EXPECT_TRUE(bubble->isVisible()) << "closing the list ends the animation where it was";
}

}  // namespace
