// The prologue against the scripted peer: a new role enters the story map, the save points go
// to the peer in order and their replies go on, the end moves the role to map 1004 and the HUD
// comes back; the resumes, the refused save point and the dropped connection.
#include "client/frame/Reconnect.h"
#include "client/hud/HudTags.h"
#include "client/skills/SkillBar.h"
#include "client/story/Prologue.h"
#include "client/story/PrologueScenes.h"
#include "client/story/RewardScreen.h"
#include "client/world/GameScene.h"
#include "e2e_fixture.h"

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
    // Closes the reward screen through its close control, once it shows.
    void closeTheRewardScreen() {
        ASSERT_TRUE(until([] { return GetVisibleUI_GameBackStoryAward().has_value(); }));
        tap(onScene(kAwardCloseTag));
        ASSERT_FALSE(GetVisibleUI_GameBackStoryAward().has_value());
    }
};

TEST_F(PrologueE2eTest, TheLastSavePointEndsThePrologueOnMap1004WithTheHudGivenBack) {
    ASSERT_NO_FATAL_FAILURE(enterTheStoryMap("prologue.json"));
    EXPECT_EQ(returnLocalStep(), 1) << "saved step 0: the opening";
    EXPECT_TRUE(hudButtonsTaken());
    savePoint(3);
    ASSERT_TRUE(peerGot(cmd(9, 91)));
    EXPECT_EQ(lastBody<netData::stNotifySavePlotStep>(cmd(9, 91)).step(), 3);
    ASSERT_NO_FATAL_FAILURE(closeTheRewardScreen());
    ASSERT_TRUE(peerGot(cmd(9, 93)));
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1004; }));
    ASSERT_TRUE(peerGot(cmd(9, 94)));
    EXPECT_FALSE(hudButtonsTaken());
    EXPECT_TRUE(headWidget(hudtag::kBag)->isVisible());
    run(2);
    EXPECT_EQ(peer_->messages(cmd(9, 93)).size(), 1u);
    EXPECT_EQ(peer_->messages(cmd(9, 94)).size(), 1u);
    expectNoCastRequests();
}

struct ResumeCase {
    const char* scenario;
    int scene;
};

class PrologueResumeTest : public PrologueE2eTest,
                           public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(PrologueResumeTest, TheSavedStepPicksTheScene) {
    ASSERT_NO_FATAL_FAILURE(enterTheStoryMap(GetParam().scenario));
    EXPECT_EQ(returnLocalStep(), GetParam().scene);
    EXPECT_TRUE(hudButtonsTaken());
    expectNoCastRequests();
}

INSTANTIATE_TEST_SUITE_P(SavedSteps, PrologueResumeTest,
                         ::testing::Values(ResumeCase{"prologue-step1.json", 6},
                                           ResumeCase{"prologue-step2.json", 9},
                                           ResumeCase{"prologue-step3.json", 1}));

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
