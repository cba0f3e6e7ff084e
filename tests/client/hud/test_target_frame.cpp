// The target frame: which selections it shows, the name, its colours and the masked names,
// the portraits and the relation menu, the sliding HP bar with its marker, the target's buff
// strip and the main role's low-HP warning.
#include <gtest/gtest.h>

#include <cmath>

#include "about_logic_3.pb.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/BuffView.h"
#include "client/hud/HudViewFixture.h"
#include "client/hud/TargetFrame.h"
#include "client/kit/SysMsg.h"
#include "client/skills/SkillBar.h"
#include "client/social/RoleMenu.h"
#include "client/support/TapWidget.h"
#include "client/world/ActorEffects.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// Drives the frame through the client's global selection and reads the result back from the
// widgets under root_ by tag. Most tests call select, which stores the key and runs one refresh at
// once, so the widgets can be read on the next line. Further refresh calls stand for elapsed time,
// one full interval each, without running engine frames. HP, buffs and names are changed directly
// on the actors, and nothing shows until the next refresh.
class TargetFrameTest : public testsupport::HudViewFixture {
protected:
    void SetUp() override {
        HudViewFixture::SetUp();
        // The frame is built by the first call and a later call returns null, so this is the one
        // chance to keep its root for the tag lookups.
        root_ = UI_Main_SelectedTarget();
        ASSERT_NE(root_, nullptr);
        scene->addChild(root_);
    }
    // The refresh in here counts as a step of the HP bar too; tests that count steps start from
    // one after a select.
    void select(const ActorKey& key) {
        SetNowSelectedTar(key);
        refresh();
    }
    // Passing the whole interval makes each call one complete refresh, so a count of calls is a
    // count of bar steps.
    static void refresh(int times = 1) {
        for (int i = 0; i < times; ++i) UpdateUI_Main_SelectedTarget(kTargetRefreshSeconds);
    }
    engine::Node* widget(int tag) const { return FindWidByTag(root_, tag); }
    bool bodyShown() const { return widget(kTargetBodyTag)->isVisible(); }
    engine::Text* name() const { return dynamic_cast<engine::Text*>(widget(kTargetNameTag)); }
    float fill() const { return widget(kTargetHpFillTag)->getScaleX(); }
    engine::Node* root_ = nullptr;
};

TEST_F(TargetFrameTest, ShowsOnlyOtherActorsAndTheLargeRingMonsterKinds) {
    EXPECT_FALSE(bodyShown()) << "nothing selected";
    const struct {
        ActorKey key;
        bool shown;
    } cases[] = {{kPlayer, true},
                 {kNpc, true},
                 {kBoss, true},
                 {kKind3, true},
                 {kKind1, false},
                 {Player_GetMainRole(), false},
                 {ActorKey("Monster-404"), false},
                 {kNoSelectedTar, false}};
    // The rows run on one frame, so the kKind1 row also proves that a frame already showing is
    // hidden again.
    for (const auto& c : cases) {
        select(c.key);
        EXPECT_EQ(bodyShown(), c.shown) << c.key;
    }
    select(kBoss);
    // The selection still holds the boss's key here; the refresh has to notice that no actor
    // stands behind it.
    Player_Delete(kBoss);
    refresh();
    EXPECT_FALSE(bodyShown()) << "the target left the scene";
    EXPECT_EQ(UI_Main_SelectedTarget(), nullptr) << "built once";
}

TEST_F(TargetFrameTest, TheRefreshRunsOnItsOwnTimer) {
    SetNowSelectedTar(kBoss);
    // No refresh is called by hand: the body can only appear if the frame's own schedule runs
    // within these four frames.
    frames(4);
    EXPECT_TRUE(bodyShown());
    SetVisibleUI_Main_SelectedTarget(false);
    EXPECT_EQ(GetVisibleUI_Main_SelectedTarget(), false);
}

TEST_F(TargetFrameTest, NamesShowTheirLabelInKindAndPkColours) {
    Actor_Data& player = *Player_GetPlayers(kPlayer);
    player.Name = "abc_12";
    // 250 lies in the red band from 200 to 999, and the label shows the name only up to the
    // underscore.
    player.dwPKValue = 250;
    select(kPlayer);
    EXPECT_EQ(name()->getString(), "abc");
    EXPECT_EQ(name()->getColor(), g_color.Red);
    // Gray time counts only below 200, so 50 with 30 left turns gray where 50 alone would be
    // yellow. The name stays the same, so a redraw that depended on the name alone would keep the
    // red.
    player.graytime = 30;
    player.dwPKValue = 50;
    refresh();
    EXPECT_EQ(name()->getColor(), g_color.Gray) << "a PK change redraws the same name";
    select(kNpc);
    EXPECT_EQ(name()->getColor(), g_color.Green);
    select(kBoss);
    EXPECT_EQ(name()->getColor(), g_color.Red);

    // The rows sit on both sides of each limit: 0 is white, 1 to 199 yellow, 200 to 999 red, 1000
    // purple. Gray time replaces white and yellow but leaves red and purple, as 199 and 200 with
    // gray 5 show.
    const struct {
        int64_t pk, gray;
        engine::Color3B colour;
    } pk[] = {{0, 0, g_color.White},    {1, 0, g_color.Yellow}, {199, 0, g_color.Yellow},
              {200, 0, g_color.Red},    {999, 0, g_color.Red},  {1000, 0, g_color.Purple},
              {0, 5, g_color.Gray},     {199, 5, g_color.Gray}, {200, 5, g_color.Red},
              {1000, 5, g_color.Purple}};
    for (const auto& c : pk)
        EXPECT_EQ(pkNameColor(c.pk, c.gray), c.colour) << c.pk << "/" << c.gray;
}

TEST_F(TargetFrameTest, PortraitsByKindAndThePlayersRelationMenu) {
    const std::string dir = "res/UIEditor/zerarurezudare/mainUI/";
    Player_GetPlayers(kPlayer)->Name = "abc_12";
    Player_GetPlayers(kPlayer)->sex = 1;
    const struct {
        ActorKey key;
        std::string file;
        bool tappable;
    } cases[] = {{kKind3, dir + "0008_1.png", false},
                 {kBoss, dir + "0007_1.png", false},
                 {kPlayer, dir + "mu_01_06.png", true},
                 {kNpc, dir + "50162.png", false}};
    // The player stands between targets without a menu, so its tap area has to switch on and then
    // off again for the NPC.
    for (const auto& c : cases) {
        select(c.key);
        EXPECT_EQ(dynamic_cast<engine::ImageView*>(widget(kTargetPortraitTag))->getFile(), c.file);
        EXPECT_EQ(widget(kTargetPortraitTapTag)->isVisible(), c.tappable) << c.key;
    }
    // The loop ended on the NPC, whose tap area is hidden, so the player is selected again before
    // the tap.
    select(kPlayer);
    testsupport::tapWidget(root_, kTargetPortraitTapTag);
    ASSERT_EQ(socket.count(make_cmd(2, 168)), 1) << "the player menu asks for the details";
    EXPECT_EQ(Return_UTF8(socket.last<netData::stCretViewPlayer>(make_cmd(2, 168)).szname()), "abc_12")
        << "the full name";
}

TEST_F(TargetFrameTest, MaskedNamesHideEveryTargetAndRefuseTheMenu) {
    g_MaskPlayerName(true);
    select(kPlayer);
    EXPECT_EQ(name()->getString(), "神秘玩家");
    select(kBoss);
    EXPECT_EQ(name()->getString(), "神秘玩家");
    // This same tap sends 2/168 while names are not masked; here it must end in the message alone.
    select(kPlayer);
    testsupport::tapWidget(root_, kTargetPortraitTapTag);
    EXPECT_EQ(socket.count(make_cmd(2, 168)), 0);
    const std::vector<SysMsg_QueueEntry> tips = sysMsgQueue(2);
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back().nMsgId, kMaskedNameMsg);
    g_MaskPlayerName(false);
}

TEST_F(TargetFrameTest, TheBarSlidesATenthOfItsLagPerRefreshTowardsTheNewTarget) {
    select(kBoss);
    refresh(120);
    EXPECT_NEAR(fill(), 1.0, 0.01) << "grown from the empty bar to full";
    // The bar stops short of its goal, so this is slightly negative. Taking it into the next
    // expectation keeps that exact: the lag to 0.5 is 0.5 + carried before the step and nine
    // tenths of that after it.
    const double carried = fill() - 1.0;  // the lag left below the resting limit
    Player_GetPlayers(kKind3)->Attribute->HP = 500;
    select(kKind3);
    EXPECT_NEAR(fill(), 0.5 + 0.9 * (0.5 + carried), 1e-4) << "a tenth of the lag gone";
    // Starts at one for the refresh inside select. A lag of 0.5 shrinks by 0.9 per step and 0.5 *
    // 0.9^n falls to 0.01 at about n = 37.1, so 38 steps; the small carried lag can bring it down
    // to 37. The cap of 100 ends the loop if the bar stalls.
    int steps = 1;
    while (fill() > 0.5 + 0.01 && steps < 100) {
        refresh();
        ++steps;
    }
    EXPECT_GE(steps, 37);
    EXPECT_LE(steps, 38);
    engine::Node* edge = widget(kTargetHpEdgeTag);
    // The marker rides on the end of the fill: x is 205 for a full bar and 120 for a half one.
    EXPECT_NEAR(edge->getPositionX(), 35 + 170 * fill(), 1e-3);
    refresh(20);
    const float resting = fill();
    EXPECT_GT(resting, 0.5f) << "left as drawn once the lag is small";
    refresh(5);
    EXPECT_EQ(fill(), resting);
}

TEST_F(TargetFrameTest, OnlyAChangeAboveATenthShinesTheMarkerForASecond) {
    select(kBoss);
    // Lets the bar settle at full, so that what follows measures only the HP changes made below.
    refresh(150);
    engine::Node* edge = widget(kTargetHpEdgeTag);
    const auto shines = [&] {
        return lookTarget(edge)->getShaderProgram() == ShaderControl(ShaderKey::LD);
    };
    Player_GetPlayers(kBoss)->Attribute->HP = 900;  // exactly a tenth
    refresh(60);
    EXPECT_FALSE(shines());
    // Measured from the 900 before it, not from the full 1000: 900 - 790 is 0.11 of the maximum,
    // just over the limit.
    Player_GetPlayers(kBoss)->Attribute->HP = 790;  // 11 %
    bool shone = false;
    int shiningRefreshes = 0;
    // 80 refreshes are 4 s, long enough for the shine to begin and end inside the loop.
    for (int i = 0; i < 80; ++i) {
        refresh();
        shone = shone || shines();
        shiningRefreshes += shines();
    }
    EXPECT_TRUE(shone);
    EXPECT_FALSE(shines()) << "ended after its second";
    EXPECT_NEAR(shiningRefreshes, 20, 1) << "about one second of 0.05 s refreshes";
}

TEST_F(TargetFrameTest, TheStripFollowsTheTargetInReverseOrder) {
    addBuff(kBoss, 93401, 600);
    addBuff(kBoss, 93402, -1);
    addBuff(kKind3, 93403, 30);
    select(kBoss);
    CBuffView* strip = selectedTargetBuffView();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->root()->getParent(), widget(kTargetBuffAnchorTag));
    EXPECT_EQ(strip->root()->getPositionY(), -32) << "one icon height below the anchor";
    // The buff added last takes slot 1, so the endless one stands before the timed one.
    EXPECT_EQ(strip->buffAt(1), kEndless);
    EXPECT_EQ(strip->buffAt(2), kTimed);
    select(kKind3);
    EXPECT_EQ(strip->buffAt(1), kShort);
    // The boss filled slot 2 a moment ago; a shorter list has to clear what the former target left
    // there.
    EXPECT_EQ(strip->buffAt(2), std::nullopt);
    select(kNpc);
    for (int slot = 1; slot <= kBuffSlots; ++slot) EXPECT_FALSE(strip->icon(slot)->isVisible());
}

TEST_F(TargetFrameTest, TheWarningGrowsAsTheMainRolesHpFallsBelowAQuarter) {
    Actor_Attribute& role = *Player_GetPlayers()->Attribute;
    role.HPMax = 1000;
    engine::Node* warning = widget(kLowHpWarningTag);
    // With a maximum of 1000 the opacity rises in a line from 0 at 250 to 255 at 100 and stays
    // there: 200 gives (250 - 200) / 150 * 255 = 85. Exactly 250 already hides the warning, while
    // 0 HP keeps it at full strength.
    const struct {
        int64_t hp;
        std::optional<int> opacity;
    } cases[] = {{200, 85},           {50, 255},           {99, 255}, {100, 255},
                 {300, std::nullopt}, {250, std::nullopt}, {0, 255}};
    for (const auto& c : cases) {
        role.HP = c.hp;
        refresh();
        EXPECT_EQ(warning->isVisible(), c.opacity.has_value()) << c.hp;
        if (c.opacity) {
            EXPECT_EQ(warning->getOpacity(), *c.opacity) << c.hp;
        }
    }
    role.HPMax = 0;
    refresh();
    EXPECT_FALSE(warning->isVisible()) << "no maximum: no fraction";
    EXPECT_EQ(warning->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // Scaled from a width of 96 to the whole visible width, so a 960 wide view gives 10.
    EXPECT_FLOAT_EQ(warning->getScaleX(), visibleSize.width / 96);
}

}  // namespace
