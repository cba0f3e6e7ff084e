// The NPC dialogs on the window backend: the quest dialog of a main-line hand-in with four item
// rewards, experience and gold, and the default dialog of an NPC with a service. The shipped
// images are absent, so their widgets show as labelled placeholder boxes.
#include <gtest/gtest.h>

#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/quests/MoRenDialog.h"
#include "client/quests/NpcQuestDialog.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

class QuestDialogFrame {
public:
    QuestDialogFrame() {
        files().setResourceRoot(CLIENT_SOURCE_DIR);
        client::resetClientState();
        rendertest::requireModules({"src/config/mydb_item_base_tbl",
                                    "src/config/mydb_questinfo_tbl", "src/config/mydb_npcgen_tbl",
                                    "src/config/mydb_String_tbl", "src/Main/Item"});
        EXPECT_EQ(client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) +
                                         "/res/layout/main/npc_dialogs.json"),
                  2);
    }
    ~QuestDialogFrame() {
        client::resetClientState();
        client::clearLayoutTable();
        textureCache().removeAll();
        files().setResourceRoot({});
    }
    QuestDialogFrame(const QuestDialogFrame&) = delete;
    QuestDialogFrame& operator=(const QuestDialogFrame&) = delete;
};

}  // namespace

TEST_F(render_pictures, QuestDialogWithFourItemsExperienceAndGold) {
    QuestDialogFrame frame;
    const client::QuestDialogMsg msg{.Fun = "Quest_Finish", .ID = 949002, .questId = 4901,
                                     .Content = "少侠辛苦了，这些药材你收好，路上用得着。"};
    Node* root = client::UI_New_Mission_Reward(msg, client::MissionComplete);
    ASSERT_TRUE(root);
    scene->addChild(root);
    rendertest::expectPicture("quest_dialog_rewards", render(960, 640));
}

TEST_F(render_pictures, QuestDefaultNpcDialog) {
    QuestDialogFrame frame;
    Node* root = client::moRenDialog(314902);
    ASSERT_TRUE(root);
    scene->addChild(root);
    rendertest::expectPicture("quest_default_dialog", render(960, 640));
}
