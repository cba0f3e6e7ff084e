// The buff views: the strips' time texts, pulses, expiries and placement, the HUD count, the
// strips closing with their roots, the one buff tip with its texts and deadline, and the buff
// list window with its padding rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/BuffRole.h"
#include "client/hud/BuffTip.h"
#include "client/hud/BuffView.h"
#include "client/hud/HudCalls.h"
#include "client/hud/HudTags.h"
#include "client/hud/HudViewFixture.h"
#include "client/hud/MainHud.h"
#include "client/support/TapWidget.h"
#include "engine/core/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// Every text under the node, depth first, joined.
std::string textsUnder(engine::Node* node) {
    std::string out;
    // The lambda calls itself for each child, so it needs a std::function with a name of its own;
    // auto alone could not refer to itself here. A null node skips the walk and gives an empty
    // string.
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (auto* t = dynamic_cast<engine::Text*>(n)) out += t->getString();
        for (engine::Node* c : n->getChildren()) walk(c);
    };
    if (node) walk(node);
    return out;
}

// Stands a bare 960 by 640 layout in for the HUD, with only the count text on it, and hangs the
// strips under test beneath that layout. One tick() takes one second off the shown times, as the
// expected labels below rely on.
class BuffViewsTest : public testsupport::HudViewFixture {
protected:
    void SetUp() override {
        HudViewFixture::SetUp();
        hud_ = engine::Layout::create({960, 640});
        engine::Ref<engine::Text> count = engine::Text::create("", "Arial", 18);
        // countText() finds the text again by this tag.
        count->setTag(hudtag::kBuffCount);
        hud_->addChild(count.get());
        scene->addChild(hud_.get());
        // The layout has to be registered as the player head node, since the count text is looked
        // for on the HUD and not on the strip.
        setPlayerHeadNode(hud_.get());
    }
    void TearDown() override {
        // The strips go before the base teardown, so neither outlives what the base fixture set
        // up.
        strip_.reset();
        target_.reset();
        HudViewFixture::TearDown();
    }
    // The main role's strip on the HUD, and a strip of the boss beside it.
    CBuffView& roleStrip() {
        // A second call replaces the first strip, so a reference returned earlier is then dead.
        strip_ = std::make_unique<CBuffView>();
        // No key means the main role. The root needs a parent before this local result, which
        // holds it by reference, goes out of scope.
        const CBuffView::Created made = strip_->create(std::nullopt);
        hud_->addChild(made.root.get());
        made.root->setPosition(400, 500);
        return *strip_;
    }
    CBuffView& bossStrip() {
        // Kept apart from strip_ and placed 200 lower, so a test can have both strips on the HUD
        // at once.
        target_ = std::make_unique<CBuffView>();
        const CBuffView::Created made = target_->create(kBoss);
        hud_->addChild(made.root.get());
        made.root->setPosition(400, 300);
        return *target_;
    }
    std::string countText() const {
        // The cast is unchecked and relies on the text that SetUp added.
        return dynamic_cast<engine::Text*>(hud_->getChildByTag(hudtag::kBuffCount))->getString();
    }
    static std::string label(const CBuffView& s, int slot) {
        return s.timeLabel(slot)->getString();
    }
    static engine::Node* openTip(const CBuffView& s) {
        // A tip is a child named "tip" of the strip it was opened from, so this also tells which
        // strip owns it. Null stands for a closed strip as well as for no tip.
        return s.root() ? s.root()->getChildByName("tip") : nullptr;
    }

    engine::Ref<engine::Layout> hud_;
    std::unique_ptr<CBuffView> strip_, target_;
};

TEST(BuffTimeTextTest, StripAndTipFormats) {
    // A unit changes one second past its full count, and the division drops the rest: 60 still
    // reads as seconds, 61 gives 61 / 60 = 1 minute, 3600 is 60 minutes and 3601 is 1 hour.
    const struct {
        int64_t n;
        const char* text;
    } strip[] = {{0, "0秒"},     {45, "45秒"},    {60, "60秒"},      {61, "1分"},
                 {3600, "60分"}, {3601, "1小时"}, {86400, "24小时"}, {86401, "1天"}};
    for (const auto& c : strip) EXPECT_EQ(CBuffView::getTimeStr(c.n), c.text) << c.n;

    // The tip takes an absolute expiry, so the clock is set first. 1045.7 leaves 45.7 s and loses
    // its fraction; 1000 + 3700 leaves one hour and 100 s, shown as one hour and one minute. A
    // smaller unit of zero is left out, as with 7200, and -1 means endless.
    TimeManager.SynServerTimeSeconds(1000);
    const struct {
        double expiry;
        const char* text;
    } tip[] = {{-1, "永久"},
               {1045.7, "45秒"},
               {1061, "剩余1分"},
               {1000 + 3700, "剩余1小时1分"},
               {1000 + 7200, "剩余2小时"},
               {1000 + 90000, "剩余1天1小时"},
               {1000 + 172800, "剩余2天"}};
    for (const auto& c : tip) EXPECT_EQ(bufTipTimeText(c.expiry), c.text) << c.expiry;
}

TEST_F(BuffViewsTest, TheMainRolesStripCountsAndKeepsItsIconsFlushWithSlotFive) {
    CBuffView& s = roleStrip();
    // This puts slot five at x 200, the place the last of up to five icons has to reach.
    EXPECT_FLOAT_EQ(s.layoutX(5) + 32, 232) << "the width of five icons";
    tick();
    EXPECT_EQ(countText(), "数量：0");
    for (int slot = 1; slot <= kBuffSlots; ++slot) EXPECT_FALSE(s.icon(slot)->isVisible());

    // After the one tick below, 600 has become 599, which is 9 full minutes, and 30 has become 29.
    // The endless entry keeps its text.
    addBuff(std::nullopt, 93401, 600);
    addBuff(std::nullopt, 93402, -1);
    addBuff(std::nullopt, 93403, 30);
    tick();
    EXPECT_EQ(countText(), "数量：3");
    EXPECT_EQ(s.buffAt(1), kTimed) << "the main role's strip keeps the entry order";
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(s.icon(k)->isVisible());
        // With three buffs the row moves right by 5 - 3 = 2 slots: icon 1 stands at slot 3 and
        // icon 3 at slot 5.
        EXPECT_FLOAT_EQ(s.icon(k)->getPositionX(), s.layoutX(k + 2)) << "icon " << k;
    }
    EXPECT_EQ(s.icon(1)->getFile(), "res/img/buff/93401.png");
    EXPECT_EQ(label(s, 1), "9分");
    EXPECT_EQ(label(s, 2), "永久");
    EXPECT_EQ(label(s, 3), "29秒");

    // From five buffs on there is nothing left to shift, so six icons stand at their own slots.
    for (int64_t status : {10501, 10504, 10506}) addBuff(std::nullopt, status, 60);
    tick();
    for (int k = 1; k <= 6; ++k) {
        EXPECT_FLOAT_EQ(s.icon(k)->getPositionX(), s.layoutX(k)) << "six: each in its own slot";
    }
}

TEST_F(BuffViewsTest, UnderTenSecondsAnIconPulsesEveryOtherSecondThenGoes) {
    CBuffView& s = roleStrip();
    addBuff(std::nullopt, 93403, 12);
    addBuff(std::nullopt, 93402, -1);
    std::vector<bool> pulses;
    for (int i = 0; i < 6; ++i) {
        tick();
        pulses.push_back(s.shining(1));
        EXPECT_FALSE(s.shining(2)) << "an endless buff never pulses";
    }
    // 11 s and 10 s left: still; 9 s: pulse, 8 s: full opacity, and so on.
    EXPECT_EQ(pulses, (std::vector<bool>{false, false, true, false, true, false}));
    // The sixth tick leaves 6 s, a second without a pulse, so the opacity is back to full.
    EXPECT_EQ(s.icon(1)->getOpacity(), 255);
    // Twelve ticks in all bring the 12 s to 0, and a buff at 0 is still shown.
    for (int i = 0; i < 6; ++i) tick();
    EXPECT_EQ(label(s, 1), "0秒");
    EXPECT_TRUE(s.icon(1)->isVisible());
    // The thirteenth tick drops the entry. The endless buff holds slot 1 from here, while in this
    // same tick both icons are hidden and the label is blank.
    tick();
    EXPECT_EQ(s.buffAt(1), kEndless) << "run out: the endless one moved up";
    EXPECT_EQ(s.buffAt(2), std::nullopt);
    EXPECT_FALSE(s.icon(1)->isVisible());
    EXPECT_EQ(label(s, 1), "");
    EXPECT_FALSE(s.icon(2)->isVisible());
}

TEST_F(BuffViewsTest, AStripClosesWhenItsRootLeavesTheScene) {
    CBuffView& s = roleStrip();
    engine::Node* root = s.root();
    ASSERT_NE(root, nullptr);
    // Only the root leaves the scene; the CBuffView itself still belongs to strip_, so calling it
    // afterwards is valid.
    root->removeFromParent();
    EXPECT_EQ(s.root(), nullptr);
    tick();  // nothing touches the strip any more
    // The strip was made for the main role, whose id is nullopt, so a call that took effect would
    // show up as kBoss.
    s.setPlayerId(kBoss);
    EXPECT_EQ(s.playerId(), std::nullopt) << "no root: nothing";
}

TEST_F(BuffViewsTest, OneTipForTheGameOpenedAndClosedByTaps) {
    addBuff(std::nullopt, 93402, -1);
    addBuff(kBoss, 93401, 3700);
    CBuffView& role = roleStrip();
    CBuffView& boss = bossStrip();
    tick();
    boss.setPlayerId(kBoss);
    tick();
    testsupport::tapWidget(role.root(), kBuffSlotTags[0]);
    engine::Node* tip = openTip(role);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(role.selectBuff, kEndless);
    EXPECT_EQ(tip->getTag(), kEndless);
    const std::string texts = textsUnder(tip);
    EXPECT_NE(texts.find("LV1 祝福"), std::string::npos) << texts;
    EXPECT_NE(texts.find("经验获得提高10%"), std::string::npos) << texts;
    EXPECT_NE(texts.find("剩余时间：永久"), std::string::npos) << texts;
    engine::Node* icon = role.icon(1);
    const float bg = bufTipBackgroundHeight();
    EXPECT_GT(bg, 20);
    // The background height depends on the texts, so it is read from the open tip. The tip hangs
    // below the icon by that height plus the time label's.
    EXPECT_FLOAT_EQ(tip->getPositionY(), icon->getPositionY() - bg - buffTimeLabelHeight());

    // The role's tip is the open one, yet a tap on the other strip closes it. It takes a second
    // tap to open the boss's own.
    testsupport::tapWidget(boss.root(), kBuffSlotTags[0]);
    EXPECT_FALSE(bufTipOpen()) << "a tap while a tip is open only closes it";
    EXPECT_EQ(openTip(boss), nullptr);
    testsupport::tapWidget(boss.root(), kBuffSlotTags[0]);
    ASSERT_TRUE(bufTipOpen());
    // Two ticks have passed, so 3698 s are left: one hour and 98 s, cut to one minute.
    EXPECT_NE(textsUnder(openTip(boss)).find("剩余1小时1分"), std::string::npos);
}

TEST_F(BuffViewsTest, ATipClosesFiveServerSecondsAfterItOpened) {
    addBuff(std::nullopt, 93402, -1);
    CBuffView& role = roleStrip();
    tick();
    testsupport::tapWidget(role.root(), kBuffSlotTags[0]);
    ASSERT_TRUE(bufTipOpen());
    // The buff is endless, so only the tip's own deadline can close it. The ticks move the server
    // clock, and the extra 15 frames give the tip time to notice.
    for (int i = 0; i < 4; ++i) tick();
    frames(15);
    EXPECT_TRUE(bufTipOpen()) << "four seconds: an endless buff's tip stays";
    tick();
    frames(15);
    EXPECT_FALSE(bufTipOpen());
}

TEST_F(BuffViewsTest, ATipWithoutTimeInTheStoreDoesNotOpen) {
    // kTimed was not added in this test, so there is no time to show.
    EXPECT_EQ(UI_BufTipView(kTimed, std::nullopt), nullptr);
    EXPECT_FALSE(bufTipOpen());
}

TEST_F(BuffViewsTest, TheListWindowPadsToFiveRowsAndClosesOnATapOutside) {
    EXPECT_EQ(UI_BuffRole(), nullptr) << "no buffs: no window";
    addBuff(std::nullopt, 93401, 600);
    addBuff(std::nullopt, 93402, -1);
    engine::Node* root = UI_BuffRole();
    ASSERT_NE(root, nullptr);
    // The window comes back without a parent, and the caller puts it into the scene.
    scene->addChild(root);
    frames(1);
    EXPECT_EQ(UI_BuffRole(), nullptr) << "open already";
    const CBuffRoleCell* first = buffRoleRow(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->lblName()->getString(), "铁壁");
    EXPECT_EQ(first->lblDetail()->getString(), "防御提高20%");
    // No tick has run yet, so the full 600 s read as 10 minutes.
    EXPECT_EQ(first->lblTime()->getString(), "10分");
    EXPECT_EQ(buffRoleRow(2)->lblTime()->getString(), "永久");
    for (int row = 3; row <= 5; ++row) {
        ASSERT_NE(buffRoleRow(row), nullptr);
        EXPECT_EQ(buffRoleRow(row)->lblName()->getString(), "没有Buff");
        EXPECT_EQ(buffRoleRow(row)->lblDetail()->getString(), "当前没有Buff");
        EXPECT_FALSE(buffRoleRow(row)->icon()->isVisible());
    }
    // The window does not count by itself here: the strip is created for its second, which takes
    // 600 to 599 and the row to 9 minutes.
    CBuffView& strip = roleStrip();
    (void)strip;
    tick();
    EXPECT_EQ(buffRoleRow(1)->lblTime()->getString(), "9分") << "the strip's second counts down";
    engine::input().tap({5, 5});
    EXPECT_EQ(GetVisibleUI_BuffRole(), std::nullopt) << "a tap outside the list closed it";
}

}  // namespace
