// The experience bar's batched animation within a level and across a level change, its safe
// form for a level without a need, the helpers nothing in the game calls, the overlay layer,
// and the HUD mode by map.
#include <gtest/gtest.h>

#include "client/activities/ActivityScreens.h"
#include "client/activities/WorldBattle.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/ExpBar.h"
#include "client/hud/HudFixture.h"
#include "client/hud/MainUi.h"
#include "client/quests/QuestHud.h"
#include "client/world/ActorEffects.h"
#include "client/world/HudHooks.h"

using namespace client;

namespace {

// mydb_exp_tbl's sample needs: 100 × level².
constexpr int64_t kNeed10 = 10000;
// 100 × 11² is 12100. Totals in the tests are fractions of these needs, so the expected widths
// come out as round shares of the screen.
constexpr int64_t kNeed11 = 12100;

// Each test starts in an entered HUD with the role at level 10. It sets the fraction the bar
// starts from, queues changes in Exp_LastChange() and calls Display_Exp_InSec(), which empties the
// queue and starts the animation. run() then collects the fill's width step by step.
class ExpBarTest : public testsupport::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        enter();
        // The level is set after the entry frames, so nothing done on entering can overwrite it.
        // The last level is set to match, or the first batch would be treated as a level change.
        frames(30);
        Player_GetPlayers()->Attribute->Level = 10;
        setLast_Level(10);
    }
    static double W() { return visibleSize.width; }
    // Dereferences the fill width without a check, so it may be called only while the bar exists.
    static double width() { return *expFillWidth(); }
    // One 0.1 s step of the animation.
    void step() { frames(1, 0.1001f); }
    // The widths of the steps until the animation ends (at most 20).
    std::vector<double> run() {
        // Each pass is one frame of 0.1001 seconds, slightly over the timer's 0.1. The cap of 20
        // ends the loop if an animation never stops. With no animation running the result is
        // empty, so tests check its size before reading an element.
        std::vector<double> widths;
        for (int i = 0; i < 20 && expAnimationRunning(); ++i) {
            step();
            widths.push_back(width());
        }
        return widths;
    }
};

TEST_F(ExpBarTest, WithinALevelTheFillGrowsInTenStepsToExactlyTheTarget) {
    setExpLastScePer(0.2);
    // The first number is the change and the second the new total, which sets the target: 5000 of
    // 10000 is half the bar.
    Exp_LastChange().push_back({1000, kNeed10 / 2});
    Display_Exp_InSec();
    EXPECT_TRUE(Exp_LastChange().empty());
    const std::vector<double> widths = run();
    ASSERT_GE(widths.size(), 10u);
    ASSERT_LE(widths.size(), 11u);
    // The way from 0.2 to 0.5 is split into ten steps of 0.03, which gives 0.23 and 0.26. Rounding
    // may add an eleventh step, but the last width is the target itself and not the sum of the
    // steps.
    EXPECT_NEAR(widths[0], 0.23 * W(), 1e-3);
    EXPECT_NEAR(widths[1], 0.26 * W(), 1e-3);
    EXPECT_EQ(widths.back(), static_cast<float>(0.5 * W()));
}

TEST_F(ExpBarTest, ALevelChangeRunsThroughTheEndAndOnFromTheStart) {
    Player_GetPlayers()->Attribute->Level = 11;
    setExpLastScePer(0.9);
    Exp_LastChange().push_back({500, kNeed11 / 20});
    // The last entry of the batch decides the target: 1210 of 12100 is 0.1, while the entry before
    // it would give 0.05.
    Exp_LastChange().push_back({700, kNeed11 / 10});
    Display_Exp_InSec();
    // The last level is updated when the batch is drawn, not when the animation ends.
    EXPECT_EQ(*Last_Level(), 11);
    const std::vector<double> widths = run();
    ASSERT_GE(widths.size(), 9u);
    // The way is 0.1 to the end of the bar plus 0.1 from its start. That is 0.2 in ten steps of
    // 0.02, so the first width is 0.92.
    EXPECT_NEAR(widths[0], 0.92 * W(), 1e-3);
    // Past the end the fill starts again from 0 at the same speed.
    auto wrapped =
        std::find_if(widths.begin(), widths.end(), [](double w) { return w < 0.5 * W(); });
    ASSERT_NE(wrapped, widths.end());
    EXPECT_EQ(widths.back(), static_cast<float>(0.1 * W()));
    for (double w : widths) EXPECT_LE(w, W());
}

TEST_F(ExpBarTest, ALossIsDrawnAtOnceAndANewBatchEndsTheOlderOne) {
    setExpLastScePer(0.6);
    // A negative change skips the animation: one step later the bar stands at 0.4 and nothing
    // runs.
    Exp_LastChange().push_back({-2000, kNeed10 * 4 / 10});
    Display_Exp_InSec();
    step();
    EXPECT_EQ(width(), static_cast<float>(0.4 * W()));
    EXPECT_FALSE(expAnimationRunning());
    setExpLastScePer(0.1);
    Exp_LastChange().push_back({8000, kNeed10 * 9 / 10});
    Display_Exp_InSec();
    step();
    // The batch towards 0.9 is one step old when the next one starts from 0.2 towards 0.3. A
    // surviving older timer would keep writing its own widths, and the bar would not end at
    // exactly 0.3.
    setExpLastScePer(0.2);
    Exp_LastChange().push_back({1000, kNeed10 * 3 / 10});
    Display_Exp_InSec();
    run();
    EXPECT_EQ(width(), static_cast<float>(0.3 * W())) << "no older timer leaves its width";
}

TEST_F(ExpBarTest, ALevelWithoutANeedDrawsNothingAndSaysSoOnce) {
    // A known width is drawn first, so the last check can tell an untouched bar from one reset to
    // 0.
    game_SetFightExp(0.25);
    EXPECT_EQ(width(), static_cast<float>(0.25 * W()));
    Player_GetPlayers()->Attribute->Level = 99999;
    Exp_LastChange().push_back({10, 20});
    log.clear();
    // Without a need there is nothing to divide by. The batch is still used up and the last level
    // still moves on, so the same changes are not tried again.
    Display_Exp_InSec();
    EXPECT_TRUE(Exp_LastChange().empty());
    EXPECT_EQ(*Last_Level(), 99999);
    EXPECT_FALSE(expAnimationRunning());
    EXPECT_EQ(log.count("no experience need for level 99999"), 1);
    EXPECT_EQ(width(), static_cast<float>(0.25 * W()));
}

TEST_F(ExpBarTest, TheWorldsFrameBatchesTheChangesOfASecond) {
    setExpLastScePer(0.2);
    Exp_LastChange().push_back({100, 3000});
    Exp_LastChange().push_back({100, 4000});
    Exp_LastChange().push_back({100, kNeed10 / 2});
    // 70 frames are a little over a second, enough for one batch. The 90 after it leave 1.5
    // seconds for ten steps of 0.1, and only the total of the last change counts.
    frames(70);  // the world's frame draws them after a second
    EXPECT_TRUE(Exp_LastChange().empty());
    frames(90);
    EXPECT_EQ(width(), static_cast<float>(0.5 * W()));
}

TEST_F(ExpBarTest, TheUncalledHelpersDrawTheRolesFractionAStartAColourAndAnAnimation) {
    Player_GetPlayers()->Attribute->Exp = kNeed10 / 4;
    UpdateUI_Exp();
    EXPECT_FLOAT_EQ(width(), static_cast<float>(0.25 * W()));
    Player_GetPlayers()->Attribute->Level = 999;
    UpdateUI_Exp();
    EXPECT_FLOAT_EQ(width(), static_cast<float>(0.25 * W())) << "no need: the width stays";

    // This sets the remembered fraction as well as the width. The animation after it therefore
    // starts from 0.4 and moves by 0.03 a step towards 0.7.
    set_ExpPer(0.4);
    EXPECT_DOUBLE_EQ(getExpLastScePer(), 0.4);
    EXPECT_FLOAT_EQ(width(), static_cast<float>(0.4 * W()));
    set_ExpBar_Ani(0.7);
    const std::vector<double> widths = run();
    ASSERT_GE(widths.size(), 10u);
    EXPECT_NEAR(widths[0], 0.43 * W(), 1e-3);
    EXPECT_EQ(widths.back(), static_cast<float>(0.7 * W()));

    setExpColor({10, 200, 30});
    const engine::Node* fill = FindWidByTag(getExpNode(), 57523);
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->getColor(), (engine::Color3B{10, 200, 30}));
}

TEST_F(ExpBarTest, TheOverlayIsBuiltOnceAtZ1000AndTheBarCanGo) {
    // A second build returns null while the overlay exists.
    EXPECT_FALSE(UI_Exp_Test()) << "the HUD built it already";
    ASSERT_TRUE(getExpTestNode());
    EXPECT_EQ(getExpTestNode()->getLocalZOrder(), kExpOverlayZ);
    SetVisibleUI_Exp_Test(false);
    EXPECT_EQ(GetVisibleUI_Exp_Test(), false);
    CloseUI_Exp();
    EXPECT_FALSE(getExpNode());
    // With the bar closed, drawing a width and starting an animation both have to return without
    // effect.
    game_SetFightExp(0.5);
    setExpBar(game_SetFightExp3, 0.5, 0);
    EXPECT_FALSE(expAnimationRunning()) << "without the bar nothing runs";
}

// The base HUD fixture lacks the event maps' battle panels, so their layouts are loaded as well.
class HudModeTest : public testsupport::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/world_events.json"), 6);
    }
};

// The sample rows separate the conditions: MapType 2 alone is a city, with an InstanceType it
// becomes a battle map, and MapType 0 is a field. The two event maps differ only in their number,
// which picks the panel and decides on the mask. Map 8003 is a field map that leaves the tracker
// hidden.
TEST_F(HudModeTest, EachMapKindGetsItsHudSetAndEventMapsTheirPanelAndMask) {
    addMapRows(R"({"93501": {"MapName": "城", "MapType": 2},
                   "93502": {"MapName": "副本", "MapType": 2, "InstanceType": 1},
                   "93503": {"MapName": "野", "MapType": 0},
                   "93504": {"MapName": "战", "MapType": 0, "Activitymap": 1, "Activitynumber": 2},
                   "93505": {"MapName": "怪", "MapType": 0, "Activitymap": 1, "Activitynumber": 3}})");
    struct Case {
        int map;
        int mode;
        std::optional<bool> tracker;  // the tracker's state after the switch (from hidden)
        int panel;                    // the kind of the battle panel opened, or 0
        bool masked;
    };
    const Case cases[] = {
        {93501, kHudModeCity, true, 0, false},
        {93502, kHudModeBattle, false, 0, false},
        {93503, kHudModeField, true, 0, false},
        {8003, kHudModeField, false, 0, false},
        {93504, kHudModeField, true, 2, true},
        {93505, kHudModeField, true, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        // The tracker is hidden before each switch, so a visible one can only be the work of that
        // switch.
        SetVisibleUI_UI_Mission_List(false);
        log.clear();
        MainUi_selectUI(c.map);
        EXPECT_EQ(MainUi_getUIType(c.map), c.mode);
        EXPECT_EQ(MainUi_selectedType(), c.mode);
        EXPECT_EQ(GetVisibleUI_UI_Mission_List(), c.tracker);
        // The event maps come one after the other, so the second has to replace panel 2 with panel
        // 3 and drop the mask.
        EXPECT_EQ(actBattleKind(), c.panel) << "the previous map's panel closed, the event map's opened";
        EXPECT_EQ(GetVisibleUI_ActBattleView().has_value(), c.panel != 0);
        EXPECT_EQ(g_GetMaskName(), c.masked);
    }
}

}  // namespace
