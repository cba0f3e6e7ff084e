// The refining, enchanting and growth screens drawn by the window backend at the design size:
// the refine page with open, closed and top-level slots, its roll dialog during the animation
// and after a roll, the three confirm forms; the enchant tab with stars of all four colours and
// a halo and its roll dialog with a candidate; the growth guide in each panel
// kind and with its lock notice, and the material list.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "about_equip_2.pb.h"
#include "client/effects/FrameTables.h"
#include "client/effects/Particles.h"
#include "client/equip/EnchantInfo.h"
#include "client/equip/EnchantScreens.h"
#include "client/equip/EquipXiLian.h"
#include "client/equip/Strengthen.h"
#include "client/equip/XiLianData.h"
#include "client/frame/Modules.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/world/Actors.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

constexpr int kSwordPart = 10;

// The tables and screen modules of the three systems on the shipped data, a main role of level
// 20 with money, refine stones in the bag and the growth functions open but function 13.
class GrowthData {
public:
    GrowthData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        // The frame tables of the roll's effect.
        EXPECT_TRUE(loadEffectAniTable());
        EXPECT_TRUE(loadEffectAniTable("res/NewEffect/Effect_LL_Ani_4.json", FrameTable::Second));
        rendertest::requireModules(
            {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl", "src/config/mydb_Sysmsg_tbl",
             "src/equip/EquipDef", "src/config/mydb_equip_intensify_tbl", "src/config/mydb_xilianattr_tbl",
             "src/config/mydb_xiliancost_tbl", "src/config/mydb_xilianopen_tbl",
             "src/config/mydb_enchantattr_tbl", "src/config/mydb_enchantcost_tbl", "src/equip/EnchantInfo",
             "src/config/mydb_bianqiangzhu_tbl", "src/config/mydb_bianqiangzi_tbl",
             "src/config/mydb_bianqiangpower_tbl", "src/config/mydb_bianqiang_tbl",
             "src/config/mydb_FunctionOpen_tbl", "src/config/mydb_InstanceInfo_tbl",
             "res/NewEffect/Effect_LL_Ani_3", "src/Main/PackageInfo", "src/Main/Item", "src/equip/EquipManager"});
        for (const char* screen : {"UI_Equip_XiLian", "UI_Equip_XiLian1", "UI_Equip_XiLian2", "UI_Enchant1",
                                   "UI_Enchant2", "UI_Strengthen2", "UI_Strengthen2_Material"}) {
            rendertest::requireModules({(std::string(kScreenModules) + screen).c_str()});
        }
        Actor_Data role;
        role.Name = "云中君";
        role.yb = 60;
        role.bindyb = 7;
        role.dwGold = 900;
        role.nWuhunMoney = 250;
        role.Attribute = std::make_shared<Actor_Attribute>();
        role.Attribute->Level = 20;
        role.Attribute->FightScore = 1500;
        role.Attribute->Exp = 345;
        Player_AddPlayer(playerActorKey(1), role, true);
        Item_Data& stones = Item_Create(90, 10110);
        stones.btLocation = LOC.BAG;
        stones.dwCount = 20;
        savedLock = worldMsgHudHooks().functionLock;
        worldMsgHudHooks().functionLock = [](int function) {
            if (function != 13) return FunctionLock{};
            return FunctionLock{.Learned = false, .msg = 380147, .listed = true};
        };
        engine::randomSource().seed(7);
    }
    ~GrowthData() {
        CloseUI_Equip_XiLian2();
        CloseUI_Equip_XiLian();
        CloseUI_Enchant2();
        CloseUI_Enchant1();
        CloseUI_Strengthen2_Material();
        CloseUI_Strengthen2();
        worldMsgHudHooks().functionLock = savedLock;
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    GrowthData(const GrowthData&) = delete;
    GrowthData& operator=(const GrowthData&) = delete;

    static Item_Data& worn(int64_t id, int64_t templateId, int slot) {
        Item_Data& r = Item_Create(id, templateId);
        r.btLocation = LOC.EQUIP;
        r.btIndex = slot;
        if (const DataRow* row = findDataTable("mydb_item_equip_tbl")->row(templateId)) r.E_Attribute = *row;
        return r;
    }
    static void tap(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Rect box = node->worldBoundingBox();
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }

private:
    std::function<FunctionLock(int)> savedLock;
};

EnchantRecord enchant(int part, int tier, int stars, int type, int64_t value) {
    return {.pos = part, .enchantlev = tier, .starlev = stars, .valuetype = type, .valuedetail = value,
            .enchtime = 5};
}

// The frost sword (order 4: slots 1 to 4 open) with slot 1 at 4 and slot 2 at its top.
engine::Node* openRefinePage() {
    GrowthData::worn(10, 942001, 10);
    rendertest::refineLevels({{kSwordPart, 0, 4}, {kSwordPart, 1, 10}, {kSwordPart, 2, 1}});
    engine::Node* page = UI_Equip_XiLian();
    PushUI(page);
    SetVisibleUI_Equip_XiLian(true);
    return page;
}

TEST_F(render_pictures, RefinePageWithOpenClosedAndTopLevelSlots) {
    rendertest::ScreenFrame frame;
    GrowthData data;
    ASSERT_NE(openRefinePage(), nullptr);
    expectScreen("equip_refine_page", 2);
}

TEST_F(render_pictures, RefineRollDialogDuringTheAnimationAndAfterARoll) {
    rendertest::ScreenFrame frame;
    GrowthData data;
    engine::Node* page = openRefinePage();
    ASSERT_NE(page, nullptr);
    GrowthData::tap(FindWidByTag(page, 38399));
    ASSERT_NE(GetXilianWid_Equip_XiLian1(), nullptr);
    GrowthData::tap(GetXilianWid_Equip_XiLian1());
    ASSERT_TRUE(xiLianRollState().rolling);
    netData::stQueryXilianRet reply;
    reply.set__code(0);
    reply.set__reallogic(0);
    reply.set__newlev(7);
    CallBack_20_79(reply);
    expectScreen("equip_refine_rolling", 6);
    ASSERT_TRUE(xiLianRollState().rolling);
    expectScreen("equip_refine_rolled", 120);
    EXPECT_EQ(xiLianShownLevel(), 7);
}

TEST_F(render_pictures, RefineConfirmDialogInItsThreeForms) {
    rendertest::ScreenFrame frame;
    GrowthData data;
    ASSERT_NE(openRefinePage(), nullptr);
    PushUI(UI_Equip_XiLian2(kSwordPart, 1));
    expectScreen("equip_refine_confirm_lower", 2);
    CloseUI_Equip_XiLian2();
    PushUI(UI_Equip_XiLian2(kSwordPart, 1, true));
    expectScreen("equip_refine_confirm_close", 2);
    CloseUI_Equip_XiLian2();
    PushUI(UI_Equip_XiLian2(kSwordPart, 1, false, [] {}));
    expectScreen("equip_refine_confirm_again", 2);
}

// A sword (by default the flame sword, order 6: four tiers open) with stars of every colour, 320
// in all (the third halo), and the helmet beside it.
void enchantSet(int64_t sword = 942003) {
    GrowthData::worn(10, sword, 10);
    GrowthData::worn(11, 942006, 0);
    EquipEnchantInfo.EnchantInfo = {enchant(kSwordPart, 1, 2, 0, 100), enchant(kSwordPart, 2, 5, 20, 150),
                                    enchant(kSwordPart, 3, 8, 1, 60), enchant(kSwordPart, 4, 10, 0, 400)};
    EquipEnchantInfo.totalstarlev = 320;
}

TEST_F(render_pictures, EnchantTabWithStarsOfAllFourColoursAndAHalo) {
    rendertest::ScreenFrame frame;
    GrowthData data;
    enchantSet();
    PushUI(UI_Enchant1());
    ASSERT_EQ(enchantSelectedItem(), 10);
    expectScreen("equip_enchant_tab", 2);
}

TEST_F(render_pictures, EnchantRollDialogWithACandidate) {
    rendertest::ScreenFrame frame;
    GrowthData data;
    enchantSet(942001);  // the frost sword, whose order has cost rows
    EquipEnchantInfo.tmpEnchantInfo = {enchant(kSwordPart, 2, 9, 0, 220)};
    PushUI(UI_Enchant1());
    engine::Node* dialog = UI_Enchant2(10, 2);
    ASSERT_NE(dialog, nullptr);
    PushUI(dialog);
    expectScreen("equip_enchant_roll", 2);
}

// The four halos over the figure, one per frame, each the particle preset of its star count.
TEST_F(render_pictures, EnchantHaloPreviewWithTheFourHalos) {
    rendertest::ScreenFrame frame;
    GrowthData data;
    rendertest::requireModules({(std::string(kScreenModules) + "UI_Enchant3").c_str()});
    seedParticleRandom(7);
    engine::Node* preview = UI_Enchant3();
    ASSERT_NE(preview, nullptr);
    PushUI(preview);
    expectScreen("equip_enchant_halos", 60);
    CloseUI_Enchant3();
}

TEST_F(render_pictures, GrowthGuideInEachPanelKindAndTheLockNotice) {
    rendertest::ScreenFrame frame;
    GrowthData data;
    GrowthData::worn(10, 942001, 10);
    PushUI(UI_Strengthen2());
    ASSERT_EQ(strengthenSelected(), 1);
    expectScreen("equip_growth_fight_value", 5);
    strengthenSelect(11);
    expectScreen("equip_growth_resources", 5);
    strengthenSelect(8);
    expectScreen("equip_growth_ways_only", 5);
    strengthenSelect(7);
    expectScreen("equip_growth_locked", 5);
}

TEST_F(render_pictures, GrowthGuideMaterialList) {
    rendertest::ScreenFrame frame;
    GrowthData data;
    PushUI(UI_Strengthen2());
    PushUI(UI_Strengthen2_Material(1));
    ASSERT_EQ(GetVisibleUI_Strengthen2_Material(), true);
    expectScreen("equip_growth_materials", 5);
}

}  // namespace
