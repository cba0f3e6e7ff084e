// The teleport cost question on its real layout: the check box flips its mark, confirm
// remembers the box and hands over to the quest teleport, cancel keeps the remembered choice,
// and every opening starts with the box not ticked.
#include <gtest/gtest.h>

#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/quests/FlyTo.h"
#include "client/support/FrameFixture.h"
#include "client/support/TapWidget.h"
#include "client/world/TeleportCost.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

const std::string kLayouts = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";

// The remembered choice and the count of teleport requests outlive a dialog, so both are reset
// before and after each test. That lets a test expect absolute values such as -1 or 1.
class TeleportCostTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        ASSERT_EQ(loadLayoutFile(kLayouts + "teleport_cost.json"), 1);
        resetFlyToTips();
        resetFlyTo();
    }
    void TearDown() override {
        resetFlyToTips();
        resetFlyTo();
        native::GameDirector::getInstance().reset();
        FrameFixture::TearDown();
    }
    // ASSERT_TRUE returns from this helper only, not from the calling test.
    static void open() {
        engine::Node* root = UI_FlyTo_Tips();
        ASSERT_TRUE(root);
        PushUI(root);
    }
    static void tap(int tag) { testsupport::tapWidget(FlyToTips_Root(), tag); }
    // A missing mark reads as -1000, which matches neither 0 nor 255, so it cannot pass for a
    // hidden one.
    static int markOpacity() {
        engine::Node* mark = FindWidByTag(FlyToTips_Root(), kFlyToTipsCheckTag);
        return mark ? mark->getOpacity() : -1000;
    }
};

TEST_F(TeleportCostTest, TheBoxFlipsItsMarkAndConfirmRemembersItAndTeleports) {
    EXPECT_EQ(getFlyToTips(), -1) << "nothing remembered before the first confirm";
    struct Case {
        int taps;
        int remembered;
    };
    // The cases share one run without a reset. The last one follows a remembered 1, so its
    // untouched box shows that confirm overwrites the old choice with -1.
    for (const Case c : {Case{1, 1}, Case{2, -1}, Case{3, 1}, Case{0, -1}}) {
        SCOPED_TRACE(c.taps);
        // The counter keeps growing over the cases, so each one compares with its own start.
        const int before = flyToRequests();
        open();
        EXPECT_EQ(markOpacity(), 0) << "the mark starts hidden";
        for (int i = 0; i < c.taps; ++i) {
            tap(kFlyToTipsCheckTag);
            // Taps 1, 2 and 3 give 255, 0 and 255: an odd number leaves the box ticked and confirm
            // stores 1, an even number stores -1.
            EXPECT_EQ(markOpacity(), i % 2 == 0 ? 255 : 0);
        }
        ASSERT_TRUE(FlyToTips_Root()) << "the box does not close the dialog";
        tap(kFlyToTipsConfirmTag);
        EXPECT_FALSE(FlyToTips_Root());
        EXPECT_EQ(getFlyToTips(), c.remembered);
        EXPECT_EQ(flyToRequests(), before + 1) << "confirm asks for the quest teleport";
    }
}

TEST_F(TeleportCostTest, CancelClosesAndKeepsTheRememberedChoice) {
    open();
    tap(kFlyToTipsCheckTag);
    tap(kFlyToTipsConfirmTag);
    ASSERT_EQ(getFlyToTips(), 1);
    open();
    // The new dialog's box is not ticked, so a confirm here would store -1. The 1 that stays shows
    // that cancel writes nothing.
    tap(kFlyToTipsCancelTag);
    EXPECT_FALSE(FlyToTips_Root());
    EXPECT_EQ(getFlyToTips(), 1);
    // The one request counted comes from the confirm above.
    EXPECT_EQ(flyToRequests(), 1) << "cancel sends nothing";
    CloseUI_FlyTo_Tips();  // closed already: nothing happens
}

TEST_F(TeleportCostTest, OpeningAgainShowsAFreshDialogWithTheBoxNotTicked) {
    open();
    tap(kFlyToTipsCheckTag);
    ASSERT_EQ(markOpacity(), 255);
    // The first dialog is still open and ticked here; opening again has to replace it, not bring
    // it back.
    open();
    EXPECT_NE(FlyToTips_Root(), nullptr);
    EXPECT_EQ(markOpacity(), 0);
    tap(kFlyToTipsConfirmTag);
    EXPECT_EQ(getFlyToTips(), -1) << "the tick of the replaced dialog is gone";
}

}  // namespace
