// The completion card: its picture only for biographies of the table, the flight out of the
// tracker with the stamp, the rest of 2 s or a tap, the flight back, the close when the HUD's
// head panel goes, and the card at the centre when there is no tracker.
#include <gtest/gtest.h>

#include "client/frame/ScreenStack.h"
#include "client/quests/BiographyCard.h"
#include "client/quests/BiographyFixture.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

using namespace client;

namespace {

// Drives the completion card frame by frame and reads its parts back by tag. A test that needs a
// tracker row or a head panel sets that hook before it pushes the screen; steps() then moves the
// clock and tapDim() sends a tap through the engine's input. getZjCompleteMainNode() tells whether
// the card still lives, as it is null once the card has closed. The checks are tied to step
// counts, so a change in the length of one phase shifts those that follow it.
class BiographyCardTest : public testsupport::BiographyFixture {
protected:
    void SetUp() override {
        BiographyFixture::SetUp();
        // The HUD is not built here: the flights look for no head panel unless a test says.
        savedHead_ = zjCompleteHeadPanel();
        zjCompleteHeadPanel() = nullptr;
        // The row lies away from the card's resting point (480, 320), so a position check can tell
        // the two ends of the flight apart. It needs the game scene that the base SetUp creates.
        row_ = engine::Layout::create(engine::Size{200, 60});
        row_->setPosition(700, 400);
        native::GameDirector::getInstance().get_game_scene()->addChild(row_.get());
    }
    void TearDown() override {
        // The hook outlives a single test, and one test installs a lambda that refers to its own
        // local variable, so the saved function has to come back here.
        zjCompleteHeadPanel() = savedHead_;
        BiographyFixture::TearDown();
    }
    void withTracker() {
        zjCompleteTrackerRow() = [this] { return row_.get(); };
    }
    static engine::Node* part(int tag) { return FindWidByTag(getZjCompleteMainNode(), tag); }
    // A part that does not exist counts as not shown, just like a hidden one.
    static bool shown(int tag) { return part(tag) && part(tag)->isVisible(); }
    static void tapDim() { engine::input().tap({20, 20}); }
    // n steps of the animation: frames a little longer than its 0.05 s step, one step each
    // (34 of them make the 2 s rest).
    void steps(int n) { frames(n, 0.06f); }

    engine::Ref<engine::Layout> row_;
    std::function<engine::Node*()> savedHead_;
};

TEST_F(BiographyCardTest, ThePictureIsNamedByTwoDigitsOnlyForBiographiesOfTheTable) {
    writeTable("mydb_zhuanji_tbl", R"({"3": {}, "7": {}, "10": {}, "100": {}})");
    EXPECT_EQ(zjCompleteCardPicture(3), "res/UIEditor/zerarurezudare/task/zjn_03.png");
    EXPECT_EQ(zjCompleteCardPicture(7), "res/UIEditor/zerarurezudare/task/zjn_07.png");
    EXPECT_EQ(zjCompleteCardPicture(10), "res/UIEditor/zerarurezudare/task/zjn_10.png");
    // Id 100 has a row but needs three digits, while 8 fits two digits but has no row. 4294967299
    // is 2^32 + 3: cut to 32 bits it would become 3 and wrongly find a picture.
    for (int64_t id : {0LL, -3LL, 8LL, 100LL, 4294967299LL}) {
        EXPECT_EQ(zjCompleteCardPicture(id), std::nullopt) << id;
    }
    log.clear();
    PushUI(UI_UI_ZJComplete_Ani(8));
    EXPECT_FALSE(shown(kZjCardTag)) << "no picture for a biography the table lacks";
    EXPECT_EQ(log.count("biography 8 is not a biography"), 1);
}

TEST_F(BiographyCardTest, TheCardFliesOutRestsAndFliesBackIntoTheTracker) {
    withTracker();
    PushUI(UI_UI_ZJComplete_Ani(2));
    ASSERT_TRUE(getZjCompleteMainNode());
    EXPECT_EQ(getZjCompleteMainNode()->getLocalZOrder(), 19);
    EXPECT_TRUE(zjCompleteFlies());
    auto* card = dynamic_cast<engine::ImageView*>(part(kZjCardTag));
    EXPECT_EQ(card->getFile(), "res/UIEditor/zerarurezudare/task/zjn_02.png");
    const engine::Vec2 rest{480, 320};
    EXPECT_FLOAT_EQ(card->getScale(), 0);
    EXPECT_FALSE(shown(kZjStampTag));
    // Half of the final 0.66 after 5 steps, which is 0.066 a step.
    steps(5);
    EXPECT_NEAR(card->getScale(), 0.33, 1e-3);
    EXPECT_FALSE(shown(kZjGlowTag));
    steps(6);
    EXPECT_FLOAT_EQ(card->getPositionX(), rest.x);
    EXPECT_FLOAT_EQ(card->getPositionY(), rest.y);
    EXPECT_NEAR(card->getScale(), 0.66, 1e-4);
    EXPECT_TRUE(shown(kZjGlowTag));
    for (int tag : kZjDecorationTags) EXPECT_TRUE(shown(tag)) << tag;
    EXPECT_TRUE(shown(kZjStampTag));

    // The pop takes 10 steps, 3 here and 7 below, and the close is armed only at its end.
    steps(3);
    EXPECT_NEAR(part(kZjStampTag)->getScale(), 1.5, 1e-3) << "the stamp grows first";
    tapDim();
    EXPECT_FALSE(zjCompleteCloseArmed()) << "a tap during the pop does nothing";
    steps(7);
    EXPECT_FLOAT_EQ(part(kZjStampTag)->getScale(), 1);
    EXPECT_TRUE(zjCompleteCloseArmed());

    // 33 frames of 0.06 s are 1.98 s, just short of the rest; the 34th brings it to 2.04 s.
    steps(33);
    EXPECT_TRUE(shown(kZjStampTag)) << "resting";
    steps(1);
    EXPECT_FALSE(shown(kZjStampTag)) << "after 2 s it flies back";
    EXPECT_FALSE(shown(kZjGlowTag));
    EXPECT_FALSE(shown(kZjDimTag));
    // Ten steps shrink the card into the row and the eleventh removes the screen. The raw card
    // pointer is therefore read before that last step.
    steps(10);
    EXPECT_NEAR(card->getScale(), 0, 1e-4);
    EXPECT_NEAR(card->getPositionX(), 700, 1e-3) << "into the tracker's row";
    ASSERT_TRUE(getZjCompleteMainNode());
    steps(1);
    EXPECT_EQ(getZjCompleteMainNode(), nullptr);
}

TEST_F(BiographyCardTest, ATapAfterThePopClosesAtOnceAndASecondTapIsIgnored) {
    withTracker();
    PushUI(UI_UI_ZJComplete_Ani(2));
    // 11 steps of flight, then 10 of the stamp's pop.
    steps(11 + 10);
    ASSERT_TRUE(zjCompleteCloseArmed());
    tapDim();
    EXPECT_FALSE(shown(kZjStampTag));
    tapDim();
    steps(12);
    EXPECT_EQ(getZjCompleteMainNode(), nullptr);
}

TEST_F(BiographyCardTest, TheCardClosesAtOnceWhenTheHeadPanelGoes) {
    engine::Ref<engine::Node> head = engine::make<engine::Node>();
    // An empty hook means that no panel is watched, whereas a hook that returns null means the
    // panel has gone. The lambda holds head by reference, so the reset below turns its answer into
    // null in the middle of the flight out.
    zjCompleteHeadPanel() = [&head] { return head.get(); };
    withTracker();
    PushUI(UI_UI_ZJComplete_Ani(2));
    steps(4);
    ASSERT_TRUE(getZjCompleteMainNode());
    head.reset();
    steps(1);
    EXPECT_EQ(getZjCompleteMainNode(), nullptr);
}

TEST_F(BiographyCardTest, WithoutATrackerTheCardStandsAtTheCentreAndClosesAfterItsRest) {
    // With no flight out, the card has its final place and size before any step has run, and the
    // pop starts at once.
    PushUI(UI_UI_ZJComplete_Ani(2));
    EXPECT_FALSE(zjCompleteFlies());
    auto* card = part(kZjCardTag);
    EXPECT_FLOAT_EQ(card->getPositionX(), 480);
    EXPECT_NEAR(card->getScale(), 0.66, 1e-4);
    EXPECT_TRUE(shown(kZjStampTag));
    EXPECT_TRUE(shown(kZjGlowTag));
    steps(10);
    EXPECT_TRUE(zjCompleteCloseArmed());
    steps(33);
    ASSERT_TRUE(getZjCompleteMainNode());
    steps(1);
    EXPECT_EQ(getZjCompleteMainNode(), nullptr) << "closed after 2 s, no flight back";

    // The first card has to be gone by now, because no second one is built while a card is up.
    PushUI(UI_UI_ZJComplete_Ani(2));
    steps(10);
    tapDim();
    EXPECT_EQ(getZjCompleteMainNode(), nullptr) << "or at once on a tap";
}

}  // namespace
