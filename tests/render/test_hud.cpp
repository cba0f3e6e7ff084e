// The main HUD drawn by the window backend and compared with the stored pictures: at the
// design size and wide, with its top row folded and unfolded and the experience bar part
// full. The shipped images are absent, so the HUD's widgets show as labelled placeholder boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "client/frame/DebugLog.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/duels/DuelScreens.h"
#include "client/hud/ExpBar.h"
#include "client/hud/MainHud.h"
#include "client/hud/Register.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/skills/SkillBar.h"
#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"
#include "native/GameDirector.h"
#include "render/RenderFixture.h"

using namespace client;

namespace {

namespace fs = std::filesystem;

// The client with the HUD registered over the fixture's engine, at a visible size.
class HudFrame {
public:
    explicit HudFrame(engine::Size visible) {
        engine::setVisibleSize(visible);
        readVisibleSize();
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        engine::keyValueStore().setPath(
            (fs::path(rendertest::scratchFolder()) / ("device-" + test + ".sqlite")).string());
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        resetClientState();
        loadGlobals();
        loadTimerFacility();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        EXPECT_GT(loadLayoutPart(2), 0);
        registerHud();
    }
    ~HudFrame() {
        resetClientState();
        clearLayoutTable();
        native::GameDirector::getInstance().reset();
        engine::keyValueStore().close();
        engine::setTargetPlatform(engine::TargetPlatform::Windows);
        engine::setVisibleSize({960, 640});
        readVisibleSize();
    }
    HudFrame(const HudFrame&) = delete;
    HudFrame& operator=(const HudFrame&) = delete;
};

}  // namespace

TEST_F(render_pictures, HudFoldedAndUnfoldedAtTheDesignSizeAndWide) {
    struct Case {
        engine::Size visible;
        const char* folded;
        const char* unfolded;
    };
    const Case cases[] = {{{960, 640}, "hud_960x640_folded", "hud_960x640_unfolded"},
                          {{1136, 640}, "hud_1136x640_folded", "hud_1136x640_unfolded"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folded);
        HudFrame frame(c.visible);
        PushUI(UI_Player_Head());
        ASSERT_TRUE(getPlayerHeadNode());
        game_SetFightExp(0.4);
        frames(30);  // the row folds in 0.25 s
        rendertest::expectPicture(c.folded, renderRunningVisible());
        toggleTopRow();
        frames(30);
        rendertest::expectPicture(c.unfolded, renderRunningVisible());
    }
}

TEST_F(render_pictures, HudHeadAndSkillBarInCrossServerMode) {
    HudFrame frame({960, 640});
    PushUI(UI_Player_Head());
    ASSERT_TRUE(getPlayerHeadNode());
    PushUI(UI_Main_Skill());
    game_SetFightExp(0.4);
    frames(30);
    SpanServiceCloseAllFunction();
    frames(10);
    rendertest::expectPicture("hud_cross_server", renderRunningVisible());
    SpanServiceOpenAllFunction();
}
