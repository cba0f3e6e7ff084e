// The road a newcomer sees, drawn: every screen from the logo to the world shows its images,
// none of them a labelled box. The client walks the road against the peer's demo as ./run plays
// it; at each screen the images the texture cache could not load since the last screen are
// named, with the screen they belong to.
#include <string>
#include <vector>

#include "client/frame/Reconnect.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemScreens.h"
#include "client/login/Logo.h"
#include "client/login/UpdateScreen.h"
#include "client/quests/NpcQuestDialog.h"
#include "e2e_fixture.h"
#include "support/LogCapture.h"

using namespace client;

namespace {

class RoadArtTest : public e2e::ClientPeerTest {
protected:
    // The images named in the cache's lines since the last call, each once.
    std::vector<std::string> missingSinceLastLook() {
        engine::textureCache().waitIdle();
        frames(1);
        std::vector<std::string> names;
        const std::vector<std::string> lines = log_.lines();
        for (; seen_ < lines.size(); ++seen_) {
            const std::string& line = lines[seen_];
            const std::string mark = "cannot load the image ";
            if (const size_t at = line.find(mark); at != std::string::npos) {
                names.push_back(line.substr(at + mark.size()));
            }
        }
        return names;
    }
    void expectDrawn(const std::string& screen) {
        const std::vector<std::string> missing = missingSinceLastLook();
        std::string list;
        for (const std::string& name : missing) list += "\n  " + name;
        EXPECT_TRUE(missing.empty()) << screen << " shows images the build does not draw:" << list;
    }

    testsupport::LogCapture log_;
    size_t seen_ = 0;
};

TEST_F(RoadArtTest, EveryScreenFromTheLogoToTheWorldDrawsItsImages) {
    // Each path is reported once a process: this walk sees them all again.
    engine::textureCache().resetReports();
    startPeer("run-demo.json");
    startClient();
    missingSinceLastLook();  // the loader's own screens follow, each on its own

    PushUI(UI_CP_LOGO([] {}));
    frames(2);
    expectDrawn("the logo");
    CloseUI_CP_LOGO();
    engine::Node* update = createUpdateGameView();
    ASSERT_TRUE(update);
    updateGameView_checkingVisible(true);
    updateGameView_loadingVisible(true);
    frames(2);
    expectDrawn("the update check and the loader");
    cloaseUpdateGameView();
    resetUpdateScreen();

    ASSERT_TRUE(until(noticeArrived)) << "the notice did not come from the peer";
    expectDrawn("the login screen with its notice");
    closeNotice();
    PushUI(UI_RoleCreate());
    frames(2);
    expectDrawn("role creation");
    CloseUI_RoleCreate();

    type(loginWidget(kLoginAccountBoxTag), "demo01");
    frames(1);
    tap(loginWidget(kLoginServerListButtonTag));
    ASSERT_TRUE(until([] { return getServerListNode() && serverSelectPendingAnswers() == 0; }));
    expectDrawn("the server select screen");
    tap(selectWidget(kServerSelectListButtonTag));
    ASSERT_TRUE(getServerListMainNode());
    ASSERT_TRUE(until([] { return UI_server_Item(1, false) != nullptr; }));
    frames(2);
    expectDrawn("the server list and its rows");
    // The first server, which is open (the current one, the last, is under maintenance).
    tapServer(1);
    tap(selectWidget(kServerSelectEnterButtonTag));

    ASSERT_TRUE(until([] { return Is_Loading_2(); }));
    frames(2);
    expectDrawn("the map loading screen");
    ASSERT_TRUE(inTheWorld());
    ASSERT_TRUE(until([] { return getPlayerHeadNode() != nullptr; }));
    ASSERT_TRUE(until(mapShown));
    run(3);
    expectDrawn("the world: its ground, the HUD with its buttons, bars and frames, the skill "
                "bar, the joystick, the chat strip and the quest tracker");

    // The reconnect screen, over the world as a dropped link brings it.
    PushUI(UI_Reconnect());
    ASSERT_TRUE(GetVisibleUI_Reconnect().has_value());
    frames(2);
    expectDrawn("the reconnect screen and its spinner");
    CloseUI_Reconnect();

    tap(FindWidByTagEx(getPlayerHeadNode(), hudtag::kBag));
    ASSERT_TRUE(until([] { return getBagWndNode() != nullptr; }));
    frames(2);
    expectDrawn("the bag and its cells");
    CloseUI_BagWnd();

    // The peer opens its NPC's quest dialog a while after the entry.
    ASSERT_TRUE(until([] { return topNewMissionDialog() != nullptr; }, 90));
    frames(2);
    expectDrawn("the NPC quest dialog");
    EXPECT_EQ(engine::textureCache().missingSinceSummary(), 0u);
}

}  // namespace
