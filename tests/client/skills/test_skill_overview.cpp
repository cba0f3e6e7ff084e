// The skill overview tabs: their rows, the shared tab bar and tab 1's callbacks.
#include <gtest/gtest.h>

#include "client/effects/ShaderRegistry.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/FullScreen.h"
#include "client/skills/Breakthrough.h"
#include "client/skills/SkillOverview.h"
#include "SkillGrowthFixture.h"

namespace {

using namespace client;
using testsupport::SkillGrowthFixture;

// Drives the four skill overview tabs as a player would. A test fills the hooks or the role's
// learned skills, builds a tab, hands its root to PushUI and runs frames before it reads rows and
// buttons by widget tag. Rows come from each tab's own item function, so the tests read the
// widgets the list itself shows. Touches on the shared tab bar then show which tab closes, which
// opens and in what order the callbacks run. The visible state of the tabs and the full-screen
// count are global, so the tests check both after a close.
class SkillOverviewTest : public SkillGrowthFixture {
protected:
    static Skill_List_Entry entry(const std::string& name, int64_t level) {
        // The description and the condition are derived from the name, so a text that lands in the
        // wrong half is noticed: "流云之翼" gives "流云之翼的描述" and "获取翅膀流云之翼". The icon is the same for
        // each entry.
        return {.Name = name, .level = level, .iconID = 904121, .DescID = name + "的描述",
                .Condition = "获取翅膀" + name};
    }
    // Builds row `index` of a tab's list the way the list does.
    static engine::Widget* row(int tabNo, int index) {
        // Rows count from 1. A tab number other than 1 to 3 falls through to tab 4.
        switch (tabNo) {
            case 1: return UI_All_Skill_1_Item(index, false);
            case 2: return UI_All_Skill_2_Item(index, false);
            case 3: return UI_All_Skill_3_Item(index, false);
            default: return UI_All_Skill_4_Item(index, false);
        }
    }
    static bool greyed(engine::Node* node) {
        // Compares the shader program itself, on the node that lookTarget picks for the widget.
        return lookTarget(node)->getShaderProgram() == ShaderControl(ShaderKey::HD);
    }
};

TEST_F(SkillOverviewTest, EntriesPairInListOrderAndAnOddCountHidesTheLastRightHalf) {
    EXPECT_TRUE(pairSkillEntries({}).empty());
    // The hook is filled before the tab is built, so the list has its data whenever it first asks
    // for it.
    skillOverviewHooks().wingSkillList = [] {
        return std::vector<Skill_List_Entry>{entry("流云之翼", 2), entry("烈焰之翼", 0),
                                             entry("寒霜之翼", 0)};
    };
    PushUI(UI_All_Skill_2());
    frames(2);
    engine::Widget* first = row(2, 1);
    engine::Widget* last = row(2, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    // Three entries need (3 + 1) / 2 = 2 rows, so index 3 has to give null instead of an empty
    // row.
    EXPECT_EQ(row(2, 3), nullptr) << "past the last row";
    EXPECT_EQ(row(2, 1), first) << "rows are cached by index";
    EXPECT_EQ(text(first, kRowNameTags[0]), "流云之翼 LV:2");
    EXPECT_FALSE(greyed(FindWidByTag(first, kRowIconTags[0])));
    // Level 0 stands for a wing not owned: the name gets 未获得 in place of a level and the icon
    // turns grey.
    EXPECT_EQ(text(first, kRowNameTags[1]), "烈焰之翼 未获得");
    EXPECT_EQ(text(first, kRowConditionTags[1]), "获取翅膀烈焰之翼");
    EXPECT_TRUE(greyed(FindWidByTag(first, kRowIconTags[1])));
    EXPECT_EQ(image(first, kRowIconTags[0]), "res/img/skill_icon/904121.png");
    EXPECT_EQ(rich(first, kRowDescTags[0]), "流云之翼的描述");
    EXPECT_TRUE(FindWidByTag(first, kRowRightHalfTag)->isVisible());
    EXPECT_FALSE(FindWidByTag(last, kRowRightHalfTag)->isVisible());
    EXPECT_EQ(fullScreenCount(), 0) << "tabs 2 to 4 leave the full-screen count";
}

TEST_F(SkillOverviewTest, BondTabHasThreeRowsFromTheRolesList) {
    // The third value, 500, is the time that comes back as leftMs below.
    learn({skill(50001, 2, 500)});
    PushUI(UI_All_Skill_3());
    frames(2);
    const std::vector<Bond_Skill_Row> rows = bondSkillRows();
    ASSERT_EQ(rows.size(), 3u);
    // The first two rows are full and the third has only a left half, which makes five bond
    // skills.
    EXPECT_FALSE(rows[2].right.has_value());
    EXPECT_EQ(rows[0].right->nLevel, 2);
    EXPECT_EQ(rows[0].right->leftMs, 500);
    EXPECT_EQ(rows[1].left.ico, 19314);

    engine::Widget* first = row(3, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(image(first, kRowIconTags[0]), "res/img/skill_icon/19307.png");
    // Only the right half's skill of this row was learned, so the left icon stays grey.
    EXPECT_TRUE(greyed(FindWidByTag(first, kRowIconTags[0])));
    EXPECT_EQ(text(first, kRowConditionTags[0]), "招募宠物灵狐");
    EXPECT_FALSE(FindWidByTag(row(3, 3), kRowRightHalfTag)->isVisible());
}

TEST_F(SkillOverviewTest, RoleTabNamesItsSkillsAndCountsAsFullScreen) {
    learn({skill(100100, 2)});
    int released = 0;
    std::vector<std::string> calls;
    skillOverviewHooks().updateOpenServiceActivity = [&] { calls.push_back("open service"); };
    // The release callback gets no sender and phase 2, although a touch on a tab button is what
    // closes the tab.
    engine::Node* root = UI_All_Skill_1([&](engine::Node* sender, int phase) {
        EXPECT_EQ(sender, nullptr);
        EXPECT_EQ(phase, 2);
        ++released;
        calls.push_back("release");
    }, [&] { calls.push_back("onClose"); });
    ASSERT_NE(root, nullptr);
    PushUI(root);
    frames(2);
    EXPECT_EQ(fullScreenCount(), 1);
    engine::Widget* first = row(1, 1);
    ASSERT_NE(first, nullptr);
    // The blanks are part of the expected text: a learned skill on the left has two before its
    // level, while the locked one in row 2 has one before 9级开启.
    EXPECT_EQ(text(first, kRowNameTags[0]), "破军斩  LV:2");
    EXPECT_EQ(image(first, kRowIconTags[0]), "res/UIEditor/zerarurezudare/mainUI/_0022_1.png");
    // This picture is drawn smaller than its own size. The locked skill in row 2 keeps scale 1, so
    // the factor is not common to the whole tab.
    EXPECT_FLOAT_EQ(FindWidByTag(first, kRowIconTags[0])->getScale(), 0.7079646018f);
    EXPECT_EQ(text(first, kRowNameTags[1]), "火球术  1级开启") << "two blanks on the staff side";
    EXPECT_TRUE(greyed(FindWidByTag(first, kRowIconTags[1])));
    engine::Widget* second = row(1, 2);
    EXPECT_EQ(text(second, kRowNameTags[0]), "旋风剑 9级开启");
    EXPECT_FLOAT_EQ(FindWidByTag(second, kRowIconTags[0])->getScale(), 1.0f);

    touch(FindWidByTag(root, kTabWingTag));
    EXPECT_FALSE(GetVisibleUI_All_Skill_1().has_value());
    EXPECT_TRUE(GetVisibleUI_All_Skill_2().has_value()) << "the tab button opens tab 2";
    EXPECT_EQ(fullScreenCount(), 0);
    // The order is fixed: onClose runs before the release callback, and the activity update comes
    // last.
    EXPECT_EQ(calls, (std::vector<std::string>{"onClose", "release", "open service"}));
    // A second close must not run the callbacks again, or a caller would release its resources
    // twice.
    CloseUI_All_Skill_1();
    EXPECT_EQ(released, 1) << "nothing while closed";
}

TEST_F(SkillOverviewTest, TabBarSwitchesTabsAndTheOwnTabDoesNothing) {
    engine::Node* root = UI_All_Skill_3();
    PushUI(root);
    frames(1);
    // Index 2 is left out because it is the picture of tab 3 itself, the one tab that goes without
    // the paint.
    for (int tag : {kTabImageTags[0], kTabImageTags[1], kTabImageTags[3]})
        EXPECT_TRUE(wearsPaint(FindWidByTag(root, tag))) << tag;
    EXPECT_FALSE(wearsPaint(FindWidByTag(root, kTabImageTags[2])));
    EXPECT_EQ(UI_All_Skill_3(), nullptr) << "open already";

    touch(FindWidByTag(root, kTabPetTag));
    EXPECT_TRUE(GetVisibleUI_All_Skill_3().has_value()) << "its own tab button does nothing";
    touch(FindWidByTag(root, kTabRoleTag));
    EXPECT_FALSE(GetVisibleUI_All_Skill_3().has_value());
    EXPECT_TRUE(GetVisibleUI_new_All_Skill_1().has_value()) << "the role tab is the overview";
    CloseUI_new_All_Skill_1();
}

TEST_F(SkillOverviewTest, GoToOpensTheTargetFirstAndClosesTheTabEvenWhenLocked) {
    bool tabOpenAtGoTo = false;
    skillOverviewHooks().openDeployMain = [&] {
        // Sampled inside the hook, because after the touch the tab is gone either way. True here
        // and closed afterwards proves the order.
        tabOpenAtGoTo = GetVisibleUI_All_Skill_4().has_value();  // a locked screen opens nothing
    };
    engine::Node* root = UI_All_Skill_4();
    PushUI(root);
    frames(1);
    touch(FindWidByTag(root, kTabGoToTag));
    EXPECT_TRUE(tabOpenAtGoTo);
    EXPECT_FALSE(GetVisibleUI_All_Skill_4().has_value());
}

TEST_F(SkillOverviewTest, CloseAllClosesOnlyTabOne) {
    PushUI(UI_All_Skill_1());
    CloseAll_UI_List();
    EXPECT_FALSE(GetVisibleUI_All_Skill_1().has_value());
    // Opening tab 1 raises this count to 1, so a close that forgot to lower it would leave the
    // game believing a full screen is still open.
    EXPECT_EQ(fullScreenCount(), 0);
}

}  // namespace
