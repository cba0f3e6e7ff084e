// The biography screens drawn by the window backend at the design size on the shipped
// samples: the list with biographies 1 and 2 done, 3 in progress on its third quest (its hint
// bubble up) and the rest not opened; the quest detail of a story-instance quest with four of
// its six rewards; the completion card of biography 2 at the centre with its stamp settled.
#include <gtest/gtest.h>

#include "about_quest.pb.h"
#include "client/effects/FrameTables.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/quests/BiographyCard.h"
#include "client/quests/BiographyData.h"
#include "client/quests/BiographyScreens.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestTables.h"
#include "engine/core/Director.h"
#include "engine/texture/TextureCache.h"
#include "native/GameDirector.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

class BiographyFrame {
public:
    BiographyFrame() {
        EXPECT_TRUE(loadEffectAniTable());
        FUN_Shader_Admin_Init();
        declareQuestTables();
        for (const char* t : {"mydb_zhuanji_tbl", "mydb_MemoirQuest_tbl", "mydb_String_tbl",
                              "mydb_npcgen_tbl", "mydb_item_base_tbl"}) {
            loadDataTable(t);
        }
        Biography_RegisterMsg();
        netData::stSendMemoirQuestInfo report;
        netData::stMemoirQuestInfo* current = report.add_info();
        current->set_nquestid(353023);
        current->set_btqueststate(1);
        BiographyInfoManage()->syncData(report.info());
    }
    ~BiographyFrame() { engine::textureCache().removeAll(); }
    BiographyFrame(const BiographyFrame&) = delete;
    BiographyFrame& operator=(const BiographyFrame&) = delete;

private:
    rendertest::ScreenFrame screen_;
};

}  // namespace

TEST_F(render_pictures, BiographyListAndQuestDetail) {
    BiographyFrame frame;
    PushUI(UI_Biography());
    frames(12);
    settle();
    rendertest::expectPicture("biography_list", renderRunning());

    getMissionTotal() = {{.MissionCategory = MemoirLine, .MissionState = 1, .dwQuestType = 137,
                          .nQuestId = 353014}};
    PushUI(UI_BiographyQuest(353014));
    settle();
    rendertest::expectPicture("biography_quest_detail", renderRunning());
}

TEST_F(render_pictures, BiographyCompletionCardWithItsStamp) {
    BiographyFrame frame;
    PushUI(UI_UI_ZJComplete_Ani(2));
    // The stamp's pop takes 0.5 s; the card rests for 2 s after it.
    frames(40);
    settle();
    rendertest::expectPicture("biography_complete_card", renderRunning());
}
