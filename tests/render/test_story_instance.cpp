// The story instances' screens drawn by the window backend at the design size: the story HUD
// with its countdown and counts, the left talk window with the player's portrait and the skip
// button, the right talk window, a monster's bubble at full size over it, and the pass screen.
// The shipped images are absent, so the widgets show as labelled placeholder boxes.
#include <gtest/gtest.h>

#include "about_logic_4.pb.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/story/StoryHud.h"
#include "client/story/StoryTalk.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The story tables and a main role of sex 0 named by the server.
class StoryData {
public:
    StoryData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        declareStoryTables();
        for (const char* t : {"mydb_Juqing_tbl", "mydb_CGgroup_tbl", "wx2_mydb_monster_tbl"}) {
            loadDataTable(t);
        }
        rendertest::addMainRole(30);
        Actor_Data* me = Player_GetPlayers();
        me->Name = "云中君";
        me->sex = 0;
    }
    ~StoryData() {
        resetStoryHud();
        resetStoryTalk();
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    StoryData(const StoryData&) = delete;
    StoryData& operator=(const StoryData&) = delete;
};

}  // namespace

TEST_F(render_pictures, StoryHudCountdownAndCounts) {
    rendertest::ScreenFrame frame;
    StoryData data;
    PushUI(UI_JuQing_FuBen_Fighting());
    netData::stQuestCopyInfo report;
    report.set_nlefttime(305);
    report.set_ntotalmon(6);
    report.set_nleftmon(4);
    report.set_ntotalwave(3);
    report.set_nwavenow(2);
    CallBack_9_61(report);
    expectScreen("story_hud", 62);
}

TEST_F(render_pictures, StoryTalkLeftWithThePlayerAndSkip) {
    rendertest::ScreenFrame frame;
    StoryData data;
    PushUI(UI_JuQing_Talk_L(1, "", "这片幻境里，妖气越来越重了。", true, nullptr, nullptr));
    expectScreen("story_talk_left", 60);
}

TEST_F(render_pictures, StoryTalkRight) {
    rendertest::ScreenFrame frame;
    StoryData data;
    PushUI(UI_JuQing_Talk_R(10860, "云中君", "小心，它身后还有帮手。", false, nullptr, nullptr));
    expectScreen("story_talk_right", 60);
}

TEST_F(render_pictures, StoryMonsterBubble) {
    rendertest::ScreenFrame frame;
    StoryData data;
    const ActorKey fox("Monster-44011");
    Player_Create(fox, 44011, CellPos{0, 0});
    Actor_Data* actor = Player_GetPlayers(fox);
    ASSERT_TRUE(actor && actor->Sender);
    actor->Sender->setPosition(400, 260);
    if (!actor->Sender->getParent()) engine::Director::instance().runningScene()->addChild(actor->Sender.get());
    monsterTalk(44011, "凡人，也敢闯我青丘？", false, nullptr);
    ASSERT_TRUE(juQingBubble());
    expectScreen("story_monster_bubble", 2);
}

TEST_F(render_pictures, StoryPassScreen) {
    rendertest::ScreenFrame frame;
    StoryData data;
    PushUI(UI_JuQing_FuBen_Pass("青丘幻境"));
    expectScreen("story_pass", 30);
}
