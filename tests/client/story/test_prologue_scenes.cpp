// The prologue's scenes 1 to 6 as a fresh run plays them: the opening screens, the hero's
// lines, the walk, the two waves to save point 1, and the guided walk of scene 6.
#include "StoryFixture.h"
#include "client/frame/ScreenStack.h"
#include "client/story/Overlays.h"
#include "client/story/PrologueScenes.h"
#include "client/story/StoryFights.h"
#include "client/story/StoryPictures.h"
#include "client/world/ControlPin.h"
#include "engine/ui/ImageView.h"
#include "native/GameDirector.h"
#include "client/world/MapLoad.h"
#include "engine/platform/Random.h"

using namespace client;
using testsupport::StoryFixture;

namespace {

// Runs the early prologue from three starting points: a fresh arrival, a resume at step 1, and
// single scenes called directly after the started flag has kept arrive() from playing anything.
// Time moves only through stepped frames, and progress is read from the scene number, the named
// timers and the actors' keys. Fights are settled by setting health to 0, after which the scene's
// own checks must notice and move on. A second fixture builds on this one for scenes 7 and 8.
class PrologueScenesTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // A fixed seed makes each run draw the same random numbers.
        engine::randomSource().seed(3);
    }
    static Actor_Data& role() { return *Player_GetPlayers(); }
    static bool skillKnown(int64_t id) {
        for (const auto& s : role().Attribute->Skill)
            if (s.nID == id) return true;
        return false;
    }
    static void killAll(std::initializer_list<const char*> keys) {
        for (const char* k : keys) {
            // Health is set directly, with no hit and no death handling, so the wave must be found
            // dead by its periodic check. Keys with no actor are passed over.
            if (Actor_Data* a = Player_GetPlayers(ActorKey(k))) a->Attribute->HP = 0;
        }
    }
    // Taps the open story line's background until no line opens for a while.
    void tapThroughLines(int lines) {
        for (int i = 0; i < lines; ++i) {
            // Waits for each line, then closes it through its close function, exactly as many
            // times as asked. A failed ASSERT leaves only this helper, so callers wrap it in
            // ASSERT_NO_FATAL_FAILURE to stop as well.
            ASSERT_TRUE(until([] { return GetVisibleUI_NewGameStory_01().has_value(); }))
                << "line " << i + 1;
            CloseUI_NewGameStory_01();
        }
    }
    bool until(const std::function<bool()>& done, int most = 1200) {
        // The default of 1200 frames is 20 s.
        for (int i = 0; i < most && !done(); ++i) frames(1);
        return done();
    }
};

TEST_F(PrologueScenesTest, AFreshStartPlaysTheOpeningTheLinesAndTheWalkToTheFirstFight) {
    Player_GetPlayers();
    arrive();
    EXPECT_EQ(scene(), 1);
    EXPECT_TRUE(GetVisibleUI_NewGameStory_02());
    // The player has no control pin during the opening; it must be back by scene 4, where the walk
    // begins.
    EXPECT_EQ(controlPin(), nullptr);
    CloseUI_NewGameStory_02();
    // No frame is stepped after the close, so the next scene has to start within the close call
    // itself.
    EXPECT_EQ(scene(), 2);
    ASSERT_TRUE(isOpenUI_CG_02());
    EXPECT_NE(game_Map_Return()->getChildByTag(kCloudLeftTag), nullptr);
    CloseUI_CG_02();
    EXPECT_EQ(game_Map_Return()->getChildByTag(kCloudLeftTag), nullptr);
    EXPECT_EQ(scene(), 2) << "scene 3 keeps the number";
    ASSERT_NO_FATAL_FAILURE(tapThroughLines(3));
    ASSERT_TRUE(until([] { return scene() == 4; }));
    EXPECT_NE(controlPin(), nullptr);
    // This cell is blocked from scene 4 on, which keeps the role from leaving the guided way.
    EXPECT_FALSE(Map_IsAbleMove(22, 22)) << "barrier A";
    EXPECT_EQ(Player_GetPlayers(ActorKey("Monster-444001")), nullptr) << "the battle is gone";
    frames(1);
    EXPECT_FALSE(getMainSkillNode()->isVisible());
    ASSERT_NE(role().Sender->getChildByTag(kWayArrowTag), nullptr);

    // A distance of 1.41 is one cell diagonally, so the role need not stand on the way point
    // itself.
    Player_SetPos(std::nullopt, 17, 27);  // 1.41 cells away: arrived
    frames(2);
    EXPECT_EQ(role().Sender->getChildByTag(kWayArrowTag), nullptr);
    // Arrival takes the arrow away within two frames, but scene 5 follows only about a second
    // later.
    EXPECT_EQ(scene(), 4);
    frames(62);
    EXPECT_EQ(scene(), 5);
    for (int64_t id : {200100, 200200, 200300}) EXPECT_TRUE(skillKnown(id)) << id;
    EXPECT_TRUE(prologue().monsterAi);
    EXPECT_TRUE(getMainSkillNode()->isVisible()) << "shown once wave 1 has come";
    for (const char* k : {"Monster-510", "Monster-511", "Monster-512", "Monster-513"}) {
        EXPECT_NE(Player_GetPlayers(ActorKey(k)), nullptr) << k;
    }
}

TEST_F(PrologueScenesTest, TheSecondWaveComesAfterTheFirstAndItsEndIsSavePoint1) {
    // With this flag set, arrive() starts no scene, and New_CG_5 can be called on a quiet map.
    prologue().started = true;
    arrive();
    New_CG_5();
    frames(20);
    killAll({"Monster-510", "Monster-511", "Monster-512", "Monster-513"});
    // The deaths are noticed by a check and the next wave is delayed by 0.7 s, so it cannot be
    // there after 0.5 s. At 1.5 s it must be.
    frames(30);
    EXPECT_EQ(Player_GetPlayers(ActorKey("Monster-520")), nullptr) << "0.7 s after the check";
    frames(60);
    ASSERT_NE(Player_GetPlayers(ActorKey("Monster-520")), nullptr);
    // The end of the first wave alone must not save; only the second one does.
    EXPECT_EQ(socket.count(make_cmd(9, 91)), 0);
    killAll({"Monster-520", "Monster-521", "Monster-522", "Monster-523"});
    frames(40);
    ASSERT_EQ(socket.count(make_cmd(9, 91)), 1);
    EXPECT_EQ(socket.last<netData::stNotifySavePlotStep>(make_cmd(9, 91)).step(), 1);
    EXPECT_EQ(prologue().record, 1);
}

TEST_F(PrologueScenesTest, AResumeAtStep1WalksTheThreeWayPointsAndSetsBarrierB) {
    netData::stNewPlotStep msg;
    msg.set_step(1);
    socket.feed(make_cmd(9, 90), msg);
    arrive();
    ASSERT_EQ(scene(), 6);
    for (int64_t id : {200100, 200200, 200300}) EXPECT_TRUE(skillKnown(id)) << id;
    EXPECT_EQ(timersNamed("新手剧情怪物AI"), 1);
    EXPECT_EQ(timersNamed("hideSkill5"), 1);
    EXPECT_EQ(timersNamed("hideSkill4"), 1);
    ASSERT_TRUE(goIcon().alive());
    // Free now and blocked at the end: barrier B closes behind the role only after the last way
    // point.
    EXPECT_TRUE(Map_IsAbleMove(27, 18));
    Player_SetPos(std::nullopt, 24, 24);  // 1 cell from (23, 24), the point's down-right cell
    // Two frames after each move let the walk register this point before the role jumps on to the
    // next.
    frames(2);
    Player_SetPos(std::nullopt, 27, 21);
    frames(2);
    EXPECT_EQ(scene(), 6);
    Player_SetPos(std::nullopt, 33, 18);
    frames(2);
    EXPECT_FALSE(goIcon().alive());
    EXPECT_FALSE(Map_IsAbleMove(27, 18)) << "barrier B";
    EXPECT_EQ(scene(), 7);
}

}  // namespace

namespace {

// Adds the setup for scenes 7 and 8: nothing plays on arrival, and the role stands at (33, 17),
// one cell from where the walk of scene 6 ends, so that a test can call the scene it wants.
class PrologueScenes78Test : public PrologueScenesTest {
protected:
    void SetUp() override {
        PrologueScenesTest::SetUp();
        prologue().started = true;
        arrive();
        Player_SetPos(std::nullopt, 33, 17);
    }
    // The first monster stands for the whole pack of eight.
    static bool packThere() { return Player_GetPlayers(ActorKey("Monster-801")) != nullptr; }
    static void killPack() {
        for (int i = 1; i <= 8; ++i) {
            if (Actor_Data* a = Player_GetPlayers(ActorKey("Monster-80" + std::to_string(i)))) {
                a->Attribute->HP = 0;
            }
        }
    }
};

TEST_F(PrologueScenes78Test, TheSkipRescuesTheCompanionAndStartsScene8Once) {
    CG_7();
    EXPECT_EQ(scene(), 7);
    ASSERT_TRUE(prologue().skipOverlay);
    frames(30);
    const Actor_Data* pet = Player_GetPlayers(ActorKey(kProloguePet));
    ASSERT_TRUE(pet);
    EXPECT_EQ(*pet->Attribute->HP, 0) << "wounded";
    // The timer of the wounded companion's calls for help. It must end with the rescue, or the
    // calls would go on into scene 8.
    EXPECT_EQ(timersNamed("救命"), 1);
    ASSERT_TRUE(GetVisibleUI_NewGameStory_01());
    engine::Node* skip = prologue().skipOverlay->getChildren().front();
    const engine::Rect box = skip->worldBoundingBox();
    engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    EXPECT_EQ(scene(), 8);
    EXPECT_FALSE(prologue().skipOverlay);
    EXPECT_FALSE(GetVisibleUI_NewGameStory_01());
    // The skip has to do what the rescue would have done: the companion gets its health back and
    // begins to follow.
    EXPECT_EQ(*Player_GetPlayers(ActorKey(kProloguePet))->Attribute->HP, 50);
    EXPECT_EQ(timersNamed("救命"), 0);
    EXPECT_EQ(timersNamed("宠物跟随"), 1);
    EXPECT_TRUE(packThere());
    // Ten seconds let any delayed step of scene 7 fire. One that was not cancelled could start
    // scene 8 again or change the scene number.
    frames(600);
    EXPECT_EQ(scene(), 8) << "no pending step of scene 7 runs";
}

TEST_F(PrologueScenes78Test, SavePoint2WaitsForThePackAndTheBondSkill) {
    CG_8();
    ASSERT_TRUE(packThere());
    ASSERT_TRUE(until([] { return GetVisibleUI_NewGameStory_01().has_value(); }));
    CloseUI_NewGameStory_01();
    // The pack is killed only once its check is running, so that the check itself has to see the
    // deaths.
    ASSERT_TRUE(until([] { return timersNamed("checkKill3") == 1; }));
    killPack();
    frames(30);
    EXPECT_EQ(socket.count(make_cmd(9, 91)), 0) << "the bond skill is not used yet";
    startHideSlot(5);
    // The replica is the only swallowing layer's child: press it.
    engine::Node* replica = nullptr;
    for (engine::Node* n : native::GameDirector::getInstance().get_game_scene()->getChildren()) {
        for (engine::Node* c : n->getChildren()) {
            if (auto* image = dynamic_cast<engine::ImageView*>(c);
                image && image->getFile() == "res/img/skill_icon/19314.png") {
                replica = c;
            }
        }
    }
    ASSERT_TRUE(replica);
    const engine::Rect box = replica->worldBoundingBox();
    engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    // One press binds the skill to the companion, teaches it to the role and ends the timer that
    // hides the slot.
    EXPECT_EQ(role().Attribute->petJiBanSkillID, 50002);
    EXPECT_TRUE(skillKnown(50002));
    EXPECT_EQ(timersNamed("hideSkill5"), 0);
    // Both conditions now hold, and a little over 0.1 s is enough for the pending check to send
    // the save point.
    frames(7);
    ASSERT_EQ(socket.count(make_cmd(9, 91)), 1);
    EXPECT_EQ(socket.last<netData::stNotifySavePlotStep>(make_cmd(9, 91)).step(), 2);
}

}  // namespace
