// The HUD's red dots: one dot per widget, mirrored on the top-row toggle per marked row button,
// the daily operating-events dot, the menu dots and their unlock rules, and the requests made
// before the HUD exists, which wait for it.
#include <gtest/gtest.h>

#include "HudStripFixture.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Storage.h"
#include "client/frame/Timer.h"
#include "client/hud/HudTags.h"
#include "client/hud/RedDots.h"
#include "client/world/WorldMsgHooks.h"

namespace {

using namespace client;

// Checks red dots as child nodes told apart by tag. Function_Tips_Show marks a widget with
// kRedDotTag, and for a top-row button also adds a dot on the row toggle under kMirrorDotBase plus
// the button's tag; set_tips_Bar does the same on the function-menu button under kMenuDotBase plus
// its number. Since the tags differ, one widget can hold several dots that come and go separately.
// The last test takes the HUD away, makes requests and builds it again to see timers deliver them.
constexpr int kMall = 49143, kRecharge = 5805, kPets = 20449;

class RedDotsTest : public testsupport::HudStripFixture {
protected:
    void SetUp() override {
        HudStripFixture::SetUp();
        saved_ = worldMsgHudHooks();
        // Two top-row buttons and the operating-events button, as the frame has them.
        for (int tag : {kMall, kRecharge, hudtag::kOperating}) {
            engine::Ref<engine::Button> b = engine::Button::create();
            root_->addChild(b.get(), 0, tag);
        }
    }
    void TearDown() override {
        // The hooks are global, and a test may leave a functionLock that refers to its own local
        // variable, so the saved copy must go back before anything calls it again.
        worldMsgHudHooks() = saved_;
        HudStripFixture::TearDown();
    }
    // A missing widget also gives false, so a false answer alone does not prove that the widget
    // exists.
    bool dot(int tag, int child = kRedDotTag) const {
        return widget(tag) && widget(tag)->getChildByTag(child);
    }
    // Counts matches because a lookup by tag cannot tell one dot from two. Unlike dot(), it needs
    // the widget to exist.
    size_t children(int tag, int child) const {
        size_t n = 0;
        for (const auto& c : widget(tag)->getChildren()) n += c->getTag() == child;
        return n;
    }
    WorldMsgHudHooks saved_;
};

TEST_F(RedDotsTest, OneDotPerWidgetAndMirrorDotsPerMarkedRowButton) {
    Function_Tips_Show(kPets, true);
    Function_Tips_Show(kPets, true);
    EXPECT_EQ(children(kPets, kRedDotTag), 1u);
    EXPECT_EQ(widget(kPets)->getChildByTag(kRedDotTag)->getPosition(), (engine::Vec2{70, 70}));
    EXPECT_TRUE(widget(hudtag::kRowToggle)->getChildren().empty()) << "not a top-row button";
    Function_Tips_Show(kPets, false);
    EXPECT_FALSE(dot(kPets));

    Function_Tips_Show(kMall, true);
    Function_Tips_Show(kRecharge, true);
    EXPECT_TRUE(dot(hudtag::kRowToggle, kMirrorDotBase + kMall));
    EXPECT_EQ(widget(hudtag::kRowToggle)->getChildByTag(kMirrorDotBase + kMall)->getPosition(),
              (engine::Vec2{50, 70}));
    Function_Tips_Show(kMall, false);
    EXPECT_FALSE(dot(kMall));
    EXPECT_FALSE(dot(hudtag::kRowToggle, kMirrorDotBase + kMall));
    EXPECT_TRUE(dot(hudtag::kRowToggle, kMirrorDotBase + kRecharge)) << "the toggle stays marked";

    Function_Tips_Show(hudtag::kFunctionMenu, true);
    EXPECT_EQ(widget(hudtag::kFunctionMenu)->getChildByTag(kRedDotTag)->getPosition(),
              (engine::Vec2{60, 60}));
}

TEST_F(RedDotsTest, TheOperatingEventsDotShowsEveryDayUntilItsTap) {
    // The flag passed is false, yet the dot appears: for this button the saved day decides.
    Function_Tips_Show(hudtag::kOperating, false);
    EXPECT_TRUE(dot(hudtag::kOperating)) << "not tapped today";
    Save_Local_Data(0, kOperatingDayKey, "01/01/99");
    Function_Tips_Show(hudtag::kOperating, false);
    EXPECT_TRUE(dot(hudtag::kOperating)) << "tapped another day";
    // Stores today's text and removes the dot in the same call, with no further
    // Function_Tips_Show.
    markOperatingActivitySeen();
    EXPECT_EQ(Load_Local_Data(0, kOperatingDayKey), operatingDayText());
    EXPECT_FALSE(dot(hudtag::kOperating));
    EXPECT_EQ(operatingDayText().size(), 8u) << "MM/DD/YY";
}

TEST_F(RedDotsTest, MenuDotsAreIndependentAndFollowTheirUnlocks) {
    bool equipmentLearned = false;
    worldMsgHudHooks().functionLock = [&equipmentLearned](int function) {
        return FunctionLock{.Learned = function != 5 || equipmentLearned};
    };
    Function_Tips_Show(hudtag::kFunctionMenu, true);
    set_tips_Bar(7, true);
    set_tips_Bar(6, true);
    EXPECT_FALSE(dot(hudtag::kFunctionMenu, kMenuDotBase + 6)) << "function 5 not learned";
    equipmentLearned = true;
    set_tips_Bar(6, true);
    EXPECT_TRUE(dot(hudtag::kFunctionMenu, kMenuDotBase + 6));
    equipmentLearned = false;
    // The lock is read at each call. A request to show a locked entry counts as a request to hide
    // it, so the dot drawn while it was unlocked goes.
    set_tips_Bar(6, true);
    EXPECT_FALSE(dot(hudtag::kFunctionMenu, kMenuDotBase + 6)) << "forced off removes the dot";

    set_tips_Bar(7, false);
    EXPECT_TRUE(dot(hudtag::kFunctionMenu)) << "the button dot stays";
    Function_Tips_Show(hudtag::kFunctionMenu, false);
    set_tips_Bar(57, true);
    EXPECT_TRUE(dot(hudtag::kFunctionMenu, kMenuDotBase + 57));
    EXPECT_FALSE(dot(hudtag::kFunctionMenu));
}

TEST_F(RedDotsTest, RequestsBeforeTheHudWaitForItOneRetryPerTag) {
    root_->removeFromParent();
    setPlayerHeadNode(nullptr);
    set_tips_Bar(7, true);  // dropped: no retry for menu dots
    Function_Tips_Show(kPets, true);
    Function_Tips_Show(kPets, false);
    Function_Tips_Show(kPets, true);
    Function_Tips_Show(4242, true);
    EXPECT_EQ(Timer_GetAllInfo().size() >= 2, true);
    size_t retries = 0;
    // Retries are recognised by the text in the timer's name. Three requests for kPets share one
    // timer and 4242 has its own, which makes two.
    for (const auto& [id, timer] : Timer_GetAllInfo()) {
        retries += timer.cinfo.find("延迟处理小红点") != std::string::npos;
    }
    EXPECT_EQ(retries, 2u) << "one pending retry per tag";

    frames(60);  // a retry without the HUD waits again
    // The new HUD starts without the three buttons that SetUp added to the old one, so they are
    // added again.
    buildHud();
    for (int tag : {kMall, kRecharge, hudtag::kOperating}) {
        engine::Ref<engine::Button> b = engine::Button::create();
        root_->addChild(b.get(), 0, tag);
    }
    log.clear();
    // 130 frames are about 2.17 s, just over one retry period; the second run of 130 would catch a
    // further retry.
    frames(130);
    EXPECT_TRUE(dot(kPets)) << "the latest state, within 2 s of the build";
    EXPECT_FALSE(dot(hudtag::kFunctionMenu, kMenuDotBase + 7));
    EXPECT_EQ(log.count("4242"), 1) << "a tag the HUD lacks is dropped with a line";
    frames(130);
    EXPECT_EQ(log.count("4242"), 1) << "and not tried again";
}

}  // namespace
