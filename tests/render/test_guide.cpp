// The forced guide and its popup on the window backend: a talk step on the left speaker panel
// with its countdown hint, a step on the mirrored right panel, a forced step with its copy, its
// pointing hand and the bullseye on the way, the card of personal instance 1001 that the
// instance list's step shows, and the first-guide popup. Images the game does not ship show as
// labelled placeholder boxes; the guide's own pictures are the art tool's.
#include <gtest/gtest.h>

#include <string>

#include "client/effects/FrameTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/story/GuideDialogs.h"
#include "client/story/GuideRunner.h"
#include "client/story/GuideSteps.h"
#include "client/story/StoryCalls.h"
#include "client/story/StoryScreens.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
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
            "4": {"maxcount": 1, "1": {"PagesName": "副本界面02", "Tags": 37353, "Tips": "EPT"}}})",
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
