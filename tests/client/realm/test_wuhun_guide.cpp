// The guide quest "武魂升级" on the equipment hub: its martial-soul tab hosts the martial-soul
// screen, whose control of tag 45063 the quest outlines in red; closing the screen ends it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "client/effects/ShaderRegistry.h"
#include "client/equip/EquipHub.h"
#include "client/equip/HubFixture.h"
#include "client/frame/DataTables.h"
#include "client/quests/GuideQuests.h"
#include "client/realm/WuHunScreen.h"
#include "engine/platform/Files.h"

using namespace client;
using namespace testsupport;

namespace {

// Runs one guide quest from its start to the close of the screen it points at. SetUp writes a
// quest table holding row 4890 into an update folder inside the test's own directory, loads it and
// gives the player a soul record at step 12. The test then starts the quest by id, finds the
// target through the hosted screen and reads its shader before and after the close.
class WuHunGuide : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        for (const char* path : {"res/UIEditor/Code/newWuHun", "src/config/mydb_wuhun_waiguan_tbl"}) {
            ASSERT_TRUE(require(path)) << path;
        }
        update_ = dir_ / "update";
        std::filesystem::create_directories(update_ / "res" / "config");
        std::ofstream(update_ / "res" / "config" / "mydb_GuideQuest_tbl.json")
            << R"({"4890": {"QuestName": "武魂升级", "dwQuestType": 0}})";
        // The folder has to be set before the load, which looks there for the row just written.
        engine::files().setUpdateFolder(update_.string());
        loadDataTable("mydb_GuideQuest_tbl");
        me().tWuHunInfo = WuHunInfo{.dwID = 12};
    }
    void TearDown() override {
        engine::files().setUpdateFolder({});
        HubFixture::TearDown();
    }
    static bool wears(engine::Node* node, ShaderKey key) {
        return lookTarget(node)->getShaderProgram() == ShaderControl(key);
    }
    std::filesystem::path update_;
};

TEST_F(WuHunGuide, TheQuestOpensTheTabAndOutlinesTheScreensControl) {
    PushYinDaoUI(4890);
    ASSERT_EQ(equipHubTab(), HubTab::WuHun);
    ASSERT_NE(getNewWuHunNode(), nullptr) << "the tab hosts the martial-soul screen";
    engine::Node* target = FindWidByTag(getNewWuHunNode(), kNwhGuideTarget);
    ASSERT_NE(target, nullptr);
    // The close takes the screen down, and the last check still reads this node, so a reference
    // keeps it alive until then.
    const engine::Ref<engine::Node> held(target);  // past the close
    EXPECT_TRUE(wears(target, ShaderKey::MB_Red));
    CloseUI_Equip_Develop();
    EXPECT_EQ(getNewWuHunNode(), nullptr);
    EXPECT_EQ(newWuHunStatus, 0);
    EXPECT_TRUE(wears(target, ShaderKey::Close)) << "the close ends the outline";
}

}  // namespace
