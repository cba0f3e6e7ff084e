// The HUD's head panel: the bars' per-frame easing and end flash, the refresh of level, VIP,
// fight value, portrait and name, the portrait's red dot and the two taps it binds.
#include <gtest/gtest.h>

#include <cmath>

#include "client/equip/EquipCalls.h"
#include "client/equip/EquipHub.h"
#include "client/equip/Strengthen.h"
#include "client/frame/Layout.h"
#include "client/hud/HudFixture.h"
#include "client/hud/PlayerHead.h"
#include "client/frame/DataTables.h"
#include "client/ranks/TitleInfo.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"

using namespace client;
using namespace client::hudtag;

namespace {

// Changes the local player's values and checks what the head panel draws from them. The HP bar
// follows by itself as frames pass, while level, VIP, fight value, name and portrait wait for
// UpdateUI_Player_Head. SetUp lets the bars come to rest near full and clears the log, so flashes
// and log lines counted in a test belong to that test. The portrait is made by the refresh, so
// cases that need it refresh first.
class PlayerHeadTest : public testsupport::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        enter();
        role().Attribute->HP = 1000;
        role().Attribute->HPMax = 1000;
        role().Attribute->MP = 500;
        role().Attribute->MPMax = 500;
        // The bars slide from the build's start values; the jump from them leaves the
        // large-change mark set, which the next change's flash takes away.
        frames(200);
        // A drop to 400 and the return to 1000 are both large changes; 200 frames after each let
        // the easing and the flash end before a test starts.
        role().Attribute->HP = 400;
        frames(200);
        role().Attribute->HP = 1000;
        frames(200);
        log.clear();
    }
    void TearDown() override {
        HudFixture::TearDown();
    }
    // The local player's stored data is returned by reference, so writing to it is what the bars
    // see in the next frame.
    static Actor_Data& role() { return *Player_GetPlayers(); }
    // The bar is drawn by scaling, so its x scale is the fraction shown: 0.5 means half of the
    // maximum.
    static float hpShown() { return hud(kHpBar)->getScaleX(); }
    // The end markers' flashes running.
    static int shines() { return timersNamed("着色器Shine"); }
    // The first text of the rich text laid out under a label.
    static const engine::Text* richText(int tag) {
        // The container under tag 1001 holds the rich text's pieces; null comes back when it has
        // not been laid out or has no text piece.
        engine::Node* container = hud(tag)->getChildByTag(1001);
        if (!container) return nullptr;
        for (const auto& child : container->getChildren()) {
            if (auto* text = dynamic_cast<const engine::Text*>(child.get())) return text;
        }
        return nullptr;
    }
};

TEST_F(PlayerHeadTest, ALargeHpChangeEasesATenthPerFrameAndFlashesTheEndOnce) {
    engine::Node* marker = hud(kHpEnd);
    // The bar is left where the last lag above 0.0081 put it, a little short of full.
    EXPECT_NEAR(hpShown(), 1.0, 0.0081);
    role().Attribute->HP = 500;
    // The expected lag starts from what the bar really shows, not from 1.0, because it rests
    // slightly short of full.
    double lag = hpShown() - 0.5;
    int flashes = 0;
    bool shining = false;
    for (int frame = 1; frame <= 45; ++frame) {
        frames(1);
        // The model takes a tenth off the lag per frame and stops at 0.0081. From a gap of exactly
        // 0.5, 0.5 * 0.9^38 is about 0.0091, so the flash is due near frame 38; 0.5 * 0.9^40 is
        // about 0.0074, so the easing stops near frame 40. Both fall within the 45 frames.
        if (std::abs(lag) > 0.0081) lag *= 0.9;
        EXPECT_NEAR(hpShown(), 0.5 + lag, 1e-5) << frame;
        const bool now = shines() > 0;
        // Counts the frames in which a flash begins, not those in which one is running, so a flash
        // over several frames counts once.
        flashes += now && !shining;
        shining = now;
    }
    EXPECT_EQ(flashes, 1) << "once, when the gap falls below 0.01";
    // The marker rides on the bar's end: at a scale of 0.5 it would stand at x 95 + 84 = 179.
    EXPECT_NEAR(marker->getPositionX(), 95 + 168 * hpShown(), 1e-3);
    frames(70);  // the flash lasts one second
    EXPECT_EQ(shines(), 0);
}

TEST_F(PlayerHeadTest, SmallAndQuickChangesEaseOnWithoutAJumpOrAFlash) {
    role().Attribute->HP = 950;  // 5 %: no flash
    for (int i = 0; i < 60; ++i) {
        frames(1);
        EXPECT_EQ(shines(), 0);
    }
    role().Attribute->HP = 500;
    frames(2);
    const float before = hpShown();
    role().Attribute->HP = 800;
    frames(1);
    // From a bar at 0.95, two frames towards 0.5 leave about 0.8645. With HP back at 800 the next
    // frame shows 0.8 + 0.0645 * 0.9, about 0.858: the bar continues from where it was drawn and
    // goes on falling, although HP rose.
    EXPECT_NEAR(hpShown(), 0.8 + (before - 0.8) * 0.9, 1e-5) << "the lag carries what is not shown";
}

TEST_F(PlayerHeadTest, AMaximumOfZeroCountsAsAThousandWithOneLogLine) {
    role().Attribute->HPMax = 0;
    role().Attribute->HP = 250;
    frames(120);
    // 250 of the substituted 1000 is 0.25; the tolerance covers the remainder at which the easing
    // stops.
    EXPECT_NEAR(hpShown(), 0.25, 0.01);
    // The bar was updated over 120 frames with the same zero, yet the log line must not repeat.
    EXPECT_EQ(log.count("maximum is 0"), 1);
}

TEST_F(PlayerHeadTest, TheRefreshDrawsLevelVipFightValueAndTheNameWithoutItsServer) {
    ASSERT_TRUE(richText(kLevel));
    EXPECT_EQ(richText(kLevel)->getFontSize(), 16) << "the build writes the level at 16";
    role().Name = "[S3]张三";
    role().sex = 0;
    role().viplvl = 7;
    role().Attribute->Level = 42;
    // A negative value checks that the digits are drawn without a sign.
    role().Attribute->FightScore = -1234;
    UpdateUI_Player_Head();
    EXPECT_EQ(richText(kLevel)->getFontSize(), 23);
    EXPECT_EQ(richText(kLevel)->getString(), "42");
    EXPECT_EQ(dynamic_cast<engine::TextAtlas*>(hud(kVipDigits))->getString(), "7");
    EXPECT_EQ(role().Last_viplvl, 7);
    EXPECT_FLOAT_EQ(hud(kVipDigits)->getPositionX(),
                    hud(kVipMark)->getPositionX() + hud(kVipMark)->getContentSize().width);
    auto* digits = dynamic_cast<engine::TextAtlas*>(hud(kFightValue)->getChildByTag(kFightDigits));
    ASSERT_TRUE(digits);
    EXPECT_EQ(digits->getString(), "1234");
    // The digits are centred on x 189, so their left edge depends on the width: 100 wide would
    // start at 139.
    EXPECT_FLOAT_EQ(digits->getPositionX(), 189 - digits->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(hud(kFightValue)->getScale(), 0.8f);
    engine::Node* touch = hud(kFightValue)->getChildByTag(kFightTouch);
    ASSERT_TRUE(touch);
    EXPECT_FLOAT_EQ(touch->getContentSize().height, 26);
    EXPECT_EQ(dynamic_cast<engine::Text*>(hud(kName))->getString(), "张三");
    engine::Node* portrait = hud(kPortraitHolder)->getChildByTag(kPortrait);
    ASSERT_TRUE(portrait);
    // A name without a bracket shows whole; the portrait is made once per build.
    role().Name = "李四";
    UpdateUI_Player_Head();
    // The same address proves that the second refresh kept the portrait. The pointer belongs to
    // this HUD and must not be used after the rebuild below.
    EXPECT_EQ(hud(kPortraitHolder)->getChildByTag(kPortrait), portrait);
    UI_Player_Head();
    UpdateUI_Player_Head();
    EXPECT_EQ(dynamic_cast<engine::Text*>(hud(kName))->getString(), "李四");
}

TEST_F(PlayerHeadTest, AnUnknownSexLeavesThePortraitAwayAndTheRefreshTriesAgain) {
    role().sex = 5;
    UpdateUI_Player_Head();
    EXPECT_FALSE(hud(kPortraitHolder)->getChildByTag(kPortrait));
    EXPECT_EQ(log.count("error:性别不详"), 1);
    // The refresh makes a portrait whenever there is none, so a valid value arriving later is
    // enough to fill the gap.
    role().sex = 1;
    UpdateUI_Player_Head();
    EXPECT_TRUE(hud(kPortraitHolder)->getChildByTag(kPortrait));
}

TEST_F(PlayerHeadTest, ThePortraitsDotFollowsWhatCanBeClaimed) {
    PlayerHead_AddHeadEffect();  // before the portrait: dropped
    UpdateUI_Player_Head();
    engine::Node* portrait = hud(kPortraitHolder)->getChildByTag(kPortrait);
    ASSERT_TRUE(portrait);
    loadDataTable(kTitleTable);
    // The title manager is replaced by a fresh one after its table is loaded, so the title set
    // below is what decides about the dot.
    TitleInfoManage = std::make_shared<CTitleInfo>();
    TitleInfoManage->updateTitleActiveState(902001, ETS_CANGET);
    PlayerHead_AddHeadEffect();
    PlayerHead_AddHeadEffect();
    int dots = 0;
    // The children are counted because a lookup by tag would find one dot just as well if the two
    // calls had added two.
    for (const auto& child : portrait->getChildren()) dots += child->getTag() == kPortraitDot;
    EXPECT_EQ(dots, 1);
    // Once the title is claimed nothing is left to collect, and the same function that adds the
    // dot takes it away.
    TitleInfoManage->updateTitleActiveState(902001, ETS_GOT);
    PlayerHead_AddHeadEffect();
    EXPECT_FALSE(portrait->getChildByTag(kPortraitDot));
}

TEST_F(PlayerHeadTest, ThePortraitOpensTheRoleTabAndTheFightValueTheGrowthGuide) {
    ASSERT_GT(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/growth_guide.json"), 0);
    ASSERT_GT(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/equip_hub.json"),
              0);
    UpdateUI_Player_Head();
    // The refresh above may log as well; clearing here makes the count at the end cover just the
    // two taps.
    log.clear();
    engine::Node* portrait = hud(kPortraitHolder)->getChildByTag(kPortrait);
    // Taps are given in world coordinates, so the box is taken in world space and the point lies 5
    // inside its corner.
    const engine::Rect box = portrait->worldBoundingBox();
    EXPECT_TRUE(dynamic_cast<engine::Widget*>(portrait)->isTouchEnabled());
    engine::input().tap({box.minX() + 5, box.minY() + 5});
    EXPECT_EQ(GetVisibleUI_Equip_Develop(), true) << "the portrait opens the equipment hub";
    // The hub is closed before the second tap, so that it does not lie over the fight value.
    CloseUI_Equip_Develop();
    const engine::Rect fight = hud(kFightValue)->getChildByTag(kFightTouch)->worldBoundingBox();
    engine::input().tap({fight.minX() + 5, fight.minY() + 5});
    EXPECT_EQ(GetVisibleUI_Strengthen2(), true);
    EXPECT_EQ(log.count("removePointer"), 1);
}

TEST_F(PlayerHeadTest, TheMapNameComesFromTheCurrentMapsRowCutAtItsUnderscore) {
    addMapRows(R"({"1004": {"MapName": "青云山_一层", "MapType": 0}})");
    // The argument must have no effect: the text comes from the MapName in the row added above.
    SetMapName("ignored");
    EXPECT_EQ(richText(kMapName)->getString(), "青云山");
    EXPECT_EQ(richText(kMapName)->getFontSize(), 23);
}

}  // namespace
