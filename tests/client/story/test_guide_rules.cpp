// The forced guide's per-target rules: where the copies of list items, moving and sliding
// controls go, and what the handlers the rules install do when the copy is pressed.
#include <gtest/gtest.h>

#include "about_activities.pb.h"
#include "about_pet.pb.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/DailyActivityList.h"
#include "client/frame/Commands.h"
#include "client/frame/Layout.h"
#include "client/frame/Storage.h"
#include "client/hud/FunctionMenu.h"
#include "client/hud/HudCalls.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/pets/MountsScreens.h"
#include "client/story/GuideButtons.h"
#include "client/story/StoryHooks.h"
#include "GuideFixture.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;
using testsupport::GuideFixture;

constexpr const char* kHud = "主界面_主角头像";

// Each test shows a forced step on one target, then checks where its copy stands, when it becomes
// visible and what pressing it does. Stub layouts take the place of most screens, so a copy that
// has left (100, 100) was moved by a rule.
class GuideRulesTest : public GuideFixture {
protected:
    void SetUp() override {
        GuideFixture::SetUp();
        // The rules' handlers stay for the run: each test starts from the screens' own.
        resetGuideButtons();
        // Must follow the reset, which would otherwise wipe these registrations too.
        registerHudGuideButtons();
        // Every target layout as one button at (100, 100) under its root.
        std::string text = "{";
        // Each of these layouts gets a button for each of the tags below, whether or not a rule
        // pairs them. One loop then serves for building them, and a test can name any pair.
        const char* layouts[] = {"背包新07", "宠物界面03", "战骑界面03", "武魂新01", "材料出处03",
                                 "活跃度界面02", "装备强化02", "签到02", "副本界面02", "装备强化03",
                                 "装备强化04", "境界新01", "活跃度界面03"};
        const int tags[] = {13624, 43762, 33811, 16224, 38625, 36821, 31844, 28205, 61144,
                            568,   37353, 38399, 2636,  9584,  7916,  38024};
        for (const char* name : layouts) {
            // The text is just "{" before the first layout, so no comma is written in front of it.
            if (text.size() > 1) text += ",";
            text += std::string("\"") + name + R"(": {"Mutex": 0, "WithBg": 0, "Sprite": [
                {"Type": 0, "Tag": 1, "SingleID": 1, "Parent": 0, "ImgPathA": "UIEditor/GUI/image.png"})";
            // The root row has SingleID 1, so the buttons number from 2 and name 1 as their
            // parent.
            int id = 2;
            for (int tag : tags) {
                text += R"(, {"Type": 2, "Name": "Btn", "Enable": "True", "ImgPathA": "x.png", "posX": 100, "posY": 100, "Tag": )" +
                        std::to_string(tag) + R"(, "SingleID": )" + std::to_string(id++) +
                        R"(, "Parent": 1})";
            }
            text += "]}";
        }
        text += "}";
        ASSERT_GT(loadLayoutText(text, "rules"), 0);
    }
    // A one-step chapter on the target, shown and prepared.
    std::shared_ptr<GuideShownStep> target(const std::string& layout, int tag, int number = 3) {
        // The talk step after the target gives a press somewhere to go: a press that worked leaves
        // step 2 on top.
        chapter(number, {forced(layout, tag), talk("下一步")});
        show(number, 1);
        auto step = top();
        // An EXPECT, because a fatal assertion cannot be used in a function that returns a value.
        // Callers that may get null check the step themselves.
        EXPECT_TRUE(step && step->copy) << layout << " " << tag;
        return step;
    }
};

TEST_F(GuideRulesTest, PlacementRulesPutTheCopyWhereTheTargetShows) {
    // Position expected for the copy of one layout and tag in a given chapter. The chapter
    // matters: 28205 goes to (807, 310) in chapter 12 but to (383, 480) in chapter 3.
    struct Case {
        const char* layout;
        int tag;
        int chapter;
        engine::Vec2 at;
    } cases[] = {
        {"背包新07", 13624, 3, {100, 100}},  // outside chapter 5: the layout's place
        {"背包新07", 13624, 5, {586, 393}},
        {"材料出处03", 31844, 3, {586, 439}},
        {"境界新01", 7916, 3, {175, 164}},
        {"宠物界面03", 43762, 3, {125, 136}},
        {"战骑界面03", 16224, 3, {138, 163}},
        {"武魂新01", 36821, 3, {120, 120}},
        {"活跃度界面02", 28205, 12, {807, 310}},
        {"活跃度界面02", 28205, 3, {383, 480}},
        {"装备强化02", 61144, 3, {656, 45}},
        {"装备强化04", 2636, 3, {100, 100}},  // the refine dialog is not open
    };
    for (const Case& c : cases) {
        const auto step = target(c.layout, c.tag, c.chapter);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->copy->getPosition(), c.at) << c.layout << " " << c.tag << " " << c.chapter;
        // Holds because the chapter 3 row stands before the chapter 5 row. An installed handler
        // outlives resetGuideRunner, so in the other order this check would find the one from
        // chapter 5.
        if (c.tag == 13624 && c.chapter != 5) {
            EXPECT_FALSE(guideButtonHandler("背包新07", 13624)) << "no handler outside chapter 5";
        }
        // Drops the shown step, so that top() in the next round is that round's own.
        resetGuideRunner();
    }
}

TEST_F(GuideRulesTest, InstalledHandlersDoWhatTheirControlsDo) {
    // Shows the target, presses its copy and expects step 2 on top. The ASSERT leaves the lambda
    // alone, so later presses still run after a failure.
    auto press = [this](const char* layout, int tag, int number = 3) {
        const auto step = target(layout, tag, number);
        ASSERT_TRUE(step);
        // With the 15 frames show() has played this makes 65, a little over a second, enough for a
        // copy that appears after 0.8 s.
        frames(50);  // past the copies that show late
        tapNode(step->copy.get());
        EXPECT_EQ(top() ? top()->step : 0, 2) << layout << " " << tag << " moves on";
        resetGuideRunner();
    };
    press("宠物界面03", 43762);
    const auto recruit = socket.last<netData::stRecuritPet>(make_cmd(19, 12));
    EXPECT_EQ(recruit._pettype(), 1);
    EXPECT_EQ(recruit._petnumber(), 10101);
    press("战骑界面03", 16224);
    EXPECT_EQ(socket.last<netData::stActiveRide>(make_cmd(19, 33)).rideid(), 100);
    // The detail of the guide's mount (the mounts' own tests open it with its tables and
    // layouts); here the press moves the guide on.
    press("战骑界面03", 38625);
    press("活跃度界面02", 28205);
    EXPECT_TRUE(singleFBClicked2());
    press("副本界面02", 37353);
    // The press also stores a "0" for instance 1001, next to clearing its bCanEnter mark in the
    // page data below.
    EXPECT_EQ(Load_Local_Data(1, "SingleFB_1001"), "0");
    for (const FuBen_PageEntry& r : FuBen_Page1_Data()) {
        if (r.indexID == 1001) {
            EXPECT_EQ(r.bCanEnter, 0) << "no longer new";
        }
    }
    // Asserted first because the next line reads through the result.
    ASSERT_TRUE(lastSingleFuBenEnter());
    EXPECT_EQ(lastSingleFuBenEnter()->mapId, 1001);
    // Chapter 5 is passed because the rule for 13624 installs its handler in that chapter and not
    // in chapter 3.
    press("背包新07", 13624, 5);
    EXPECT_EQ(log.count("UI_Main_FuBen_Enter 藏宝阁"), 1);
    // This press opens the real activity list, so the shipped layouts are loaded first; the list
    // is closed again at the end.
    loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/daily_activities.json");
    press("活跃度界面03", 38024);
    EXPECT_EQ(currentActivityTab(), kActivityTabInstances)
        << "the list on its default tab, as the screen's own button opens it";
    CloseUI_AcitivityInfo();
}

TEST_F(GuideRulesTest, TheSignInCopyWaitsHalfASecondAndSignsInForToday) {
    const auto step = target("签到02", 568);
    EXPECT_FALSE(step->copy->isVisible());
    // 31 frames are about 0.52 s, just past the half second.
    frames(31);
    EXPECT_TRUE(step->copy->isVisible());
    EXPECT_EQ(step->copy->getPosition(), (engine::Vec2{600, 400})) << "no sign-in cell shows";
    tapNode(step->copy.get());
    EXPECT_EQ(socket.last<netData::stIconDoSign>(make_cmd(28, 10)).signtype(), 0);
}

TEST_F(GuideRulesTest, TheInstanceCardIsDressedAndShowsAfterEightTenths) {
    const auto step = target("副本界面02", 37353);
    engine::Node* copy = step->copy.get();
    EXPECT_EQ(copy->getPosition(), (engine::Vec2{31, 95}));
    EXPECT_FALSE(copy->isVisible());
    // The picture, three reward frames and the panel with its two counts, besides the hands
    // (the running figure too, where the actor's frames are shipped).
    EXPECT_GE(copy->getChildrenCount(), 2u + 1 + 3 + 1);
    // Counts the labels reading "3/3" anywhere under the copy. The walk is a std::function because
    // the lambda has to call itself by name.
    int counts = 0;
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (auto* t = dynamic_cast<engine::Text*>(n)) counts += t->getString() == "3/3";
        for (engine::Node* c : n->getChildren()) walk(c);
    };
    walk(copy);
    EXPECT_EQ(counts, 2);
    EXPECT_EQ(copy->getChildByTag(kGuideHandTag)->getLocalZOrder(), 10);
    // 45 frames are 0.75 s and the 5 after them make 0.83 s, so the two checks stand on either
    // side of the 0.8 s delay.
    frames(45);
    EXPECT_FALSE(copy->isVisible());
    frames(5);
    EXPECT_TRUE(copy->isVisible());
}

TEST_F(GuideRulesTest, TheRefineRulesDimLessAndGreyTheKeepButtonForATenth) {
    const auto slot = target("装备强化03", 38399);
    // An ordinary step dims with opacity 50; this rule halves it.
    EXPECT_EQ(slot->overlay.find(kGuideDimTag)->getOpacity(), 25);
    resetGuideRunner();
    const auto keep = target("装备强化04", 9584);
    // Until the tenth of a second is over the copy takes no touch and its hand is hidden, so the
    // player is not pointed at a button that does not answer. Seven frames are about 0.12 s.
    EXPECT_FALSE(keep->copy->isTouchEnabled());
    EXPECT_FALSE(keep->copy->getChildByTag(kGuideHandTag)->isVisible());
    frames(7);
    EXPECT_TRUE(keep->copy->isTouchEnabled());
    EXPECT_TRUE(keep->copy->getChildByTag(kGuideHandTag)->isVisible());
}

TEST_F(GuideRulesTest, AMenuButtonWaitsForTheMenuToSlideOut) {
    // The menu has to start closed, or finding it open afterwards would say nothing about the
    // rule.
    ASSERT_FALSE(get_Menu_State());
    const auto step = target(kHud, 55103);
    EXPECT_FALSE(step->copy->isVisible());
    EXPECT_TRUE(get_Menu_State()) << "the rule opened the menu";
    frames(19);
    ASSERT_TRUE(step->copy->isVisible());
    // Read after the slide, when the live button has reached its place; the copy stands 8 to the
    // right of it.
    const std::optional<engine::Vec2> live = ReturnWorldPosition(hud(55103));
    ASSERT_TRUE(live);
    EXPECT_EQ(step->copy->getPositionX(), live->x + 8);
    resetGuideRunner();

    // With the menu already out there is no slide to wait for, so the copy shows as soon as the
    // step is prepared.
    const auto again = target(kHud, 20449);
    EXPECT_TRUE(again->copy->isVisible()) << "the menu is already out";
}

TEST_F(GuideRulesTest, TheWelfareButtonClosesAnOpenMenuFirst) {
    // Opened through the hook first, so that the rule has a menu to close. The copy then waits for
    // the slide as in the opposite case.
    storyHudHooks().toggleMenu();
    ASSERT_TRUE(get_Menu_State());
    const auto step = target(kHud, 52087);
    EXPECT_FALSE(get_Menu_State());
    EXPECT_FALSE(step->copy->isVisible());
    frames(19);
    EXPECT_TRUE(step->copy->isVisible());
}

TEST_F(GuideRulesTest, TheNewFunctionStepMovesOnUnlessThePopupIsOpen) {
    // The returned step is ignored because the runner replaces it by itself; top() is asked again
    // after the frames.
    target("新开启功能02", 39477);
    frames(9);
    ASSERT_TRUE(top());
    EXPECT_EQ(top()->step, 2) << "within 0.35 s of showing";
    resetGuideRunner();

    // With the hook reporting an open popup the step must stay, even after 30 frames instead of 9.
    storyHudHooks().newFunctionOpen = [] { return true; };
    target("新开启功能02", 39477);
    frames(30);
    EXPECT_EQ(top()->step, 1) << "the popup is open";
}

TEST_F(GuideRulesTest, TheTrackerRowShowsItsCloneWordsAfterASecond) {
    const auto step = target("任务04", 42561);
    EXPECT_FALSE(step->copy->isVisible());
    // Counted while the copy is hidden, so the two children added by the time it shows can be told
    // from those it was built with.
    const size_t before = step->copy->getChildrenCount();
    frames(60);
    EXPECT_TRUE(step->copy->isVisible());
    EXPECT_EQ(step->copy->getChildrenCount(), before + 2);
    engine::Node* hand = step->copy->getChildByTag(kGuideHandTag);
    EXPECT_EQ(hand->getLocalZOrder(), 9);
    ASSERT_TRUE(hand->getChildByTag(1));
    // 204 of 255 is 80 percent.
    EXPECT_EQ(hand->getChildByTag(1)->getOpacity(), 204);
}

}  // namespace
