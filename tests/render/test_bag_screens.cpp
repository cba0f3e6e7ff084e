// The bag screens drawn by the window backend at the design size: the warehouse with locked
// cells and a selection, the bag window on All, on a filtered tab and in sell mode, and the
// item tip with four buttons and a long description.
#include <gtest/gtest.h>

#include <memory>

#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/items/BagPackage.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemTips.h"
#include "client/items/PackageInfo.h"
#include "client/items/WareHouse.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

constexpr int64_t kTemplates[] = {908001, 908002, 908003, 908004, 908005, 908006, 908007,
                                  908011, 908012, 908013, 908014, 938001, 938003};

// The item side on the shipped tables, a main role with some money, a bag of 40 cells and a
// warehouse of 30 open cells.
class BagData {
public:
    BagData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules(
            {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
             "src/config/mydb_item_synthesis_tbl", "src/config/mydb_Medicine_tbl",
             "src/config/mydb_Sysmsg_tbl", "src/Main/PackageInfo", "src/Main/Item"});
        TimeManager.SynServerTimeSeconds(1000);
        Actor_Data role;
        role.Attribute = std::make_shared<Actor_Attribute>();
        role.Attribute->Level = 30;
        role.dwGold = 1234567;
        role.yb = 888;
        role.bindyb = 66;
        Player_AddPlayer(playerActorKey(1), role, true);
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 40);
        PackageInfo.setPackageTotalNum(g_PackageType.Storage, kWarehouseCells);
        PackageInfo.warehouseGridOpen = 30;
    }
    ~BagData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    BagData(const BagData&) = delete;
    BagData& operator=(const BagData&) = delete;

    // count items at the slots from first on, cycling through the templates from offset.
    static void fill(int location, int first, int count, size_t offset) {
        for (int i = 0; i < count; ++i) {
            const int slot = first + i * 2 - (i % 3 == 0 ? 0 : 1);
            const int64_t id = (location == LOC.BAG ? 1000 : 2000) + slot;
            Item_Data& item = Item_Create(id, kTemplates[(offset + static_cast<size_t>(i)) % std::size(kTemplates)]);
            item.btLocation = location;
            item.btTableID = slot / 20;
            item.btIndex = slot % 20;
            item.dwCount = 1 + i % 4 * 3;
        }
    }
};

}  // namespace

TEST_F(render_pictures, BagWarehouseLockedCellsAndASelection) {
    rendertest::ScreenFrame frame;
    BagData data;
    BagData::fill(LOC.BAG, 0, 9, 0);
    BagData::fill(LOC.WAREHOUSE, 0, 7, 5);
    PackageInfo.warehouseGridOpen = 14;
    PushUI(UI_WareHouse());
    ASSERT_NE(wareHouseStoreGrid(), nullptr);
    wareHouseStoreGrid()->setSelectItem({2003});
    frames(1);
    expectScreen("bag_warehouse", 2);
    CloseUI_WareHouse();
}

TEST_F(render_pictures, BagWindowOnAllOnMaterialsAndInSellMode) {
    rendertest::ScreenFrame frame;
    BagData data;
    BagData::fill(LOC.BAG, 0, 16, 0);
    PushUI(UI_BagWnd());
    ASSERT_TRUE(GetVisibleUI_BagWnd().has_value());
    expectScreen("bag_window_all", 2);
    PushUI(UI_BagWnd(g_BagWndTab.Material));
    expectScreen("bag_window_materials", 2);
    PushUI(UI_BagWnd());
    frames(1);
    engine::input().tap({670, 60});  // the sell button
    ASSERT_TRUE(bagWndSellMode());
    expectScreen("bag_window_sell", 2);
    CloseUI_BagWnd();
}

TEST_F(render_pictures, BagItemTipWithFourButtonsAndALongDescription) {
    rendertest::ScreenFrame frame;
    BagData data;
    Item_Data& bag = Item_Create(1, 938001);
    bag.btLocation = LOC.BAG;
    bag.dwCount = 5;
    g_Item_ClickEvent(1, true);
    ASSERT_EQ(itemTipButtons().size(), 4u);
    expectScreen("bag_item_tip", 2);
    CloseUI_ItemInfoView();
}
