// The arena's and the siege's main screens drawn by the window backend at the design size:
// the arena with rank 0 (no reward, the no-reward mark) before any opponent is known, and the
// siege with no holder clan, six empty officer places and the first leader figure outlined.
#include <gtest/gtest.h>

#include "about_activities.pb.h"
#include "about_fight_2.pb.h"
#include "client/duels/ArenaMain.h"
#include "client/duels/SiegeMain.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/FunctionMenu.h"
#include "client/world/Actors.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The arena's and the siege's tables, layouts and frame rows, with a main role.
class DuelsData {
public:
    DuelsData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules({"src/config/mydb_item_base_tbl", "src/config/mydb_leitaizhan_tbl",
                                    "src/config/mydb_leitaizhan_jiangli_tbl", "src/config/mydb_leitaizhan_model_tbl",
                                    "src/config/mydb_huodong_tbl", "src/config/mydb_VipConfig_tbl",
                                    "src/config/mydb_Sysmsg_tbl", "res/NewEffect/Effect_LL_Ani_3"});
        engine::randomSource().seed(65);
        rendertest::addMainRole(40);
        Actor_Data* role = Player_GetPlayers();
        role->Name = "云中客";
        role->viplvl = 1;
        role->YiFu_Ani_ID = 201002;
        role->WuQi_Ani_ID = 60003;
        Lock_Function_List()[kArenaFunction].Learned = true;
    }
    ~DuelsData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    DuelsData(const DuelsData&) = delete;
    DuelsData& operator=(const DuelsData&) = delete;
};

}  // namespace

TEST_F(render_pictures, ArenaMainWithRankZero) {
    rendertest::ScreenFrame frame;
    DuelsData data;
    PushUI(UI_LeiTai_Main());
    netData::stQueryARRankInfo_Ret record;
    record.set_myrank(0);
    record.set_usedtime(1);
    record.set_allarpoint(40);
    CallBack_28_69(record);
    frames(20);
    expectScreen("arena_main_rank_zero", 2);
    CloseUI_LeiTai_Main();
}

TEST_F(render_pictures, SiegeMainWithoutAHolder) {
    rendertest::ScreenFrame frame;
    DuelsData data;
    UI_WCZB_Main();
    netData::stOpenCityMasterUIRet record;
    record.set_nextopentime(1900000000);
    record.set_dwcityjointime(300);
    CallBack_7_37(record);
    frames(20);
    expectScreen("siege_main_no_holder", 2);
    CloseUI_WCZB_Main();
}
