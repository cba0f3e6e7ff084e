// The skill star-up screen: its opening (staff tab, copies from the role's list, red dot),
// tabs and detail panel, the throttled presses and their lock, the 7-28 replies (gains,
// stars, stages, refusals, the closed screen), the write-back at closing, the bond upgrade's
// hold, and the stars' fight value.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SkillBarFixture.h"
#include "client/support/TapWidget.h"
#include "about_fight.pb.h"
#include "about_pet.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/equip/FvCalc.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/pets/BondSkillReply.h"
#include "client/skills/SkillGrowth.h"
#include "client/skills/SkillHooks.h"
#include "client/skills/SkillPopups.h"
#include "client/story/GuideButtons.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;
using testsupport::SkillBarFixture;

// Drives the star-up screen as a player and a server would: it opens the screen over a prepared
// skill list, taps widgets by tag, reads the requests from the fake socket and passes replies
// straight to the callbacks. The screen works on copies of the role's skills, and closing it
// writes them back, so results are checked in the widgets, in skillStarCopy and in the role's
// list. The list must be set with learn() before open(). Throttles, easing bars and the bond hold
// advance only through frames(), at 60 to the second.
const int kStarUpCmd = make_cmd(7, 27);
const int kBondUpCmd = make_cmd(19, 27);
constexpr const char* kLayout = "技能面板01";

// Adds the screen's tables, layouts and hooks to the skill bar fixture. The helpers find widgets
// by the tags of the layout, so a changed tag in the JSON files shows up here first.
class SkillGrowthTest : public SkillBarFixture {
protected:
    void SetUp() override {
        SkillBarFixture::SetUp();
        loadDataTable("mydb_item_base_tbl");
        loadDataTable("mydb_chongwu_tbl");
        const std::string layouts = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";
        for (const char* file : {"skill_star_up.json", "skill_star_limit.json", "skill_info_view.json"}) {
            // Stops at a missing layout at once; otherwise the tests would fail later on null
            // widgets without naming the file.
            ASSERT_EQ(loadLayoutFile(layouts + file), 1) << file;
        }
        // Tests replace these hooks with lambdas that refer to their own locals, so TearDown has
        // to put the saved ones back.
        saved_ = skillGrowthHooks();
        // Move the clock past the throttle that starts when the module loads.
        frames(90);
    }
    void TearDown() override {
        skillGrowthHooks() = saved_;
        SkillBarFixture::TearDown();
    }

    // UI_Skill_LVUP builds the screen but does not show it; the caller pushes it. The single frame
    // lets the screen settle before anything is tapped or read.
    engine::Node* open(std::function<void()> onClose = nullptr) {
        engine::Node* root = UI_Skill_LVUP(std::move(onClose));
        EXPECT_NE(root, nullptr);
        PushUI(root);
        frames(1);
        return root;
    }
    // Gives null once the screen is closed, so callers that follow the pointer directly need an
    // open screen.
    static engine::Node* w(int tag) {
        engine::Node* root = getSkillLvUpNode();
        return root ? FindWidByTag(root, tag) : nullptr;
    }
    static std::string text(int tag) {
        auto* label = dynamic_cast<engine::Text*>(w(tag));
        return label ? label->getString() : std::string("<none>");
    }
    // The text laid out under a rich-text host, pieces joined.
    static std::string rich(int tag) {
        engine::Node* host = w(tag);
        // The pieces sit in a box with tag 1001 under the host. No host or no box gives an empty
        // string.
        engine::Node* box = host ? host->getChildByTag(1001) : nullptr;
        std::string out;
        if (!box) return out;
        for (engine::Node* piece : box->getChildren()) {
            if (auto* t = dynamic_cast<engine::Text*>(piece)) out += t->getString();
        }
        return out;
    }
    static int litStars() {
        int n = 0;
        // Tags 11 to 20 are the ten stars in order; a star counts as lit by its picture, not by
        // its visibility.
        for (int i = 11; i <= 20; ++i) n += picture(w(i)) == "res/UIEditor/zerarurezudare/skill/jn_11_2.png";
        return n;
    }
    // Calls the handler directly, without the socket, so a reply takes effect at once and needs no
    // request before it. Code 0 means success, and the gain is experience towards the next star.
    static void reply(int code, int64_t skill, int gain, int rate = 1) {
        netData::stUpGradeSkillValueRet ret;
        ret.set_berrcode(code);
        ret.set_nskillid(static_cast<int32_t>(skill));
        ret.set_ngradeval(gain);
        ret.set_brate(rate);
        CallBack_7_28(ret);
    }
    static Actor_Skill_Data starred(int64_t id, int64_t stage, int64_t stars, int64_t value) {
        Actor_Skill_Data s = skill(id, stage);
        s.nSkillGradeLevel = stars;
        s.nSkillGradevalue = value;
        return s;
    }
    // The raw fight value of one star of a stage row, as the formula has it.
    static double starValue(int64_t rowKey, int star) {
        // A row key is the skill id times 100 plus the stage: 10010003 is stage 3 of skill 100100.
        const DataRow* row = findDataTable(kSkillLearnTable)->row(rowKey);
        const std::string abil = row->text("cGradeAbil");
        size_t at = 0;
        // Entries are separated by semicolons, so star 3 starts behind the second one. The star
        // must exist in the row: a failed find plus one wraps to 0 and would read the first entry
        // again.
        for (int i = 1; i < star; ++i) at = abil.find(';', at) + 1;
        // One character opens each entry before the type number; stoi then stops at the comma by
        // itself, and the value follows that comma.
        const int type = std::stoi(abil.substr(at + 1));
        const double value = std::stod(abil.substr(abil.find(',', at) + 1));
        // Left unrounded on purpose of the sum: the caller adds all stars and rounds up once,
        // since rounding every star would give a larger total.
        return FvCalc::Val(FvCalc::Build(type + 1, value), true);
    }
    // A tap on a widget of the star-up screen.
    void tapWidget(int tag) { testsupport::tapWidget(getSkillLvUpNode(), tag); }
    int sentStarUps() const { return socket.count(kStarUpCmd); }

    SkillGrowthHooks saved_;
};

TEST_F(SkillGrowthTest, OpensOnTheStaffTabWithNothingLearned) {
    learn({});
    open();
    // The refusal leaves the first screen in place, and the checks below still read it.
    EXPECT_EQ(UI_Skill_LVUP(), nullptr) << "a second opening while open gives nothing";
    // Slot 1 of the staff at stage 1 data: lock mark, learning condition in red, no stars.
    EXPECT_EQ(picture(w(26782)), "res/UIEditor/zerarurezudare/friends/fe_05.png");
    EXPECT_EQ(picture(w(16219)), "res/UIEditor/zerarurezudare/friends/fe_05_2.png");
    EXPECT_EQ(text(31525), "火球术");
    EXPECT_EQ(text(37535), "1");
    EXPECT_TRUE(w(501)->isVisible());
    EXPECT_TRUE(w(37742)->isVisible());
    EXPECT_EQ(text(49283), "学会技能需要人物等级：1");
    EXPECT_EQ(w(49283)->getColor(), g_color.Red);
    EXPECT_EQ(litStars(), 0);
    EXPECT_EQ(text(7139), "0");
    frames(120);
    EXPECT_NEAR(w(39233)->getScaleX(), 0, 0.01) << "the bar eased to an empty target";
    // The panel shows the data of stage 1 for a skill that is not learned, but its copy must keep
    // stage 0, or closing would write a learned skill into the role's list.
    EXPECT_EQ(skillStarCopy(200100)->nLevel, 0) << "a stage-0 copy stays at 0";
}

TEST_F(SkillGrowthTest, DetailPanelShowsStageStarsCostsAndFightValue) {
    learn({starred(100100, 3, 4, 150), starred(200100, 10, 2, 0)});
    // Less gold than the 3400 needed and more yuanbao than the 19 needed, so both outcomes of the
    // price display are covered.
    role().dwGold = 2000;
    role().yb = 100;
    open();
    tapWidget(16219);  // the sword tab
    EXPECT_EQ(text(31525), "破军斩");
    EXPECT_EQ(text(37535), "3");
    EXPECT_FALSE(w(501)->isVisible());
    EXPECT_FALSE(w(37742)->isVisible());
    EXPECT_EQ(w(49283)->getColor(), g_color.Blue);
    EXPECT_EQ(litStars(), 4);
    // Star 5 of stage 3: 340 experience, 3400 gold (more than owned), 19 yuanbao.
    EXPECT_EQ(rich(34486), "2000/3400金币");
    EXPECT_EQ(text(45197), "19元宝");
    EXPECT_EQ(w(45197)->getColor(), g_color.Green);
    EXPECT_FLOAT_EQ(w(45197)->getPositionX(), 127);
    EXPECT_EQ(rich(45987), "攻击+13");
    // Two whole stages and four stars of the third.
    double fv = 0;
    // A finished stage counts with all ten of its stars: 10 + 10 + 4 = 24 star values for stage 3
    // with four stars.
    for (int64_t key : {10010001, 10010002}) {
        for (int star = 1; star <= 10; ++star) fv += starValue(key, star);
    }
    for (int star = 1; star <= 4; ++star) fv += starValue(10010003, star);
    EXPECT_EQ(text(7139), std::to_string(static_cast<int64_t>(std::ceil(fv))));
    frames(120);
    EXPECT_NEAR(w(39233)->getScaleX(), 150.0 / 340, 0.01) << "the bar eased to the ratio";
    // Compares the last three bytes, which is the length of this character in UTF-8. The number
    // before it is not checked.
    EXPECT_EQ(text(6718).substr(text(6718).size() - 3), "秒");

    // At the last stage the two stars in the data no longer matter: costs and gain give way to the
    // same text and the bar fills up.
    tapWidget(26782);  // the staff tab: stage 10 is the last
    EXPECT_EQ(rich(34486), "已满阶");
    EXPECT_EQ(rich(45987), "已满阶");
    EXPECT_EQ(text(45197), "已满阶");
    frames(120);
    EXPECT_NEAR(w(39233)->getScaleX(), 1.0, 0.01);
}

TEST_F(SkillGrowthTest, TabsShowTheirWidgetsAndTheBondTabItsPetCondition) {
    // Skill 50001 is learned and 50000 is not, so slots 1 and 2 of the bond tab show the two kinds
    // of panel.
    learn({skill(100100, 1), {.nID = 50001, .nLevel = 2, .nSkillBelong = 10}});
    open();
    EXPECT_EQ(w(44974)->getColor(), (engine::Color3B{128, 128, 128}));
    tapWidget(44974);
    EXPECT_EQ(w(44974)->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_TRUE(w(43751)->isVisible());
    EXPECT_TRUE(w(5742)->isVisible());
    EXPECT_FALSE(w(48119)->isVisible());
    EXPECT_FALSE(w(18940)->isVisible());
    // Slot 1 (50000) is not learned: its pet's training condition.
    EXPECT_EQ(text(49283), "将宠物灵狐培养到10级");
    EXPECT_TRUE(w(601)->isVisible());
    EXPECT_FALSE(w(602)->isVisible());
    // Bond skills have no stars, so the star places hold an empty picture.
    EXPECT_EQ(picture(w(11)), "res/img/ept.png");
    EXPECT_EQ(text(7139), "0");
    // Slot tags of this tab run on from 211: 212 is slot 2 with skill 50001, 215 is slot 5 with
    // skill 50004.
    tapWidget(212);
    EXPECT_EQ(text(37535), "2");
    EXPECT_EQ(text(12856), "羁绊石×4");
    tapWidget(215);  // no pet row teaches 50004
    EXPECT_EQ(text(49283), "没有找到该技能的学习条件50004");
    tapWidget(16219);
    EXPECT_FALSE(w(43751)->isVisible());
    EXPECT_TRUE(w(48119)->isVisible());
}

TEST_F(SkillGrowthTest, PressesAreThrottledFromTheLastAcceptedRequest) {
    learn({skill(200100, 1)});
    open();
    // The yuanbao switch is part of the request, so it has to be on before the press for byb to be
    // true.
    tapWidget(13842);  // yuanbao on
    EXPECT_TRUE(w(38911)->isVisible());
    tapWidget(57610);
    ASSERT_EQ(sentStarUps(), 1);
    const auto sent = socket.last<netData::stUpGradeSkillValue>(kStarUpCmd);
    EXPECT_EQ(sent.nskillid(), 200100);
    EXPECT_TRUE(sent.byb());
    EXPECT_FALSE(sent.bonekey());
    frames(18);  // 0.3 s
    tapWidget(57610);
    EXPECT_EQ(sentStarUps(), 1) << "a star-up 0.3 s after an accepted one";
    frames(30);  // 0.8 s
    // The one-key press has a longer wait than the single star-up: 18 + 30 frames are 0.8 s, still
    // too early for it.
    tapWidget(56754);
    EXPECT_EQ(sentStarUps(), 1) << "a one-key press 0.8 s after an accepted star-up";
    // Only 0.1 s after the refused one-key press but 0.9 s after the accepted star-up. The request
    // goes out, so refused presses do not start the wait again.
    frames(6);  // 0.9 s: a star-up is due again
    tapWidget(57610);
    EXPECT_EQ(sentStarUps(), 2);
    // 61 frames are just over a second since the second request, enough for the one-key press too.
    frames(61);
    tapWidget(56754);
    ASSERT_EQ(sentStarUps(), 3);
    EXPECT_TRUE(socket.last<netData::stUpGradeSkillValue>(kStarUpCmd).bonekey());
}

TEST_F(SkillGrowthTest, LockedFunctionAndRedDot) {
    learn({skill(200100, 1)});
    bool tipCleared = false;
    // The hooks are in place before the opening because the red dot is expected as soon as the
    // screen is up.
    skillGrowthHooks().starUpTip = [] { return true; };
    skillGrowthHooks().clearStarUpTip = [&] { tipCleared = true; };
    // An empty optional means the function is open. Function 8 answers with the message to show
    // instead.
    skillGrowthHooks().lockedMessage = [](int function) { return function == 8 ? std::optional<int>(380118) : std::nullopt; };
    open();
    ASSERT_NE(w(57610)->getChildByTag(1), nullptr) << "the red dot";
    // The press clears the dot and the tip even though the lock then keeps the request from being
    // sent.
    tapWidget(57610);
    EXPECT_EQ(w(57610)->getChildByTag(1), nullptr);
    EXPECT_TRUE(tipCleared);
    EXPECT_EQ(sentStarUps(), 0);
    EXPECT_TRUE(shown(380118));
}

TEST_F(SkillGrowthTest, RepliesMoveOneStarAndCompleteStages) {
    learn({starred(200100, 1, 0, 0), starred(200200, 1, 9, 0)});
    open();
    // The amounts in these tests fit 100 for each stage plus 10 for each star already held: star 1
    // of stage 1 needs 100, its tenth star 100 + 90 = 190, star 5 of stage 3 300 + 40 = 340.
    reply(0, 200100, 100);  // exactly the first star's 100
    EXPECT_EQ(skillStarCopy(200100)->nSkillGradeLevel, 1);
    EXPECT_EQ(skillStarCopy(200100)->nSkillGradevalue, 0);
    EXPECT_EQ(litStars(), 1);
    // 390 of the 500 are left over, yet they neither carry on nor light a third star: one reply
    // moves one star at most.
    reply(0, 200100, 500, 5);  // past star 2's 110: one star, the surplus lost
    EXPECT_EQ(skillStarCopy(200100)->nSkillGradeLevel, 2);
    EXPECT_EQ(skillStarCopy(200100)->nSkillGradevalue, 0);
    reply(0, 200100, 30);
    EXPECT_EQ(skillStarCopy(200100)->nSkillGradevalue, 30);
    reply(0, 200200, 190);  // the tenth star of stage 1
    EXPECT_EQ(skillStarCopy(200200)->nLevel, 2);
    EXPECT_EQ(skillStarCopy(200200)->nSkillGradeLevel, 0);
    EXPECT_EQ(text(37535), "2") << "the panel shows the replied skill's slot";
    engine::Node* host = w(45202);
    int labels = 0;
    int effects = 0;
    // No frame has passed since the first reply, so the labels of all four are still there. They
    // are told from the effects by being image widgets.
    for (engine::Node* child : host->getChildren()) {
        if (dynamic_cast<engine::ImageView*>(child)) {
            ++labels;
        } else {
            ++effects;
        }
    }
    EXPECT_EQ(labels, 4);
    EXPECT_GE(effects, 1);
    frames(240);
    for (engine::Node* child : host->getChildren()) {
        EXPECT_EQ(dynamic_cast<engine::ImageView*>(child), nullptr) << "the gain labels faded out";
    }
    // Until the closing the role's list keeps the old stars.
    EXPECT_EQ(Get_Skill_FV(), skillStarFightValue(200200, 1, 9));
    CloseUI_Skill_LVUP();
    EXPECT_EQ(role().Attribute->Skill[0].nSkillGradeLevel, 2);
    EXPECT_EQ(role().Attribute->Skill[0].nSkillGradevalue, 30);
    EXPECT_EQ(role().Attribute->Skill[1].nLevel, 2);
    EXPECT_EQ(Get_Skill_FV(), skillStarFightValue(200100, 1, 2) + skillStarFightValue(200200, 2, 0));
}

TEST_F(SkillGrowthTest, RefusalsAndStrangeReplies) {
    learn({starred(200100, 2, 3, 10)});
    open();
    struct Case {
        const char* what;
        int code;
        std::vector<int> messages;
        bool popup;
    };
    // Message numbers are 40000 plus the code, as in 3 giving 40003. Codes 4 and 8 are exceptions
    // that show no message.
    const Case cases[] = {
        {"code 4 is silent", 4, {}, false},
        {"another code names its message", 3, {40003}, false},
        {"code 8 opens the sword popup", 8, {}, true},
    };
    for (const Case& c : cases) {
        // Clears what the previous row showed, so each row is compared with its own messages.
        resetSysMsg();
        reply(c.code, 200100, 50);
        EXPECT_EQ(shownMessages(), c.messages) << c.what;
        EXPECT_EQ(GetVisibleUI_Skill_Info().has_value(), c.popup) << c.what;
        EXPECT_EQ(skillStarCopy(200100)->nSkillGradevalue, 10) << c.what << ": nothing changes";
    }
    CloseUI_Skill_Info();
    reply(0, 123456, 50);
    EXPECT_TRUE((0 < log.count("123456"))) << "a reply for another skill is logged";
    // An unknown rate is logged but does not void the gain: 10 + 50 = 60.
    reply(0, 200100, 50, 7);
    EXPECT_TRUE((0 < log.count("错误的升星暴击")));
    EXPECT_EQ(skillStarCopy(200100)->nSkillGradevalue, 60);
}

TEST_F(SkillGrowthTest, ReplyWhileClosedGoesIntoTheRoleList) {
    learn({starred(100200, 4, 9, 0)});
    // With no screen open there are no copies, so the reply changes the role's list directly. Even
    // 9999 completes just the tenth star: stage 5 with no stars.
    reply(0, 100200, 9999);
    EXPECT_EQ(role().Attribute->Skill[0].nLevel, 5);
    EXPECT_EQ(role().Attribute->Skill[0].nSkillGradeLevel, 0);
    open();
    tapWidget(16219);
    tapWidget(112);
    EXPECT_EQ(text(37535), "5") << "the next opening shows the star";
}

TEST_F(SkillGrowthTest, ClosingWritesBackRunsTheCallbackAndEndsTheTimers) {
    learn({starred(100100, 2, 1, 0), {.nID = 50000, .nLevel = 1, .nSkillBelong = 10}});
    int closed = 0;
    open([&] { ++closed; });
    FUN_Shader_HD(w(54732));
    reply(0, 100100, 210);  // star 2 of stage 2
    CloseUI_Skill_LVUP();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(getSkillLvUpNode(), nullptr);
    EXPECT_EQ(role().Attribute->Skill[0].nSkillGradeLevel, 2);
    // A second close must do nothing, or the callback would run twice.
    CloseUI_Skill_LVUP();
    EXPECT_EQ(closed, 1) << "nothing while closed";
    frames(120);  // the timers end at their first tick
    // A timer that kept looking for widgets of the closed screen would leave this line in the log
    // during the two seconds.
    EXPECT_EQ(log.count("has no widget"), 0);
}

TEST_F(SkillGrowthTest, BondUpgradeHoldsTheScreenUntilItsAnswerOrFiveSeconds) {
    learn({{.nID = 50000, .nLevel = 1, .nSkillBelong = 10}});
    open();
    tapWidget(44974);
    tapWidget(26129);
    ASSERT_EQ(socket.count(kBondUpCmd), 1);
    EXPECT_EQ(socket.last<netData::stUpgradeJBSkill>(kBondUpCmd).skillid(), 50000);
    // Both taps come before the answer and must be dropped: a close or a change of tab here would
    // pull away the panel that the answer belongs to.
    tapWidget(54147);
    tapWidget(16219);
    EXPECT_NE(getSkillLvUpNode(), nullptr) << "the close button waits";
    EXPECT_TRUE(w(43751)->isVisible()) << "the tabs wait";
    netData::stUpgradeJBSkillRet ret;
    // A refusal ends the hold just as an answer should, and its message number is 41000 plus the
    // code.
    ret.set_code(2);
    CallBack_19_28(ret);
    EXPECT_TRUE(shown(41002));
    tapWidget(16219);
    EXPECT_FALSE(w(43751)->isVisible());
    tapWidget(44974);
    tapWidget(26129);
    // 310 frames are about 5.2 s. This time no answer comes, so the close button works again only
    // because the hold runs out.
    frames(310);  // 5 s without an answer
    tapWidget(54147);
    EXPECT_EQ(getSkillLvUpNode(), nullptr);
}

TEST_F(SkillGrowthTest, FightValueCountsEarlierStagesAndSkipsMissingRows) {
    learn({});
    EXPECT_EQ(Get_Skill_FV(), 0);
    learn({skill(100100, 1), skill(50000, 3)});
    EXPECT_EQ(Get_Skill_FV(), 0) << "stage 1 without stars; bond skills count nothing";
    // The table ends at stage 10, so the skill at stage 12 counts nothing at all, not even the
    // stages below.
    learn({starred(100100, 3, 4, 0), starred(200400, 2, 1, 0), starred(100300, 12, 0, 0)});
    EXPECT_EQ(Get_Skill_FV(), skillStarFightValue(100100, 3, 4) + skillStarFightValue(200400, 2, 1))
        << "a stage without a row adds nothing";
    EXPECT_GT(skillStarFightValue(100100, 3, 4), skillStarFightValue(100100, 3, 3));
    EXPECT_EQ(LearnSkillByIDAndLevel(100100, 11), nullptr);
    ASSERT_NE(LearnSkillByIDAndLevel(200300, 7), nullptr);
    EXPECT_EQ(LearnSkillByIDAndLevel(200300, 7)->id, 20030007);
}

TEST_F(SkillGrowthTest, GuideButtonsAreRegisteredAtLoad) {
    defineClientModules();
    // Loading the module registers the handlers; they are looked up by layout name and widget tag,
    // with no need for the widget itself.
    ASSERT_TRUE(require("res/UIEditor/Code/Skill_LVUP"));
    learn({skill(200100, 1)});
    open();
    frames(40);  // past the throttle that starts at the load
    auto close = guideButtonHandler(kLayout, 54147);
    ASSERT_TRUE(close);
    ASSERT_TRUE(guideButtonHandler(kLayout, 57610));
    ASSERT_TRUE(guideButtonHandler(kLayout, 56754));
    // The guide passes no sender, so the handler has to work with a null widget and react to the
    // touch end alone.
    guideButtonHandler(kLayout, 57610)(nullptr, engine::kTouchEnded);
    EXPECT_EQ(sentStarUps(), 1);
    close(nullptr, engine::kTouchEnded);
    EXPECT_EQ(getSkillLvUpNode(), nullptr);
}

}  // namespace
