// The gem and god-weapon screens drawn by the window backend at the design size: the gem tab in
// list mode (locks, the king socket, a king gem's power, two pages, the small sockets' icons)
// and in attribute mode (set block, king rows); the gem tip that scrolls and one that does not;
// fusion in green and in red; the set list; the god-weapon overview with its suits; the
// intensify pane at a level of the second band and at its full level; the smelt pane with a
// toggle on; the god-weapon tip of a bag and of a worn god weapon.
#include <gtest/gtest.h>

#include "about_equip_3.pb.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemData.h"
#include "client/gems/GemFusion.h"
#include "client/gems/GemInfoView.h"
#include "client/gems/GemMain.h"
#include "client/gems/GemScreens.h"
#include "client/gems/GodWeapon.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The gem and god-weapon tables, modules and a main role of level 50.
class GemData {
public:
    // The root goes to the source folder because the module paths below start at src/ and res/.
    // Each test declares its ScreenFrame before this object, so this one is destroyed first and
    // its cleanup runs while the frame still stands.
    GemData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules(
            {"src/config/mydb_item_base_tbl", "src/config/mydb_item_synthesis_tbl",
             "src/config/mydb_GemStoneAbility_tbl", "src/config/mydb_GemStonePosLev_tbl",
             "src/config/mydb_GemStoneSet_tbl", "src/config/mydb_godweaopon_tbl",
             "src/config/mydb_godweapon_strength_tbl", "src/config/mydb_godweapon_suit_tbl",
             "src/config/mydb_godweapon_suit_attr_tbl", "src/config/mydb_rolllife_tbl",
             "src/config/mydb_Sysmsg_tbl", "src/Main/PackageInfo", "src/Main/Item", "src/gem/GemMsg",
             "res/UIEditor/Code/UI_Gem_Main", "res/UIEditor/Code/UI_GodWeaponFunc",
             "res/UIEditor/Code/UI_GodWeapon", "res/UIEditor/Code/UI_GodWeaponIntensify",
             "res/UIEditor/Code/UI_GodWeaponSmelt", "res/UIEditor/Code/UI_GodWeaponView"});
        findRegistrar("Gem_RegisterMsg")();
        rendertest::addMainRole(50);
        // With 20 open bag cells, the highest slot these tests fill in the bag, 11, stays in
        // range.
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 20);
    }
    // Puts back the state that outlives a test: the cached textures go, and file lookups start at
    // the res folder again.
    ~GemData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    GemData(const GemData&) = delete;
    GemData& operator=(const GemData&) = delete;

    // Creates an item and writes its fields straight into the store's record, so no server message
    // is needed. Tests later open screens by the same id. Call it before the screen is pushed, as
    // all tests here do.
    static void put(int64_t id, int64_t templateId, int location, int slot, int count = 1,
                    std::vector<int64_t> affix = {}) {
        Item_Data& item = Item_Create(id, templateId);
        item.btLocation = location;
        // A slot is split into a table of 20 cells and an index in it: slot 9 gives table 0, index
        // 9, and slot 23 would give table 1, index 3.
        item.btTableID = slot / 20;
        item.btIndex = slot % 20;
        item.dwCount = count;
        item.btBinding = 1;
        // An omitted affix list becomes twelve zeros, so the item has the same number of entries
        // as the lists written out in the tests.
        item.affix = affix.empty() ? std::vector<int64_t>(12, 0) : affix;
        // A template without a row in the gem ability table keeps the E_Attribute it was created
        // with, so gems and god weapons can share this helper.
        if (const DataTable* t = findDataTable(kGemAbilityTable)) {
            if (const DataRow* row = t->row(templateId)) item.E_Attribute = *row;
        }
    }
    // Fills one gem set; each part is a position with its four socket ids, 0 where a socket holds
    // no gem. The pointers handed over lead to locals that end with this call.
    static void sockets(int set, const std::vector<std::pair<int, std::array<int64_t, 4>>>& parts) {
        std::vector<GemPartEntry> entries;
        for (const auto& [p, ids] : parts) entries.push_back({p, ids});
        const int64_t s = set;
        GemDataManage->setGemInfo(&s, &entries);
    }
    // Builds the server's reply and hands it straight to its handler. The index in stars is the
    // position: {12, 0, 0, 3} gives 12 to position 0 and 3 to position 3.
    static void godState(int melt, std::vector<int> stars, std::vector<int> keys) {
        netData::stQueryGodWeaponInfoRet m;
        m.set_meltvalue(melt);
        for (int s : stars) m.add_posstars(s);
        for (int k : keys) m.add_suitkeys(k);
        CallBack_18_55(m);
    }
};

}  // namespace

TEST_F(render_pictures, GemTabInListMode) {
    rendertest::ScreenFrame frame;
    GemData data;
    // Twelve stacks of two, with the three templates taking turns: slots 0, 3, 6 and 9 get
    // 11400001, slots 1, 4, 7 and 10 get 970101, and the rest 970201.
    for (int i = 0; i < 12; ++i) GemData::put(100 + i, i % 3 == 0 ? 11400001 : (i % 3 == 1 ? 970101 : 970201), LOC.BAG, i, 2);
    GemData::sockets(1, {{0, {970103, 970201, 0, 0}}, {1, {970101, 0, 0, 0}}, {9, {970301, 0, 0, 0}}});
    PushUI(UI_Gem_Main());
    // Checked before the picture, so a wrong page count fails by its number and ends the test
    // there.
    ASSERT_EQ(gemMainView().pageCount, 2);
    frames(6);
    expectScreen("gem_tab_list", 2);
    CloseUI_Gem_Main();
}

TEST_F(render_pictures, GemTabWithAKingGemAndTheAttributePanel) {
    rendertest::ScreenFrame frame;
    GemData data;
    // Raised from the 50 set by GemData, before the screen is built.
    Player_GetPlayers()->Attribute->Level = 60;
    GemData::put(100, 970101, LOC.BAG, 0);
    // Both positions fill the fourth socket id, while position 0 also has a second gem and leaves
    // its third socket at 0.
    GemData::sockets(2, {{0, {970301, 970101, 0, 11400001}}, {1, {970401, 0, 0, 11400002}}});
    PushUI(UI_Gem_Main());
    gemMainShowAttributes();
    ASSERT_TRUE(gemMainView().attributeMode);
    frames(6);
    expectScreen("gem_tab_attributes", 2);
    CloseUI_Gem_Main();
}

TEST_F(render_pictures, GemTipNotScrollingAndScrolling) {
    rendertest::ScreenFrame frame;
    GemData data;
    GemData::put(100, 970501, LOC.BAG, 0, 3);
    GemData::put(101, 970502, LOC.BAG, 1);
    PushUI(UI_GemInfoView(100, false, std::nullopt, nullptr));
    // The flag belongs to the tip now open, so the first tip is closed before the second is pushed
    // and checked.
    ASSERT_FALSE(gemTipView()->scrolls);
    expectScreen("gem_tip", 2);
    CloseUI_GemInfoView();
    PushUI(UI_GemInfoView(101, false, std::nullopt, nullptr));
    ASSERT_TRUE(gemTipView()->scrolls);
    expectScreen("gem_tip_scrolling", 2);
    CloseUI_GemInfoView();
}

TEST_F(render_pictures, GemFusionInGreenAndInRed) {
    rendertest::ScreenFrame frame;
    GemData data;
    // Seven of 970101 give the green picture and two of 970201 the red one, so changing either
    // count or template can change the colour.
    GemData::put(100, 970101, LOC.BAG, 0, 7);
    GemData::put(101, 970201, LOC.BAG, 1, 2);
    PushUI(UI_Gem_Fusion(100));
    expectScreen("gem_fusion_green", 2);
    CloseUI_Gem_Fusion();
    PushUI(UI_Gem_Fusion(101));
    expectScreen("gem_fusion_red", 2);
    CloseUI_Gem_Fusion();
}

TEST_F(render_pictures, GemSetList) {
    rendertest::ScreenFrame frame;
    GemData data;
    // An empty part list still reaches setGemInfo, as set 2 with no entries.
    GemData::sockets(2, {});
    PushUI(UI_Gem_SetList());
    expectScreen("gem_set_list", 2);
    CloseUI_Gem_SetList();
}

TEST_F(render_pictures, GodWeaponOverviewWithSuits) {
    rendertest::ScreenFrame frame;
    GemData data;
    GemData::put(1, 980000, LOC.GODWEAPON, 0, 1, {8, 0, 0, 0, 0, 0, 250, 0, 0, 0, 0, 0});
    GemData::put(2, 980003, LOC.GODWEAPON, 3);
    GemData::put(3, 980006, LOC.GODWEAPON, 6);
    // The stars line up with the slots above: the weapon in slot 0 has 12 and the one in slot 3
    // has 3, while slot 6 lies past the end of the list.
    GemData::godState(300, {12, 0, 0, 3}, {1002, 1004, 2002});
    PushUI(UI_GodWeapon());
    expectScreen("godweapon_overview", 2);
    CloseUI_GodWeapon();
}

TEST_F(render_pictures, GodWeaponIntensifyAtBandTwoAndAtTheFullLevel) {
    rendertest::ScreenFrame frame;
    GemData data;
    GemData::put(1, 980000, LOC.GODWEAPON, 0);
    GemData::put(2, 980009, LOC.GODWEAPON, 9);
    // The list needs ten entries to reach the weapon in slot 9, which gets 12; slot 0 gets 13.
    GemData::godState(150, {13, 0, 0, 0, 0, 0, 0, 0, 0, 12}, {});
    PushUI(UI_GodWeapon(2));
    godIntensifyTapCell(1);
    expectScreen("godweapon_intensify_band2", 2);
    // Taps on in the same open pane, so the second picture also covers the change from one cell to
    // the other.
    godIntensifyTapCell(2);
    expectScreen("godweapon_intensify_full", 2);
    CloseUI_GodWeapon();
}

TEST_F(render_pictures, GodWeaponSmeltWithAToggleOn) {
    rendertest::ScreenFrame frame;
    GemData data;
    GemData::put(11, 980002, LOC.BAG, 0);
    GemData::put(12, 980010, LOC.BAG, 1);
    GemData::put(13, 980003, LOC.BAG, 2);
    GemData::put(14, 980005, LOC.BAG, 3);
    GemData::godState(80, {}, {});
    PushUI(UI_GodWeapon(3));
    // The toggle acts on the open smelt pane, so it has to follow PushUI.
    godSmeltToggle(3);
    frames(6);  // the list makes its rows
    expectScreen("godweapon_smelt_toggle", 2);
    CloseUI_GodWeapon();
}

TEST_F(render_pictures, GodWeaponTipOfABagAndAWornGodWeapon) {
    rendertest::ScreenFrame frame;
    GemData data;
    GemData::put(1, 980000, LOC.BAG, 0, 1, {20, 0, 0, 0, 0, 0, 250, 0, 0, 0, 0, 0});
    GemData::put(2, 980003, LOC.GODWEAPON, 3);
    // The worn weapon in slot 3 has 2 stars. Position 0 has 12 although the weapon put at slot 0
    // lies in the bag, not among the worn ones.
    GemData::godState(0, {12, 0, 0, 2}, {1002});
    PushUI(UI_GodWeaponView(1, std::nullopt));
    expectScreen("godweapon_tip_bag", 2);
    CloseUI_GodWeaponView();
    PushUI(UI_GodWeaponView(2, std::nullopt));
    expectScreen("godweapon_tip_worn", 2);
    CloseUI_GodWeaponView();
}
