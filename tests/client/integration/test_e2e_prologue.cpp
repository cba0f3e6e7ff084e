// The prologue against the scripted peer: a new role enters the story map, the save points go
// to the peer in order and their replies go on, the end moves the role to map 1004 and the HUD
// comes back; the resumes, the refused save point and the dropped connection.
#include "client/frame/CodePage.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Timer.h"
#include "client/hud/HudTags.h"
#include "client/items/BagCell.h"
#include "client/login/Roles.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillCast.h"
#include "client/story/Prologue.h"
#include "client/story/PrologueScenes.h"
#include "client/story/Overlays.h"
#include "client/story/RewardScreen.h"
#include "client/story/StoryFights.h"
#include "client/story/StoryPictures.h"
#include "client/world/ActorChecks.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "e2e_fixture.h"

#include <cmath>
#include "engine/input/Input.h"
#include "engine/ui/ImageView.h"
#include "native/GameDirector.h"

using namespace client;
using e2e::cmd;

namespace {

class PrologueE2eTest : public e2e::ClientPeerTest {
protected:
    // The story map shown with the HUD, the chain started.
    void enterTheStoryMap(const std::string& scenario) {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud(scenario));
        ASSERT_EQ(GameScene_GetNowMapID(), kPrologueMap);
        ASSERT_TRUE(until([] { return returnLocalStep() != 0; }));
    }
    static engine::Node* headWidget(int tag) {
        engine::Node* head = getPlayerHeadNode();
        return head ? FindWidByTag(head, tag) : nullptr;
    }
    static bool hudButtonsTaken() {
        for (int tag : {hudtag::kBag, hudtag::kChat, hudtag::kMapButton}) {
            engine::Node* w = headWidget(tag);
            if (!w || w->isVisible()) return false;
        }
        return true;
    }
    void expectNoCastRequests() {
        EXPECT_TRUE(peer_->messages(cmd(7, 8)).empty()) << "a cast left the story map";
    }
    // The item and count of each reward cell shown, holder by holder.
    static std::vector<std::pair<int64_t, std::string>> rewardCells() {
        std::vector<std::pair<int64_t, std::string>> shown;
        for (int i = 0; i < 4; ++i) {
            engine::Node* holder = inTheScreenOf(kAwardCloseTag, kAwardFirstHolderTag + i);
            if (!holder || !holder->isVisible()) continue;
            for (engine::Node* child : holder->getChildren()) {
                if (auto* cell = dynamic_cast<CBagCell*>(child); cell && cell->num())
                    shown.emplace_back(cell->modelId(), cell->num()->getString());
            }
        }
        return shown;
    }
    // Closes the reward screen through its close control, once it shows with these cells.
    void closeTheRewardScreen(const std::vector<std::pair<int64_t, std::string>>& cells) {
        ASSERT_TRUE(until([] { return GetVisibleUI_GameBackStoryAward().has_value(); }));
        EXPECT_EQ(rewardCells(), cells);
        tap(onScene(kAwardCloseTag));
        ASSERT_FALSE(GetVisibleUI_GameBackStoryAward().has_value());
    }

    // The reward of save point 3 closed: 9-93, the move to map 1004, 9-94, the HUD given back.
    void endOnMap1004() {
        ASSERT_NO_FATAL_FAILURE(closeTheRewardScreen({{908004, "1"}}));
        ASSERT_TRUE(peerGot(cmd(9, 93)));
        ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1004; }));
        ASSERT_TRUE(peerGot(cmd(9, 94)));
        EXPECT_FALSE(hudButtonsTaken());
    }
    // The open story line's own widget of that tag.
    static engine::Node* inTheLine(int tag) { return inTheScreenOf(kStoryLineTag, tag); }
    // The widget of that tag in the open screen that holds the widget of anchorTag.
    static engine::Node* inTheScreenOf(int anchorTag, int tag) {
        engine::Node* n = onScene(anchorTag);
        while (n && n->getParent() && n->getParent() != native::GameDirector::getInstance().get_game_scene())
            n = n->getParent();
        return n ? FindWidByTagEx(n, tag) : nullptr;
    }
    // Taps each of the next n story lines as it opens, as a reader who reads fast.
    void tapLines(int n, const char* what) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(until([] { return GetVisibleUI_NewGameStory_01().value_or(false); }))
                << what << ": line " << i + 1;
            run(0.1);
            tap(inTheLine(kStoryDimTag));
            ASSERT_FALSE(GetVisibleUI_NewGameStory_01().has_value()) << what;
        }
    }
    // A tap on the map at the cell's centre.
    static void tapCell(int x, int y) {
        engine::input().tap(mapPixelToScreen(cellCentre(x, y)));
    }
    static bool roleNear(int x, int y) {
        const Actor_Data* me = Player_GetPlayers();
        return me && std::hypot(static_cast<double>(me->LogicPos->x - x),
                                static_cast<double>(me->LogicPos->y - y)) < 2;
    }
    // Walks the role to the cell by tapping the map a few cells ahead, near the middle of the
    // screen where no HUD panel lies, until it arrives or the scene moves on.
    void walkTo(int x, int y, int scene) {
        for (int tries = 0; tries < 40 && returnLocalStep() == scene && !roleNear(x, y); ++tries) {
            const Actor_Data* me = Player_GetPlayers();
            const double dx = static_cast<double>(x - me->LogicPos->x);
            const double dy = static_cast<double>(y - me->LogicPos->y);
            const double k = std::min(1.0, 3 / std::max(1.0, std::hypot(dx, dy)));
            tapCell(static_cast<int>(me->LogicPos->x + std::lround(dx * k)),
                    static_cast<int>(me->LogicPos->y + std::lround(dy * k)));
            run(0.8);
        }
    }
    // The shown image of that picture anywhere on the game scene, or null.
    static engine::Node* picture(const std::string& file, engine::Node* from = nullptr) {
        if (!from) from = native::GameDirector::getInstance().get_game_scene();
        for (engine::Node* c : from->getChildren()) {
            if (auto* image = dynamic_cast<engine::ImageView*>(c); image && image->getFile() == file)
                return c;
            if (engine::Node* found = picture(file, c)) return found;
        }
        return nullptr;
    }
    static bool alive(const std::string& key) { return Player_CheckIsLife(ActorKey(key)); }
    // Presses the skill buttons in turn, one every 0.1 s, as a player in a fight does, until
    // done holds.
    bool fightUntil(const std::function<bool()>& done, std::vector<int> buttons,
                    double seconds = 120) {
        for (int i = 0; i < seconds * 10 && !done(); ++i) {
            const int tag = buttons[static_cast<size_t>(i) % buttons.size()];
            if (engine::Node* b = barButton(tag); b && b->isVisible()) tap(b);
            run(0.1);
        }
        return done();
    }
    static engine::Node* barButton(int tag) {
        engine::Node* bar = getMainSkillNode();
        return bar ? FindWidByTag(bar, tag, "主界面_技能") : nullptr;
    }
    static bool anyAlive(const std::vector<std::string>& keys) {
        for (const std::string& k : keys) {
            if (alive(k)) return true;
        }
        return false;
    }
};

TEST_F(PrologueE2eTest, TheLastSavePointEndsThePrologueOnMap1004WithTheHudGivenBack) {
    ASSERT_NO_FATAL_FAILURE(enterTheStoryMap("prologue.json"));
    EXPECT_EQ(returnLocalStep(), 1) << "saved step 0: the opening";
    EXPECT_TRUE(hudButtonsTaken());
    savePoint(3);
    ASSERT_TRUE(peerGot(cmd(9, 91)));
    EXPECT_EQ(lastBody<netData::stNotifySavePlotStep>(cmd(9, 91)).step(), 3);
    ASSERT_NO_FATAL_FAILURE(endOnMap1004());
    EXPECT_TRUE(headWidget(hudtag::kBag)->isVisible());
    run(2);
    EXPECT_EQ(peer_->messages(cmd(9, 93)).size(), 1u);
    EXPECT_EQ(peer_->messages(cmd(9, 94)).size(), 1u);
    expectNoCastRequests();
}

// Which of the three skip buttons the player presses.
struct SkipCase {
    const char* name;
    bool opening, scene7, scene9;
};

class PrologueRunTest : public PrologueE2eTest, public ::testing::WithParamInterface<SkipCase> {
protected:
    void skip() {
        ASSERT_TRUE(prologue().skipOverlay);
        tap(prologue().skipOverlay->getChildren().front());
    }
    void expectHudTakenAndNoCasts(const char* when) {
        EXPECT_TRUE(hudButtonsTaken()) << when;
        EXPECT_TRUE(peer_->messages(cmd(7, 8)).empty()) << when;
    }
};

// The prologue from 9-90 to 9-94, played as a player does: lines tapped as they open, walks by
// taps on the map, the skill buttons pressed at the waves, the pack and the beast, the
// bond-skill replica and the weapon-switch icon pressed; with or without the skips.
TEST_P(PrologueRunTest, FromTheOpeningToMap1004) {
    const SkipCase& skips = GetParam();
    ASSERT_NO_FATAL_FAILURE(enterTheStoryMap("prologue.json"));
    expectHudTakenAndNoCasts("scene 1");
    EXPECT_NE(Player_GetPlayers(ActorKey("Monster-444001")), nullptr) << "the background battle";
    ASSERT_TRUE(until([] { return isOpenUI_CG_02(); }, 60));
    if (skips.opening) {
        run(0.5);
        tap(picture(kSkipButtonImage));
        EXPECT_FALSE(isOpenUI_CG_02()) << "closed at once, the caption still fading in";
    }
    ASSERT_TRUE(until([] { return !isOpenUI_CG_02(); }, 120));
    ASSERT_NO_FATAL_FAILURE(tapLines(3, "scene 3"));
    ASSERT_TRUE(until([] { return returnLocalStep() == 4; }));
    EXPECT_EQ(Player_GetPlayers(ActorKey("Monster-444001")), nullptr) << "the battle is gone";

    walkTo(16, 26, 4);
    ASSERT_TRUE(until([] { return returnLocalStep() == 5; }, 10));
    const std::vector<std::string> wave1{"Monster-510", "Monster-511", "Monster-512", "Monster-513"};
    ASSERT_TRUE(until([&] { return anyAlive(wave1); }));
    ASSERT_TRUE(fightUntil([] { return GetVisibleUI_GameBackStoryAward().has_value(); },
                           {kSkillButton3Tag, kSkillButton2Tag, kSkillButton1Tag}));
    ASSERT_TRUE(peerGot(cmd(9, 91)));
    EXPECT_EQ(lastBody<netData::stNotifySavePlotStep>(cmd(9, 91)).step(), 1);
    EXPECT_FALSE(anyAlive({"Monster-520", "Monster-521", "Monster-522", "Monster-523"}));
    ASSERT_NO_FATAL_FAILURE(closeTheRewardScreen({{908001, "5"}, {908002, "1"}, {908003, "2"}}));
    ASSERT_TRUE(until([] { return returnLocalStep() == 6; }));
    expectHudTakenAndNoCasts("scene 6");

    for (auto [x, y] : {std::pair{22, 23}, std::pair{27, 21}, std::pair{33, 17}}) walkTo(x, y, 6);
    ASSERT_TRUE(until([] { return returnLocalStep() == 7; }, 10));
    EXPECT_NE(Player_GetPlayers(ActorKey(kProloguePet)), nullptr);
    if (skips.scene7) {
        ASSERT_TRUE(until([] { return GetVisibleUI_NewGameStory_01().value_or(false); }));
        ASSERT_NO_FATAL_FAILURE(skip());
        EXPECT_FALSE(GetVisibleUI_NewGameStory_01().has_value());
    } else {
        ASSERT_NO_FATAL_FAILURE(tapLines(7, "scene 7"));
        ASSERT_TRUE(until([] { return GetVisibleUI_NewGameStory_03().has_value(); }));
        ASSERT_NO_FATAL_FAILURE(tapLines(2, "scene 7 after the bond skill"));
    }
    ASSERT_TRUE(until([] { return returnLocalStep() == 8; }));
    EXPECT_FALSE(prologue().skipOverlay);
    EXPECT_EQ(Player_GetPlayers(ActorKey(kProloguePet))->MasterName, Player_GetPlayers()->Name)
        << "the companion is the role's";
    ASSERT_NO_FATAL_FAILURE(tapLines(1, "scene 8"));
    ASSERT_TRUE(until([] { return picture("res/img/skill_icon/19314.png") != nullptr; }));
    tap(picture("res/img/skill_icon/19314.png"));
    const std::vector<std::string> pack{"Monster-801", "Monster-802", "Monster-803", "Monster-804",
                                        "Monster-805", "Monster-806", "Monster-807", "Monster-808"};
    ASSERT_TRUE(fightUntil([] { return returnLocalStep() == 9; },
                           {kSkillButton3Tag, kSkillButton2Tag, kSkillButton1Tag}));
    EXPECT_FALSE(anyAlive(pack));
    ASSERT_TRUE(peerGot(cmd(9, 91), 2));
    EXPECT_EQ(lastBody<netData::stNotifySavePlotStep>(cmd(9, 91)).step(), 2);
    expectHudTakenAndNoCasts("scene 9");

    if (skips.scene9) {
        ASSERT_TRUE(until([] { return Player_GetPlayers(ActorKey("Monster-101")) != nullptr; }, 60));
        ASSERT_NO_FATAL_FAILURE(skip());
        EXPECT_EQ(returnLocalStep(), 10);
        EXPECT_EQ(Player_GetPlayers(ActorKey("Monster-101")), nullptr);
        EXPECT_EQ(Player_GetPlayers(ActorKey("Monster-1010001")), nullptr);
    } else {
        ASSERT_NO_FATAL_FAILURE(tapLines(6, "lines A"));
        ASSERT_TRUE(until([] { return Player_GetPlayers(ActorKey("Monster-104")) != nullptr; }, 60));
        ASSERT_NO_FATAL_FAILURE(tapLines(4, "lines B"));
        ASSERT_TRUE(until([] { return Player_GetPlayers(ActorKey("NPC-50032")) != nullptr; }, 60));
        for (const char* k : {"Player-5555551", "Player-5555552", "Player-5555553"})
            EXPECT_NE(Player_GetPlayers(ActorKey(k)), nullptr) << k;
        ASSERT_NO_FATAL_FAILURE(tapLines(6, "lines C"));
        ASSERT_TRUE(until([] { return isOpenUI_CG_09(); }));
        ASSERT_NO_FATAL_FAILURE(tapLines(4, "lines D"));
        EXPECT_EQ(Player_GetPlayers(ActorKey("Monster-101")), nullptr) << "the hosts are struck down";
        ASSERT_TRUE(until([] { return returnLocalStep() == 10; }, 60));
        ASSERT_NO_FATAL_FAILURE(tapLines(2, "scene 10"));
    }
    EXPECT_NE(game_Map_Return()->getChildByTag(kStarryBackdropTag), nullptr);
    ASSERT_TRUE(until([] { return picture("res/img/skill_icon/13902.png") != nullptr; }, 60));
    EXPECT_EQ(Player_GetPlayers(ActorKey("NPC-50032")), nullptr) << "the guide has gone";
    ASSERT_NE(Player_GetPlayers(ActorKey(kPrologueBoss)), nullptr);
    ASSERT_TRUE(until([] { return picture("res/img/skill_icon/13902.png")->isVisible(); }));
    tap(picture("res/img/skill_icon/13902.png"));
    ASSERT_TRUE(fightUntil([] { return Player_GetPlayers(ActorKey(kPrologueBoss)) == nullptr ||
                                       GetVisibleUI_NewGameStory_01().value_or(false); },
                           {kSkillButton1Tag, kSkillButton2Tag, kSkillButton3Tag, kSkillButton4Tag},
                           300));
    ASSERT_NO_FATAL_FAILURE(tapLines(2, "the defeat"));
    EXPECT_EQ(Player_GetPlayers(ActorKey(kProloguePet)), nullptr);
    ASSERT_TRUE(until([] { return returnLocalStep() == 11; }, 60));
    EXPECT_EQ(Player_GetPlayers()->WuQi_Ani_ID, 0);
    expectHudTakenAndNoCasts("scene 11");
    ASSERT_TRUE(peerGot(cmd(9, 91), 3, 60));
    EXPECT_EQ(lastBody<netData::stNotifySavePlotStep>(cmd(9, 91)).step(), 3);
    ASSERT_NO_FATAL_FAILURE(endOnMap1004());
    EXPECT_EQ(peer_->messages(cmd(9, 91)).size(), 3u);
    EXPECT_EQ(peer_->messages(cmd(9, 93)).size(), 1u);
    EXPECT_EQ(peer_->messages(cmd(9, 94)).size(), 1u);
    expectNoCastRequests();
}

INSTANTIATE_TEST_SUITE_P(Skips, PrologueRunTest,
                         ::testing::Values(SkipCase{"none", false, false, false},
                                           SkipCase{"opening", true, false, false},
                                           SkipCase{"scene7", false, true, false},
                                           SkipCase{"scene9", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ResumeCase {
    const char* scenario;
    int scene;
    std::vector<int64_t> skills;  // taught again on arrival
};

class PrologueResumeTest : public PrologueE2eTest,
                           public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(PrologueResumeTest, TheSavedStepPicksTheScene) {
    ASSERT_NO_FATAL_FAILURE(enterTheStoryMap(GetParam().scenario));
    EXPECT_EQ(returnLocalStep(), GetParam().scene);
    EXPECT_TRUE(hudButtonsTaken());
    for (int64_t id : GetParam().skills) {
        bool known = false;
        for (const auto& k : Player_GetPlayers()->Attribute->Skill) known = known || k.nID == id;
        EXPECT_TRUE(known) << id;
    }
    expectNoCastRequests();
}

INSTANTIATE_TEST_SUITE_P(
    SavedSteps, PrologueResumeTest,
    ::testing::Values(ResumeCase{"prologue-step1.json", 6, {200100, 200200, 200300}},
                      ResumeCase{"prologue-step2.json", 9,
                                 {200100, 200200, 200300, 100100, 100200, 100300, 100400, 50002}},
                      ResumeCase{"prologue-step3.json", 1, {}}));

// A second arrival on the story map in the same run, with another role after a login again:
// the HUD that is shown then has the table's buttons hidden and locked; no second load check
// starts.
TEST_F(PrologueE2eTest, ASecondArrivalWithAnotherRoleTakesTheNewHudsButtonsToo) {
    ASSERT_NO_FATAL_FAILURE(enterTheStoryMap("prologue-second-role.json"));
    ASSERT_TRUE(hudButtonsTaken());
    savePoint(3);
    ASSERT_TRUE(peerGot(cmd(9, 91)));
    ASSERT_NO_FATAL_FAILURE(endOnMap1004());
    // On map 1004 the server drops the first role's connection; the login again enters with
    // 月下仙, who is still on the story map.
    ASSERT_TRUE(until([] { return Player_GetMainRole().text() == "Player-70002"; }, 30));
    ASSERT_TRUE(until([] {
        return GameScene_GetNowMapID() == kPrologueMap && GameScene_IsMapLoaded() && !Is_Loading_2() &&
               getPlayerHeadNode();
    }));
    run(1);
    ASSERT_EQ(GameScene_GetNowMapID(), kPrologueMap);
    // The table: nine hidden, the VIP badge, the portrait and the fight value locked.
    for (int tag : {41663, 12397, 62325, 7929, 49742, 30573, 43791, 44519}) {
        engine::Node* w = headWidget(tag);
        ASSERT_TRUE(w) << tag;
        EXPECT_FALSE(w->isVisible()) << tag;
    }
    auto touchable = [](int tag, int child) {
        engine::Node* w = headWidget(tag);
        if (w && child) w = w->getChildByTag(child);
        auto* widget = dynamic_cast<engine::Widget*>(w);
        return widget && widget->isTouchEnabled();
    };
    EXPECT_FALSE(touchable(3556, 0));
    EXPECT_FALSE(touchable(64832, 100));
    EXPECT_FALSE(touchable(62831, 101));
    size_t loadChecks = 0;
    for (const auto& [id, timer] : Timer_GetAllInfo()) loadChecks += timer.cinfo.find("checkMapLoad") != std::string::npos;
    EXPECT_EQ(loadChecks, 0u) << "the first arrival's check ran and ended; no second one";
    EXPECT_GE(returnLocalStep(), 1) << "the new role's chain runs from the opening";
}

TEST_F(PrologueE2eTest, ARefusedSavePointLeavesTheChainWhereItIs) {
    ASSERT_NO_FATAL_FAILURE(enterTheStoryMap("prologue-refused.json"));
    prologue().scene = 5;
    savePoint(1);
    ASSERT_TRUE(peerGot(cmd(9, 91)));
    run(2);
    EXPECT_FALSE(GetVisibleUI_GameBackStoryAward().has_value());
    EXPECT_EQ(returnLocalStep(), 5);
    EXPECT_EQ(prologue().record, 1);
}

TEST_F(PrologueE2eTest, ADroppedConnectionOnTheStoryMapAsksForARestart) {
    ASSERT_NO_FATAL_FAILURE(enterTheStoryMap("prologue-dropped.json"));
    ASSERT_TRUE(until([] { return netErrorShown(); }, 30));
}

}  // namespace
