// The rune screens drawn by the window backend at the design size: the rune page on the current
// rune word with its four hole states and the bag; the rune shop with one red price and the
// purchase dialog at count 1.
#include <gtest/gtest.h>

#include "about_logic_1.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/gems/RuneScreens.h"
#include "client/gems/RuneWords.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"
#include "client/skills/SkillUpgradeDialog.h"
#include "client/world/Actors.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The rune tables, a main role at rune word 3 with hole 1 filled, and a bag of two runes.
class RuneData {
public:
    RuneData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules({"src/config/mydb_item_base_tbl", "src/config/mydb_item_synthesis_tbl",
                                    "src/config/mydb_Sysmsg_tbl", "src/config/mydb_Shop_tbl",
                                    "src/Main/PackageInfo", "src/Main/Item"});
        rendertest::addMainRole(50);
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 20);
        rendertest::storeItem(600, 2180002, 2).btIndex = 0;
        rendertest::storeItem(601, 2180005, 1).btIndex = 1;
        RuneWordsManager::get_instance();
        netData::stUpdateRunned m;
        m.set_parentid(3);
        for (int h : {2180002, 0, 0, 0, 0, 0}) m.add_subid(h);
        LuaDirector::get_instance().msg_handler(MSG(make_cmd(2, 35), m.SerializeAsString()));
    }
    ~RuneData() {
        RuneWordsManager::get_instance().on_click_close_shop();
        RuneWordsManager::get_instance().on_click_close_layer();
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    RuneData(const RuneData&) = delete;
    RuneData& operator=(const RuneData&) = delete;
};

}  // namespace

TEST_F(render_pictures, RunePageWithItsFourHoleStates) {
    rendertest::ScreenFrame frame;
    RuneData data;
    RuneWordsManager::get_instance().on_sel_rune_words(3);
    frames(2);
    ASSERT_TRUE(RuneWordsManager::get_instance().rune_words_layer);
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
