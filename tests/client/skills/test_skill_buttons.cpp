// The skill bar's extra buttons on a bar of plain buttons: the bond-skill button's pictures,
// refusals and cast, the transform button's single hide timer and auto-fight's press, the
// auto-fight button by the map, the side panel's boss rows and slide, the call icons, the NPC
// button and the debug line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "about_activities.pb.h"
#include "client/effects/CooldownWipe.h"
#include "client/effects/FrameTables.h"
#include "client/frame/DataTables.h"
#include "client/frame/Timer.h"
#include "client/hud/AutoFight.h"
#include "client/kit/SysMsg.h"
#include "client/skills/AutoFightButton.h"
#include "client/skills/BondSkill.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillBarPanel.h"
#include "client/skills/SkillTable.h"
#include "client/skills/SkillHooks.h"
#include "client/skills/SkillButtons.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillBarPanel.h"
#include "client/skills/SkillTable.h"
#include "client/skills/SpecialSkill.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/MapInfo.h"
#include "client/world/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// Bond skill 50000 (20 s, 30 mana), the sword's slot-2 skill 100200 at level 2 (8 s) and the
// transform 110200 at level 2.
constexpr const char* kSkills = R"({
  "5000001": {"nSkillID": 50000, "nSkillLev": 1, "skillBelong": 10, "Skillsbigicon": 50000,
              "CoolDownTime": 20000, "ManaCost": 30},
  "10020002": {"nSkillID": 100200, "nSkillLev": 2, "Weaponlimitation": 1, "IsSkillAssault": 1,
               "CoolDownTime": 8000, "ManaCost": 5},
  "11020002": {"nSkillID": 110200, "nSkillLev": 2, "CoolDownTime": 0, "ManaCost": 0}
})";
// A row's key is the skill id times 100 plus the level, and Order gives the slot. This one row
// puts 100200 on button 2.
constexpr const char* kStages = R"({"10020002": {"nID": 100200, "level": 2, "Order": 2}})";
// The texts are cut down to single letters, so a message is told by its id. Row 380128 keeps its
// %s because the tests check the text filled in there.
constexpr const char* kMessages = R"({
  "380128": {"CONTENT": "%s", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 2, "frequency": 1},
  "200048": {"CONTENT": "s", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 2, "frequency": 1},
  "200030": {"CONTENT": "m", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 2, "frequency": 1}
})";

// The tags looked up on the bar in these tests and by the binding. Every one of them gets a plain
// button, so no shipped layout is needed.
constexpr int kBarTags[] = {kBondSkillButtonTag, kSpecialSkillButtonTag, kSkillButton2Tag,
                            kAutoFightButtonTag, kYzExitTag,         kYzSlideTag,
                            kDreamlandIconTag,   kPetTrialIconTag,   kNpcButtonTag,
                            kBagButtonTag,       kDevelopHubTag,     kMenuToggleTag,
                            25083, 11, 17, 19, 39297, 18, 13033, 12, 14, 15, 13, 20, 21, 16};

// Sets up small tables, a world and a hand-made bar. A test calls enterWorld itself, as some need
// to change the map row first.
class SkillButtonsTest : public testsupport::MapTablesFixture {
protected:
    static inline const ActorKey kRole = playerActorKey(70001);

    void SetUp() override {
        MapTablesFixture::SetUp();
        saved_ = skillButtonHooks();
        // The tables are written under the update folder, so the directory has to be there before
        // the first writeTable.
        std::filesystem::create_directories(update_ / "res" / "config");
        writeTable(kSkillTable, kSkills);
        writeTable(kSkillLearnTable, kStages);
        ASSERT_EQ(loadSysMsgText(kMessages, "test"), 3);
        ASSERT_TRUE(loadEffectAniTable());
        loadDataTable("mydb_npcgen_tbl");
    }
    void TearDown() override {
        skillButtonHooks() = saved_;
        // The bar's node is unregistered before bar_ gives up its reference, so that nothing looks
        // up a widget on a released layout.
        setMainSkillNode(nullptr);
        bar_ = nullptr;
        MapTablesFixture::TearDown();
    }

    void writeTable(const std::string& table, const std::string& json) {
        // The stream is a temporary that is closed at the end of this statement. The file is
        // therefore complete before the next line loads it.
        std::ofstream(update_ / "res" / "config" / (table + ".json")) << json;
        loadDataTable(table);
    }
    // The shipped map table with the map's Botting and kind replaced, read again.
    void setMapRow(int mapId, int botting, int kind) {
        std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/config/mydb_mapinfo_tbl.json");
        nlohmann::json maps = nlohmann::json::parse(in);
        maps[std::to_string(mapId)]["Botting"] = botting;
        maps[std::to_string(mapId)]["nSpecialMark"] = kind;
        const auto path = update_ / "res" / "config" / "mydb_mapinfo_tbl.json";
        std::ofstream(path) << maps.dump();
        ASSERT_TRUE(loadMapInfoTable());
        loadDataTable("mydb_mapinfo_tbl");
    }
    // A world on map 1004 and a bar of plain buttons, bound.
    void enterWorld(int64_t level = 45) {
        ASSERT_TRUE(createWorld(1004, 20, 20, kRole));
        role().Attribute->Level = level;
        role().Attribute->MP = 100;
        // The order matters to the tests: Skill[0] is the bond skill, whose leftMs they set
        // directly, and Skill[1] is the level 2 skill of button 2.
        role().Attribute->Skill = {{.nID = 50000, .nLevel = 1, .nSkillBelong = 10},
                                   {.nID = 100200, .nLevel = 2}};
        bar_ = engine::Layout::create(engine::Size{960, 640});
        float x = 0;
        for (int tag : kBarTags) {
            engine::Ref<engine::Button> b = engine::Button::create("res/none.png");
            // The buttons stand 10 apart and are 80 wide, so they overlap. That does no harm,
            // since the tests call the press functions and do not touch by position.
            b->setContentSize({80, 80});
            b->setPosition(x, 100);
            b->setTag(tag);
            bar_->addChild(b.get());
            x += 10;
        }
        // The width of 200 is also the distance of the panel's slide, which the slide test relies
        // on.
        engine::Ref<engine::Layout> panel = engine::Layout::create(engine::Size{200, 300});
        panel->setTag(kYzPanelTag);
        panel->setPosition(700, 200);
        bar_->addChild(panel.get());
        engine::Ref<engine::Text> line = engine::Text::create("", "Arial", 16);
        line->setTag(kDebugLineTag);
        bar_->addChild(line.get());
        setMainSkillNode(bar_.get());
        bindSkillBarButtons(bar_.get());
    }
    static Actor_Data& role() { return *Player_GetPlayers(); }
    // Gives null for a widget that is not a button, such as the side panel or the debug line.
    engine::Button* button(int tag) { return dynamic_cast<engine::Button*>(skillBarWidget(tag)); }
    static std::vector<std::pair<int, std::string>> messages() {
        std::vector<std::pair<int, std::string>> out;
        // A message without a text is listed with an empty string, so the expected pairs can be
        // written without optionals.
        for (const auto& m : sysMsgRecentList()) out.emplace_back(m._nMsgId, m._sMsg.value_or(""));
        return out;
    }

    engine::Ref<engine::Layout> bar_;
    SkillButtonHooks saved_;
};

TEST_F(SkillButtonsTest, TheBondButtonShowsTheLockTheBlankOrTheActiveSkillWithItsCooldown) {
    // Level 39 is one below the opening level, so the lock picture wins. At 40, with no active
    // bond skill, the blank one takes its place.
    enterWorld(39);
    Change_JB_Skill();
    EXPECT_EQ(button(kBondSkillButtonTag)->getNormalFile(), "res/img/skill_icon/lock.png");
    role().Attribute->Level = 40;
    Change_JB_Skill();
    EXPECT_EQ(button(kBondSkillButtonTag)->getNormalFile(), "res/img/skill_icon/blank.png");

    role().Attribute->petJiBanSkillID = 50000;
    role().Attribute->Skill[0].leftMs = 12000;
    // With true as the second argument the picture is set but the 12 s cooldown starts no wipe.
    // The plain call that follows starts it.
    Change_JB_Skill(std::nullopt, true);
    EXPECT_EQ(button(kBondSkillButtonTag)->getNormalFile(), "res/img/skill_icon/50000.png");
    EXPECT_FALSE(Shader_CD_Running(button(kBondSkillButtonTag)));
    Change_JB_Skill();
    EXPECT_TRUE(Shader_CD_Running(button(kBondSkillButtonTag)));
    // A skill that is not in the list leaves the picture as it was.
    Change_JB_Skill(50004);
    EXPECT_EQ(button(kBondSkillButtonTag)->getNormalFile(), "res/img/skill_icon/50000.png");
}

TEST_F(SkillButtonsTest, TheBondButtonRefusesWithItsMessagesAndCastsOnceInTheGuard) {
    enterWorld(39);
    int unfight = 0;
    skillButtonHooks().setUnFightMode = [&] { ++unfight; };
    // Casts are counted from this figure, so the checks don't depend on what was recorded before.
    const size_t sent = usedSkills().size();
    pressBondSkill(kButtonPressed);
    EXPECT_TRUE(messages().empty()) << "only the release acts";
    // The four releases each fail at a later test than the one before: level, no active skill,
    // stun, then 10 mana against the 30 that the skill costs.
    g_click_31747();
    role().Attribute->Level = 40;
    g_click_31747();
    role().Attribute->petJiBanSkillID = 50000;
    role().Stun = 1;
    g_click_31747();
    role().Stun = 0;
    role().Attribute->MP = 10;
    g_click_31747();
    frames(10);
    const std::vector<std::pair<int, std::string>> expected = {
        {380128, "羁绊技能40级开启"},
        {380128, "未设置出战羁绊技能，请前往宠物界面设置"},
        {200048, ""},
        {200030, ""}};
    EXPECT_EQ(messages(), expected);

    role().Attribute->MP = 100;
    role().Attribute->Skill[0].leftMs = 500;
    // The 500 ms are set right before the press, so the skill is still cooling and mana is no
    // longer the reason for the refusal.
    g_click_31747();
    frames(10);
    EXPECT_EQ(usedSkills().size(), sent) << "a cooling bond skill is refused silently";
    role().Attribute->Skill[0].leftMs = 0;
    g_click_31747();
    g_click_31747();
    ASSERT_EQ(usedSkills().size(), sent + 1) << "the second tap falls in the 0.1 s guard";
    EXPECT_EQ(usedSkills().back(), 5000001);
    // The battle mode hook has run once, for the one cast so far. The refused releases and the tap
    // inside the guard did not call it.
    EXPECT_EQ(unfight, 1);
    frames(10);
    g_click_31747();
    EXPECT_EQ(usedSkills().size(), sent + 2);
}

TEST_F(SkillButtonsTest, ASecondTransformShowRestartsTheOneHideTimerAndAHideCancelsIt) {
    enterWorld();
    double afterimages = 0;
    skillButtonHooks().startAfterimages = [&](double s) { afterimages = s; };
    engine::Node* transform = skillBarWidget(kSpecialSkillButtonTag);
    transform->setVisible(false);
    ShowSpecalSkill();
    EXPECT_TRUE(transform->isVisible());
    // The child with tag 1 is added by the show and removed again when the button hides, so it
    // tells whether the show was fully undone.
    EXPECT_NE(transform->getChildByTag(1), nullptr);
    EXPECT_DOUBLE_EQ(afterimages, 8);
    frames(300);  // 5 s of the 8
    ShowSpecalSkill();
    // This is 10 s after the first show and 5 s after the second. A first timer still running
    // would have hidden the button at 8 s.
    frames(300);
    EXPECT_TRUE(transform->isVisible()) << "the first show's timer no longer cuts it short";
    // Another 190 frames bring the second show to about 8.2 s, just past its end.
    frames(190);
    EXPECT_FALSE(transform->isVisible());
    EXPECT_EQ(transform->getChildByTag(1), nullptr);

    ShowSpecalSkill();
    HideSpecalSkill();
    frames(60);
    ShowSpecalSkill();
    // The 60 and 420 frames add up to 8 s since the cancelled show, the moment its timer would
    // have fired. The new show is then 7 s old and must still be up.
    frames(420);
    EXPECT_TRUE(transform->isVisible()) << "the hidden show's timer was cancelled";
}

TEST_F(SkillButtonsTest, AutoFightPressesTheTransformWhileItIsUpWithoutPausingTheAttack) {
    enterWorld();
    int unfight = 0;
    skillButtonHooks().setUnFightMode = [&] { ++unfight; };
    skillBarWidget(kSpecialSkillButtonTag)->setVisible(false);
    EXPECT_FALSE(Can_Use_NuLongZhan());
    ShowSpecalSkill();
    const size_t sent = usedSkills().size();
    // The call does more than ask: while the transform is showing it presses the button itself, as
    // the extra cast on the next line proves. While it is hidden, it returns false.
    EXPECT_TRUE(Can_Use_NuLongZhan());
    ASSERT_EQ(usedSkills().size(), sent + 1);
    EXPECT_EQ(usedSkills().back(), 11020002);
    // The press by auto-fight leaves setUnFightMode alone, so the attack goes on; the player's own
    // press below calls it once.
    EXPECT_EQ(unfight, 0);
    frames(10);
    pressSpecialSkill();
    EXPECT_EQ(unfight, 1);
    // Skill button 2 hidden: the press does nothing.
    frames(10);
    skillBarWidget(kSkillButton2Tag)->setVisible(false);
    pressSpecialSkill();
    // The total is still the two earlier casts. The transform button itself is showing, so the
    // hidden button 2 is what stops the press.
    EXPECT_EQ(usedSkills().size(), sent + 2);
}

TEST_F(SkillButtonsTest, TheAutoFightButtonFollowsTheMapAndTheRunningState) {
    // Botting 0 forbids auto-fight on the map. The button is then hidden and also refuses touches.
    setMapRow(1004, 0, 0);
    enterWorld();
    UpdateAutoFightBtn();
    EXPECT_FALSE(button(kAutoFightButtonTag)->isVisible());
    EXPECT_FALSE(button(kAutoFightButtonTag)->isTouchEnabled());

    // The row changes while the world stands, so the button has to read the map table at each
    // update and not just on entering.
    setMapRow(1004, 1, 27);
    UpdateAutoFightBtn();
    EXPECT_TRUE(button(kAutoFightButtonTag)->isVisible());
    EXPECT_EQ(button(kAutoFightButtonTag)->getChildByTag(kAutoFightAnimationTag), nullptr);
    std::vector<bool> drivers;
    skillButtonHooks().autoRunDrivers = [&](bool on) { drivers.push_back(on); };
    pressAutoFightButton();
    EXPECT_TRUE(GetIsAutoFight());
    EXPECT_EQ(autoFightLeash(), 4) << "maps of kind 27 chase over four screens";
    EXPECT_EQ(drivers, std::vector<bool>{true});
    // The press switches the state, and the animation is added or removed by the update, which is
    // why an update follows each press before the child is checked.
    UpdateAutoFightBtn();
    EXPECT_NE(button(kAutoFightButtonTag)->getChildByTag(kAutoFightAnimationTag), nullptr);
    pressAutoFightButton();
    UpdateAutoFightBtn();
    EXPECT_EQ(button(kAutoFightButtonTag)->getChildByTag(kAutoFightAnimationTag), nullptr);
    EXPECT_EQ(drivers, (std::vector<bool>{true, false}));
}

// Builds the boss message from rows of status, boss id and refresh time, in the order in which the
// rows are given.
netData::stDemonBurialWastelandRightInfo bosses(
    std::initializer_list<std::tuple<int, int64_t, int64_t>> rows) {
    netData::stDemonBurialWastelandRightInfo msg;
    for (auto [status, id, refresh] : rows) {
        auto* b = msg.add_bossinfos();
        b->set_status(status);
        b->set_bossid(id);
        b->set_refreshtime(refresh);
    }
    return msg;
}

TEST_F(SkillButtonsTest, TheBossRowsPutTheAliveFirstThenTheWaitingByEarliestRefresh) {
    setMapRow(1004, 0, 0);
    enterWorld();
    bool trackerShown = true;
    skillButtonHooks().missionListVisible = [&](bool v) { trackerShown = v; };
    HideYzUI();
    // Status 1 is a boss that can be killed, 0 one that waits, and boss 9 with status 2 is
    // dropped. Bosses 5 and 6 keep the message's order; 8, 4 and 7 follow by their times 100, 200
    // and 300.
    CallBack_28_135(bosses({{0, 7, 300}, {1, 5, 0}, {0, 8, 100}, {2, 9, 0}, {1, 6, 0}, {0, 4, 200}}));
    std::vector<std::pair<int64_t, std::string>> order;
    for (const YZ_BossEntry& r : skillBarBossRows()) order.emplace_back(r.bossID, r.b_Killer);
    const std::vector<std::pair<int64_t, std::string>> expected = {
        {5, "可击杀"}, {6, "可击杀"}, {8, "未刷新"}, {4, "未刷新"}, {7, "未刷新"}};
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(skillBarWidget(kYzPanelTag)->isVisible()) << "off a wasteland map only the rows";
    EXPECT_TRUE(trackerShown);

    // Kind 36 makes the map a wasteland map. The same message now shows the panel and the exit
    // button and hides the mission tracker.
    setMapRow(1004, 0, 36);
    CallBack_28_135(bosses({{1, 5, 0}}));
    EXPECT_TRUE(skillBarWidget(kYzPanelTag)->isVisible());
    EXPECT_TRUE(skillBarWidget(kYzExitTag)->isVisible());
    EXPECT_FALSE(trackerShown);
    // A new message replaces the rows and does not add to them: five rows become one.
    EXPECT_EQ(skillBarBossRows().size(), 1u);
}

TEST_F(SkillButtonsTest, ATapDuringASlideTurnsBothWidgetsBackFromWhereTheyStand) {
    enterWorld();
    engine::Node* toggle = skillBarWidget(kYzSlideTag);
    engine::Node* panel = skillBarWidget(kYzPanelTag);
    const float toggleRest = toggle->getPositionX(), panelRest = panel->getPositionX();
    slideSkillBarPanel();
    // The flag changes as soon as the slide starts, so a tap on the way reads the new direction
    // and turns the panel round.
    EXPECT_FALSE(skillBarPanelShown());
    frames(3);  // 100 px of the panel's 200
    EXPECT_NEAR(panel->getPositionX(), panelRest + 100, 1);
    slideSkillBarPanel();
    EXPECT_TRUE(skillBarPanelShown());
    // Two frames back from the halfway point have to bring the panel below it. If the first slide
    // were still running, it would pull the other way.
    frames(2);
    EXPECT_LT(panel->getPositionX(), panelRest + 100) << "the first slide has stopped";
    frames(10);
    EXPECT_FLOAT_EQ(panel->getPositionX(), panelRest);
    EXPECT_FLOAT_EQ(toggle->getPositionX(), toggleRest);
    // Run without a tap in between, the slide moves the panel and its toggle by the full 200, so
    // the two stay side by side.
    slideSkillBarPanel();
    frames(10);
    EXPECT_FLOAT_EQ(panel->getPositionX(), panelRest + 200);
    EXPECT_FLOAT_EQ(toggle->getPositionX(), toggleRest + 200);
}

TEST_F(SkillButtonsTest, TheCallIconsBlinkOneAtATimeAndStayHiddenAcrossServers) {
    enterWorld(90);
    bool cross = false;
    int leftTimes = 12;
    skillButtonHooks().crossServer = [&] { return cross; };
    skillButtonHooks().dreamlandLeftTimes = [&] { return leftTimes; };
    engine::Node* dreamland = skillBarWidget(kDreamlandIconTag);
    engine::Node* petTrial = skillBarWidget(kPetTrialIconTag);
    g_showDreamlandIcon(true);
    // The icon fades in over one second and out over the next: after 61 frames the opacity is 255,
    // after 122 it is 0.
    frames(61);
    EXPECT_TRUE(dreamland->isVisible());
    EXPECT_EQ(dreamland->getOpacity(), 255);
    frames(61);
    EXPECT_EQ(dreamland->getOpacity(), 0);

    // The pet-trial icon takes precedence. Showing it removes the dreamland icon, and a request
    // for that icon is refused as long as it is up.
    g_showPetPraIcon(true);
    EXPECT_FALSE(dreamland->isVisible());
    EXPECT_FALSE(dreamlandIconShown());
    g_showDreamlandIcon(true);
    EXPECT_FALSE(dreamlandIconShown()) << "the pet-trial icon keeps it away";
    cross = true;
    frames(121);
    EXPECT_FALSE(petTrial->isVisible());
    cross = false;
    // Hiding the pet-trial icon lets the dreamland icon return if there are enough attempts: 12
    // bring it back here, while the 9 at the end of the test do not.
    g_showPetPraIcon(false);
    EXPECT_FALSE(petTrial->isVisible());
    EXPECT_TRUE(dreamlandIconShown()) << "back with 12 attempts at level 90";
    g_showPetPraIcon(true);
    frames(61);
    EXPECT_TRUE(petTrial->isVisible()) << "it blinks again after a hide";

    leftTimes = 9;
    g_showPetPraIcon(false);
    EXPECT_FALSE(dreamlandIconShown());
}

TEST_F(SkillButtonsTest, TappingTheDreamlandIconAsksAndHidesItWhateverTheAnswer) {
    enterWorld(90);
    std::string asked;
    std::function<void()> confirm;
    int opened = 0;
    // Keeps the callback and does not run it, so the test can look at the icon while the question
    // is still unanswered.
    skillButtonHooks().askFuBenTrips = [&](const std::string& text, std::function<void()> ok) {
        asked = text;
        confirm = std::move(ok);
    };
    skillButtonHooks().openDreamland = [&] { ++opened; };
    g_showDreamlandIcon(true);
    tapDreamlandIcon();
    EXPECT_EQ(asked, "</F0,20,246-208-162-255,noneF/>"
                     "已经累计了至少10次幻境历险的次数，快开启幻境之旅寻找宝物吧！");
    EXPECT_FALSE(dreamlandIconShown());
    EXPECT_FALSE(skillBarWidget(kDreamlandIconTag)->isVisible());
    // Calling an empty std::function throws, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(confirm);
    confirm();
    EXPECT_EQ(opened, 1);
}

TEST_F(SkillButtonsTest, TheNpcButtonWalksToTheNearTappedNpcOrTheOneBesideAndForgetsBoth) {
    enterWorld();
    std::vector<std::pair<int64_t, int64_t>> walks;
    skillButtonHooks().walkToNpc = [&](int64_t x, int64_t y) { walks.emplace_back(x, y); };
    // At (29, 27) the role is one cell away from the first-touched NPC on each axis, so that NPC
    // is chosen although the other id is set too.
    role().LogicPos->x = 29;
    role().LogicPos->y = 27;
    setFirstTouchNpcID(60001);  // at (30, 28): closer than 3 cells
    setTouchNpcID(60002);
    g_click_18469_click();
    EXPECT_EQ(walks, (std::vector<std::pair<int64_t, int64_t>>{{30, 28}}));
    g_click_18469_click();
    EXPECT_EQ(walks.size(), 1u) << "forgotten after the press";

    // Moving the role to x 10 puts the NPC at (30, 28) 20 cells away. The walk then goes to NPC
    // 60002 at (44, 50).
    role().LogicPos->x = 10;
    setFirstTouchNpcID(60001);
    setTouchNpcID(60002);
    g_click_18469_click();
    EXPECT_EQ(walks.back(), (std::pair<int64_t, int64_t>{44, 50}));
    EXPECT_FALSE(touchNpcID().has_value());
    EXPECT_FALSE(firstTouchNpcID().has_value());
}

TEST_F(SkillButtonsTest, TheDebugLineAveragesFifteenFramesAndTakesTheLastFramesColour) {
    enterWorld();
    setTextureSummarySource([] { return std::string("12,20480"); });
    auto* line = dynamic_cast<engine::Text*>(skillBarWidget(kDebugLineTag));
    // Fourteen calls fall one short of the fifteen that make up an average, so the line must still
    // be empty.
    for (int i = 0; i < 14; ++i) ShowFps(60, 30);
    EXPECT_EQ(line->getString(), "");
    // The averages are (14 x 60 + 15) / 15 = 57 frames and (14 x 30 + 15) / 15 = 29 for T. The
    // 20480 KB after the comma become 20 MB, and the last frame's 15 turns the line red despite
    // the good average.
    ShowFps(15, 15);
    EXPECT_EQ(line->getString(),
              "57帧，显存20MB,T=29,P=" + std::to_string(Player_GetAllPlayers().size()));
    EXPECT_EQ(line->getColor(), (engine::Color3B{255, 0, 0}));
    for (int i = 0; i < 15; ++i) ShowFps(40, 1);
    EXPECT_EQ(line->getColor(), (engine::Color3B{255, 255, 0}));

    // The text now has no second number. Even two full rounds at 60 frames a second leave the
    // yellow of the round before.
    setTextureSummarySource([] { return std::string("12"); });
    for (int i = 0; i < 30; ++i) ShowFps(60, 1);
    EXPECT_EQ(line->getColor(), (engine::Color3B{255, 255, 0})) << "no memory figure: no change";
    // The source is set outside the fixture, so it is taken out again here for the tests that
    // follow.
    setTextureSummarySource(nullptr);
}

}  // namespace
