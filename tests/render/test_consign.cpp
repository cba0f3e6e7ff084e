// The consignment market's screens on the window backend: the market on page 1 of all
// listings, the category view with "材料" selected, a search without a result ("0/0", grey
// paging buttons), the stall with an odd number of listings, the selection mark and the
// earnings, the picker with sellable items, and the price dialog with a price and its tax.
// The shipped images are absent, so their widgets show as labelled placeholder boxes.
#include <gtest/gtest.h>

#include "about_consignment.pb.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/items/PackageInfo.h"
#include "client/social/ConsignBuy.h"
#include "client/social/ConsignList.h"
#include "client/social/ConsignSell.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "engine/ui/EditBox.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

// Stands as the first local of each consignment test: the constructor puts the client into a known
// state, the destructor takes it down again. The static helpers build protobuf messages and hand
// them straight to the client's callbacks, so no connection is needed.
class ConsignFrame {
public:
    // The reset runs before the loads and the bag size, so what an earlier test left is cleared
    // without touching what this one sets up.
    ConsignFrame() {
        client::resetClientState();
        rendertest::requireModules({"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
                                    "src/config/mydb_Sysmsg_tbl", "src/Main/Item"});
        const std::string dir = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";
        // EXPECT is used because gtest's fatal assertions can't stand in a constructor. A layout
        // that yields 0 or less is reported by name and the test carries on.
        for (const char* file : {"consign.json", "chat_window.json"})
            EXPECT_GT(client::loadLayoutFile(dir + file), 0) << file;
        client::loadDataTable("mydb_VipConfig_tbl");
        client::FUN_Shader_Admin_Init();
        client::PackageInfo.setPackageTotalNum(client::g_PackageType.Bag, 20);
    }
    // This runs when the test body ends, also on a failed ASSERT. The scene belongs to the
    // fixture, so the screens added to it are still there at this point.
    ~ConsignFrame() {
        client::resetClientState();
        client::clearLayoutTable();
        textureCache().removeAll();
        files().setResourceRoot({});
    }
    // A copy would run the teardown a second time, while the other object still needs the tables
    // and layouts.
    ConsignFrame(const ConsignFrame&) = delete;
    ConsignFrame& operator=(const ConsignFrame&) = delete;

    // The name goes through Return_ASC first, as the seller's name does in download(). The numbers
    // narrow to 32 unsigned bits, so a negative value or one above 4294967295 would wrap round.
    static netData::stConsignItem listing(int64_t index, int64_t templateId, const std::string& name,
                                          int64_t price, int64_t count) {
        netData::stConsignItem m;
        m.set_dwindex(static_cast<uint32_t>(index));
        m.set_szname(client::Return_ASC(name));
        m.set_dwitemid(static_cast<uint32_t>(templateId));
        m.set_dwconsignprice(static_cast<uint32_t>(price));
        m.set_dwleftnums(static_cast<uint32_t>(count));
        return m;
    }
    // Seven listings of several categories, out of index order.
    static void download() {
        netData::stQueryAllPlayerConsignmentInfoRet m;
        auto* seller = m.add_consignmentinfo();
        seller->set_szplayername(client::Return_ASC("青衣客"));
        *seller->add_item() = listing(6, 973101, "灵木", 30, 5);
        *seller->add_item() = listing(2, 973106, "紫金葫芦", 999, 1);
        *seller->add_item() = listing(4, 973103, "传送符", 12, 10);
        *seller->add_item() = listing(1, 973102, "玄铁矿", 80, 2);
        *seller->add_item() = listing(7, 973104, "至宝碎片", 150, 1);
        *seller->add_item() = listing(3, 973107, "灵兽蛋", 66, 1);
        *seller->add_item() = listing(5, 973105, "乾坤镜", 5000, 1);
        m.set_bend(true);
        // The callback is called directly, so the message has been handled by the time download()
        // returns.
        client::CallBack_11_38(m);
    }
    // The market opened on the scene with the download in.
    static Node* openMarket(Node* scene) {
        // The screen goes up before the data, so the listings reach a market that is already open.
        // On null nothing is downloaded, and the caller's ASSERT_TRUE ends the test. The root is
        // already on the scene when it is returned, so callers must not add it again.
        Node* root = client::UI_ConsignBuy();
        if (!root) return nullptr;
        scene->addChild(root);
        download();
        return root;
    }
};

}  // namespace

TEST_F(render_pictures, ConsignMarketOnPageOneOfAllListings) {
    ConsignFrame frame;
    Node* root = ConsignFrame::openMarket(scene.get());
    ASSERT_TRUE(root);
    settle();
    rendertest::expectPicture("consign_market", render(960, 640));
}

TEST_F(render_pictures, ConsignMarketCategoryViewOnMaterials) {
    ConsignFrame frame;
    Node* root = ConsignFrame::openMarket(scene.get());
    ASSERT_TRUE(root);
    // The switch comes after the download, so the view has the seven listings to work on. The test
    // picks no category itself: the one in the picture is the view's own starting choice.
    client::consignSelectTab(client::ConsignTab::Category);
    settle();
    rendertest::expectPicture("consign_category", render(960, 640));
}

TEST_F(render_pictures, ConsignMarketSearchWithoutAResult) {
    ConsignFrame frame;
    Node* root = ConsignFrame::openMarket(scene.get());
    ASSERT_TRUE(root);
    // The cast gives null both for a missing widget and for one that isn't an edit box, so the one
    // assertion below covers the two cases.
    auto* box = dynamic_cast<EditBox*>(client::FindWidByTagEx(root, client::kConsignBuySearchBox));
    ASSERT_TRUE(box);
    // None of the seven names in download() contains this text, so the search comes up empty
    // although the market has listings.
    box->setText("金丹");
    client::consignSearch();
    settle();
    rendertest::expectPicture("consign_search_none", render(960, 640));
}

TEST_F(render_pictures, ConsignStallWithAnOddCountTheMarkAndTheEarnings) {
    ConsignFrame frame;
    netData::stConsignLeaftMoneyRet money;
    money.set_leaftmoney(350);
    // The earnings arrive before the stall is opened, so the screen has to pick up the 350 from
    // stored state. The listings below take the other way and arrive while it is open.
    client::CallBack_11_17(money);
    Node* root = client::UI_ConsignSell();
    ASSERT_TRUE(root);
    scene->addChild(root);
    netData::stConsignGetMyItemRet mine;
    *mine.add_items() = ConsignFrame::listing(23, 973106, "紫金葫芦", 1200, 1);
    *mine.add_items() = ConsignFrame::listing(20, 973101, "灵木", 35, 5);
    *mine.add_items() = ConsignFrame::listing(21, 973102, "玄铁矿", 90, 2);
    client::CallBack_11_9(mine);
    frames(4);  // the list makes a row a frame
    // The mark has to wait for the frames above. Three listings at two to a row need two rows, so
    // four frames leave two to spare.
    client::consignSelectHalf(1, 2);
    settle();
    rendertest::expectPicture("consign_stall", render(960, 640));
}

TEST_F(render_pictures, ConsignPickerWithSellableItems) {
    ConsignFrame frame;
    // The items are stored before the picker opens. storeItem returns a reference, through which
    // each item gets its own difference: the first two have btIndex 3 and 1, against their storing
    // order, and the third has btBinding 1.
    rendertest::storeItem(801, 973101, 25).btIndex = 3;
    rendertest::storeItem(802, 973106, 1).btIndex = 1;
    rendertest::storeItem(803, 973103, 2).btBinding = 1;
    Node* root = client::UI_JiShou_Kjbg();
    ASSERT_TRUE(root);
    scene->addChild(root);
    frames(4);
    settle();
    rendertest::expectPicture("consign_picker", render(960, 640));
}

TEST_F(render_pictures, ConsignPriceDialogWithAPriceAndItsTax) {
    ConsignFrame frame;
    // The dialog is given nothing but the id 801, so the item must be in the store before it
    // opens.
    rendertest::storeItem(801, 973106, 1);
    Node* root = client::UI_JiShou_SJia(801);
    ASSERT_TRUE(root);
    scene->addChild(root);
    auto* input = dynamic_cast<EditBox*>(client::FindWidByTagEx(root, client::kSJiaInput));
    ASSERT_TRUE(input);
    // The price goes in through the input box, and the two frames that follow let the dialog act
    // on it before the picture is taken.
    input->setText("1288");
    frames(2);
    settle();
    rendertest::expectPicture("consign_price_dialog", render(960, 640));
}
