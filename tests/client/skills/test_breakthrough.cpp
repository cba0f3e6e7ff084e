// The specialization levels, the breakthrough overview and the two breakthrough dialogs.
#include <gtest/gtest.h>

#include "about_logic_4.pb.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/skills/Breakthrough.h"
#include "client/skills/SkillGrowth.h"
#include "client/skills/SkillOverview.h"
#include "client/story/GuideButtons.h"
#include "SkillGrowthFixture.h"

namespace {

using namespace client;
using testsupport::SkillGrowthFixture;

// The specialization levels come only from 7-30, which stores them and redraws the overview. A
// dialog's confirm checks the stones and the player's level and then sends 7-25; the 7-26 reply
// shows a message and, on success, closes the dialogs without touching the levels. The tests call
// the reply handlers directly, touch widgets at their centres, and read back labels, queued
// messages and captured packets.
constexpr int kBreakCmd = make_cmd(7, 25);

class BreakthroughTest : public SkillGrowthFixture {
protected:
    // The builder returns null while an overview is open, so a test can call this once unless it
    // closes the overview in between. No frame is run here.
    engine::Node* openOverview(std::function<void()> onClose = nullptr) {
        engine::Node* root = UI_new_All_Skill_1(std::move(onClose));
        EXPECT_NE(root, nullptr);
        PushUI(root);
        return root;
    }
    static engine::Node* at(engine::Node* root, int tag) { return FindWidByTag(root, tag); }
};

TEST_F(BreakthroughTest, LevelsStartAtOneAndFollowOnlyValidServerLevels) {
    EXPECT_EQ(getSwordLevel(), 1);
    EXPECT_EQ(getStaffLevel(), 1);
    levels(4, 6);
    EXPECT_EQ(g_GetSkillBreakThrougLevel(), std::make_pair(int64_t{4}, int64_t{6}));
    const auto [staffKey, swordKey] = g_GetSkillBreakThrougID();
    // The last digit of each row key follows its level: 4 for the staff, 6 for the sword.
    EXPECT_EQ(staffKey, 90410304);
    EXPECT_EQ(swordKey, 90410106);

    // One bad level refuses the whole message: the sword keeps 6 although 7 would be valid on its
    // own.
    levels(0, 7);
    EXPECT_EQ(getStaffLevel(), 4) << "a level below 1 is not stored";
    EXPECT_EQ(getSwordLevel(), 6);
    levels(10, 2);
    EXPECT_EQ(getStaffLevel(), 10) << "a level above 9 is kept, only the overview ignores it";
}

TEST_F(BreakthroughTest, OverviewShowsBothSidesAndIgnoresLevelsAboveNine) {
    engine::Node* root = openOverview();
    EXPECT_EQ(image(root, kStaffSideTags[0]), "res/UIEditor/zerarurezudare/skill/jn_22_1.png");
    EXPECT_EQ(image(root, kStaffSideTags[1]), "res/UIEditor/zerarurezudare/skill/zhang_1.png");
    EXPECT_EQ(text(root, kStaffSideTags[2]), "杖系专精1阶");
    EXPECT_EQ(text(root, kStaffSideTags[4]), "技能星阶上限：2阶");
    EXPECT_EQ(rich(root, kStaffSideTags[5]), "杖系专精1级：杖系技能伤害提高3%");
    EXPECT_EQ(image(root, kSwordSideTags[1]), "res/UIEditor/zerarurezudare/skill/jian_1.png");
    EXPECT_EQ(rich(root, kSwordSideTags[3]), "攻击提升2%");
    EXPECT_FALSE(at(root, kSwordLockNoticeTag)->isVisible());
    EXPECT_TRUE(at(root, kSwordBreakButtonTag)->isVisible());
    for (int tag : {kSwordBreakButtonTag, kStaffBreakButtonTag})
        EXPECT_NE(at(root, tag)->getChildByTag(1), nullptr) << "looping effect on " << tag;

    levels(3, 5);
    EXPECT_EQ(text(root, kStaffSideTags[2]), "杖系专精3阶");
    EXPECT_EQ(text(root, kSwordSideTags[2]), "剑系专精5阶");
    // The staff's 10 holds back the redraw of both sides, so the sword side still shows 5 although
    // 7 is within range.
    levels(10, 7);
    EXPECT_EQ(text(root, kStaffSideTags[2]), "杖系专精3阶") << "the whole overview stays";
    EXPECT_EQ(text(root, kSwordSideTags[2]), "剑系专精5阶");
    EXPECT_EQ(UI_new_All_Skill_1(), nullptr) << "open already";
}

TEST_F(BreakthroughTest, LockedSwordSideShowsTheOpeningLevelCentred) {
    // Set before the overview is opened, so that it is built with the sword side locked.
    swordOpen = false;
    engine::Node* root = openOverview();
    EXPECT_TRUE(at(root, kSwordLockNoticeTag)->isVisible());
    EXPECT_FALSE(at(root, kSwordBreakButtonTag)->isVisible());
    auto* label = FindWidByTag<engine::Text>(root, kSwordOpenLevelTag);
    EXPECT_EQ(label->getString(), "30级开启");
    // The position is the label's left edge, so adding half the width gives its centre, which must
    // be 185 whatever the text's length.
    EXPECT_FLOAT_EQ(label->getPositionX() + label->getContentSize().width / 2, 185);
    EXPECT_EQ(text(root, kSwordSideTags[2]), "") << "the sword side is not filled";
}

TEST_F(BreakthroughTest, ClosingRunsTheCallbackThenTheOpenServiceHook) {
    std::vector<std::string> calls;
    skillOverviewHooks().updateOpenServiceActivity = [&] { calls.push_back("open service"); };
    engine::Node* root = openOverview([&] { calls.push_back("onClose"); });
    touch(at(root, kTabCloseTag));
    EXPECT_FALSE(GetVisibleUI_new_All_Skill_1().has_value());
    EXPECT_EQ(calls, (std::vector<std::string>{"onClose", "open service"}));
    // The overview is already closed, so neither callback may run a second time.
    CloseUI_new_All_Skill_1();
    EXPECT_EQ(calls.size(), 2u) << "nothing while closed";
}

TEST_F(BreakthroughTest, DialogsRefuseLockedCappedAndOpenTwice) {
    struct Case {
        const char* what;
        bool sword;
        bool swordOpen;
        std::optional<int64_t> level;
        bool opens;
        std::optional<int> message;
    };
    // The lock is tested before the level: a locked sword gives 380105 even with no level. A
    // missing level on an open side is refused silently. Level 9 is the cap, so 8 is the highest
    // level that still opens a dialog.
    const Case cases[] = {
        {"sword locked, no level", true, false, std::nullopt, false, 380105},
        {"sword locked", true, false, 3, false, 380105},
        {"no level", false, true, std::nullopt, false, std::nullopt},
        {"sword at half the rows", true, true, 9, false, 380106},
        {"staff at half the rows", false, true, 9, false, 380106},
        {"staff below the cap", false, true, 8, true, std::nullopt},
        {"sword at 1", true, true, 1, true, std::nullopt},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the list compared below holds only this case's message.
        resetSysMsg();
        swordOpen = c.swordOpen;
        engine::Node* root = c.sword ? UI_SwordUp(c.level) : UI_StaffUp(c.level);
        EXPECT_EQ(root != nullptr, c.opens) << c.what;
        EXPECT_EQ(shownMessages(), c.message ? std::vector<int>{*c.message} : std::vector<int>{})
            << c.what;
        if (root) {
            EXPECT_EQ(c.sword ? UI_SwordUp(c.level) : UI_StaffUp(c.level), nullptr)
                << c.what << ": open already";
            // Both are closed whichever was opened; a dialog left open would make a later call
            // return null for the wrong reason.
            CloseUI_SwordUp();
            CloseUI_StaffUp();
        }
    }
}

TEST_F(BreakthroughTest, DialogShowsCurrentAndNextLevelAndTheNextRowsRequirement) {
    bag[941002] = 8;
    role().Attribute->Level = 60;
    engine::Node* root = UI_StaffUp(8);
    ASSERT_NE(root, nullptr);
    PushUI(root);
    EXPECT_EQ(image(root, kDialogCurrentTags[0]), "res/UIEditor/zerarurezudare/skill/jn_22_8.png");
    EXPECT_EQ(text(root, kDialogCurrentTags[2]), "杖系专精8阶");
    EXPECT_EQ(image(root, kDialogNextTags[0]), "res/UIEditor/zerarurezudare/skill/jn_22_9.png");
    EXPECT_EQ(image(root, kDialogNextTags[1]), "res/UIEditor/zerarurezudare/skill/zhang_9.png");
    EXPECT_EQ(rich(root, kDialogNextTags[5]), "杖系专精9级：杖系技能伤害提高27%");
    // The step to 9 needs level 65 and nine stones (the row of level 9).
    auto* need = FindWidByTag<engine::Text>(root, kDialogNeedLevelTag);
    EXPECT_EQ(need->getString(), "65");
    // Red because the player's 60 is below 65.
    EXPECT_EQ(need->getTextColor().r, g_color.Red.r);
    EXPECT_EQ(rich(root, kDialogItemCountTag), "8/9");

    resetSysMsg();
    // Both conditions fail here, 8 stones of 9 and level 60 of 65, but only the stones are
    // reported: they are checked first, and the level's message appears once the stones suffice.
    touch(at(root, kDialogConfirmTag));
    EXPECT_EQ(shownMessages(), std::vector<int>{380104});
    EXPECT_EQ(lastMessageText(), "突破材料杖魂石不足");
    bag[941002] = 9;
    resetSysMsg();
    touch(at(root, kDialogConfirmTag));
    EXPECT_EQ(shownMessages(), std::vector<int>{85002}) << "level 60 is below 65";
    EXPECT_EQ(socket.count(kBreakCmd), 0);

    // Exactly the required level is enough.
    role().Attribute->Level = 65;
    touch(at(root, kDialogConfirmTag));
    ASSERT_EQ(socket.count(kBreakCmd), 1);
    EXPECT_EQ(socket.last<netData::stSkillBreakThrough>(kBreakCmd).skilltype(), 3);
    EXPECT_TRUE(GetVisibleUI_StaffUp().value_or(false)) << "the dialog stays open";
}

TEST_F(BreakthroughTest, ReplyShowsItsCodeAndSuccessClosesTheDialogsButKeepsTheLevels) {
    engine::Node* overview = openOverview();
    touch(at(overview, kSwordBreakButtonTag));
    ASSERT_TRUE(GetVisibleUI_SwordUp().has_value()) << "the overview's button opens the dialog";
    netData::stSkillBreakThroughRet reply;
    reply.set_errorcode(3);
    resetSysMsg();
    CallBack_7_26(reply);
    // For both codes tried here the message id is 85000 plus the code: 3 gives 85003 and 0 gives
    // 85000.
    EXPECT_EQ(shownMessages(), std::vector<int>{85003});
    EXPECT_TRUE(GetVisibleUI_SwordUp().has_value()) << "a refusal keeps it open";

    reply.set_errorcode(0);
    resetSysMsg();
    CallBack_7_26(reply);
    EXPECT_EQ(shownMessages(), std::vector<int>{85000});
    EXPECT_FALSE(GetVisibleUI_SwordUp().has_value());
    EXPECT_EQ(getSwordLevel(), 1) << "the levels wait for 7-30";
    EXPECT_EQ(text(overview, kSwordSideTags[2]), "剑系专精1阶");
}

TEST_F(BreakthroughTest, SourceButtonHandsTheDialogsCloseToTheSourceDialog) {
    std::function<void()> follow;
    int kind = 0;
    // Stands in for the source dialog and keeps the callback it is given, so the test decides when
    // that dialog closes.
    skillOverviewHooks().resourceSources = [&](int k, std::function<void()> onClose) {
        kind = k;
        follow = std::move(onClose);
    };
    engine::Node* root = UI_SwordUp(2);
    PushUI(root);
    touch(at(root, kSwordSourceTag));
    EXPECT_EQ(kind, 211);
    // Must stop the test if empty, since calling an empty std::function throws.
    ASSERT_TRUE(follow);
    follow();
    EXPECT_FALSE(GetVisibleUI_SwordUp().has_value());
}

TEST_F(BreakthroughTest, ModuleBindsItsRepliesByNameAndRegistersWithTheGuide) {
    // The modules are defined first so that require can find this one by name.
    defineClientModules();
    ASSERT_TRUE(require("res/UIEditor/Code/new_All_Skill_1"));
    EXPECT_TRUE(findHandler("CallBack_7_30"));
    EXPECT_TRUE(findHandler("CallBack_7_26"));
    EXPECT_TRUE(guideButtonHandler("技能整合面板09", kOverviewStarUpTag));
    // The maker is fetched while the overview is closed and used again after it opens, so it has
    // to look the overview up at each call.
    GuideCloneMaker clone = guideCloneMaker("技能整合面板09", kGuideCloneTag);
    ASSERT_TRUE(clone);
    EXPECT_FALSE(clone().has_value()) << "nothing while the overview is closed";
    openOverview();
    const std::optional<GuideCellClone> made = clone();
    ASSERT_TRUE(made.has_value());
    // The clone is owned by made, so this pointer is good only as long as made lives.
    auto* widget = dynamic_cast<engine::Widget*>(made->node.get());
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->isEnabled());
}

}  // namespace
