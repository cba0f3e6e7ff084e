// The NPC dialogs on the window backend: the quest dialog of a main-line hand-in with four item
// rewards, experience and gold (the hand-in effect on its complete button, which shows through
// it), and the default dialog of an NPC with a service. The shipped images are absent, so their
// widgets show as labelled placeholder boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "client/effects/FrameTables.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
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
        // The hand-in effect on the complete button and the quality overlays of the rewards.
        EXPECT_TRUE(client::loadEffectAniTable());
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

// The quest dialog of a main-line hand-in with four item rewards, experience and gold.
Node* openHandIn() {
    const client::QuestDialogMsg msg{.Fun = "Quest_Finish", .ID = 949002, .questId = 4901,
                                     .Content = "少侠辛苦了，这些药材你收好，路上用得着。"};
    return client::UI_New_Mission_Reward(msg, client::MissionComplete);
}

// The share of a widget's box on screen whose pixels differ between two pictures of the scene.
double changedShare(const rendertest::Image& a, const rendertest::Image& b, const Node& widget) {
    const Vec2 corner = widget.convertToWorldSpace({0, 0});
    const Size size = widget.getContentSize();
    int changed = 0, all = 0;
    for (int y = static_cast<int>(corner.y); y < static_cast<int>(corner.y + size.height); ++y) {
        for (int x = static_cast<int>(corner.x); x < static_cast<int>(corner.x + size.width); ++x) {
            const int row = a.height - 1 - y;
            if (x < 0 || row < 0 || x >= a.width || row >= a.height) continue;
            const Color4B p = a.at(x, row), q = b.at(x, row);
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g),
                                    std::abs(p.b - q.b)});
            changed += d > 60 ? 1 : 0;
            ++all;
        }
    }
    return all > 0 ? static_cast<double>(changed) / all : 1.0;
}

}  // namespace

class render_effects : public rendertest::RenderFixture {};

// The hand-in effect's stand-in lies over the complete button without hiding it: the button
// and its caption look nearly as they do without the effect.
TEST_F(render_effects, TheCompleteButtonShowsThroughItsHandInEffect) {
    QuestDialogFrame frame;
    Node* root = openHandIn();
    ASSERT_TRUE(root);
    scene->addChild(root);
    Node* button = client::FindWidByTagEx(root, client::kMissionCompleteButton);
    ASSERT_TRUE(button);
    Node* effect = button->getChildByTag(8);
    ASSERT_TRUE(effect) << "the hand-in effect is not played on the button";
    settle();
    const rendertest::Image with = render(960, 640);
    effect->setVisible(false);
    const rendertest::Image without = render(960, 640);
    EXPECT_LT(changedShare(with, without, *button), 0.2);
}

TEST_F(render_pictures, QuestDialogWithFourItemsExperienceAndGold) {
    QuestDialogFrame frame;
    Node* root = openHandIn();
    ASSERT_TRUE(root);
    scene->addChild(root);
    settle();
    rendertest::expectPicture("quest_dialog_rewards", render(960, 640));
}

TEST_F(render_pictures, QuestDefaultNpcDialog) {
    QuestDialogFrame frame;
    Node* root = client::moRenDialog(314902);
    ASSERT_TRUE(root);
    scene->addChild(root);
    rendertest::expectPicture("quest_default_dialog", render(960, 640));
}
