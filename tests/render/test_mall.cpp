// The mall drawn by the window backend at the design size: the Special tab's hot list with its
// discount badges, stock and time lines, and the VIP tab with its VIP lines and limited badge.
#include <gtest/gtest.h>

#include "client/frame/Modules.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/items/ItemDefs.h"
#include "client/items/PackageInfo.h"
#include "client/shop/MallScreen.h"
#include "client/shop/ShopGoods.h"
#include "client/shop/ShopScreens.h"
#include "client/world/Actors.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The mall's sample goods of the shipped tables, a main role with its four currencies and the
// server clock 90000 s before the timed essence's end.
class MallData {
public:
    MallData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules({"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
                                    "src/config/mydb_Sysmsg_tbl", "src/config/mydb_ShopMall_tbl",
                                    "src/config/mydb_FreshHotMall_Condition_tbl"});
        TimeManager.SynServerTimeSeconds(1000000);
        rendertest::addMainRole(40);
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 40);
        Actor_Data* me = Player_GetPlayers();
        me->dwGold = 123456;
        me->yb = 8888;
        me->bindyb = 100000000;
        me->LingShi = 520;
        ShopInfoManager.setShopItemList({{980101, -1, 5},
                                         {980102, 3, -1},
                                         {980103, -1, -1},
                                         {980104, 0, -1},
                                         {980105, -1, 12},
                                         {980301, -1, -1},
                                         {980302, 2, -1},
                                         {980303, -1, 40}});
        ShopInfoManager.setShopSpeicalItems({{980104, 1, {}, {}}, {980101, 2, {}, {}}, {980103, 3, {}, {}},
                                             {980102, 4, {}, {}}, {980105, 5, {}, {}}},
                                            1);
    }
    ~MallData() {
        CloseUI_Shop();
        ShopInfoManager.reset();
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    MallData(const MallData&) = delete;
    MallData& operator=(const MallData&) = delete;
};

}  // namespace

TEST_F(render_pictures, MallSpecialTabWithDiscountsStockAndTimeLines) {
    rendertest::ScreenFrame frame;
    MallData data;
    PushUI(UI_Shop());
    frames(6);
    expectScreen("mall_special", 2);
}

TEST_F(render_pictures, MallVipTabWithItsVipLines) {
    rendertest::ScreenFrame frame;
    MallData data;
    PushUI(UI_Shop(g_shopTab.VIP));
    frames(6);
    expectScreen("mall_vip", 2);
}
