// The equipment development hub drawn by the window backend at the design size: the equipment
// tab with the intensify view and its ready marks, the upgrade page with one short material,
// the top of a line, the role tab with the doll and the attribute page, another player's role
// panel, the attribute explanation popup and the help popup.
#include <gtest/gtest.h>

#include <memory>

#include "client/equip/BagViewRole.h"
#include "client/equip/EquipHub.h"
#include "client/equip/EquipUpgrade.h"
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

// The hub's tables on the shipped data, a main role of level 50 with gold, and a worn set.
class HubData {
public:
    // The order matters: worn() looks up the equipment table without a null check, so the modules
    // have to be loaded before the first worn item is made.
    HubData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules(
            {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl", "src/config/mydb_Sysmsg_tbl",
             "src/equip/EquipDef", "src/config/mydb_equip_intensify_tbl", "src/config/mydb_jingjiexin_tbl",
             "src/config/mydb_exp_tbl", "src/config/mydb_FunctionOpen_tbl", "res/NewEffect/Effect_LL_Ani_3",
             "src/Main/PackageInfo", "src/Main/Item", "src/equip/EquipManager"});
        Actor_Data role;
        role.Name = "云中君";
        role.sex = 1;
        role.dwGold = 5000;
        role.nRealmLvl = 2;
        role.ClanName = "青云门";
        role.dwPKValue = 250;
        role.Attribute = std::make_shared<Actor_Attribute>();
        // An alias into the shared attributes, valid only once the line above has allocated them;
        // what is written through it is what the role carries into Player_AddPlayer.
        Actor_Attribute& a = *role.Attribute;
        a.Level = 50;
        a.Exp = 1200;
        a.MaxExp = 5000;
        a.FightScore = 123456;
        a.HP = 4200;
        a.HPMax = 6000;
        a.MP = 900;
        a.MPMax = 2000;
        a.nDC = 820;
        a.nDef = 410;
        a.nBigHitRate = 66;
        a.DamageUpPercent = 150;
        a.nDefPercent = 100;
        Player_AddPlayer(playerActorKey(1), role, true);
        // The arguments are id, template, slot and intensify level. The first sword starts at
        // level 8 and is raised by the upgrade test, while the helmet in slot 0 is already at 10
        // for the top-of-line picture.
        worn(10, 942001, 10, 8);
        worn(11, 942004, 11, 3);
        worn(12, 942006, 0, 10);
        worn(13, 942010, 3, 2);
    }
    // The tests leave the hub open, so it is closed here, before the texture cache is emptied and
    // the root goes back to the res folder.
    ~HubData() {
        CloseUI_Equip_Develop();
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    HubData(const HubData&) = delete;
    HubData& operator=(const HubData&) = delete;

    // Makes an item that counts as equipped. The table must be loaded, as the lookup result is
    // used directly; a template without a row merely leaves E_Attribute unset.
    static Item_Data& worn(int64_t id, int64_t templateId, int slot, int level) {
        Item_Data& r = Item_Create(id, templateId);
        r.btLocation = LOC.EQUIP;
        r.btIndex = slot;
        r.intenLev = level;
        if (const DataRow* row = findDataTable("mydb_item_equip_tbl")->row(templateId)) r.E_Attribute = *row;
        return r;
    }
    // Makes a stack for the bag. No equipment row is looked up, so this suits materials and not
    // gear whose attributes a screen will read.
    static void inBag(int64_t id, int64_t templateId, int cell, int count) {
        Item_Data& r = Item_Create(id, templateId);
        r.btLocation = LOC.BAG;
        r.btIndex = cell;
        r.dwCount = count;
    }
};

TEST_F(render_pictures, EquipHubIntensifyViewWithItsReadyMarks) {
    rendertest::ScreenFrame frame;
    HubData data;
    // The last argument picks the hub slot, which here is 40 above the item's btIndex: the weapon
    // worn in slot 11 is 51, the sword in slot 10 is 50 and the helmet in slot 0 is 40.
    PushUI(UI_Equip_Develop("装备", std::nullopt, std::nullopt, {}, nullptr, 51));
    ASSERT_EQ(equipHubSelectedSlot(), 51);
    expectScreen("equip_hub_intensify", 2);
}

TEST_F(render_pictures, EquipHubUpgradePageWithAShortMaterialAndTheTopOfALine) {
    rendertest::ScreenFrame frame;
    HubData data;
    // The first 10 is the item's id, the second its new level. At level 10 the hub opens this slot
    // on the upgrade page instead of the intensify view, so the level has to be set before the hub
    // is built.
    Item_GetItem(10, true)->intenLev = 10;
    // The counts decide whether a material is drawn as short, so changing one changes the expected
    // picture.
    HubData::inBag(20, 946001, 0, 1);
    HubData::inBag(21, 946002, 1, 1);
    PushUI(UI_Equip_Develop("装备", std::nullopt, std::nullopt, {}, nullptr, 50));
    ASSERT_EQ(GetVisibleUI_Equip_Upgrade(), true);
    expectScreen("equip_hub_upgrade", 2);
    // The hub stays open and only the selection moves. Sword and helmet are both at level 10, so
    // the difference between the two pictures comes from the line having no further step, not from
    // the level.
    update_SelectEquip(40, true);  // the helmet at the top of its line
    expectScreen("equip_hub_top_of_line", 2);
}

TEST_F(render_pictures, EquipHubRoleTabWithTheDollAndTheAttributePage) {
    rendertest::ScreenFrame frame;
    HubData data;
    PushUI(UI_Equip_Develop("角色"));
    ASSERT_NE(getRoleAttributePage(), nullptr);
    expectScreen("equip_hub_role_tab", 2);
    // The popup opens over the role tab, which is still there, so the second picture contains
    // both.
    roleExplanationPopup();
    expectScreen("equip_hub_role_explanation", 2);
}

TEST_F(render_pictures, EquipHubAnotherPlayersRolePanel) {
    rendertest::ScreenFrame frame;
    HubData data;
    // This player is never added with Player_AddPlayer; the panel gets the data through the
    // arguments, while the main role remains the one HubData set up.
    Actor_Data other;
    other.Name = "路人甲";
    other.sex = 0;
    other.nRealmLvl = 15;
    other.Attribute = std::make_shared<Actor_Attribute>();
    other.Attribute->Level = 103;
    other.Attribute->FightScore = 88888888;
    // A plain local record, not made by Item_Create, so its id cannot clash with the store and its
    // template has to be set by hand. It uses slot 11, where the main role wears a different
    // weapon.
    Item_Data staff;
    staff.id = 1;
    staff.dwBaseID = 942005;
    staff.btIndex = 11;
    PushUI(UI_Equip_Develop("角色", std::vector<Item_Data>{staff}, other));
    ASSERT_NE(g_getRolePage(), nullptr);
    expectScreen("equip_hub_other_player", 2);
}

TEST_F(render_pictures, EquipHubHelpPopup) {
    rendertest::ScreenFrame frame;
    HubData data;
    PushUI(UI_Equip_Develop());
    PushUI(UI_Equip_Note(kHubHelpImage));
    expectScreen("equip_hub_help", 2);
    // Only the popup is closed here; the hub beneath it is closed by HubData's destructor.
    CloseUI_Equip_Note();
}

}  // namespace
