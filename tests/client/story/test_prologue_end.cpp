// The prologue's end from a resume at scene 9: the hosts, the disciples and the guide, the
// line-up, the strikes and the departure into scene 10, and the skip; the beast and the
// weapon-switch hint, the duel, the defeat, the whirl and the closing overlay that reaches save
// point 3.
#include "StoryFixture.h"
#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/skills/SkillCast.h"
#include "client/frame/ScreenStack.h"
#include "client/story/Overlays.h"
#include "client/story/PrologueScenes.h"
#include "client/story/StoryFights.h"
#include "client/story/StoryPictures.h"
#include "client/kit/Tools.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ImageView.h"
#include "native/GameDirector.h"

using namespace client;
using testsupport::StoryFixture;

namespace {

// Plays scenes 9 to 11 through the shared fixture, starting from a server message that resumes the
// run at step 2. The tests step frames until a condition holds, then check the actors by key, the
// overlays, the named timers and the messages on the fake socket. Waits are bounded, so a scene
// that stalls fails an assertion instead of hanging the run. Scene 9 opens a story line at once,
// so the tests of a single overlay first close that line without its continuation, which keeps the
// rest of the scene from running underneath.
class PrologueEndTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // Fed before arrive(), because the step must be known when the role enters the map; with
        // no such message a fresh run starts at scene 1.
        netData::stNewPlotStep msg;
        msg.set_step(2);
        socket.feed(make_cmd(9, 90), msg);
        arrive();
    }
    static Actor_Data& role() { return *Player_GetPlayers(); }
    static void tapNode(engine::Node* node) {
        const engine::Rect box = node->worldBoundingBox();
        // Pressing the centre through the engine's input makes the tap find its receiver as a real
        // one would, so a node that is hidden or covered can fail the test. The node must not be
        // null.
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
    // The image with that picture on a layer of the game scene, or null.
    static engine::Node* pictureOnTop(const std::string& file) {
        for (engine::Node* n : native::GameDirector::getInstance().get_game_scene()->getChildren()) {
            // Looks exactly two levels down, at the children of the scene's layers. An image
            // nested deeper is not found, and the first match wins.
            for (engine::Node* c : n->getChildren()) {
                if (auto* image = dynamic_cast<engine::ImageView*>(c);
                    image && image->getFile() == file) {
                    return c;
                }
            }
        }
        return nullptr;
    }
    bool until(const std::function<bool()>& done, int most = 2400) {
        // The condition is tested before each frame, so one that already holds costs no time. The
        // default of 2400 frames is 40 s at 60 frames a second, and the final call counts a
        // success on the last frame.
        for (int i = 0; i < most && !done(); ++i) frames(1);
        return done();
    }
    static bool exists(const std::string& key) { return Player_GetPlayers(ActorKey(key)) != nullptr; }
    static int hostActors(int k) {
        // A host is one leader and twenty followers. For k = 2 they are Monster-102 and
        // Monster-1020001 to Monster-1020020, so 21 means that the whole host stands and 0 that
        // nothing of it is left.
        int n = exists("Monster-10" + std::to_string(k));
        for (int f = 1; f <= 20; ++f) n += exists("Monster-" + std::to_string(1000000 + 10000 * k + f));
        return n;
    }
    // Closes the next n story lines as they open, each after it has been read; the texts.
    std::vector<ShownStoryLine> readLines(int n) {
        std::vector<ShownStoryLine> read;
        for (int i = 0; i < n; ++i) {
            // A line that does not open in time ends the loop early, so callers compare the size
            // of the result with n.
            if (!until([] { return shownStoryLine().has_value(); })) break;
            // Copied before the close, since closing takes this line away and its continuation may
            // open the next.
            read.push_back(*shownStoryLine());
            CloseUI_NewGameStory_01();
        }
        return read;
    }
};

TEST_F(PrologueEndTest, AResumeAtStep2ReteachesTheSkillsAndBringsTheCompanion) {
    EXPECT_EQ(scene(), 9);
    // A resume goes straight to scene 9, so whatever the role needs there must be granted on
    // entry. The id is printed for a skill that is missing.
    for (int64_t id : {200100, 200300, 100100, 100400, 50002}) {
        bool known = false;
        for (const auto& s : role().Attribute->Skill) known = known || s.nID == id;
        EXPECT_TRUE(known) << id;
    }
    EXPECT_EQ(role().Attribute->petJiBanSkillID, 50002);
    EXPECT_NE(Player_GetPlayers(ActorKey(kProloguePet)), nullptr);
    EXPECT_TRUE(prologue().skipOverlay);
    EXPECT_FALSE(prologue().monsterAi);
}

TEST_F(PrologueEndTest, Scene9BringsTheHostsTheCastAndTheStrikesThenFliesUpIntoScene10) {
    // The name holds a piece that looks like a tag. The guide's line below must show it with
    // full-width brackets, so that rich text does not take it for markup.
    role().Name = "[s1]<b>云中君";
    EXPECT_EQ(readLines(6).size(), 6u) << "lines A";
    ASSERT_TRUE(until([] { return hostActors(1) == 21; }));
    EXPECT_EQ(timersNamed("fadeIn"), 1) << "host 1's banner";
    EXPECT_FALSE(getMainSkillNode()->isVisible()) << "the HUD hidden";
    ASSERT_TRUE(until([] { return hostActors(4) == 21; }));
    // Checked only once host 4 is complete, which shows that the earlier hosts are still standing
    // when the last one has come.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(hostActors(k), 21) << k;
    ASSERT_TRUE(until([] { return shownStoryLine().has_value(); }, 600)) << "lines B";
    EXPECT_EQ(readLines(3).size(), 3u);
    ASSERT_TRUE(until([] { return shownStoryLine().has_value(); }));
    // Read while the fourth line of this group is still open, so the placement belongs to its
    // opening and not to its close.
    EXPECT_EQ(*role().LogicPos, (CellPos{37, 15})) << "placed as the last line opens";
    EXPECT_EQ(returnTmpPos(), (MapCell{37, 15}));
    EXPECT_EQ(role().FaceTo, 4);
    EXPECT_EQ(socket.count(make_cmd(2, 6)), 0u) << "the placement is not reported";
    CloseUI_NewGameStory_01();

    // The three fall together; the shortest fall lands first.
    std::vector<std::string> landed;
    ASSERT_TRUE(until([&] {
        for (const char* k : {"Player-5555551", "Player-5555552", "Player-5555553"}) {
            const Actor_Data* a = Player_GetPlayers(ActorKey(k));
            // Facing 3 is taken as the sign of a landing, and each key is noted once. Two landings
            // in one frame would be noted in the order of the key list, the reverse of the
            // expected one, so the check below also proves that they fall in different frames.
            if (a && a->FaceTo == 3 && std::find(landed.begin(), landed.end(), k) == landed.end())
                landed.push_back(k);
        }
        return landed.size() == 3;
    }));
    EXPECT_EQ(landed, (std::vector<std::string>{"Player-5555553", "Player-5555552", "Player-5555551"}));
    // The salutes begin 0.5 s after the last landing, 2 s apart.
    const int bubbles = timersNamed("关闭怪物对话");
    // 25 frames are 0.42 s, before the first salute at 0.5 s; 10 more make 0.58 s, after it.
    // Another 120 reach 2.58 s, just past the second salute at 2.5 s.
    frames(25);
    EXPECT_EQ(timersNamed("关闭怪物对话"), bubbles);
    frames(10);
    EXPECT_EQ(timersNamed("关闭怪物对话"), bubbles + 1) << "弟子幻古月";
    frames(120);
    EXPECT_EQ(timersNamed("关闭怪物对话"), bubbles + 2) << "弟子金寻凝";
    const Actor_Data& first = *Player_GetPlayers(ActorKey("Player-5555551"));
    EXPECT_EQ(first.Name, "缥缈盼云");
    EXPECT_EQ(first.FLY_ID, 200);
    EXPECT_EQ(first.Attribute->Level, 400);
    // 16.5 cells of 64 are 1056, and 32 more for the middle of the cell give 1088. The check reads
    // the pixel position because a whole-number cell cannot hold the half.
    EXPECT_DOUBLE_EQ(first.PointPos->y, 16.5 * 64 + 32) << "landed on its half cell";
    ASSERT_TRUE(until([] { return exists("NPC-50032"); }, 600));
    EXPECT_EQ(Player_GetPlayers(ActorKey("NPC-50032"))->FLY_ID, 300);

    const std::vector<ShownStoryLine> c = readLines(6);
    ASSERT_EQ(c.size(), 6u) << "lines C";
    EXPECT_EQ(c[1].name, kGuideName);
    EXPECT_NE(c[1].text.find("＜b＞云中君"), std::string::npos) << c[1].text;
    // The line-up opens by itself after the last of lines C and closes by itself, so the test only
    // waits for both changes.
    ASSERT_TRUE(until([] { return isOpenUI_CG_09(); }));
    ASSERT_TRUE(until([] { return !isOpenUI_CG_09(); }, 600));
    ASSERT_TRUE(until([] { return hostActors(1) == 0; }, 600)) << "strike 1";
    ASSERT_TRUE(until([] { return hostActors(4) == 0; }, 1200)) << "strike 4";
    const std::vector<ShownStoryLine> d = readLines(4);
    ASSERT_EQ(d.size(), 4u) << "lines D";
    EXPECT_EQ(d[2].text, "我准备好了。");
    EXPECT_TRUE(getMainSkillNode()->isVisible());
    ASSERT_TRUE(until([] { return timersNamed("flyUp") == 1; }, 120));
    // While this mode is on, incoming messages are queued instead of handled, so none of them can
    // disturb the departure. It must be off again once scene 10 stands.
    EXPECT_TRUE(Test_OffLine_Mode) << "the departure's window";
    // The companion stops following during the flight and takes it up again in scene 10.
    EXPECT_FALSE(prologue().petFollow);
    ASSERT_TRUE(until([] { return isOpenUI_CG_09_2(); }, 120));
    ASSERT_TRUE(until([] { return scene() == 10; }, 600));
    EXPECT_FALSE(isOpenUI_CG_09_2());
    EXPECT_NE(game_Map_Return()->getChildByTag(kStarryBackdropTag), nullptr);
    EXPECT_EQ(*Player_GetPlayers(ActorKey("NPC-50032"))->LogicPos, (CellPos{39, 16}));
    EXPECT_FALSE(Test_OffLine_Mode);
    EXPECT_TRUE(prologue().petFollow);
    EXPECT_FALSE(prologue().skipped);
    ASSERT_TRUE(shownStoryLine());
    EXPECT_EQ(shownStoryLine()->name, kGuideName) << "scene 10's first line";
    EXPECT_TRUE(prologue().skipOverlay) << "the skip stays up into scene 10";

    // Pressed now, it deletes the cast and starts scene 10 again in its skipped form.
    tapNode(prologue().skipOverlay->getChildren().front());
    EXPECT_TRUE(prologue().skipped);
    EXPECT_FALSE(shownStoryLine());
    EXPECT_FALSE(exists("NPC-50032"));
    EXPECT_FALSE(exists("Player-5555553"));
    EXPECT_TRUE(exists(kPrologueBoss));
    EXPECT_TRUE(pictureOnTop("res/img/skill_icon/13902.png"));
    // Ten seconds give any delayed step left from the unskipped scene time to fire. One that
    // survived the skip would open a line or start the npcMoveRight timer.
    frames(600);
    EXPECT_FALSE(shownStoryLine()) << "no unskipped step of scene 10 runs";
    EXPECT_EQ(timersNamed("npcMoveRight"), 0);
}

TEST_F(PrologueEndTest, ASkipWhileAHostArrivesLeavesNothingOfScene9Behind) {
    readLines(6);
    // Skipping at host 2 leaves hosts 3 and 4 still to come, so both the removal of standing
    // actors and the cancelling of pending arrivals are tested.
    ASSERT_TRUE(until([] { return hostActors(2) == 21; }));
    tapNode(prologue().skipOverlay->getChildren().front());
    EXPECT_EQ(scene(), 10);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(hostActors(k), 0) << k;
    EXPECT_TRUE(exists(kPrologueBoss));
    // A check right after the skip would miss a host whose arrival is merely delayed, so 15 s pass
    // before the count is repeated.
    frames(900);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(hostActors(k), 0) << "no later host " << k;
    EXPECT_FALSE(shownStoryLine()) << "no line of scene 9 opens";
    EXPECT_FALSE(exists("Player-5555551"));
    EXPECT_EQ(scene(), 10);
}

TEST_F(PrologueEndTest, TheLineUpSlidesItsFourFiguresInTurnAndClosesTwoSecondsAfterTheLast) {
    // Closing without the end function keeps scene 9 from going on, so that this test alone opens
    // the line-up.
    CloseUI_NewGameStory_01_WithoutEndfunc();
    // Player-5555552 is left out on purpose, to show that a missing actor gives an empty figure
    // and not a shorter line-up.
    for (auto [key, fly] : {std::pair{"Player-5555551", 200}, std::pair{"Player-5555553", 400}}) {
        Player_Create(ActorKey(key), 0);
        Actor_Data& a = *Player_GetPlayers(ActorKey(key));
        a.FLY_ID = fly;
        a.YiFu_Ani_ID = 202022;
        a.R_ChiBang_Ani_ID = -5;  // not a look: draws nothing
    }
    int closed = 0;
    engine::Node* root = UI_CG_09([&] { ++closed; });
    ASSERT_TRUE(root);
    PushUI(root);
    // A second open returns null and leaves the first overlay and its callback in place.
    EXPECT_EQ(UI_CG_09(nullptr), nullptr) << "open already";
    EXPECT_EQ(cachedOpacity(root->getChildByTag(kLineUpDimTag)), std::nullopt);
    // 204 is 80 percent of 255.
    EXPECT_EQ(root->getChildByTag(kLineUpDimTag)->getOpacity(), 204);
    const float w = engine::visibleSize().width;
    std::vector<engine::Node*> f = lineUpFigures();
    ASSERT_EQ(f.size(), 4u);
    // The figures end at the centres of four equal columns and start one and a half screens away,
    // from the right and the left in turn. For w = 800 the ends are 100, 300, 500 and 700, and the
    // starts 1300, -900, 1700 and -500.
    const float starts[] = {w / 8 + 1.5f * w, 3 * w / 8 - 1.5f * w, 5 * w / 8 + 1.5f * w,
                            7 * w / 8 - 1.5f * w};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(f[i]->getPositionX(), starts[i]) << i;
        EXPECT_EQ(cachedOpacity(f[i]), 0) << i;
    }
    EXPECT_TRUE(f[2]->getChildren().empty()) << "Player-5555552 is missing: an empty figure";
    // The fade takes 255 / 400 = 0.6375 s, or 38.25 frames, so it is complete on the 39th. The
    // slide must end on that same frame.
    frames(39);  // 255 at 400 per second
    EXPECT_FLOAT_EQ(f[0]->getPositionX(), w / 8);
    EXPECT_EQ(cachedOpacity(f[0]), 255);
    EXPECT_FLOAT_EQ(f[1]->getPositionX(), starts[1]) << "the next starts on the arrival frame";
    frames(3 * 39);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(f[i]->getPositionX(), w / 8 + i * w / 4) << i;
    // 119 frames stop just short of two seconds and two more pass them, which pins the closing
    // time to a narrow window.
    frames(119);
    EXPECT_TRUE(isOpenUI_CG_09());
    frames(2);
    EXPECT_FALSE(isOpenUI_CG_09());
    EXPECT_EQ(closed, 1);
    // Closing an overlay that is already gone must not run the callback again.
    CloseUI_CG_09();
    EXPECT_EQ(closed, 1);
}

TEST_F(PrologueEndTest, TheFlyUpCurtainLaysTheStarrySettingAtFullBlackThenGoes) {
    CloseUI_NewGameStory_01_WithoutEndfunc();
    // Set by hand because the scene that would store it does not run here; the role is put on this
    // cell when the setting is laid.
    prologue().storedCell = MapCell{37, 15};
    int closed = 0;
    engine::Node* curtain = UI_CG_09_2([&] { ++closed; });
    ASSERT_TRUE(curtain);
    PushUI(curtain);
    EXPECT_FLOAT_EQ(curtain->getScale(), 5);
    // The setting is still missing after 76 frames and there after 78, when the curtain is fully
    // opaque. Laying it any earlier would let the player see the map change.
    frames(76);
    EXPECT_EQ(game_Map_Return()->getChildByTag(kStarryBackdropTag), nullptr);
    frames(2);
    EXPECT_EQ(curtain->getOpacity(), 255);
    EXPECT_NE(game_Map_Return()->getChildByTag(kStarryBackdropTag), nullptr);
    EXPECT_EQ(*role().LogicPos, (CellPos{37, 15}));
    const CellPos pet = *Player_GetPlayers(ActorKey(kProloguePet))->LogicPos;
    EXPECT_EQ(pet, (CellPos{35, 17})) << "two left and two down of the role";
    ASSERT_TRUE(until([] { return !isOpenUI_CG_09_2(); }, 300));
    EXPECT_EQ(closed, 1);
    EXPECT_NE(game_Map_Return()->getChildByTag(kStarryBackdropTag), nullptr) << "it outlives the curtain";
}

TEST_F(PrologueEndTest, TheStarryBackdropDriftsAFrameAtATimeUntilTheMapChanges) {
    CloseUI_NewGameStory_01_WithoutEndfunc();
    // Called directly, so the backdrop is tested without the curtain that normally covers its
    // arrival.
    ChangeMapJustForJuQing();
    engine::Node* backdrop = game_Map_Return()->getChildByTag(kStarryBackdropTag);
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->getLocalZOrder(), -99);
    const engine::Color3B start = backdrop->getColor();
    EXPECT_EQ(start.r + start.g + start.b, 0);
    frames(1);
    const engine::Color3B next = backdrop->getColor();
    // The colour starts at black and each channel gains 1 in a frame.
    EXPECT_EQ(next.r, 1);
    EXPECT_EQ(next.g, 1);
    EXPECT_EQ(next.b, 1);
    EXPECT_EQ(timersNamed("星空变色"), 1);
    ASSERT_TRUE(GameScene_SetMap(1004));
    // One frame passes before the check, because the timer is only required to be gone on the
    // frame after the map change.
    frames(1);
    EXPECT_EQ(timersNamed("星空变色"), 0) << "the drift ends off the story map";
}

TEST_F(PrologueEndTest, FromTheSkipTheDuelIsLostAndTheClosingOverlaySendsSavePoint3) {
    tapNode(prologue().skipOverlay->getChildren().front());
    EXPECT_TRUE(prologue().skipped);
    EXPECT_EQ(scene(), 10);
    ASSERT_NE(Player_GetPlayers(ActorKey(kPrologueBoss)), nullptr);
    EXPECT_EQ(GetNowSelectedTar(), ActorKey(kPrologueBoss));
    EXPECT_NE(game_Map_Return()->getChildByTag(kStarryBackdropTag), nullptr);
    EXPECT_EQ(timersNamed("lockCamera"), 1);
    EXPECT_FALSE(Test_OffLine_Mode);

    engine::Node* icon = pictureOnTop("res/img/skill_icon/13902.png");
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->isVisible()) << "shown after 0.5 s";
    // 32 frames are 0.53 s, just past the delay. The icon exists from the start but is hidden
    // until then, and a tap before that would not count.
    frames(32);
    ASSERT_TRUE(icon->isVisible());
    EXPECT_EQ(timersNamed("hideSkill4"), 0);
    // The tap is what begins the duel: it turns the monster AI on and starts the check of the
    // beast's health.
    tapNode(icon);
    EXPECT_TRUE(prologue().monsterAi);
    EXPECT_EQ(timersNamed("checkBossHp"), 1);

    // This reference points at the actor itself and must not be used after the defeat, which
    // deletes the beast.
    Actor_Data& beast = *Player_GetPlayers(ActorKey(kPrologueBoss));
    // The defeat needs health strictly below half. The 15 frames let the check run at 150000
    // without effect, and one point less then triggers it.
    beast.Attribute->HP = 150000;  // exactly half of 300000: not yet
    frames(15);
    EXPECT_NE(Player_GetPlayers(ActorKey(kPrologueBoss)), nullptr);
    beast.Attribute->HP = 149999;
    frames(15);
    // The role's health drops to 0 although no blow was struck: the loss is scripted, not fought
    // out.
    EXPECT_EQ(*role().Attribute->HP, 0);
    ASSERT_TRUE(until([] { return GetVisibleUI_NewGameStory_01().has_value(); }));
    EXPECT_EQ(Player_GetPlayers(ActorKey(kPrologueBoss)), nullptr);
    EXPECT_EQ(Player_GetPlayers(ActorKey(kProloguePet)), nullptr);
    CloseUI_NewGameStory_01();
    ASSERT_TRUE(until([] { return GetVisibleUI_NewGameStory_01().has_value(); }));
    CloseUI_NewGameStory_01();
    ASSERT_TRUE(until([] { return scene() == 11; }));
    // Scene 11 strips the weapon and the flying mount and hides the role before the closing
    // overlay plays.
    EXPECT_EQ(role().WuQi_Ani_ID, 0);
    EXPECT_EQ(role().FLY_ID, 0);
    EXPECT_FALSE(role().Sender->isVisible());
    EXPECT_TRUE(isOpenUI_CG_11());
    ASSERT_TRUE(until([] { return !isOpenUI_CG_11(); }));
    // The message is looked for only after the overlay has closed, and exactly one may have been
    // sent, so the save point is neither lost nor repeated.
    ASSERT_EQ(socket.count(make_cmd(9, 91)), 1);
    EXPECT_EQ(socket.last<netData::stNotifySavePlotStep>(make_cmd(9, 91)).step(), 3);
}

TEST_F(PrologueEndTest, MessagesOfAnOfflineWindowReachTheirHandlersWhenItCloses) {
    int got = 0;
    bindMsg(9, 90, [&](const netData::stNewPlotStep& m) { got += m.step(); }, {"probe", "tests"});
    setOfflineMode(true);
    netData::stNewPlotStep msg;
    msg.set_step(5);
    socket.feed(make_cmd(9, 90), msg);
    msg.set_step(7);
    socket.feed(make_cmd(9, 90), msg);
    EXPECT_EQ(got, 0);
    setOfflineMode(false);
    // 5 + 7 = 12 shows that both messages arrived exactly once. The sum would not reveal a change
    // in their order.
    EXPECT_EQ(got, 12);
    EXPECT_TRUE(LuaDirector::get_instance().offline_queue().empty());
}

}  // namespace
