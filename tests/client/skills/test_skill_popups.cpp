// The skill popups: the detail popup's frame by the text height and its close on any tap, the
// star-limit popup's texts and its go button to the breakthrough dialogs, and the inert
// new-skill popup.
#include <gtest/gtest.h>

#include <string>

#include "SkillBarFixture.h"
#include "client/skills/Breakthrough.h"
#include "client/skills/SkillGrowth.h"
#include "client/skills/SkillHooks.h"
#include "client/skills/SkillPopups.h"
#include "client/support/TapWidget.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;
using testsupport::SkillBarFixture;

// Opens each skill popup through its public function, reads the widgets by tag and closes it by
// tap, button or close call. The popups refuse to open twice: the opening function returns null
// while one exists, so a test has to close a popup before it can show the next. The star-limit
// test also follows the go button across screens, from the star-up screen to one of the two
// breakthrough dialogs. Layouts and the specialization table are loaded before each test, and the
// growth hooks are saved and put back around it.
class SkillPopupsTest : public SkillBarFixture {
protected:
    void SetUp() override {
        SkillBarFixture::SetUp();
        const std::string layouts = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";
        for (const char* file : {"skill_star_up.json", "skill_star_limit.json", "skill_info_view.json", "new_skill.json"}) {
            // The result is the number of layouts read, and a wrong count ends the setup here. The
            // breakthrough file below holds two.
            ASSERT_EQ(loadLayoutFile(layouts + file), 1) << file;
        }
        ASSERT_EQ(loadLayoutFile(layouts + "skill_breakthrough_dialogs.json"), 2);
        loadDataTable(kSpecializationTable);
        // Copied after the base setup, so that TearDown puts back the hooks as that setup left
        // them.
        saved_ = skillGrowthHooks();
    }
    void TearDown() override {
        skillGrowthHooks() = saved_;
        SkillBarFixture::TearDown();
    }
    // The frame (the touch layer's child) and the view inside it.
    static engine::Node* frameOf(engine::Node* layer) { return layer->getChildren().front(); }

    SkillGrowthHooks saved_;
};

TEST_F(SkillPopupsTest, DetailFrameFollowsTheTextHeight) {
    struct Case {
        const char* what;
        int64_t skill;
        int64_t level;
        const char* name;
        bool tall;
    };
    const Case cases[] = {
        {"a one-line description", 100100, 1, "破军斩 (LV1)", false},
        {"a five-line description", 940001, 3, "九天雷阵 (LV3)", true},
    };
    for (const Case& c : cases) {
        // The result is dereferenced without a test, so each pair of skill and level in the cases
        // must exist in the skill table.
        const int64_t key = *FindSkillIndexByIDandLevel(c.skill, c.level);
        engine::Node* layer = Show_SkillInfo(key);
        ASSERT_NE(layer, nullptr) << c.what;
        EXPECT_EQ(Show_SkillInfo(key), nullptr) << "a request while the view exists";
        const float h = skillInfoTextHeight();
        ASSERT_GT(h, 0) << c.what;
        // Up to a height of 55 the frame keeps its fixed size. At exactly 55 both branches agree,
        // 55 + 50 = 105 and 55 - 45 = 10, so the frame does not jump at the limit. A height of 120
        // would give a frame of 170 with the view at 75.
        EXPECT_EQ(h - 55 > 0, c.tall) << c.what << ": " << h;
        engine::Node* frame = frameOf(layer);
        engine::Node* view = frame->getChildren().front();
        EXPECT_EQ(frame->getContentSize().width, 460);
        if (c.tall) {
            EXPECT_EQ(frame->getContentSize().height, h + 50) << c.what;
            EXPECT_EQ(view->getPosition(), (engine::Vec2{10, h - 45})) << c.what;
        } else {
            EXPECT_EQ(frame->getContentSize().height, 105) << c.what;
            EXPECT_EQ(view->getPosition(), (engine::Vec2{10, 10})) << c.what;
        }
        auto* name = dynamic_cast<engine::Text*>(FindWidByTag(view, 28743));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), c.name);
        // Needed before the next case, whose request would otherwise be refused. Closing also
        // resets the stored text height to 0.
        Close_SkillInfo();
        EXPECT_EQ(skillInfoTextHeight(), 0);
        EXPECT_FALSE(GetVisibleUI_SkillInfoView().has_value());
    }
}

TEST_F(SkillPopupsTest, DetailPopupClosesOnAnyTap) {
    const int64_t key = *FindSkillIndexByIDandLevel(100100, 1);
    Item_ClickEvent_SkillInfo(key);
    frames(1);
    ASSERT_TRUE(GetVisibleUI_SkillInfoView().has_value());
    engine::input().tap({5, 5});  // far outside the frame
    EXPECT_FALSE(GetVisibleUI_SkillInfoView().has_value());
    // Opened again after the first tap, to show that a tap on the popup itself closes it just like
    // one outside.
    Item_ClickEvent_SkillInfo(key);
    frames(1);
    engine::input().tap({visibleSize.width / 2 + 5, visibleSize.height / 2 + 5});  // inside it
    EXPECT_FALSE(GetVisibleUI_SkillInfoView().has_value());
}

TEST_F(SkillPopupsTest, StarLimitTextsAndTheGoButton) {
    struct Case {
        int kind;
        const char* text;
        bool sword;
        bool staff;
    };
    for (const Case& c : {Case{0, "该技能最大星级已达上限，前往突破剑系专精重数", true, false},
                          Case{1, "该技能最大星级已达上限，前往突破杖系专精重数", false, true}}) {
        learn({skill(200100, 1)});
        // The star-up screen is opened first so that the later check for a null node proves the go
        // button closed it.
        PushUI(UI_Skill_LVUP());
        engine::Node* root = UI_Skill_Info(c.kind);
        ASSERT_NE(root, nullptr);
        PushUI(root);
        EXPECT_EQ(UI_Skill_Info(c.kind), nullptr) << "a second refusal shows nothing new";
        frames(1);
        engine::Node* box = FindWidByTag(root, 27232)->getChildByTag(1001);
        ASSERT_NE(box, nullptr);
        std::string shown;
        // The rich text is split into several pieces, so the sentence is joined in child order.
        // Pieces that are not text are skipped.
        for (engine::Node* piece : box->getChildren()) {
            if (auto* t = dynamic_cast<engine::Text*>(piece)) shown += t->getString();
        }
        EXPECT_EQ(shown, c.text);
        testsupport::tapWidget(root, 47327);
        EXPECT_FALSE(GetVisibleUI_Skill_Info().has_value());
        EXPECT_EQ(getSkillLvUpNode(), nullptr) << "the go button closes the star-up screen";
        EXPECT_EQ(GetVisibleUI_SwordUp().has_value(), c.sword) << "the sword's breakthrough";
        EXPECT_EQ(GetVisibleUI_StaffUp().has_value(), c.staff) << "the staff's breakthrough";
        // Both dialogs are closed whichever one opened. A sword dialog left over from kind 0 would
        // break the check for kind 1.
        CloseUI_SwordUp();
        CloseUI_StaffUp();
    }
    engine::Node* root = UI_Skill_Info(0);
    PushUI(root);
    frames(1);
    // The other button only dismisses the popup, so no star-up screen is needed for this part.
    testsupport::tapWidget(root, 38303);
    EXPECT_FALSE(GetVisibleUI_Skill_Info().has_value());
}

TEST_F(SkillPopupsTest, NewSkillPopupButtonsDoNothing) {
    engine::Node* root = UI_NewSkill();
    ASSERT_NE(root, nullptr);
    PushUI(root);
    frames(1);
    EXPECT_EQ(UI_NewSkill(), nullptr);
    testsupport::tapWidget(root, 29179);
    testsupport::tapWidget(root, 11907);
    // Compares with a filled optional, so a popup that is gone (no value) and one that is merely
    // hidden (false) both fail.
    EXPECT_EQ(GetVisibleUI_NewSkill(), std::optional<bool>(true));
    CloseUI_NewSkill();
    EXPECT_FALSE(GetVisibleUI_NewSkill().has_value());
}

}  // namespace
