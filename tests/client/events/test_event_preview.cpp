// The upcoming-event preview: the run's one announcement waits for a map other than the
// prologue's and for level 20, later announcements change nothing, an empty one uses the run's
// preview up, and the arrows leaf within the rows with their dimmed looks.
#include <gtest/gtest.h>

#include "about_activities_2.pb.h"
#include "about_activities_5.pb.h"
#include "client/effects/ShaderRegistry.h"
#include "client/events/EventPreview.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "engine/ui/ImageView.h"
#include "native/GameDirector.h"

namespace {

using namespace client;

// Feeds announcements as 28-235 messages, lets time pass in small frames and looks at the preview
// in the running scene. The level and the map are changed in the world's data, and the preview has
// to notice by itself, so a test lets seconds go by after a change. Each run has a single preview
// to use up, which is why SetUp defines the modules anew for each test.
class EventPreviewTest : public testsupport::ScreenDataFixture {
protected:
    EventPreviewTest() : ScreenDataFixture("event_preview.json") {}
    void SetUp() override {
        ScreenDataFixture::SetUp();
        // Row 14 has no isNotice on purpose: it takes up a page but has no picture.
        writeTable("mydb_huodongzhu_tbl", R"({
            "11": {"ntype": 2, "isNotice": "yg_01"}, "12": {"ntype": 2, "isNotice": "yg_02"},
            "13": {"ntype": 2, "isNotice": "yg_03"}, "14": {"ntype": 2}})");
        defineClientModules();
        // The order counts: the modules must be defined before one can be required, and the
        // handler is looked up by name once its module is loaded.
        ASSERT_TRUE(require(std::string(kScreenModules) + "events/4-24"));
        bindMsg(28, 235, findHandler("CallBack_28_235"));
        Actor_Data role;
        role.Attribute = std::make_shared<Actor_Attribute>();
        // One below the needed 20, so nothing opens until a test raises the level.
        role.Attribute->Level = 19;
        Player_AddPlayer(playerActorKey(1), role, true);
        GameScene_SetNowMapID(1004);
        // Reset first, so that the new scene does not carry over nodes from an earlier test.
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
    }
    void announce(const std::vector<int>& rows) {
        netData::stOANoticeInfo m;
        for (int r : rows) m.add_infos(r);
        socket.feed(make_cmd(28, 235), m);
    }
    // Writes to the shared attributes directly and sends no message.
    static void level(int n) { Player_GetPlayers()->Attribute->Level = n; }
    // An empty string stands for a missing picture and for a hidden one alike.
    static std::string picture() {
        auto* image = dynamic_cast<engine::ImageView*>(FindWidByTag(root(), kPreviewPicture));
        return image && image->isVisible() ? image->getFile() : "";
    }
    static engine::Node* root() { return native::GameDirector::getInstance().get_game_scene(); }
    static bool dimmed(int tag) { return wears(FindWidByTag(root(), tag), ShaderKey::HD); }
    void press(int tag) {
        tap(FindWidByTag(root(), tag));
        frames(1);
    }
    // Steps of a tenth of a second: 5.1 becomes 51 frames.
    void seconds(double s) { frames(static_cast<int>(s * 10), 0.1f); }
};

TEST_F(EventPreviewTest, TheAnnouncementWaitsForLevelTwentyOffThePrologueMap) {
    GameScene_SetNowMapID(kPrologueMap);
    announce({11, 12});
    EXPECT_FALSE(foreShowPending());
    seconds(6);
    EXPECT_FALSE(GetVisibleUI_UI_ForeShow()) << "level 19 on the prologue map";
    level(25);
    seconds(6);
    EXPECT_FALSE(GetVisibleUI_UI_ForeShow()) << "still on the prologue map";
    GameScene_SetNowMapID(1004);
    // The level is already 25, so from here both conditions hold and the preview must be up within
    // this time.
    seconds(5.1);
    ASSERT_TRUE(GetVisibleUI_UI_ForeShow());
    EXPECT_EQ(foreShowRows(), (std::vector<int64_t>{11, 12}));
    EXPECT_EQ(picture(), "res/UIEditor/zerarurezudare/huodong/yg_01.png");

    // Later announcements of the run show nothing, also after the close.
    press(kPreviewClose);
    EXPECT_FALSE(GetVisibleUI_UI_ForeShow());
    EXPECT_TRUE(foreShowRows().empty());
    announce({13});
    // More than twice the time that was enough above, so a preview that was merely late would be
    // seen.
    seconds(11);
    EXPECT_FALSE(GetVisibleUI_UI_ForeShow());
}

TEST_F(EventPreviewTest, AnEmptyFirstAnnouncementUsesTheRunsPreviewUp) {
    // Level and map both allow a preview from the start, which leaves the empty announcement as
    // the reason that none shows.
    level(30);
    announce({});
    announce({11});
    seconds(11);
    EXPECT_FALSE(GetVisibleUI_UI_ForeShow());
}

TEST_F(EventPreviewTest, TheArrowsLeafWithinTheRowsAndTheButtonAsksForTheOperatingEvents) {
    // Exactly 20 is enough.
    level(20);
    announce({11, 14, 13});
    seconds(5.1);
    ASSERT_TRUE(GetVisibleUI_UI_ForeShow());
    EXPECT_TRUE(dimmed(kPreviewPrev));
    EXPECT_FALSE(dimmed(kPreviewNext));
    // Pages count from 1, and a press on the dimmed arrow leaves the page as it is.
    press(kPreviewPrev);
    EXPECT_EQ(foreShowPage(), 1);
    press(kPreviewNext);
    EXPECT_EQ(foreShowPage(), 2);
    EXPECT_FALSE(dimmed(kPreviewPrev));
    EXPECT_FALSE(dimmed(kPreviewNext));
    EXPECT_EQ(picture(), "") << "a row without isNotice shows no picture";
    press(kPreviewNext);
    // The press before reached page 3, the last; this one must neither go past it nor wrap round
    // to 1.
    press(kPreviewNext);
    EXPECT_EQ(foreShowPage(), 3);
    EXPECT_TRUE(dimmed(kPreviewNext));
    EXPECT_EQ(picture(), "res/UIEditor/zerarurezudare/huodong/yg_03.png");
    press(kPreviewOperating);
    EXPECT_EQ(socket.last<netData::stQueryNewOAUI>(make_cmd(28, 37)).mainid(), 2);
    EXPECT_TRUE(GetVisibleUI_UI_ForeShow()) << "the preview stays";
}

TEST_F(EventPreviewTest, OneRowDimsBothArrows) {
    level(20);
    announce({12});
    seconds(5.1);
    ASSERT_TRUE(GetVisibleUI_UI_ForeShow());
    EXPECT_TRUE(dimmed(kPreviewPrev));
    EXPECT_TRUE(dimmed(kPreviewNext));
    // The single row is first and last at once, so the page and the picture stay.
    press(kPreviewNext);
    EXPECT_EQ(foreShowPage(), 1);
    EXPECT_EQ(picture(), "res/UIEditor/zerarurezudare/huodong/yg_02.png");
}

}  // namespace
