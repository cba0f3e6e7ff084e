// The quest toasts, the quest arrow, the weapon-switch banner and the HUD's small entry points:
// toasts follow one another on the overlay, the level-up and the rebirth caption do not hold
// the queue, the arrow lives only on the target's map and hides close to the target, and the
// hooks act on the HUD's widgets.
#include <gtest/gtest.h>

#include <cmath>

#include "HudStripFixture.h"
#include "client/activities/TreasureMap.h"
#include "client/frame/DataTables.h"
#include "client/hud/HudTags.h"
#include "client/hud/QuestCues.h"
#include "client/quests/QuestHud.h"
#include "client/story/GuideButtons.h"
#include "client/world/HudHooks.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;

// Checks the quest cues by filling the shared lists behind getMissionAni() and getMissionTotal()
// and calling step(), which runs one toast step, one arrow step and the frames between. SetUp puts
// empty functions in place of two world hooks, so the queue and the arrow advance when a test says
// so. Results are found by tag: toasts and captions on overlay_, the arrow and the level-up effect
// on the main role's Sender node. The last tests skip the stepping, call the HUD's entry points
// directly and read the widgets under root_.
class QuestCuesTest : public testsupport::HudStripFixture {
protected:
    void SetUp() override {
        HudStripFixture::SetUp();
        // The queue is shared state, so an entry left by an earlier test would play ahead of this
        // test's own.
        getMissionAni().clear();
        loadDataTable("mydb_questinfo_tbl");
        // Level 50 meets the level 30 of quest 1002 and stays below the treasure dig's
        // requirement, so both tests change the level to cross their limit.
        role()->Attribute->Level = 50;
        // The tests take the world loop's 0.1 s steps themselves.
        ASSERT_TRUE(worldHudHooks().missionAniUpdate);
        // An empty lambda, not a null function, keeps the hook callable for the world loop.
        worldHudHooks().missionAniUpdate = [] {};
        worldHudHooks().addArrow = [] {};
    }
    // The world's 0.1 s HUD step with the frames in between.
    void step() {
        // Called directly because the hooks that normally lead here were emptied in SetUp.
        PlayerHead_MissionAniUpdate();
        PlayerHead_AddArrow();
        frames(6);
    }
    engine::Node* toastEffect() const { return overlay_->getChildByTag(kToastEffectTag); }
    // The newest caption on the overlay.
    engine::Node* caption() const {
        // Searched from the back because an older caption with the same tag may still be on the
        // overlay. The pointer returned does not own the node, so fetch it again after running
        // frames.
        const auto& children = overlay_->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if ((*it)->getTag() == kToastCaptionTag) return it->get();
        }
        return nullptr;
    }
    // A missing caption, an empty one and a first child that is not a Text all give an empty
    // string, so a comparison fails without a crash.
    std::string captionText() const {
        engine::Node* back = caption();
        if (!back || back->getChildren().empty()) return {};
        auto* text = dynamic_cast<engine::Text*>(back->getChildren().front().get());
        return text ? text->getString() : std::string();
    }
    // The limit of 600 frames keeps an effect that never ends from hanging the run. The ASSERT
    // leaves only this helper; the calling test goes on.
    void runUntilNoToast() {
        for (int i = 0; i < 600 && toastEffect(); ++i) frames(1);
        ASSERT_FALSE(toastEffect()) << "the toast effect never ended";
    }
    // A tracked main-line talk quest on map 1004 at the cell.
    static void trackTalkQuest(int64_t id, int64_t map, int x, int y) {
        Mission_Track_Data q;
        q.MissionCategory = MainLine;
        q.dwID = id;
        q.MissionTargetType = 2;
        q.MapID = map;
        q.szMapPoint = {x, y};
        getMissionTotal().push_back(q);
    }
    // Null means that no arrow exists. An arrow hidden by distance is still returned, so tests
    // check isVisible() separately.
    engine::Node* arrow() const { return role()->Sender->getChildByTag(kQuestArrowTag); }
};

// Four entries go in. The first step leaves three, the second is blocked by the playing effect,
// and the next three take the level-up, the rebirth caption and the biography, down to zero.
TEST_F(QuestCuesTest, ToastsFollowOneAnotherAndTheLevelUpAndRebirthDoNotHoldTheQueue) {
    getMissionAni().push_back({.category = 0, .MissionName = "接到新任务: 初入江湖"});
    getMissionAni().push_back({.category = kToastLevelUp});
    getMissionAni().push_back({.category = 1, .MissionName = "转生任务", .Mission_category = 1});
    getMissionAni().push_back(
        {.category = 3, .MissionName = "新传记:寻人", .Offset_height = 50, .Mission_category = 3});

    step();
    ASSERT_TRUE(toastEffect());
    EXPECT_EQ(captionText(), "接到新任务: 初入江湖");
    EXPECT_EQ(getMissionAni().size(), 3u);
    step();
    EXPECT_EQ(getMissionAni().size(), 3u) << "the queue waits while a toast effect plays";

    runUntilNoToast();
    step();
    EXPECT_TRUE(role()->Sender->getChildByTag(kLevelUpEffectTag)) << "level-up on the main role";
    step();
    EXPECT_EQ(getMissionAni().size(), 1u) << "neither the level-up nor the rebirth caption waits";
    step();
    ASSERT_TRUE(toastEffect());
    EXPECT_TRUE(getMissionAni().empty());
    engine::Node* back = caption();
    ASSERT_TRUE(back);
    // The entry's Offset_height is added to the usual height: for a visible height of 640 the
    // caption stands at 320 + 30 + 50 = 400.
    EXPECT_FLOAT_EQ(back->getPositionY(), visibleSize.height / 2 + 30 + 50);
    auto* text = dynamic_cast<engine::Text*>(back->getChildren().front().get());
    EXPECT_EQ(text->getTextColor().r, g_color.BightOrange.r) << "a biography caption";
}

TEST_F(QuestCuesTest, ACaptionGoesAfterOnePointTwoSecondsAndOtherCategoriesShowNothing) {
    getMissionAni().push_back({.category = 7, .MissionName = "x"});
    getMissionAni().push_back({.category = kToastCompleted});
    // The unknown entry uses up this step, so the completed toast has to wait for the next one.
    step();
    EXPECT_FALSE(toastEffect());
    EXPECT_EQ(getMissionAni().size(), 1u) << "an unknown category is dropped";
    step();
    ASSERT_TRUE(toastEffect());
    EXPECT_FLOAT_EQ(toastEffect()->getPositionY(), visibleSize.height / 2 + 250);
    EXPECT_FALSE(caption()) << "the completed toast has no caption";

    // Called past the queue, so the caption's time is counted from here without the six frames of
    // a step().
    PlayerHead_NewMissionSprite({.category = 0, .MissionName = "m"}, overlay_.get());
    ASSERT_TRUE(caption());
    frames(60);
    EXPECT_TRUE(caption());
    frames(30);
    EXPECT_FALSE(caption()) << "gone after 1.2 s";
    // Frames of 0.03 s fire its 0.1 s timer every fourth frame: still 1.2 s, not twelve firings.
    PlayerHead_NewMissionSprite({.category = 0, .MissionName = "m"}, overlay_.get());
    // 39 frames make 1.17 s and six more 1.35 s. Twelve firings, one every 0.12 s, would last 1.44
    // s, so the second check tells elapsed time from counted firings.
    frames(39, 0.03f);
    EXPECT_TRUE(caption()) << "1.17 s";
    frames(6, 0.03f);
    EXPECT_FALSE(caption()) << "1.35 s";
    EXPECT_FALSE(PlayerHead_NewMissionSprite({}, nullptr));
}

TEST_F(QuestCuesTest, TheArrowLivesOnTheTargetsMapAndHidesWithinFourCells) {
    trackTalkQuest(1001, 1005, 30, 40);
    step();
    EXPECT_FALSE(arrow()) << "the target is on another map";

    getMissionTotal().front().MapID = 1004;
    step();
    ASSERT_TRUE(arrow()) << "made at the next step";
    EXPECT_FLOAT_EQ(arrow()->getRotation(), 0) << "aimed one step later";
    // With cells of 64 pixels the target corner is (1920, 2560), 1248 right of the role and 32
    // above it. That is 88.53 degrees plus a full turn, so the expected value is 448.53: the angle
    // is not brought below 360.
    step();
    // From the role's pixel (672, 2592) to the corner of cell (30, 40): a little above +x.
    EXPECT_NEAR(arrow()->getRotation(), 90 + 360 - std::atan2(32.0, 1248.0) * 180 / M_PI, 0.01);
    EXPECT_TRUE(arrow()->isVisible());

    *role()->LogicPos = {27, 40};
    step();
    EXPECT_FALSE(arrow()->isVisible()) << "three cells away";
    *role()->LogicPos = {25, 40};
    step();
    EXPECT_TRUE(arrow()->isVisible());

    // A quest above the role's level removes the arrow altogether, where closeness only hides it.
    getMissionTotal().front().dwID = 1002;  // needs level 30
    role()->Attribute->Level = 29;
    step();
    EXPECT_FALSE(arrow());
}

TEST_F(QuestCuesTest, TheWeaponBannerPlaysOverTheHudAndGoes) {
    PlayerHead_QHWQ_Ani(3);
    EXPECT_FALSE(root_->getChildByTag(kWeaponBannerTag));
    PlayerHead_QHWQ_Ani(1);
    ASSERT_TRUE(root_->getChildByTag(kWeaponBannerTag));
    frames(60, 0.05f);
    EXPECT_FALSE(root_->getChildByTag(kWeaponBannerTag)) << "wipe, word, hold and fade done";

    // The HUD goes away while this banner is still playing. Nothing is expected afterwards except
    // that the remaining timer calls cope without it.
    PlayerHead_QHWQ_Ani(2);
    root_->removeFromParent();
    setPlayerHeadNode(nullptr);
    frames(60, 0.05f);  // the banner's timers end with the HUD gone
}

TEST_F(QuestCuesTest, HooksActOnTheHudWidgets) {
    PlayerHead_UpdateWaBaoSpri(true);
    EXPECT_FALSE(widget(hudtag::kTreasureDig)->isVisible()) << "level 50";
    role()->Attribute->Level = 80;
    // The level is read inside the call, so raising it shows nothing until the hook runs again.
    PlayerHead_UpdateWaBaoSpri(true);
    EXPECT_TRUE(widget(hudtag::kTreasureDig)->isVisible());
    PlayerHead_UpdateDeleteWaBaoNum();
    EXPECT_FALSE(widget(hudtag::kTreasureDig)->isVisible()) << "no treasure map in the bag";

    Set_ApplyFriendsAsk(3);
    EXPECT_TRUE(widget(hudtag::kFriendApply)->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Text*>(widget(hudtag::kFriendApplyCount))->getString(), "3");
    Set_ApplyFriendsAsk(0);
    EXPECT_FALSE(widget(hudtag::kFriendApply)->isVisible());

    PlayerHead_SetBuffNum(4);
    EXPECT_EQ(dynamic_cast<engine::Text*>(widget(hudtag::kBuffCount))->getString(), "数量：4");

    Set_FUNCTIONBTN_VISIBLE(false);
    EXPECT_FALSE(widget(hudtag::kFunctionMenu)->isVisible());
    EXPECT_EQ(GetVisibleUI_UI_Mission_List(), false);

    EXPECT_EQ(g_getEquipPos(), (std::pair<float, float>{880, 30}));
    // The positions are worked out at each call from this predicate, so replacing it moves the
    // equipment target at once.
    hudMenuOpen() = [] { return true; };
    EXPECT_EQ(g_getEquipPos(), (std::pair<float, float>{885, 100}));
    EXPECT_EQ(g_getActivityPos(), (std::pair<float, float>{610, 530}));
}

TEST_F(QuestCuesTest, TheDigTapOpensTheTreasureMapAndTheGuidePressesTheHudsButtons) {
    ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/treasure_map.json"), 2);
    // The button is made visible by hand, since the role's level 50 would keep it hidden and the
    // tap needs a visible target.
    widget(hudtag::kTreasureDig)->setVisible(true);
    ASSERT_NO_FATAL_FAILURE(testsupport::tapWidget(root_.get(), hudtag::kTreasureDig));
    EXPECT_TRUE(getFindTreasureNode()) << "the treasure-map screen opens";
    CloseUI_FindTreasure();

    // The guide runs the button's own action: a tap would land on the guide's dim background.
    int tapped = 0;
    ASSERT_TRUE(bindHudTap(hudtag::kDaily, [&tapped] { ++tapped; }));
    const GuideButtonHandler press = guideButtonHandler(kHudLayout, hudtag::kDaily);
    ASSERT_TRUE(press);
    press(nullptr, engine::kTouchEnded);
    // The guide's handler reaches the feature without the tap bound above, so the counter stays at
    // zero while the log shows the feature's own call.
    EXPECT_EQ(tapped, 0);
    EXPECT_EQ(log.count("UI_AcitivityInfo_All"), 1);
    EXPECT_FALSE(guideButtonHandler(kHudLayout, 4242));
}

}  // namespace
