// The walking controls drawn by the window backend over map 1004 at 960 x 640: the joystick
// idle (faded to 64) and held with the knob stopped 80 pixels out, the direction hint, the tap
// markers at both levels (sorted with the actors on open ground, on top beside an NPC), and
// the teleport confirm dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "client/effects/FrameTables.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/world/Actors.h"
#include "client/world/ControlPin.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/MapScene.h"
#include "client/world/TeleportConfirm.h"
#include "client/world/World.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

constexpr int kWidth = 960, kHeight = 640;
const ActorKey kRole = playerActorKey(1);

// The world on 1004 with the role at (57, 41), the screen's centre, under the game scene as
// the entry leaves it, with the joystick.
class WalkScene {
public:
    WalkScene() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        engine::keyValueStore().setPath(
            (std::filesystem::path(rendertest::scratchFolder()) / ("walk-" + test + ".sqlite"))
                .string());
        EXPECT_TRUE(loadMapInfoTable());
        EXPECT_TRUE(loadEffectAniTable());
        loadDataTable("mydb_npcgen_tbl");
        engine::Node* layer = createWorld(1004, 57, 41, kRole);
        EXPECT_TRUE(layer);
        native::GameDirector::getInstance().get_game_scene()->setBackGroup(layer);
        EXPECT_TRUE(createControlPin());
    }
    ~WalkScene() {
        engine::textureCache().removeAll();
        engine::keyValueStore().close();
        engine::files().setResourceRoot({});
    }
    WalkScene(const WalkScene&) = delete;
    WalkScene& operator=(const WalkScene&) = delete;
};

// The finger on cell (x, y) with the camera where it is (the tap takes the cell 32 pixels
// below the finger).
engine::Vec2 fingerOn(int64_t x, int64_t y) {
    const engine::Vec2 offset = GameScene_GetRender_Map();
    return {static_cast<float>(x * 64 + 32) + offset.x,
            kHeight + 32 - offset.y - static_cast<float>(y * 64 + 32)};
}

}  // namespace

TEST_F(render_pictures, WalkJoystickIdleAndHeldWithTheKnobAtItsReach) {
    rendertest::ScreenFrame frame;
    WalkScene walk;
    frames(30);  // faded from 255 to 64
    ASSERT_EQ(controlPinOpacity(), kControlPinIdleOpacity);
    auto draw = [this](const char* name) {
        settle();
        rendertest::expectPicture(name, renderRunning(kWidth, kHeight));
    };
    draw("walk_joystick_idle");

    // A finger 100 pixels up and right of the pad centre: the knob stops 80 pixels out.
    const engine::Vec2 pad = controlPinCentre();
    engine::input().touchBegan(1, pad);
    engine::input().touchMoved(1, {pad.x + 70.71f, pad.y + 70.71f});
    frames(20);
    ASSERT_EQ(controlPinOpacity(), kControlPinHeldOpacity);
    const engine::Vec2 knob = controlPinKnob()->getPosition();
    EXPECT_NEAR(std::hypot(knob.x - pad.x, knob.y - pad.y), 80, 0.01);
    draw("walk_joystick_held");
    engine::input().touchEnded(1, {pad.x + 70.71f, pad.y + 70.71f});
}

TEST_F(render_pictures, WalkDirectionHint) {
    rendertest::ScreenFrame frame;
    WalkScene walk;
    frames(30);
    g_ShowDirectionTips(true);
    ASSERT_TRUE(directionTips());
    frames(10);
    settle();
    rendertest::expectPicture("walk_direction_hint", renderRunning(kWidth, kHeight));
}

TEST_F(render_pictures, WalkTapMarkersAtBothLevels) {
    rendertest::ScreenFrame frame;
    WalkScene walk;
    frames(30);
    // Open ground to the right: a marker sorted with the actors; beside an NPC up to the left:
    // a marker on top of them.
    engine::input().tap(fingerOn(61, 43));
    Player_Create("NPC-80301", 60002, CellPos{54, 38});
    Player_SetPos(ActorKey("NPC-80301"), 54, 38);
    engine::input().tap(fingerOn(54, 39));
    frames(6);
    settle();
    rendertest::expectPicture("walk_tap_markers", renderRunning(kWidth, kHeight));
}

TEST_F(render_pictures, WalkTeleportConfirmDialog) {
    rendertest::ScreenFrame frame;
    WalkScene walk;
    frames(30);
    engine::Node* dialog = UI_Chronosphere(
        "</F0,20,255-255-255-255,noneF/>\n战友遇到危险，是否立即前往解救？"
        "</F0,20,255-0-0-255,noneF/>\n（使用瞬间传送消耗20元宝）",
        [] {}, [] {});
    ASSERT_TRUE(dialog);
    PushUI(dialog);
    settle();
    rendertest::expectPicture("walk_teleport_confirm", renderRunning(kWidth, kHeight));
    CloseUI_Chronosphere();
}
