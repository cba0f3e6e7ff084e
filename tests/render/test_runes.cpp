// The rune screens drawn by the window backend at the design size: the rune page on the current
// rune word with its four hole states and the bag; the rune word list at the second of ten; the
// attribute panel with its placeholders; the rune info panels of both kinds; the compose panel;
// the rune shop with one red price and the purchase dialog at count 1.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "about_logic_1.pb.h"
#include "client/effects/FrameTables.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/gems/RuneScreens.h"
#include "client/gems/RuneWords.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"
#include "client/skills/SkillUpgradeDialog.h"
#include "client/world/Actors.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The rune tables, a main role at a rune word (3 with hole 1 filled unless given), and a bag
// of two runes (or the stacks given).
class RuneData {
public:
    explicit RuneData(int position = 3, std::array<int, 6> holes = {2180002, 0, 0, 0, 0, 0},
                      std::vector<std::pair<int64_t, int>> stacks = {{2180002, 2}, {2180005, 1}}) {
        EXPECT_TRUE(loadEffectAniTable());
        rendertest::requireModules({"src/config/mydb_item_base_tbl", "src/config/mydb_item_synthesis_tbl",
                                    "src/config/mydb_Sysmsg_tbl", "src/config/mydb_Shop_tbl",
                                    "src/Main/PackageInfo", "src/Main/Item"});
        rendertest::addMainRole(50);
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 20);
        for (size_t i = 0; i < stacks.size(); ++i) {
            rendertest::storeItem(600 + static_cast<int64_t>(i), stacks[i].first, stacks[i].second).btIndex =
                static_cast<int>(i);
        }
        RuneWordsManager::get_instance();
        netData::stUpdateRunned m;
        m.set_parentid(position);
        for (int h : holes) m.add_subid(h);
        LuaDirector::get_instance().msg_handler(MSG(make_cmd(2, 35), m.SerializeAsString()));
    }
    ~RuneData() {
        RuneWordsManager::get_instance().on_click_close_shop();
        RuneWordsManager::get_instance().on_click_close_layer();
        engine::textureCache().removeAll();
    }
    RuneData(const RuneData&) = delete;
    RuneData& operator=(const RuneData&) = delete;
};

// The rune page opened on a rune word, or null.
RunesWordsLayer* openPage(int64_t index) {
    RuneWordsManager::get_instance().on_sel_rune_words(index);
    return RuneWordsManager::get_instance().rune_words_layer.get();
}

}  // namespace

TEST_F(render_pictures, RunePageWithItsFourHoleStates) {
    rendertest::ScreenFrame frame;
    RuneData data;
    ASSERT_TRUE(openPage(3));
    expectScreen("rune_page", 2);
}

TEST_F(render_pictures, RuneShopWithARedPriceAndThePurchaseDialog) {
    rendertest::ScreenFrame frame;
    RuneData data;
    Player_Data.soulblood = 999;
    RuneWordsManager& m = RuneWordsManager::get_instance();
    m.on_click_rune_shop();
    frames(2);
    m.runes_shop_layer->on_click_buy_btn(dynamic_cast<engine::Widget*>(
        FindWidgetByName(m.runes_shop_layer->root(), "NewBtn27")));
    frames(2);
    ASSERT_TRUE(m.runes_shop_layer->buy_dlg);
    expectScreen("rune_shop", 2);
}

TEST_F(render_pictures, RuneWordListAtTheSecondOfTen) {
    rendertest::ScreenFrame frame;
    RuneData data(2, {2180001, 0, 0, 0, 0, 0});
    RunesWordsLayer* page = openPage(1);
    ASSERT_TRUE(page);
    frames(2);
    page->on_click_rune_words_btn();
    ASSERT_TRUE(page->list_view_rune_words);
    expectScreen("rune_word_list", 2);
}

// Rune word 1 current with nothing inlaid: its own bonus in grey, the placeholder image for the
// rune bonuses and for the totals.
TEST_F(render_pictures, RuneAttributePanelWithItsPlaceholders) {
    rendertest::ScreenFrame frame;
    RuneData data(1, {0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(openPage(1));
    expectScreen("rune_attributes", 2);
}

TEST_F(render_pictures, RuneInfoPanelsOfBothKinds) {
    rendertest::ScreenFrame frame;
    RuneData data;
    RunesWordsLayer* page = openPage(3);
    ASSERT_TRUE(page);
    frames(2);
    page->show_rune_info_introduce(1, 2180002);
    ASSERT_TRUE(page->rune_info_introduce_layer);
    expectScreen("rune_info_1", 2);
    page->show_rune_info_introduce(2, 2180005);
    ASSERT_TRUE(page->rune_info_introduce_layer);
    expectScreen("rune_info_2", 2);
}

TEST_F(render_pictures, RuneComposePanel) {
    rendertest::ScreenFrame frame;
    RuneData data(3, {2180002, 0, 0, 0, 0, 0}, {{2180001, 7}, {2180005, 1}});
    RunesWordsLayer* page = openPage(3);
    ASSERT_TRUE(page);
    frames(2);
    ASSERT_EQ(page->show_rune_compound_layer(2180001), 0);
    expectScreen("rune_compose", 2);
}
