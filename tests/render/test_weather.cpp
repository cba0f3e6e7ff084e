// The weather drawn by the window backend over map 1004's tiles at 960 x 640: rain
// with the grey overlay and splashes, snow with the light overlay, the grey overlay alone, and
// the cloud layer switched on, each from fixed seeds on the virtual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "client/effects/FrameTables.h"
#include "client/effects/Particles.h"
#include "client/effects/SceneEffects.h"
#include "client/effects/Weather.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/MapScene.h"
#include "client/world/World.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

constexpr int kWidth = 960, kHeight = 640;
constexpr int kMap = 1004;
// The map offset that centres the role at map point (2000, 1500).
const Vec2 kOffset{480 - 2000, 320 - 1500};

// The client fresh on the shipped data, the world on map 1004 with its tiles laid for the view
// of map point (2000, 1500), the role there, and the weather's layers on the world layer.
class WeatherScene {
public:
    explicit WeatherScene(Node* scene)
        : world_(client::weatherWorld()), effects_(client::sceneEffectHooks()) {
        files().setResourceRoot(CLIENT_SOURCE_DIR);
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        keyValueStore().setPath(
            (std::filesystem::path(rendertest::scratchFolder()) / ("weather-" + test + ".sqlite"))
                .string());
        client::resetClientState();
        client::loadTimerFacility();
        EXPECT_TRUE(client::loadMapInfoTable());
        EXPECT_TRUE(client::loadEffectAniTable());
        scene->addChild(client::createWorld(kMap, 31, 23, client::playerActorKey(1)));
        client::Map_Render(kOffset, 512, 1);
        client::game_Map_Return()->setPosition(
            kOffset.x, kHeight - kOffset.y - client::Map_GetSize().height);
        client::weatherWorld() = {
            .mainRolePoint = [] { return std::optional<Vec2>(Vec2{2000, 1500}); },
            .mapWidthCells = [] { return std::optional<int64_t>(114); },
        };
        client::sceneEffectHooks() = {
            .layer = [] { return client::worldLayer(); },
            .renderMap = [] { return kOffset; },
            .actorPointPos = {},
        };
        randomSource().seed(21);
        client::seedParticleRandom(21);
    }
    ~WeatherScene() {
        // The program's own hooks again, for the cases after this one.
        client::weatherWorld() = world_;
        client::sceneEffectHooks() = effects_;
        client::resetClientState();
        textureCache().removeAll();
        keyValueStore().close();
        files().setResourceRoot({});
    }
    WeatherScene(const WeatherScene&) = delete;
    WeatherScene& operator=(const WeatherScene&) = delete;

private:
    client::WeatherWorld world_;
    client::SceneEffectHooks effects_;
};

}  // namespace

TEST_F(render_pictures, WeatherRainWithGreyOverlayAndSplashes) {
    WeatherScene weather(scene.get());
    client::Weather_Setting("Rain", 2);
    client::Map_Particle_Setting("rain");
    frames(150);
    settle();
    rendertest::expectPicture("weather_rain", render(kWidth, kHeight));
}

TEST_F(render_pictures, WeatherSnowWithLightOverlay) {
    WeatherScene weather(scene.get());
    client::Weather_Setting("Snow", 0);
    frames(240);
    settle();
    rendertest::expectPicture("weather_snow", render(kWidth, kHeight));
}

TEST_F(render_pictures, WeatherSunnyGreyOverlayAlone) {
    WeatherScene weather(scene.get());
    client::Weather_Setting("Sunny", 3);
    settle();
    rendertest::expectPicture("weather_sunny", render(kWidth, kHeight));
}

TEST_F(render_pictures, WeatherCloudLayerOn) {
    WeatherScene weather(scene.get());
    clock.set(1767225600);
    client::loadWeatherEffectModule();
    client::set_CloudEff(true);
    // The large first cloud and two of the others in the view of map point (2300, 700).
    const Vec2 offset{480 - 2300, 320 - 700};
    for (int i = 0; i < 30; ++i) {
        client::BaseScene_Render(offset);
        frames(1);
    }
    settle([offset] { client::BaseScene_Render(offset); });
    rendertest::expectPicture("weather_clouds", render(kWidth, kHeight));
}
