// The default NPC dialog: the NPC's chat text, portrait and name, the function button only for
// NPCs with a service (8 and more only close), one dialog at a time, the close paths.
#include <gtest/gtest.h>

#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/quests/MoRenDialog.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestServices.h"
#include "client/quests/QuestTables.h"
#include "client/support/MapTablesFixture.h"
#include "client/support/TapWidget.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

// Opens the default NPC dialog for three prepared NPCs and closes it through simulated taps or a
// direct call. At most one dialog exists at a time, and getMoRenDLGNode() returns its root, or
// null once it is closed. That state lives outside the fixture, which therefore resets it on both
// sides of a test and gives each test a fresh running scene.
constexpr int64_t kNoService = 314901;
constexpr int64_t kGoldInstance = 314902;  // function 1
constexpr int64_t kNoScreen = 314903;      // function 8

class MoRenDialogTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // missing layout.
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/npc_dialogs.json"),
                  2);
        declareQuestTables();
        loadDataTable("mydb_npcgen_tbl");
        loadDataTable("mydb_String_tbl");
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        resetMoRenDialog();
    }
    // Undoes the set-up in reverse: the dialog goes while its scene still exists, then the
    // director, then the base fixture.
    void TearDown() override {
        resetMoRenDialog();
        native::GameDirector::getInstance().reset();
        MapTablesFixture::TearDown();
    }
    // Joins all strings below a node, the node's own text first and then its children in order.
    // The node must not be null.
    static std::string texts(engine::Node* node) {
        std::string out;
        if (auto* t = dynamic_cast<engine::Text*>(node)) out += t->getString();
        for (engine::Node* c : node->getChildren()) out += texts(c);
        return out;
    }
};

TEST_F(MoRenDialogTest, ShowsTheNpcAndItsChatAndStaysTheOnlyOne) {
    UI_Mission_MoRenDLG(kNoService);
    engine::Node* root = getMoRenDLGNode();
    ASSERT_TRUE(root);
    // The dialog puts five spaces in front of the chat text as an indent; they remain even when an
    // NPC has no chat.
    EXPECT_EQ(texts(FindWidByTag(root, kMoRenText)), "     山里的药材又长出来了，你来得正好。");
    auto* name = dynamic_cast<engine::Text*>(FindWidByTag(root, kMoRenName));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getString(), "采药人_49");
    // The name is centred on x = 115 by moving its left edge: a width of 90 would put it at 70.
    EXPECT_FLOAT_EQ(name->getPositionX(), 115 - name->getAutoRenderSize().width / 2);
    EXPECT_FALSE(FindWidByTag(root, kMoRenFunctionButton)->isVisible());
    // A second NPC while it is open leaves the first one's dialog.
    EXPECT_EQ(moRenDialog(kGoldInstance), nullptr);
    UI_Mission_MoRenDLG(kGoldInstance);
    EXPECT_EQ(getMoRenDLGNode(), root);
    EXPECT_EQ(name->getString(), "采药人_49");
    // The tap closes the dialog, so root and name are not used after this point; the next dialog
    // is fetched again.
    testsupport::tapWidget(root, kMoRenBackground);
    EXPECT_EQ(getMoRenDLGNode(), nullptr);
    UI_Mission_MoRenDLG(kGoldInstance);
    ASSERT_TRUE(getMoRenDLGNode());
    testsupport::tapWidget(getMoRenDLGNode(), kMoRenClose);
    EXPECT_EQ(getMoRenDLGNode(), nullptr);
}

TEST_F(MoRenDialogTest, TheFunctionButtonClosesAndOpensItsService) {
    struct Case {
        int64_t npc;
        const char* opens;  // the instance entry's log line; empty: nothing more
    };
    const Case cases[] = {{kGoldInstance, "金币副本"}, {kNoScreen, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.npc);
        // Clears the log for each case, so the counts below cover this NPC alone.
        log.clear();
        UI_Mission_MoRenDLG(c.npc);
        engine::Node* root = getMoRenDLGNode();
        ASSERT_TRUE(root);
        EXPECT_TRUE(FindWidByTag(root, kMoRenFunctionButton)->isVisible());
        testsupport::tapWidget(root, kMoRenFunctionButton);
        EXPECT_EQ(getMoRenDLGNode(), nullptr);
        EXPECT_EQ(log.count("UI_Main_FuBen_Enter "), *c.opens ? 1 : 0);
        if (*c.opens) {
            EXPECT_EQ(log.count(std::string("UI_Main_FuBen_Enter ") + c.opens), 1);
        }
    }
}

TEST_F(MoRenDialogTest, AnNpcWithoutChatTextShowsAnEmptyText) {
    engine::Node* root = moRenDialog(60002);  // no NpcDialog
    ASSERT_TRUE(root);
    EXPECT_EQ(texts(FindWidByTag(root, kMoRenText)), "     ");
    // Closing by call rather than by a tap; the visible-dialog query must then report nothing.
    CloseUI_Mission_MoRenDLG();
    EXPECT_EQ(GetVisibleUI_Mission_MoRenDLG(), std::nullopt);
}

}  // namespace
