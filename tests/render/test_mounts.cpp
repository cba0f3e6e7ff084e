// The mount screens drawn by the window backend at the design size, on the shipped samples:
// the list after the flip-in (stars, lock, glow, riding mark, a raised card); the detail of an
// unowned mount that can be activated and of an owned ridden one at its top star; the
// level-up and exp-item panels; the advance panel with a red count; the star panel with two
// pictures and with one in the middle; the flight panel and its finished state; the result
// popup with one risen row.
#include <gtest/gtest.h>

#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemStore.h"
#include "client/pets/MountsDataManage.h"
#include "client/pets/MountsScreens.h"
#include "client/pets/PetScreens.h"
#include "client/world/Actors.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The mounts on the shipped samples with a main role: 300 ridden at star 3 on its level-20
// gate, 400 at level 5 and star 2, 200 at level 30 and its top star 10; 100 activatable, the
// others locked.
class MountData {
public:
    MountData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules({"src/config/mydb_item_base_tbl", "src/config/mydb_Sysmsg_tbl",
                                    "src/config/mydb_rideattr_tbl", "src/config/mydb_ridefly_tbl",
                                    "src/config/mydb_jingjiexin_tbl", "src/Mounts/MountsInfo",
                                    "src/Mounts/MountsMsg"});
        rendertest::addMainRole(40);
        findRegistrar("Mounts_RegisterMsg")();
        netData::stSendAllRide all;
        add(all, 300, 20, 2000, 3, {200, 150, 0, 0});
        add(all, 400, 5, 200, 2, {300, 400, 400, 400});
        add(all, 200, 30, 0, 10, {100, 0, 0, 0});
        all.set_currentride(300);
        MountsDataManage().setMountsData(all.infos(), all.currentride());
    }
    ~MountData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    MountData(const MountData&) = delete;
    MountData& operator=(const MountData&) = delete;

    static void add(netData::stSendAllRide& all, int id, int lev, int exp, int fly, std::vector<int> fv) {
        netData::SingleRideInfo* r = all.add_infos();
        r->set_rideid(id);
        r->set_ridelev(lev);
        r->set_nowexp(exp);
        r->set_flylev(fly);
        for (int v : fv) r->add_flyvalue(v);
    }
    static void hold(int64_t templateId, int64_t count, int64_t id) {
        Item_Data& item = Item_Create(id, templateId);
        item.btLocation = 3;
        item.dwCount = count;
    }
    static MountRecord mount(int64_t id) { return MountsDataManage().getOneMountsData(id); }
};

}  // namespace

TEST_F(render_pictures, MountListAfterTheFlipIn) {
    rendertest::ScreenFrame frame;
    MountData data;
    PushUI(UI_Mounts_Main());
    frames(240);  // seven cards turned, then the ridden one raised
    expectScreen("mount_list", 2);
    CloseUI_Mounts_Main();
}

TEST_F(render_pictures, MountDetailOfAnActivatableMount) {
    rendertest::ScreenFrame frame;
    MountData data;
    PushUI(UI_Mounts_Detail(MountData::mount(100)));
    expectScreen("mount_detail_activatable", 2);
    CloseUI_Mounts_Detail();
}

TEST_F(render_pictures, MountDetailOfARiddenMountAtItsTopStar) {
    rendertest::ScreenFrame frame;
    MountData data;
    MountsDataManage().changMountsState(200, 1);
    PushUI(UI_Mounts_Detail(MountData::mount(200)));
    expectScreen("mount_detail_top_star", 2);
    CloseUI_Mounts_Detail();
}

TEST_F(render_pictures, MountLevelUpAndExpItemPanels) {
    rendertest::ScreenFrame frame;
    MountData data;
    MountData::hold(11502, 12, 950000000001);
    PushUI(UI_Mounts_UpLevel(400));
    expectScreen("mount_level_up", 2);
    PushUI(UI_Mounts_UseExpItem(MountData::mount(400), 11502));
    expectScreen("mount_exp_item", 2);
    CloseUI_Mounts_UseExpItem();
    CloseUI_Mounts_UpLevel();
}

TEST_F(render_pictures, MountAdvancePanelWithARedCount) {
    rendertest::ScreenFrame frame;
    MountData data;
    MountData::hold(11521, 1, 950000000002);
    PushUI(UI_Mounts_UpLevStrong(MountData::mount(300)));
    expectScreen("mount_advance", 2);
    CloseUI_Mounts_UpLevStrong();
}

TEST_F(render_pictures, MountStarPanelWithTwoPicturesAndWithOne) {
    rendertest::ScreenFrame frame;
    MountData data;
    MountData::hold(11533, 2, 950000000003);
    PushUI(UI_Mounts_UpStar(MountData::mount(300)));  // star 3 to 4: looks 301 and 301
    expectScreen("mount_star_one_picture", 2);
    CloseUI_Mounts_UpStar();
    MountData::hold(11534, 9, 950000000004);
    PushUI(UI_Mounts_UpStar(MountData::mount(400)));  // star 2 to 3: looks 400 and 401
    expectScreen("mount_star_two_pictures", 2);
    CloseUI_Mounts_UpStar();
}

TEST_F(render_pictures, MountFlightPanelItsFinishedStateAndTheResultPopup) {
    rendertest::ScreenFrame frame;
    MountData data;
    MountData::hold(17000, 3, 950000000005);
    PushUI(UI_Mounts_Fly(MountData::mount(400)));
    expectScreen("mount_fly", 2);
    CloseUI_Mounts_Fly();
    // Mount 200 at its top star with every shown bonus at the cap.
    netData::stSendAllRide all;
    MountData::add(all, 200, 30, 0, 10, {1300, 1300, 1300, 1300});
    MountsDataManage().setMountsData(all.infos(), 300);
    PushUI(UI_Mounts_Fly(MountData::mount(200)));
    expectScreen("mount_fly_finished", 2);
    CloseUI_Mounts_Fly();
    PushUI(UI_Mounts_FlyOver(MountData::mount(400), {300, 250, 400, 400}));
    expectScreen("mount_fly_over", 2);
    CloseUI_Mounts_FlyOver();
}
