// The treasure screens drawn by the window backend at the design size: the slots tab with
// nothing worn, with all five worn and the bagua, with four worn; the quick bag; the bagua
// preview; the attach chooser with two ticked; the main screen on its shop tab; the growth
// tabs: the swallow tab mid-allocation and at level 50, the evolution tab evolving, advancing
// and at its highest order, its chooser, the spirit tab with a pending result, the sublimation
// tab empty, with a main treasure and with a lock on, the extraction tab with a toggle on, the
// shop with its goods and the replace popup.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "about_equip_2.pb.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"
#include "client/shop/ShopGoods.h"
#include "client/treasure/BetterTreasure.h"
#include "client/treasure/TreasureScreens.h"
#include "client/treasure/TreasureTabs.h"
#include "client/treasure/WuXingData.h"
#include "client/world/Actors.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The treasure side on the shipped tables with a main role.
class TreasureData {
public:
    TreasureData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules(
            {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
             "src/config/mydb_precious_tbl", "src/config/mydb_precious_evo_tbl",
             "src/config/mydb_precious_desc_tbl", "src/config/mydb_status_tbl",
             "src/config/mydb_Sysmsg_tbl", "src/config/mydb_precious_lx_tbl",
             "src/config/mydb_precious_sublime_tbl", "src/config/mydb_precious_lock_attr_tbl",
             "src/config/mydb_ShopMall_tbl", "src/Main/PackageInfo", "src/Main/Item",
             "src/WuXing/WuXingMsg"});
        // The server clock starts from a fixed value, so whatever a screen derives from it doesn't
        // change with the day of the run.
        TimeManager.SynServerTimeSeconds(1000);
        // The first call finds the registrar by name, the second pair of brackets runs it. It
        // comes after requireModules, which loads the WuXingMsg module.
        findRegistrar("WuXing_RegisterMsg")();
        rendertest::addMainRole(40);
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 20);
    }
    ~TreasureData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    TreasureData(const TreasureData&) = delete;
    TreasureData& operator=(const TreasureData&) = delete;

    // A treasure at a location (a bag cell for the bag), level, order and two spirit attributes.
    static void put(int64_t id, int64_t templateId, int location, int slot = 0, int64_t order = 1) {
        Item_Data& item = Item_Create(id, templateId);
        item.btLocation = location;
        // A table holds 20 cells, so slot 23 would be table 1, index 3. The tests here stay below
        // 20 and so in table 0.
        item.btTableID = slot / 20;
        item.btIndex = slot % 20;
        item.dwCount = 1;
        item.EatLevel = 2;
        item._suit = order;
        // Six attribute ids followed by their six values at the same positions: attribute 4 has
        // 300 and attribute 7 has 20. An id of 0 can be a real attribute too, as in the spirit
        // test, where it carries 200.
        item.affix = {4, 7, 0, 0, 0, 0, 300, 20, 0, 0, 0, 0};
        // A worn treasure must also be reported to the manager, which a bag item doesn't need.
        // This comes last, when the item's fields are filled.
        if (location == LOC.PRECIOUS) WuXingDataManage->syncEquipPreciousType(LOC.PRECIOUS, id);
    }
    // Ids count up from 1 in list order, which is why later tests reach the first worn treasure
    // with Item_GetItem(1). Bag items use ids from 11 up to stay clear of them.
    static void wear(const std::vector<int64_t>& templates) {
        int64_t id = 1;
        for (int64_t t : templates) put(id++, t, LOC.PRECIOUS);
    }
};

}  // namespace

TEST_F(render_pictures, TreasureSlotsWithNothingWorn) {
    rendertest::ScreenFrame frame;
    TreasureData data;
    PushUI(UI_WuXingMain(1));
    ASSERT_NE(hostedWuXingTab(), nullptr);
    frames(12);  // the add icons blink in from transparent
    expectScreen("treasure_slots_empty", 2);
    CloseUI_WuXingMain();
}

TEST_F(render_pictures, TreasureSlotsAllFiveWornWithTheBaGua) {
    rendertest::ScreenFrame frame;
    TreasureData data;
    TreasureData::wear({967006, 967002, 967003, 967004, 967005});
    WuXingDataManage->setAttachedStatus({1, 1, 0, 0, 0});
    // The bagua is a status on the role and not a worn item, so it is added by hand, before the
    // screen is built.
    Player_GetPlayers()->Buff->push_back({kBaGuaStatusId, 2});
    PushUI(UI_WuXingMain(1));
    // With every slot filled there is no add icon to fade in, so no frames are run first.
    expectScreen("treasure_slots_full", 2);
    CloseUI_WuXingMain();
}

TEST_F(render_pictures, TreasureSlotsFourWornWithTheSetHint) {
    rendertest::ScreenFrame frame;
    TreasureData data;
    TreasureData::wear({967001, 967002, 967003, 967005});
    WuXingDataManage->setAttachedStatus({0, 1, 0, 0, 0});
    PushUI(UI_WuXingMain(1));
    // One slot is still empty, and its add icon needs the same twelve frames as in the empty
    // picture.
    frames(12);
    expectScreen("treasure_slots_four", 2);
    CloseUI_WuXingMain();
}

TEST_F(render_pictures, TreasureQuickBagWithItsCandidates) {
    rendertest::ScreenFrame frame;
    TreasureData data;
    // The items are created out of cell order and leave cell 2 free, so the list can't lean on
    // either.
    TreasureData::put(11, 967002, LOC.BAG, 0);
    TreasureData::put(12, 967007, LOC.BAG, 3);
    TreasureData::put(13, 967001, LOC.BAG, 1);
    PushUI(UI_WuXingMain(1));
    g_openZhiBaoBag(2);
    // Three treasures are in the bag and two are expected for place 2, so the count shows that the
    // one of another kind was left out.
    ASSERT_EQ(wuXingBagCandidates().size(), 2u);
    frames(6);  // the grid makes its rows
    expectScreen("treasure_quick_bag", 2);
    CloseUI_WuXingMain();
}

TEST_F(render_pictures, TreasureBaGuaPreview) {
    rendertest::ScreenFrame frame;
    TreasureData data;
    PushUI(UI_WuXing_Preview());
    expectScreen("treasure_bagua_preview", 2);
    CloseUI_WuXing_Preview();
}

TEST_F(render_pictures, TreasureAttachChooserWithTwoTicked) {
    rendertest::ScreenFrame frame;
    TreasureData data;
    TreasureData::wear({967001, 967002, 967003});
    // Flags one and three are set before the chooser is pushed, so it opens with two ticks already
    // there; the size check below confirms that without any tap.
    WuXingDataManage->setAttachedStatus({1, 0, 1, 0, 0});
    PushUI(UI_WuXing_Skill());
    frames(6);
    ASSERT_EQ(g_getHasFuTiItem().size(), 2u);
    expectScreen("treasure_attach_chooser", 2);
    CloseUI_WuXing_Skill();
}

TEST_F(render_pictures, TreasureMainScreenOnTheShopTab) {
    rendertest::ScreenFrame frame;
    TreasureData data;
    // No goods are set here, so this picture is of the tab without its list;
    // TreasureShopWithItsGoods covers the filled one.
    PushUI(UI_WuXingMain(6));
    expectScreen("treasure_main_shop", 2);
    CloseUI_WuXingMain();
}

namespace {

// Looks only below the hosted tab, so a screen with a tab must be open. The assertion returns from
// this helper alone and the calling test goes on, so a test that depends on the press should check
// its effect.
void press(int tag) {
    engine::Node* node = FindWidByTagEx(hostedWuXingTab(), tag);
    ASSERT_NE(node, nullptr);
    rendertest::tapCentre(node);
}

}  // namespace

TEST_F(render_pictures, TreasureSwallowTabMidAllocationAndAtLevel50) {
    rendertest::ScreenFrame frame;
    TreasureData data;
    TreasureData::wear({967001, 967002});
    // The souls to allocate are set before the push; the two presses then leave the allocation
    // part way.
    Player_GetPlayers()->JingHun = 260;
    PushUI(UI_WuXingMain(2));
    press(kSwallowPlus);
    press(kSwallowPlus);
    expectScreen("treasure_swallow_mid", 2);
    CloseUI_WuXingMain();
    // put() gave the treasure level 2. The item is changed directly, so the screen is closed first
    // and pushed again to be built from the new level.
    Item_GetItem(1)->EatLevel = 50;
    PushUI(UI_WuXingMain(2));
    expectScreen("treasure_swallow_full", 2);
    CloseUI_WuXingMain();
}

// One treasure through the tab's three states: materials wanted, the evolution full and the
// advance cost shown, then at its table's last order.
TEST_F(render_pictures, TreasureEvolutionTabEvolvingAdvancingAndAtItsHighestOrder) {
    rendertest::ScreenFrame frame;
    TreasureData data;
    TreasureData::wear({967001});
    Player_GetPlayers()->dwGold = 50000;
    // At order 1 the evolution is full at 200, so 150 still wants materials and 200 moves on to
    // the advance. Order 3 is the last, where the progress is 0.
    const struct {
        int64_t totemExp, order;
        const char* picture;
    } states[] = {{150, 1, "treasure_evolution_evolve"},
                  {200, 1, "treasure_evolution_advance"},
                  {0, 3, "treasure_evolution_top"}};
    for (const auto& state : states) {
        // Names the state in any failure inside the loop, since all three share the same lines.
        SCOPED_TRACE(state.picture);
        Item_GetItem(1)->TotemExp = state.totemExp;
        Item_GetItem(1)->_suit = state.order;
        PushUI(UI_WuXingMain(4));
        expectScreen(state.picture, 2);
        CloseUI_WuXingMain();
    }
}

TEST_F(render_pictures, TreasureEvolutionChooserWithTwoOfThreeChosen) {
    rendertest::ScreenFrame frame;
    TreasureData data;
    TreasureData::wear({967001});
    Item_GetItem(1)->TotemExp = 150;
    TreasureData::put(20, 967001, LOC.BAG, 0);
    // The same kind at order 2, still among the three on offer.
    TreasureData::put(21, 967001, LOC.BAG, 1, 2);
    TreasureData::put(22, 967001, LOC.BAG, 2);
    TreasureData::put(23, 967002, LOC.BAG, 3);  // another kind: not offered
    PushUI(UI_WuXingMain(4));
    PushUI(UI_WuXing_EvolutionBag(1, {}));
    frames(6);  // the list makes its rows
    // The worn treasure stands at 150 of 200, so 50 is the most that can still be added.
    ASSERT_EQ(g_getMaxNumber(), 50);
    g_setStatuItem(1, true);
    g_setStatuItem(2, true);
    ASSERT_EQ(g_getEvoItemList().size(), 2u);
    expectScreen("treasure_evolution_chooser", 2);
    CloseUI_WuXingMain();
}

TEST_F(render_pictures, TreasureSpiritTabWithAPendingResult) {
    rendertest::ScreenFrame frame;
    TreasureData data;
    TreasureData::wear({967001});
    Item_GetItem(1)->affix = {0, 19, 0, 0, 0, 0, 200, 150, 0, 0, 0, 0};
    netData::stTrainLXAttrUpdate m;
    // Each part is an attribute id and its new value. Against the affix above, attribute 0 rises
    // from 200 to 650, 19 stays at 150, and 4 is new with 120.
    m.add_attrs("0-650|19-150|4-120");
    // Handled before the push, so the tab opens with the result already waiting.
    CallBack_18_28(m);
    PushUI(UI_WuXingMain(3));
    expectScreen("treasure_spirit_pending", 2);
    CloseUI_WuXingMain();
}

TEST_F(render_pictures, TreasureSublimationTabWithAMainTreasure) {
    rendertest::ScreenFrame frame;
    TreasureData data;
    TreasureData::put(30, 967001, LOC.BAG, 0);
    Item_GetItem(30)->EatLevel = 12;
    // The four deputies are of the main treasure's kind and keep level 2, in cells 1 to 4 beside
    // it.
    for (int i = 0; i < 4; ++i) TreasureData::put(31 + i, 967001, LOC.BAG, 1 + i);
    PushUI(UI_WuXingMain(7));
    // The main treasure is chosen first, then its deputies, and only once the tab is open.
    g_SetSunMainId(30);
    for (int64_t id : {31, 32, 33, 34}) g_SetDeputyId(id);
    expectScreen("treasure_sublimation_main", 2);
    CloseUI_WuXingMain();
}

TEST_F(render_pictures, TreasureSublimationTabEmpty) {
    rendertest::ScreenFrame frame;
    TreasureData data;
    PushUI(UI_WuXingMain(7));
    expectScreen("treasure_sublimation_empty", 2);
    CloseUI_WuXingMain();
}

TEST_F(render_pictures, TreasureSublimationTabWithTheFirstOfThreeLocksOn) {
    rendertest::ScreenFrame frame;
    TreasureData data;
    TreasureData::put(30, 967001, LOC.BAG, 0);
    Item_Data* main = Item_GetItem(30);
    main->EatLevel = 12;
    main->affix = {0, 19, 4, 0, 0, 0, 100, 150, 80, 0, 0, 0};  // locks priced 50, 200 and 100
    for (int i = 0; i < 4; ++i) TreasureData::put(31 + i, 967001, LOC.BAG, 1 + i);
    PushUI(UI_WuXingMain(7));
    g_SetSunMainId(30);
    for (int64_t id : {31, 32, 33, 34}) g_SetDeputyId(id);
    // Button tags count from 1 while sublimationLocks() counts from 0, so this button is entry 0
    // in the check below.
    press(kSubLockButton + 1);
    // The press only raises a question; the lock goes on once it is answered with yes, so the
    // locks are read after this.
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_EQ(sublimationLocks(), (std::array<bool, 3>{true, false, false}));
    expectScreen("treasure_sublimation_lock", 2);
    CloseUI_WuXingMain();
}

TEST_F(render_pictures, TreasureExtractionTabWithAToggleOn) {
    rendertest::ScreenFrame frame;
    TreasureData data;
    // One treasure of each of the five kinds, 967001 to 967005, in cells 0 to 4.
    for (int i = 0; i < 5; ++i) TreasureData::put(40 + i, 967001 + i, LOC.BAG, i);
    PushUI(UI_WuXingMain(5));
    // The list needs a few frames to make its rows; before that press() would find no toggle.
    frames(6);
    press(kExtractToggle + 0);
    frames(2);
    expectScreen("treasure_extraction_toggle", 2);
    CloseUI_WuXingMain();
}

TEST_F(render_pictures, TreasureShopWithItsGoods) {
    rendertest::ScreenFrame frame;
    TreasureData data;
    // Replaces the constructor's 1000 and comes before the goods and the push, so the shop is
    // built at this time.
    TimeManager.SynServerTimeSeconds(100000);
    ShopInfoManager.setShopItemList({{970001, 3, 20}, {970002, 4, 0}, {970003, -1, -1}, {970004, -1, -1}, {970008, -1, -1}});
    PushUI(UI_WuXingMain(6));
    frames(6);
    expectScreen("treasure_shop_goods", 2);
    CloseUI_WuXingMain();
    // The goods live in a global that the destructor of TreasureData leaves alone; without this
    // they would show up in a later shop picture.
    ShopInfoManager.reset();
}

TEST_F(render_pictures, TreasureReplacePopup) {
    rendertest::ScreenFrame frame;
    TreasureData data;
    TreasureData::wear({967001});
    TreasureData::put(50, 967001, LOC.BAG, 0);
    // Same kind as the worn one, but level 9 against its 2, which makes it the better treasure to
    // offer.
    Item_GetItem(50)->EatLevel = 9;
    faBaoRepTipsNN(50);
    frames(70);  // past the opening's second
    expectScreen("treasure_replace_popup", 2);
    // The popup was raised by faBaoRepTipsNN and not pushed here, so it is put away through its
    // own module's reset.
    resetBetterTreasure();
}

