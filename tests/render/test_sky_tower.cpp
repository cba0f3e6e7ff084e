// The sky tower's screens drawn by the window backend at the design size on the shipped
// samples: the floor panel of the overlord floor 5 with its overlord panel and a rising banner,
// the five-element banner, the first-clear panel of a six-prize floor, the floor reward view
// with drops and of a floor whose drop list is 0, the reward list of a difficulty, the sweep
// with two stamped boxes around a "无" box, and the trader question.
#include <gtest/gtest.h>

#include "about_equip.pb.h"
#include "about_fight_2.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/FunctionMenu.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceEnter.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/SkyTower.h"
#include "client/world/Actors.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The tower's screens on the shipped tables, with a main role of level 60, on a tower floor of
// the first difficulty.
class TowerData {
public:
    TowerData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules({"src/config/mydb_item_base_tbl", "src/config/mydb_InstanceInfo_tbl",
                                    "src/config/mydb_Sysmsg_tbl", "res/UIEditor/Code/instances/4-1",
                                    "res/UIEditor/Code/instances/4-3", "res/UIEditor/Code/instances/4-8",
                                    "res/UIEditor/Code/instances/10-1"});
        rendertest::addMainRole(60);
        if (FunctionRow* row = Lock_Function(kTowerFunction)) row->Learned = true;
        GetFuBen_Data().Types = "通天塔";
    }
    ~TowerData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    TowerData(const TowerData&) = delete;
    TowerData& operator=(const TowerData&) = delete;

    static void enterFloor(int floor) {
        netData::stTDEveFloorMSG msg;
        msg.set_btfloor(floor);
        msg.set_nlefttime(180);
        msg.set_dwfasttime(95);
        msg.set_szplayername("\xBD\xA3\xCE\xDE\xB3\xBE");  // 剑无尘 in the server code page
        CallBack_20_10(msg);
    }
};

}  // namespace

TEST_F(render_pictures, TowerFloorPanelWithTheOverlordAndBanners) {
    rendertest::ScreenFrame frame;
    TowerData data;
    TowerData::enterFloor(5);
    frames(10);
    Hellow_World("第5层已通关，传送门已开启", 100, false);
    frames(30);  // half of its rise
    expectScreen("tower_floor_panel_banner", 2);
    TTT_WuXingInformation("首领五行变为：火");
    frames(30);
    expectScreen("tower_five_element_banner", 2);
    CloseUI_FuBen_Fighting();
}

TEST_F(render_pictures, TowerFirstClearPanel) {
    rendertest::ScreenFrame frame;
    TowerData data;
    PushUI(UI_TTTFirstReward(75, 7106));
    frames(40);
    expectScreen("tower_first_clear", 2);
    CloseUI_TTTFirstReward();
}

TEST_F(render_pictures, TowerFloorRewardViews) {
    rendertest::ScreenFrame frame;
    TowerData data;
    for (const auto& [floor, picture] : {std::pair{1, "tower_floor_reward"}, {7, "tower_floor_reward_no_drops"}}) {
        getTTTFightData().Floor = floor;
        PushUI(UI_TTT_Floor_Reward());
        frames(20);
        expectScreen(picture, 2);
        CloseUI_TTT_Floor_Reward();
        frames(2);
    }
}

TEST_F(render_pictures, TowerRewardList) {
    rendertest::ScreenFrame frame;
    TowerData data;
    FuBen_Page4_Data()[0].nTopFloor = 8;
    PushUI(UI_TTT_ReWard("通天塔"));
    frames(30);
    expectScreen("tower_reward_list", 2);
    CloseUI_TTT_ReWard();
}

TEST_F(render_pictures, TowerSweepBoxesAndTheTraderQuestion) {
    rendertest::ScreenFrame frame;
    TowerData data;
    PushUI(UI_TTT_SDang(6, 1));
    frames(2);
    setSDangLook(SDangLook::Running);
    // Floor 13 with seven rewards (its second row), floor 14 with none, floor 15 with four: the
    // list shows the newest at its bottom.
    for (const auto& [layer, count] : {std::pair{12, 7}, {13, 0}, {14, 4}}) {
        Table_SDang_Info().layerNo = layer;
        Table_SDang_Reward().clear();
        for (int k = 0; k < count; ++k) Table_SDang_Reward().push_back({908001 + k % 5, k + 1});
        InitUI_TTT_SDang();
        frames(60 * 3);
    }
    expectScreen("tower_sweep_boxes", 2);
    PushUI(UI_TTT_SDang_ShopTip());
    frames(10);
    expectScreen("tower_trader_question", 2);
    CloseUI_TTT_SDang_ShopTip();
    CloseUI_TTT_SDang();
}
