// The story dialogue window and the opening picture screen.
#include "StoryFixture.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/Tools.h"
#include "client/story/StagePieces.h"
#include "client/story/StoryPictures.h"
#include "native/GameDirector.h"
#include <cmath>
#include "engine/ui/ImageView.h"

using namespace client;
using testsupport::StoryFixture;

namespace {

// Checks the story's line window, the opening picture screen, the skill banners and the boss names
// against time, counted in frames at 60 to the second. A window is opened with a continuation that
// changes a counter; a tap, a timeout or a close function then ends it, and the counter shows
// whether and when the continuation ran. Waits are mostly set just before and just after a moment,
// so a change to a duration in the client means working out the frame counts here again.
class StoryPicturesTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // Set before arrive(), so the arrival finds the prologue already under way.
        prologue().started = true;
        arrive();
    }
    // Returns null when a line is already open, and line_ then stays on the first window. The
    // reference in line_ keeps the window's tree alive, so inLine can still search it after it has
    // closed.
    engine::Node* open01(int portrait, const std::string& text, std::function<void()> next) {
        engine::Node* root = UI_NewGameStory_01(portrait, "云中君", text, std::move(next));
        if (root) {
            PushUI(root);
            line_ = root;
        }
        return root;
    }
    engine::Node* inLine(int tag) { return line_ ? FindWidByTagEx(line_.get(), tag) : nullptr; }
    // Taps the centre of the node through the input, so whatever lies on top there gets the tap,
    // as for a player.
    static void tapNode(engine::Node* node) {
        const engine::Rect box = node->worldBoundingBox();
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
    engine::Ref<engine::Node> line_;
};

TEST(StoryTyping, EachStepCutsAtACharacterBoundaryAndTheLastShowsTheWholeLine) {
    const std::string latin = "abcdefg";
    EXPECT_EQ(typedPart(latin, 1), "abc");
    EXPECT_EQ(typedPart(latin, 2), "abcdef");
    EXPECT_EQ(typedPart(latin, 3), "abcdefg");
    const std::string chinese = "撑住了";
    EXPECT_EQ(typedPart(chinese, 1), "撑");
    EXPECT_EQ(typedPart(chinese, 3), chinese);
    const std::string mixed = "ab撑撑";  // 2 + 3 + 3 bytes
    EXPECT_EQ(typedPart(mixed, 0), "");
    // Step k allows 3k bytes. Three would split the first Chinese character, so only "ab" shows;
    // six cover 2 + 3 = 5 whole bytes; nine exceed the eight there are and show everything.
    EXPECT_EQ(typedPart(mixed, 1), "ab") << "never half a character";
    EXPECT_EQ(typedPart(mixed, 2), "ab撑");
    EXPECT_EQ(typedPart(mixed, 3), mixed);
}

TEST_F(StoryPicturesTest, ATapClosesTheLineAndItsContinuationComesAFifthOfASecondLater) {
    int next = 0;
    ASSERT_TRUE(open01(10853, "众师兄弟姐妹撑住，在下马上就来。", [&] { ++next; }));
    engine::Node* portrait = inLine(kStoryPortraitTag);
    ASSERT_TRUE(portrait);
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(portrait)->getFile(), "res/img/Face/10853.png");
    // The refused call's continuation adds 10, so if it ever ran, the counts of 0 and 1 below
    // would fail.
    EXPECT_EQ(open01(52049, "另一句", [&] { next += 10; }), nullptr) << "one line at a time";
    frames(3);
    EXPECT_GT(timersNamed("新剧情打字"), 0);
    tapNode(inLine(kStoryDimTag));
    EXPECT_FALSE(GetVisibleUI_NewGameStory_01());
    EXPECT_EQ(timersNamed("新剧情"), 0) << "typing, blinking and the auto close stop";
    // A fifth of a second is 12 frames: after 11 the continuation must not have run, after 13 it
    // must have.
    frames(11);
    EXPECT_EQ(next, 0);
    frames(2);
    EXPECT_EQ(next, 1);
    // Closing a window that is already closed must not run the continuation again; 20 frames are
    // well past the 12 it would take.
    CloseUI_NewGameStory_01();
    frames(20);
    EXPECT_EQ(next, 1);
}

TEST_F(StoryPicturesTest, ALineLeftAloneClosesAfterFiveSecondsFullyTyped) {
    int next = 0;
    ASSERT_TRUE(open01(10860, "Latin7!", [&] { ++next; }));
    engine::Node* text = inLine(kStoryLineTag);
    // Five seconds are 300 frames, so the window is still open at 299 and closed at 301.
    frames(299);
    EXPECT_TRUE(GetVisibleUI_NewGameStory_01());
    EXPECT_EQ(timersNamed("新剧情打字"), 0) << "the whole line shown";
    frames(2);
    EXPECT_FALSE(GetVisibleUI_NewGameStory_01());
    (void)text;
    frames(13);
    EXPECT_EQ(next, 1);
}

TEST_F(StoryPicturesTest, TheHerosPortraitMovesLeftAndTheFramePieceRight) {
    ASSERT_TRUE(open01(10860, "x", nullptr));
    // The positions are copied before the window closes, because inLine looks into the newer
    // window once the second line is open.
    const float portraitX = inLine(kStoryPortraitTag)->getPositionX();
    const float partnerX = inLine(kStoryPortraitPartnerTag)->getPositionX();
    CloseUI_NewGameStory_01_WithoutEndfunc();
    ASSERT_TRUE(open01(10852, "x", nullptr));
    EXPECT_FLOAT_EQ(inLine(kStoryPortraitTag)->getPositionX(), portraitX - 70);
    EXPECT_FLOAT_EQ(inLine(kStoryPortraitPartnerTag)->getPositionX(), partnerX + 70);
}

TEST_F(StoryPicturesTest, ClosingWithoutTheEndFunctionNeverRunsTheContinuation) {
    int next = 0;
    ASSERT_TRUE(open01(10860, "x", [&] { ++next; }));
    CloseUI_NewGameStory_01_WithoutEndfunc();
    // Longer than the 300 frames of the automatic close plus the 12 of the delay, so neither path
    // can still bring the continuation.
    frames(400);
    EXPECT_EQ(next, 0);
}

TEST_F(StoryPicturesTest, TheOpeningScreenTakesTapsFromItsThirdElementAndClosesOnce) {
    int next = 0;
    engine::Node* root = UI_NewGameStory_02([&] { ++next; });
    ASSERT_TRUE(root);
    PushUI(root);
    engine::Ref<engine::Node> held(root);
    auto* curtain = dynamic_cast<engine::Widget*>(FindWidByTagEx(root, kOpeningCurtainTag));
    ASSERT_TRUE(curtain);
    EXPECT_FLOAT_EQ(curtain->getScale(), 3);
    engine::Node* third = FindWidByTagEx(root, kOpeningElementTags[2]);
    // 60 frames are 1 s, while the first element is still fading in. The 160 reached below are
    // 2.67 s, past the 2 x 1.275 = 2.55 s at which the third element begins.
    frames(60);
    EXPECT_FALSE(curtain->isTouchEnabled());
    EXPECT_EQ(cachedOpacity(third), 0);
    frames(100);
    EXPECT_TRUE(curtain->isTouchEnabled()) << "1.275 s per element";
    tapNode(curtain);
    // No frame runs after the tap: this screen calls its continuation at once, unlike the line
    // window with its delay.
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(GetVisibleUI_NewGameStory_02());
    CloseUI_NewGameStory_02();
    EXPECT_EQ(next, 1);
}

TEST_F(StoryPicturesTest, TheOpeningScreenLeftAloneClosesAfterItsFadesAndHold) {
    int next = 0;
    ASSERT_TRUE(UI_NewGameStory_02([&] { ++next; }));
    // Five elements in (5 x 1.275 s), 1 s hold, elements out and backdrop out (2 x 1.275 s).
    frames(static_cast<int>((7 * 1.275 + 1) * 60) - 10);
    EXPECT_TRUE(GetVisibleUI_NewGameStory_02());
    frames(20);
    EXPECT_FALSE(GetVisibleUI_NewGameStory_02());
    EXPECT_EQ(next, 1);
}

}  // namespace

namespace {

class BannersTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        prologue().started = true;
        arrive();
    }
    // Looks only at the direct children of the game scene, where banners and boss names are put,
    // and returns null when none shows that file.
    static engine::Node* topImage(const std::string& file) {
        for (engine::Node* n : native::GameDirector::getInstance().get_game_scene()->getChildren()) {
            if (auto* image = dynamic_cast<engine::ImageView*>(n); image && image->getFile() == file) {
                return n;
            }
        }
        return nullptr;
    }
};

TEST_F(BannersTest, ASkillBannerUnrollsThenCarriesItsStrikerAndGoesTwoSecondsLater) {
    NPC_PlaySkillEffect(2);
    // The reference keeps the banner alive after the scene drops it, so its parent can still be
    // read at the end.
    engine::Ref<engine::Node> banner(
        topImage("res/UIEditor/zerarurezudare/logo/shuimo/xs_08_4.png"));
    ASSERT_TRUE(banner);
    const float width = banner->getContentSize().width;
    // The banner unrolls at 1500 units a second: a width of 750 would take half a second, 30
    // frames, and one more is added for the last step.
    frames(static_cast<int>(std::ceil(width / 1500 * 60)) + 1);
    EXPECT_EQ(timersNamed("backImgEffect"), 0) << "full width";
    ASSERT_EQ(banner->getChildren().size(), 1u);
    EXPECT_FLOAT_EQ(banner->getChildren().front()->getScale(), 1.5f);
    frames(30);
    EXPECT_FLOAT_EQ(banner->getChildren().front()->getScale(), 1.0f);
    // With the 30 frames above this makes 130, past the 120 of the two seconds.
    frames(100);
    EXPECT_EQ(banner->getParent(), nullptr);
}

TEST_F(BannersTest, ABossNameFadesInHoldsFourSecondsAndFadesOut) {
    ShowBossName(3);
    engine::Ref<engine::Node> name(
        topImage("res/UIEditor/zerarurezudare/logo/shuimo/xs_12_3.png"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getOpacity(), 0);
    // Just past half a second, by which time the name must be fully opaque.
    frames(31);
    EXPECT_EQ(name->getOpacity(), 255);
    frames(4 * 60);
    EXPECT_EQ(name->getOpacity(), 255);
    frames(40);
    // A null parent shows that the name was taken out of the scene, not merely faded to nothing.
    EXPECT_EQ(name->getParent(), nullptr);
}

}  // namespace
