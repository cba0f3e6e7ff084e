// The forced guide and its popup on the window backend: a talk step on the left speaker panel
// with its countdown hint, a step on the mirrored right panel, a forced step with its copy, its
// pointing hand and the bullseye on the way, a tip lifting the refine page's slot frame above
// the dim background, the card of personal instance 1001 that the instance list's step shows,
// and the first-guide popup. Images the game does not ship show as
// labelled placeholder boxes; the guide's own pictures are the art tool's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/effects/FrameTables.h"
#include "client/equip/EquipManager.h"
#include "client/equip/EquipXiLian.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemDefs.h"
#include "client/story/GuideDialogs.h"
#include "client/story/GuideRunner.h"
#include "client/story/GuideSteps.h"
#include "client/story/StoryCalls.h"
#include "client/story/StoryScreens.h"
#include "client/world/Actors.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace engine;

namespace {

class GuideFrame {
public:
    GuideFrame() {
        files().setResourceRoot(CLIENT_SOURCE_DIR);
        client::loadEffectAniTable();
        client::loadNoobsHelpText(R"({
            "1": {"maxcount": 1, "1": {"Tips": "</F0,22,255-255-255-255,noneF/>道友，随我来。", "ForceBtn": false, "autoJumpTime": 3}},
            "2": {"maxcount": 1, "1": {"Tips": "</F0,22,255-255-255-255,noneF/>点击任意区域继续。", "ForceBtn": false, "FacePos": 1}},
            "3": {"maxcount": 1, "1": {"PagesName": "新开启功能02", "Tags": 42563, "Tips": "</F0,22,255-255-255-255,noneF/>关闭提示。"}},
            "4": {"maxcount": 1, "1": {"PagesName": "副本界面02", "Tags": 37353, "Tips": "EPT"}},
            "5": {"maxcount": 1, "1": {"Tips": "</F0,22,255-255-255-255,noneF/>这是洗练的槽位。_CUT_装备强化03_31702", "ForceBtn": false}}})",
                                  "pictures");
    }
    ~GuideFrame() {
        client::resetGuideRunner();
        client::resetGuideSteps();
        textureCache().removeAll();
        files().setResourceRoot({});
    }
    GuideFrame(const GuideFrame&) = delete;
    GuideFrame& operator=(const GuideFrame&) = delete;

private:
    rendertest::ScreenFrame screen_;
};

}  // namespace

TEST_F(render_pictures, GuideTalkStepWithItsCountdown) {
    GuideFrame frame;
    client::Run_NoobsHelp(1, 1);
    frames(15);
    settle();
    rendertest::expectPicture("guide_talk_countdown", renderRunning());
}

TEST_F(render_pictures, GuideTalkStepOnTheMirroredPanel) {
    GuideFrame frame;
    client::Run_NoobsHelp(2, 1);
    frames(15);
    settle();
    rendertest::expectPicture("guide_talk_mirrored", renderRunning());
}

TEST_F(render_pictures, GuideForcedStepWithItsCopyHandAndBullseye) {
    GuideFrame frame;
    client::Run_NoobsHelp(3, 1);
    frames(15);
    input().tap({480, 600});
    // The bullseye has grown in and is on its way to the copy.
    frames(25);
    settle();
    rendertest::expectPicture("guide_forced_step", renderRunning());
}

TEST_F(render_pictures, GuideCloneTipLiftsTheRefinePagesSlotFrame) {
    GuideFrame frame;
    rendertest::requireModules(
        {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl", "src/config/mydb_Sysmsg_tbl",
         "src/equip/EquipDef", "src/config/mydb_xilianattr_tbl", "src/config/mydb_xiliancost_tbl",
         "src/config/mydb_xilianopen_tbl", "src/Main/PackageInfo", "src/Main/Item",
         "src/equip/EquipManager", "res/UIEditor/Code/UI_Equip_XiLian"});
    client::EquipManager::init();
    client::Actor_Data role;
    role.Attribute = std::make_shared<client::Actor_Attribute>();
    role.Attribute->Level = 40;
    client::Player_AddPlayer(client::playerActorKey(1), role, true);
    client::Item_Data& sword = client::Item_Create(801, 942001);
    sword.btLocation = client::LOC.EQUIP;
    sword.btIndex = 10;
    if (const client::DataRow* row = client::findDataTable("mydb_item_equip_tbl")->row(942001)) {
        sword.E_Attribute = *row;
    }
    rendertest::storeItem(901, 10110, 20);
    engine::Node* page = client::UI_Equip_XiLian();
    ASSERT_NE(page, nullptr);
    client::PushUI(page);
    client::SetVisibleUI_Equip_XiLian(true);
    client::Run_NoobsHelp(5, 1);
    // The slot frame's copy arrives 0.25 s after the step.
    frames(15 + 20);
    settle();
    // The copy sits in the overlay exactly over the page's frame.
    engine::Node* slotFrame = client::FindWidByTag(page, 31702);
    ASSERT_NE(slotFrame, nullptr);
    engine::Node* copy = client::FindWidByTag(client::guideTopOverlay(), 31702);
    ASSERT_NE(copy, nullptr);
    const engine::Vec2 at = slotFrame->convertToWorldSpace({0, 0});
    EXPECT_FLOAT_EQ(copy->convertToWorldSpace({0, 0}).x, at.x);
    EXPECT_FLOAT_EQ(copy->convertToWorldSpace({0, 0}).y, at.y);
    rendertest::expectPicture("guide_clone_tip", renderRunning());
    client::CloseUI_Equip_XiLian();
}

TEST_F(render_pictures, GuideCardOfPersonalInstance1001) {
    GuideFrame frame;
    ASSERT_GT(client::loadLayoutText(R"({"副本界面02": {"Mutex": 0, "WithBg": 0, "Sprite": [
        {"Type": 0, "Tag": 1, "SingleID": 1, "Parent": 0, "ImgPathA": "UIEditor/GUI/image.png", "Width": 960, "Height": 640},
        {"Type": 2, "Name": "Btn_Card", "Tag": 37353, "SingleID": 2, "Parent": 1, "Enable": "True",
         "ImgPathA": "UIEditor/zerarurezudare/duoren/ZH_05.png", "Width": 230, "Height": 90, "posX": 31, "posY": 95}]}})",
                                     "pictures"),
              0);
    client::Run_NoobsHelp(4, 1);
    frames(15 + 50);
    settle();
    rendertest::expectPicture("guide_instance_card", renderRunning());
}

TEST_F(render_pictures, GuideFirstGuidePopup) {
    GuideFrame frame;
    client::PushUI(client::UI_TipsForFish());
    settle();
    rendertest::expectPicture("guide_first_popup", renderRunning());
    client::CloseUI_TipsForFish_JustClose();
}
