// The fashion screens drawn by the window backend at the design size: the fashion screen on a
// worn active fashion and on an inactive one; the growth screen with a pending attribute over
// filled and empty slots; the attribute level dialog with the held experience in red; the
// decomposition screen with two stacks selected.
#include <gtest/gtest.h>

#include "about_pet_3.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemScreens.h"
#include "client/gems/SuperEquipData.h"
#include "client/gems/SuperEquipScreens.h"
#include "client/items/BagPackage.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"
#include "client/world/Actors.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The fashion tables and modules, a male main role and the fashion state of a login: fashions
// 1 (two slots and a pending attribute) and 2 (worn) active, 120 aura experience.
class FashionData {
public:
    FashionData() {
        rendertest::requireModules({"src/config/mydb_item_base_tbl", "src/config/mydb_Sysmsg_tbl",
                                    "src/config/mydb_shizhuang_tbl", "src/config/mydb_shizh_yl_uplevel_tbl",
                                    "src/config/mydb_FashionResolve_tbl", "src/Main/PackageInfo", "src/Main/Item",
                                    "src/SuperEquip/SuperEquip_Info", "src/SuperEquip/SuperEquip_Msg"});
        rendertest::addMainRole(50);
        Player_GetPlayers()->sex = 1;
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 20);
        findRegistrar("SuperEquip_RegisterMsg")();
        netData::stAllShiZhInfo m;
        netData::stShiZhInfo* one = m.add_infos();
        one->set_shizhid(1);
        slot(one->add_ylinfos(), 0, 1, 2, 0);
        slot(one->add_ylinfos(), 4, 3, 7, 1);
        slot(one->add_ylunattach(), 0, 4, 0, 0);
        m.add_infos()->set_shizhid(2);
        m.set_shizhexp(120);
        m.set_curshizhid(2);
        LuaDirector::get_instance().msg_handler(MSG(make_cmd(19, 65), m.SerializeAsString()));
    }
    ~FashionData() {
        engine::textureCache().removeAll();
    }
    FashionData(const FashionData&) = delete;
    FashionData& operator=(const FashionData&) = delete;

    static void put(int64_t id, int64_t templateId, int slot, int count) {
        Item_Data& item = Item_Create(id, templateId);
        item.btLocation = LOC.BAG;
        item.btTableID = 0;
        item.btIndex = slot;
        item.dwCount = count;
    }

private:
    static void slot(netData::stShiZhAttriInfo* s, int type, int quality, int level, int index) {
        s->set_type(type);
        s->set_quality(quality);
        s->set_level(level);
        s->set_index(index);
    }
};

}  // namespace

TEST_F(render_pictures, FashionScreenOnAWornFashionAndOnAnInactiveOne) {
    rendertest::ScreenFrame frame;
    FashionData data;
    PushUI(UI_SuperEquip_Main());
    frames(10);
    ASSERT_EQ(g_getNowSuperEquipId(), 204033);
    expectScreen("fashion_worn", 2);
    UpdateUI_SuperEquip_Main(203035);
    expectScreen("fashion_inactive", 2);
    CloseUI_SuperEquip_Main();
}

TEST_F(render_pictures, FashionGrowthWithAPendingAttributeOverFilledAndEmptySlots) {
    rendertest::ScreenFrame frame;
    FashionData data;
    FashionData::put(500, 16000180, 0, 1);
    PushUI(UI_SuperEquip_GrowUp(*SuperEquipDataManage->getSuperEquipOnlyInfo(1)));
    frames(10);
    expectScreen("fashion_growth", 2);
    CloseUI_SuperEquip_GrowUp();
}

TEST_F(render_pictures, FashionAttributeLevelWithTooLittleExperience) {
    rendertest::ScreenFrame frame;
    FashionData data;
    PushUI(UI_SuperEquip_GrowUp(*SuperEquipDataManage->getSuperEquipOnlyInfo(1)));
    PushUI(UI_SuperEquip_UpProLv(SuperEquipDataManage->getSuperEquipOnlyInfo(1)->LYAttr[1]));
    ASSERT_TRUE(GetVisibleUI_SuperEquip_UpProLv().has_value());
    frames(10);
    expectScreen("fashion_attribute_level", 2);
    CloseUI_SuperEquip_UpProLv();
    CloseUI_SuperEquip_GrowUp();
}

TEST_F(render_pictures, FashionDecompositionWithTwoStacksSelected) {
    rendertest::ScreenFrame frame;
    FashionData data;
    FashionData::put(601, 16000171, 0, 3);
    FashionData::put(602, 16000171, 1, 2);
    FashionData::put(603, 16000172, 2, 1);
    PushUI(UI_SuperEquip_FenJie());
    frames(6);
    ASSERT_TRUE(superEquipFenJieGrid());
    superEquipFenJieGrid()->setSelectItem({601, 602});
    expectScreen("fashion_decomposition", 2);
    CloseUI_SuperEquip_FenJie();
}
