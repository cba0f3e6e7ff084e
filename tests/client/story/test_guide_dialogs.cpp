// The guide dialogs: the first-guide popup of 2-90 closing onto the tracker's single row (by
// its button or after 7 s), its close on a change of map, and the dialogs nothing opens.
#include <gtest/gtest.h>

#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudFixture.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestServices.h"
#include "client/quests/TrackerActions.h"
#include "client/story/GuideDialogs.h"
#include "client/story/StoryScreens.h"
#include "client/support/TapWidget.h"
#include "client/world/GameScene.h"
#include "native/GameDirector.h"

namespace {

using namespace client;

// The popup's effect is measured on the quest tracker: closing it by button or timer presses the
// tracker's row, which shows as one more recorded walk, while a close by map change must add none.
class GuideDialogsTest : public testsupport::HudFixture {
protected:
    // Layouts and tables are loaded before the world is entered. The quest is added afterwards,
    // and the 2-90 handler is looked up by name once the popup's module is loaded.
    void SetUp() override {
        HudFixture::SetUp();
        const std::string layouts = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";
        for (const char* file : {"guide.json", "quest_tracker.json"}) {
            ASSERT_GT(loadLayoutFile(layouts + file), 0) << file;
        }
        for (const char* t : {"mydb_questinfo_tbl", "mydb_String_tbl", "mydb_npcgen_tbl"}) {
            loadDataTable(t);
        }
        enter();
        Mission_Track_Data quest;
        quest.MissionCategory = MainLine;
        quest.dwID = 108;
        quest.MissionTargetType = 1;
        // Assigning the whole list leaves this one quest in it, so the tracker has a single row
        // for the popup to press.
        getMissionTotal() = {quest};
        Change_Mission_UI();
        frames(6);
        loadTipsForFishModule();
        bindMsg(2, 90, findHandler("CallBack_2_90"));
    }
    static bool popupOpen() { return GetVisibleUI_TipsForFish().has_value(); }
    // The count runs on through a test, so the tests note it first and compare against before + 1.
    static size_t walks() { return findRoadCalls().size(); }
};

TEST_F(GuideDialogsTest, TheCloseButtonPressesTheSingleRowOnceAndTheTimerFindsItClosed) {
    socket.feed(make_cmd(2, 90));
    ASSERT_TRUE(popupOpen());
    socket.feed(make_cmd(2, 90));
    EXPECT_EQ(UI_TipsForFish(), nullptr) << "one popup at a time";
    const size_t before = walks();
    // The popup's root is not handed out here, so it is found as the scene child that holds the
    // close button's tag.
    engine::Node* root = nullptr;
    for (engine::Node* child : native::GameDirector::getInstance().get_game_scene()->getChildren()) {
        if (FindWidByTag(child, kTipsForFishClose, kTipsForFishLayout)) root = child;
    }
    // A fatal failure inside a helper returns from the helper alone; the wrapper makes it stop the
    // test too.
    ASSERT_NO_FATAL_FAILURE(testsupport::tapWidget(root, kTipsForFishClose));
    EXPECT_FALSE(popupOpen());
    EXPECT_EQ(walks(), before + 1);
    // At 60 frames a second this is 8 s, past the 7 s timer.
    frames(8 * 60);
    EXPECT_EQ(walks(), before + 1) << "the 7 s timer found the popup closed";
}

TEST_F(GuideDialogsTest, SevenSecondsCloseThePopupOntoTheRowAndAMapChangeClosesItQuietly) {
    PushUI(UI_TipsForFish());
    const size_t before = walks();
    frames(6 * 60);
    EXPECT_TRUE(popupOpen());
    // 360 + 61 = 421 frames, one more than the 420 that make 7 s.
    frames(61);
    EXPECT_FALSE(popupOpen());
    EXPECT_EQ(walks(), before + 1);

    PushUI(UI_TipsForFish());
    ASSERT_TRUE(popupOpen());
    GameScene_SetMap(1006, false);
    EXPECT_FALSE(popupOpen()) << "the world's change of map closes it";
    // Eight more seconds show that the popup's timer does not press the row after the map change
    // has closed it.
    frames(8 * 60);
    EXPECT_EQ(walks(), before + 1) << "closed without pressing anything";
    CloseUI_TipsForFish();
    EXPECT_EQ(walks(), before + 1) << "nothing when closed";
}

TEST_F(GuideDialogsTest, TheCompanionTipRunsItsCloseCallbackOnceAndTheOthersOpenAndClose) {
    int closed = 0;
    ASSERT_TRUE(UI_XiaoHuaTips([&closed] { ++closed; }));
    CloseUI_XiaoHuaTips();
    // The second close finds nothing open and must not run the callback again.
    CloseUI_XiaoHuaTips();
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(UI_LoginAwardTips());
    // Opening it again while it is open gives null; after a close it opens anew.
    EXPECT_EQ(UI_LoginAwardTips(), nullptr);
    CloseUI_LoginAwardTips();
    EXPECT_TRUE(UI_LoginAwardTips());
}

}  // namespace
