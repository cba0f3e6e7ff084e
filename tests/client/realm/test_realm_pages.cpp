// The stage pages, the realm browser and the node tip: done images and the pulse by position,
// the tip held on a node, the browser's requirement lines, lock and arrows, and the older
// seven-realm browser.
#include <gtest/gtest.h>

#include "RealmFixture.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/ScreenStack.h"
#include "client/realm/RealmBrowser.h"
#include "client/realm/RealmPages.h"
#include "client/realm/RealmScreens.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {

using namespace client;
using namespace client::realmtag;
using testsupport::RealmFixture;

class RealmPagesTest : public RealmFixture {
protected:
    // A stage page is returned without a parent, so the helper adds it to the scene to make it
    // drawn and touchable. It returns null when that realm's page is already open.
    engine::Node* page(int realm, bool flag) {
        engine::Node* root = openRealmStagePage(realm, flag);
        if (root) scene->addChild(root);
        return root;
    }
    static engine::Button* node(int realm, int n) {
        // The cast gives null both for a missing tag and for a node that is not a button, which
        // lets the tests check where a page's nodes end.
        return dynamic_cast<engine::Button*>(at(realmStagePageRoot(realm), kPageNodeBase + n));
    }
    // Done is read from the button's normal image. The node must exist, since the result is used
    // without a null check; the same holds for nodes passed to pulses.
    static bool done(int realm, int n) { return node(realm, n)->getNormalFile() == kRealmDoneImage; }
    bool pulses(int realm, int n) { return wears(node(realm, n), ShaderKey::LD); }
};

TEST_F(RealmPagesTest, EachPageHasTheNodesOfItsRealm) {
    mainRole();
    panel(1, 1);
    for (const RealmStagePage& p : kRealmStagePages) {
        ASSERT_TRUE(page(p.realm, false)) << p.layout;
        // The last numbered node exists and the next does not. That count must also equal the
        // table's last sub-level, so adding a step means changing both the layout and the rows.
        EXPECT_TRUE(node(p.realm, p.nodes)) << p.layout;
        EXPECT_FALSE(node(p.realm, p.nodes + 1)) << p.layout;
        EXPECT_EQ(p.nodes, lastSubLevelOfRealm(p.realm)) << "the table's rows agree";
        EXPECT_EQ(openRealmStagePage(p.realm, false), nullptr) << "nothing while open";
    }
    // Index 13 is the fourteenth and last realm.
    EXPECT_EQ(kRealmStagePages[13].suffix, std::string("DaoYuan"));
    closeAllRealmStagePages();
    EXPECT_FALSE(GetVisibleUI_JingJie_NingQi().has_value());
}

TEST_F(RealmPagesTest, PassedNodesAreDoneAndTheCurrentOnePulsesOnceItsTrialIsPassed) {
    mainRole();
    panel(3, 2, true);
    ASSERT_TRUE(UI_JingJie_JieDan(true));
    scene->addChild(realmStagePageRoot(3));
    // At step 2 of realm 3 only the step before is done. The current node keeps its plain image
    // and pulses, because the trial is passed and the page was opened with the flag set.
    EXPECT_TRUE(done(3, 1));
    EXPECT_FALSE(done(3, 2));
    EXPECT_FALSE(done(3, 5));
    EXPECT_TRUE(pulses(3, 2));
    // Realm 2 lies below the current realm, so its four nodes are done and none pulses. Both pages
    // are open at once, each found by its realm.
    ASSERT_TRUE(page(2, true));
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(done(2, n)) << "a passed realm";
    EXPECT_FALSE(pulses(2, 2));

    UpdateUI_JingJie_JieDan();
    EXPECT_FALSE(pulses(3, 2)) << "a refresh without a flag stops the pulse";
    EXPECT_FALSE(done(3, 2)) << "and never puts anything back";
    CloseUI_JingJie_JieDan();
    EXPECT_FALSE(realmStagePageRoot(3));

    panel(2, 4, true);
    // The page must be closed first: opening it again while it is up returns null and would not
    // draw the new position.
    closeRealmStagePage(2);
    ASSERT_TRUE(page(2, true));
    EXPECT_FALSE(pulses(2, 4)) << "the last node never pulses";
    // Realm 15 lies beyond the fourteen pages and stands for everything completed, so even the
    // last node of realm 2 is done.
    panel(15, 1);
    closeRealmStagePage(2);
    ASSERT_TRUE(page(2, true));
    EXPECT_TRUE(done(2, 4)) << "all realms complete";
}

TEST_F(RealmPagesTest, HoldingANodeShowsItsTip) {
    mainRole();
    panel(2, 2);
    ASSERT_TRUE(page(2, false));
    // The point is measured once and reused, so the finger begins, moves and ends on the same
    // node. The tip opens on touch down and closes on release.
    const engine::Vec2 at = centre(node(2, 1));
    engine::input().touchBegan(0, at);
    ASSERT_TRUE(GetVisibleUI_JingJie_Tips().has_value());
    engine::input().touchMoved(0, at);
    EXPECT_TRUE(GetVisibleUI_JingJie_Tips().has_value()) << "moving leaves it up";
    engine::input().touchEnded(0, at);
    EXPECT_FALSE(GetVisibleUI_JingJie_Tips().has_value());
}

TEST_F(RealmPagesTest, TheTipShowsTheNodesNameStatusAndGains) {
    mainRole();
    panel(2, 2);
    // The position is step 2 of realm 2, so step 1 of realm 1 is passed and the status line
    // reports success instead of a recommended fight value.
    engine::Node* tip = UI_JingJie_Tips(nullptr, 1, 1);
    ASSERT_TRUE(tip);
    EXPECT_EQ(textAt(tip, kTipTitle), "凝气一层");
    EXPECT_EQ(laidAt(tip, kTipStatus), "凝气一层修炼成功");
    EXPECT_EQ(laidAt(tip, kTipBlock), "生命:120防御:12攻击:15命中:3闪避:2暴击:2抗爆:1")
        << "the first row shows its own values";
    auto* title = dynamic_cast<engine::Text*>(at(tip, kTipTitle));
    // The title is centred around x = 182 by moving its left edge: a text 80 wide starts at 182 -
    // 40 = 142.
    EXPECT_FLOAT_EQ(title->getPositionX(), 182 - title->getContentSize().width / 2);
    CloseUI_JingJie_Tips();

    tip = UI_JingJie_Tips(nullptr, 2, 2);
    ASSERT_TRUE(tip);
    EXPECT_EQ(laidAt(tip, kTipStatus), "推荐战斗力:5000") << "the current node";
    // These are the step's own gains, not running totals. Three steps of 120 life and four of 240
    // add up to the 1320 that the model's test holds after realm 2.
    EXPECT_EQ(laidAt(tip, kTipBlock), "生命:240防御:24攻击:30命中:6闪避:4暴击:4抗爆:2");
    EXPECT_EQ(UI_JingJie_Tips(nullptr, 2, 1), nullptr) << "one tip at a time";
    CloseUI_JingJie_Tips();
    // Realm 2 ends at step 4, so step 9 has no table row. The tip still opens, with an empty
    // title.
    tip = UI_JingJie_Tips(nullptr, 2, 9);
    ASSERT_TRUE(tip) << "a node without a row";
    EXPECT_EQ(textAt(tip, kTipTitle), "");
}

class RealmBrowserTest : public RealmFixture {
protected:
    // The first call opens the browser and keeps its root; later calls return the same one. The
    // readers below use root_ directly, so this must run before them.
    engine::Node* browser() {
        if (!root_) {
            root_ = UI_JingJie_Sub_new();
            if (root_) scene->addChild(root_);
        }
        return root_;
    }
    std::string level() { return laidAt(root_, kBrowserLevelLine); }
    std::string realm() { return laidAt(root_, kBrowserRealmLine); }
    // The lock is made of two nodes, and both must be visible to count as locked.
    bool locked() { return visibleAt(root_, kBrowserLockCover) && visibleAt(root_, kBrowserLockImage); }
    engine::Color3B pictureTint() { return at(root_, kBrowserPicture)->getColor(); }
    engine::Node* root_ = nullptr;
};

TEST_F(RealmBrowserTest, TheRequirementsDecideTheLock) {
    mainRole(20);
    panel(2, 1);
    ASSERT_TRUE(browser());
    // The browser opens on realm 1 although the role is already in realm 2.
    EXPECT_EQ(realmBrowserShown(), 1);
    EXPECT_EQ(level(), "等级需达到12级");
    EXPECT_EQ(realm(), "境界需突破凡人期");
    EXPECT_FALSE(locked());
    EXPECT_EQ(pictureTint(), (engine::Color3B{255, 255, 255}));
    EXPECT_TRUE(dynamic_cast<engine::Widget*>(at(root_, kBrowserPicture))->isTouchEnabled());
    // The marker of the realm shown wears a different shader from the others, here marker 1
    // against marker 2.
    EXPECT_TRUE(wears(at(root_, kBrowserMarkerBase + 1), ShaderKey::Close));
    EXPECT_TRUE(wears(at(root_, kBrowserMarkerBase + 2), ShaderKey::HD));
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(at(root_, kBrowserImage))->getFile(),
              "res/UIEditor/zerarurezudare/State/jjn_03_0.png");

    // Realm 2 needs level 18 (its first row, key 4): met; realm 3 is above the current realm.
    UpdateUI_JingJie_Sub_new(2);
    // Level 20 meets the required 18 and the role is in realm 2, so the realm is open.
    EXPECT_EQ(realm(), "境界需突破凝气");
    EXPECT_FALSE(locked());
    UpdateUI_JingJie_Sub_new(3);
    // Realm 3 fails on the realm alone. Locking dims the picture to 178 and turns off its touch,
    // and the cover takes the tap and explains why.
    EXPECT_TRUE(locked());
    EXPECT_EQ(pictureTint(), (engine::Color3B{178, 178, 178}));
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(at(root_, kBrowserPicture))->isTouchEnabled());
    tap(at(root_, kBrowserLockCover));
    EXPECT_EQ(shownText(400000), "境界未开启");

    // The level short by one: red and locked although the realm is reached.
    Player_GetPlayers()->Attribute->Level = 17;
    // The level was changed on the player without any reply, so the update must read it afresh: 17
    // is below 18, and one unmet requirement is enough to lock.
    UpdateUI_JingJie_Sub_new(2);
    EXPECT_TRUE(locked());
    EXPECT_EQ(level(), "等级需达到18级");
}

TEST_F(RealmBrowserTest, TheArrowsWrapAndTheRealmIsClamped) {
    mainRole();
    panel(1, 1);
    ASSERT_TRUE(browser());
    // The arrows go round the ends, from 1 back to 14 and on to 1 again. A number passed directly
    // is clamped instead: 15 becomes 14 and 0 becomes 1.
    tap(at(root_, kBrowserPrevious));
    EXPECT_EQ(realmBrowserShown(), 14);
    tap(at(root_, kBrowserNext));
    EXPECT_EQ(realmBrowserShown(), 1);
    UpdateUI_JingJie_Sub_new(15);
    EXPECT_EQ(realmBrowserShown(), 14);
    UpdateUI_JingJie_Sub_new(0);
    EXPECT_EQ(realmBrowserShown(), 1);
    UpdateUI_JingJie_Sub_new();
    EXPECT_EQ(realmBrowserShown(), 1);
}

TEST_F(RealmBrowserTest, TheOlderBrowsersLockCoversNameTheirRequirements) {
    mainRole();
    engine::Node* old = UI_JingJie_Sub();
    ASSERT_TRUE(old);
    scene->addChild(old);
    // Realm 1 has no realm before it, so its hint names only level 12. The third cover names both
    // level 26 and the realm to break through.
    tap(at(old, kOldBrowserLockBase + 1));
    EXPECT_EQ(shownText(400000), "需达等级到12级");
    tap(at(old, kOldBrowserLockBase + 3));
    EXPECT_EQ(shownText(400000), "需达等级到26级需突破筑基");
}

}  // namespace
