// The prologue's end from a skipped scene 9: the beast and the weapon-switch hint, the duel,
// the defeat, the whirl and the closing overlay that reaches save point 3.
#include "StoryFixture.h"
#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/skills/SkillCast.h"
#include "client/frame/ScreenStack.h"
#include "client/story/Overlays.h"
#include "client/story/PrologueScenes.h"
#include "client/story/StoryFights.h"
#include "client/story/StoryPictures.h"
#include "engine/ui/ImageView.h"
#include "native/GameDirector.h"

using namespace client;
using testsupport::StoryFixture;

namespace {

class PrologueEndTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        netData::stNewPlotStep msg;
        msg.set_step(2);
        socket.feed(make_cmd(9, 90), msg);
        arrive();
    }
    static Actor_Data& role() { return *Player_GetPlayers(); }
    static void tapNode(engine::Node* node) {
        const engine::Rect box = node->worldBoundingBox();
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
    // The image with that picture on a layer of the game scene, or null.
    static engine::Node* pictureOnTop(const std::string& file) {
        for (engine::Node* n : native::GameDirector::getInstance().get_game_scene()->getChildren()) {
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
        for (int i = 0; i < most && !done(); ++i) frames(1);
        return done();
    }
};

TEST_F(PrologueEndTest, AResumeAtStep2ReteachesTheSkillsAndBringsTheCompanion) {
    EXPECT_EQ(scene(), 9);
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
    frames(32);
    ASSERT_TRUE(icon->isVisible());
    EXPECT_EQ(timersNamed("hideSkill4"), 0);
    tapNode(icon);
    EXPECT_TRUE(prologue().monsterAi);
    EXPECT_EQ(timersNamed("checkBossHp"), 1);

    Actor_Data& beast = *Player_GetPlayers(ActorKey(kPrologueBoss));
    beast.Attribute->HP = 150000;  // exactly half of 300000: not yet
    frames(15);
    EXPECT_NE(Player_GetPlayers(ActorKey(kPrologueBoss)), nullptr);
    beast.Attribute->HP = 149999;
    frames(15);
    EXPECT_EQ(*role().Attribute->HP, 0);
    ASSERT_TRUE(until([] { return GetVisibleUI_NewGameStory_01().has_value(); }));
    EXPECT_EQ(Player_GetPlayers(ActorKey(kPrologueBoss)), nullptr);
    EXPECT_EQ(Player_GetPlayers(ActorKey(kProloguePet)), nullptr);
    CloseUI_NewGameStory_01();
    ASSERT_TRUE(until([] { return GetVisibleUI_NewGameStory_01().has_value(); }));
    CloseUI_NewGameStory_01();
    ASSERT_TRUE(until([] { return scene() == 11; }));
    EXPECT_EQ(role().WuQi_Ani_ID, 0);
    EXPECT_EQ(role().FLY_ID, 0);
    EXPECT_FALSE(role().Sender->isVisible());
    EXPECT_TRUE(isOpenUI_CG_11());
    ASSERT_TRUE(until([] { return !isOpenUI_CG_11(); }));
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
    EXPECT_EQ(got, 12);
    EXPECT_TRUE(LuaDirector::get_instance().offline_queue().empty());
}

}  // namespace
