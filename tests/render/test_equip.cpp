// The equipment screens drawn by the window backend at the design size: the tip of an
// intensified sword with every block and its buttons, the treasure pair, a tip whose content
// scrolls, the fabao's tip, the older tip's pair with its difference marks, the fight-score
// popup mid-roll and at rest, and a doll slot with its "+5".
#include <gtest/gtest.h>

#include <memory>

#include "about_equip_2.pb.h"
#include "client/equip/EquipManager.h"
#include "client/equip/EquipTip.h"
#include "client/equip/EquipTipOld.h"
#include "client/equip/FightValManager.h"
#include "client/equip/XiLianData.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/world/Actors.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The equipment side on the shipped tables with a main role of level 30.
class EquipData {
public:
    // The module names below start with "src/", so the resource root has to point at the source
    // directory before they are required. The role is added last, under actor key 1 and with true
    // as the last argument.
    EquipData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules(
            {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl", "src/config/mydb_Sysmsg_tbl",
             "src/equip/EquipDef", "src/config/mydb_equip_intensify_tbl", "src/config/mydb_xilianattr_tbl",
             "src/config/mydb_xiliancost_tbl", "src/config/mydb_xilianopen_tbl", "src/config/mydb_precious_tbl",
             "src/config/mydb_precious_lx_tbl", "src/config/mydb_precious_evo_tbl", "src/config/mydb_status_tbl",
             "src/Main/PackageInfo", "src/Main/Item", "src/equip/EquipManager"});
        Actor_Data role;
        role.Attribute = std::make_shared<Actor_Attribute>();
        // Attribute is a shared pointer, so the object must exist before Level is written through
        // it.
        role.Attribute->Level = 30;
        Player_AddPlayer(playerActorKey(1), role, true);
    }
    // Puts the root on the res folder, not on the source directory the constructor chose. Each
    // test declares its EquipData after the ScreenFrame, so this runs while the frame still
    // exists.
    ~EquipData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    EquipData(const EquipData&) = delete;
    EquipData& operator=(const EquipData&) = delete;

    // Creates the item under the given id, places it and gives it the equipment row of its
    // template. If the table or the row is absent, E_Attribute stays as Item_Create left it. The
    // result is a reference, so a test can go on setting levels and affixes on the same record.
    static Item_Data& item(int64_t id, int64_t templateId, int location, int slot = 0) {
        Item_Data& r = Item_Create(id, templateId);
        r.btLocation = location;
        r.btIndex = slot;
        if (const DataTable* t = findDataTable("mydb_item_equip_tbl")) {
            if (const DataRow* row = t->row(templateId)) r.E_Attribute = *row;
        }
        return r;
    }
};

}  // namespace

TEST_F(render_pictures, EquipTipOfAnIntensifiedSword) {
    rendertest::ScreenFrame frame;
    EquipData data;
    // Each triple is part, slot counted from 0, and level: {11, 0, 3} puts the first slot of part
    // 11 at level 3.
    rendertest::refineLevels({{11, 0, 3}, {11, 1, 2}});
    Item_Data& sword = EquipData::item(1, 942004, LOC.BAG);
    sword.intenLev = 6;
    sword.affix = {0, 1, 0, 0, 0, 0, 20, 15, 0, 0};
    PushUI(UI_EquipmentInfoNew_Item(sword, {}));
    // This test puts no other item in the store, so the sword's tip has nothing to stand beside
    // and a single view is expected.
    ASSERT_EQ(equipTipViews().size(), 1u);
    expectScreen("equip_tip_sword", 2);
    CloseUI_EquipmentInfoNewLayout();
}

TEST_F(render_pictures, EquipTipTreasurePairAndScrollingAndFabao) {
    rendertest::ScreenFrame frame;
    EquipData data;
    // The tip is requested for item 2 alone; this item, placed at LOC.PRECIOUS, accounts for the
    // second view asserted below.
    Item_Data& worn = EquipData::item(1, 942020, LOC.PRECIOUS);
    worn.EatLevel = 1;
    worn._suit = 2;
    Item_Data& mine = EquipData::item(2, 942022, LOC.BAG);
    mine.EatLevel = 3;
    PushUI(UI_EquipmentInfoNew_Item(mine, {}));
    ASSERT_EQ(equipTipViews().size(), 2u);
    expectScreen("equip_tip_treasure_pair", 2);

    // Levels on four slots of part 10 add lines to the next sword's tip. The assertion on scrolls
    // stops the test before the picture if the content ever becomes short enough to fit.
    rendertest::refineLevels({{10, 0, 3}, {10, 1, 4}, {10, 2, 2}, {10, 3, 1}});
    PushUI(UI_EquipmentInfoNew_Item(EquipData::item(3, 942001, LOC.BAG), {}));
    ASSERT_TRUE(equipTipViews()[0].scrolls);
    expectScreen("equip_tip_scrolling", 2);

    PushUI(UI_EquipmentInfoNew_Item(EquipData::item(4, 942014, LOC.BAG), {}));
    expectScreen("equip_tip_fabao", 2);
    CloseUI_EquipmentInfoNewLayout();
}

TEST_F(render_pictures, EquipOlderTipPairWithItsMarks) {
    rendertest::ScreenFrame frame;
    EquipData data;
    // The worn sword sits in slot 10 and the bag holds another sword, so the older tip opens as a
    // pair. With an empty slot the size check would fail.
    EquipData::item(1, 942002, LOC.EQUIP, 10);
    OldTipArgs args;
    args.noButtons = false;
    PushUI(UI_EquipmentInfo_Item(EquipData::item(2, 942001, LOC.BAG), args));
    ASSERT_EQ(oldTipViews().size(), 2u);
    expectScreen("equip_old_tip_pair", 2);
    CloseUI_EquipmentInfoLayout();
}

TEST_F(render_pictures, EquipFightScorePopupRollingAndAtRest) {
    rendertest::ScreenFrame frame;
    EquipData data;
    // Counting the frames() calls, the roll is pictured after 10, the arrow must be visible by 40,
    // and the resting picture follows at 60. A change to the popup's timing has to keep the first
    // picture inside the roll and the last one after it.
    CreateBattleValueView(12345, 345);
    frames(10);
    expectScreen("equip_fight_popup_rolling", 2);
    frames(30);
    ASSERT_TRUE(battleValueView().arrow->isVisible());
    frames(20);
    expectScreen("equip_fight_popup_rest", 2);
    CloseBattleValueView();
}

TEST_F(render_pictures, EquipDollSlotWithItsIntensifyLabel) {
    rendertest::ScreenFrame frame;
    EquipData data;
    engine::Ref<engine::Node> slot = engine::Node::create();
    slot->setPosition({440, 280});
    native::GameDirector::getInstance().get_game_scene()->addChild(slot.get());
    // The manager must know the container before updateIconsInBag runs, since that call fills it.
    // The bare node takes the place of the doll's weapon slot, so no equipment screen has to be
    // open.
    EquipManager::setCtn("ctnWeapon", slot.get());
    // Slot 10 is the weapon's place, matching ctnWeapon, and level 5 is the number the label
    // shows.
    EquipData::item(1, 942001, LOC.EQUIP, 10).intenLev = 5;
    EquipManager::updateIconsInBag();
    expectScreen("equip_doll_slot", 2);
}
