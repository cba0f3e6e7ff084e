// The bag's dialogs on the window backend: the split dialog, the staged gift box with claimed
// and open stages, and the currency and material source dialogs. The shipped images are
// absent, so their widgets show as labelled placeholder boxes.
#include <gtest/gtest.h>

#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/items/BagDialogs.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/GiftView.h"
#include "client/items/ItemStore.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

// Holds the global state a bag dialog needs for as long as it is in scope: the constructor loads
// modules, tables and layouts, and the destructor drops them again, also when an ASSERT leaves the
// test early.
class BagDialogFrame {
public:
    BagDialogFrame() {
        files().setResourceRoot(CLIENT_SOURCE_DIR);
        client::resetClientState();
        rendertest::requireModules(
            {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
             "src/config/mydb_item_synthesis_tbl", "src/config/mydb_Sysmsg_tbl", "src/Main/Item"});
        client::loadDataTable("mydb_jianglibaoxiang_tbl");
        const std::string dir = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";
        for (const char* file : {"item_split.json", "gift_box.json", "bag_source_dialogs.json",
                                 "bag_source_panels.json"}) {
            // A non-fatal check: a layout that fails is reported by its path and the remaining
            // ones still load.
            EXPECT_GT(client::loadLayoutFile(dir + file), 0) << file;
        }
    }
    ~BagDialogFrame() {
        client::resetClientState();
        client::clearLayoutTable();
        textureCache().removeAll();
        files().setResourceRoot({});
    }
    // A copy would run the destructor twice and clear the shared tables while the other object
    // still relied on them.
    BagDialogFrame(const BagDialogFrame&) = delete;
    BagDialogFrame& operator=(const BagDialogFrame&) = delete;
};

}  // namespace

TEST_F(render_pictures, BagSplitDialog) {
    BagDialogFrame frame;
    // Bound by reference, since the dialog is handed the address of the stored item itself.
    const client::Item_Data& shard = rendertest::storeItem(101, 939001, 25);
    Node* root = client::UI_ItemSplit(&shard);
    ASSERT_TRUE(root);
    scene->addChild(root);
    rendertest::expectPicture("bag_split", render(960, 640));
}

TEST_F(render_pictures, BagGiftBoxWithClaimedAndOpenStages) {
    BagDialogFrame frame;
    rendertest::storeItem(701, 939007, 1);
    Node* root = client::UI_GetGiftView(939007, 1, 15);  // stage 1 claimed, 2 and 3 not yet
    ASSERT_TRUE(root);
    scene->addChild(root);
    rendertest::expectPicture("bag_gift_box", render(960, 640));
}

TEST_F(render_pictures, BagCurrencyAndMaterialSourceDialogs) {
    struct Case {
        int dialog;
        int kind;
        const char* picture;
    };
    // The first number picks the function and the second is passed to it: {3, 203} calls
    // UI_BagInfoJumper3(203). Anything but 1 would also go to UI_BagInfoJumper3.
    for (const Case c : {Case{1, 1, "bag_source_currency"}, Case{3, 203, "bag_source_material"}}) {
        // Adds the picture's name to any failure in this pass, as both cases share the same lines.
        SCOPED_TRACE(c.picture);
        // Constructed anew in each pass, so the second dialog starts from reset client state and
        // reloaded layouts.
        BagDialogFrame frame;
        Node* root = c.dialog == 1 ? client::UI_BagInfoJumper(c.kind) : client::UI_BagInfoJumper3(c.kind);
        // A failure here ends the whole test, so the later case is not drawn either.
        ASSERT_TRUE(root);
        scene->addChild(root);
        rendertest::expectPicture(c.picture, render(960, 640));
        // The scene outlives the pass, so without this the currency dialog would still be in the
        // scene when the material picture is drawn. It also happens before the frame's destructor
        // clears the state and textures.
        root->removeFromParent();
    }
}
