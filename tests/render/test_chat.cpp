// The chat's screens on the window backend: the window on the all tab with lines of every
// channel (a VIP speaker, an item link, an emoticon), the near tab in the cross-server mode,
// the channel settings with two channels hidden, the emoticon panel and the item picker with a
// partial last row. The shipped images are absent, so their widgets show as labelled
// placeholder boxes.
#include <gtest/gtest.h>

#include "about_logic_1.pb.h"
#include "client/duels/DuelScreens.h"
#include "client/effects/FrameTables.h"
#include "client/frame/CodePage.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/items/ItemStore.h"
#include "client/social/ChatFiling.h"
#include "client/social/ChatMain.h"
#include "client/social/ChatPickers.h"
#include "client/social/ChatSetting.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

class ChatFrame {
public:
    ChatFrame() {
        client::resetClientState();
        rendertest::requireModules({"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
                                    "src/config/mydb_Sysmsg_tbl", "src/Main/Item"});
        const std::string dir = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";
        for (const char* file : {"chat_window.json", "chat_strip_line.json"})
            EXPECT_GT(client::loadLayoutFile(dir + file), 0) << file;
        // The emoticons and the quality frames are animations of the frame tables.
        EXPECT_TRUE(client::loadEffectAniTable());
    }
    ~ChatFrame() {
        client::SpanService = false;
        client::resetClientState();
        client::clearLayoutTable();
        textureCache().removeAll();
        files().setResourceRoot({});
    }
    ChatFrame(const ChatFrame&) = delete;
    ChatFrame& operator=(const ChatFrame&) = delete;

    static void line(int type, const std::string& name, const std::string& text, int vip = 0) {
        netData::stCretChat m;
        m.set_btchattype(type);
        m.set_szname(client::Return_ASC(name));
        m.set_szchatmsg(client::Return_ASC(text));
        m.set_btviplv(vip);
        m.set_dwsendtime(1700000000);
        client::CallBack_2_57(m);
    }
    static void everyChannel() {
        line(3, "", "活动开始，全服双倍经验");
        line(2, "说书人", "且听下回分解");
        line(5, "族人乙", "家族集合</I908001I/>");
        line(7, "路人甲", "世界你好</AEmot_Action/05A/>", 3);
    }
};

}  // namespace

TEST_F(render_pictures, ChatWindowOnTheAllTab) {
    ChatFrame frame;
    ChatFrame::everyChannel();
    Node* root = client::UI_Chat_Main();
    ASSERT_TRUE(root);
    scene->addChild(root);
    settle();
    rendertest::expectPicture("chat_all_tab", render(960, 640));
}

TEST_F(render_pictures, ChatWindowNearTabAcrossServers) {
    ChatFrame frame;
    ChatFrame::everyChannel();
    client::SpanService = true;
    Node* root = client::UI_Chat_Main();
    ASSERT_TRUE(root);
    scene->addChild(root);
    settle();
    rendertest::expectPicture("chat_cross_server", render(960, 640));
}

TEST_F(render_pictures, ChatSettingsWithTwoChannelsHidden) {
    ChatFrame frame;
    client::Pass_Info_Setting.World = true;
    client::Pass_Info_Setting.Family = true;
    Node* root = client::UI_Chat_Setting();
    ASSERT_TRUE(root);
    scene->addChild(root);
    settle();
    rendertest::expectPicture("chat_settings", render(960, 640));
}

TEST_F(render_pictures, ChatEmoticonPanel) {
    ChatFrame frame;
    Node* root = client::UI_Surface_book();
    ASSERT_TRUE(root);
    scene->addChild(root);
    // Forty pictures load a few at a time.
    for (int i = 0; i < 20; ++i) settle();
    rendertest::expectPicture("chat_emoticons", render(960, 640));
}

TEST_F(render_pictures, ChatItemPickerWithAPartialLastRow) {
    ChatFrame frame;
    const int64_t templates[] = {908001, 908002, 908003, 908004, 908011, 908012, 908013};
    int64_t id = 700;
    for (int64_t t : templates) rendertest::storeItem(++id, t, 1);
    Node* root = client::UI_Chat_Bag();
    ASSERT_TRUE(root);
    scene->addChild(root);
    frames(4);  // the list makes a row a frame
    settle();
    rendertest::expectPicture("chat_item_picker", render(960, 640));
}
