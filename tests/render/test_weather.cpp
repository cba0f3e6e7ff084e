// The weather drawn by the window backend over a plain map-sized ground at 960 x 640: rain
// with the grey overlay and splashes, snow with the light overlay, the grey overlay alone, and
// the cloud layer switched on, each from fixed seeds on the virtual clock.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "client/effects/FrameTables.h"
#include "client/effects/Particles.h"
#include "client/effects/Weather.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "engine/core/MainQueue.h"
#include "engine/platform/Random.h"
#include "engine/texture/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

constexpr int kWidth = 960, kHeight = 640;
// The map offset that centres the role at map point (2000, 1500).
const Vec2 kOffset{480 - 2000, 320 - 1500};

// The client fresh, a ground of one colour under a world layer, the role in the middle of a
// 114-cell-wide map and the view on it.
class WeatherScene {
public:
    explicit WeatherScene(Node* scene) {
        client::resetClientState();
        client::loadTimerFacility();
        EXPECT_TRUE(client::loadEffectAniTable("res/NewEffect/Effect_LL_Ani_3.json"));
        Ref<ImageView> ground = ImageView::create(
            rendertest::saveAsset("weather-ground.png", rendertest::solid(8, 8, {92, 118, 84, 255})));
        ground->setAnchorPoint({0, 0});
        ground->setScale(kWidth / 8.0f, kHeight / 8.0f);
        scene->addChild(ground.get());
        // A darker path across it, so that the overlay's lightening shows against two tones.
        Ref<ImageView> path = ImageView::create(
            rendertest::saveAsset("weather-path.png", rendertest::solid(8, 8, {120, 100, 70, 255})));
        path->setAnchorPoint({0, 0});
        path->setPosition(0, 260);
        path->setScale(kWidth / 8.0f, 120 / 8.0f);
        scene->addChild(path.get());
        layer_ = Layout::create();
        scene->addChild(layer_.get());
        client::weatherWorld() = {
            .layer = [this] { return layer_.get(); },
            .mainRolePoint = [] { return std::optional<Vec2>(Vec2{2000, 1500}); },
            .mapWidthCells = [] { return std::optional<int64_t>(114); },
            .mapOffset = [] { return kOffset; },
        };
        randomSource().seed(21);
        client::seedParticleRandom(21);
    }
    ~WeatherScene() {
        client::weatherWorld() = {};
        client::resetClientState();
    }
    WeatherScene(const WeatherScene&) = delete;
    WeatherScene& operator=(const WeatherScene&) = delete;

private:
    Ref<Layout> layer_;
};

// Frames until every image asked for has arrived.
void settle(const std::function<void(int)>& frames) {
    for (int i = 0; i < 3; ++i) {
        textureCache().waitIdle();
        mainQueue().drain();
        frames(1);
    }
}

}  // namespace

TEST_F(render_pictures, WeatherRainWithGreyOverlayAndSplashes) {
    WeatherScene weather(scene.get());
    client::Weather_Setting("Rain", 2);
    client::Map_Particle_Setting("rain");
    frames(150);
    settle([this](int n) { frames(n); });
    rendertest::expectPicture("weather_rain", render(kWidth, kHeight));
}

TEST_F(render_pictures, WeatherSnowWithLightOverlay) {
    WeatherScene weather(scene.get());
    client::Weather_Setting("Snow", 0);
    frames(240);
    settle([this](int n) { frames(n); });
    rendertest::expectPicture("weather_snow", render(kWidth, kHeight));
}

TEST_F(render_pictures, WeatherSunnyGreyOverlayAlone) {
    WeatherScene weather(scene.get());
    client::Weather_Setting("Sunny", 3);
    settle([this](int n) { frames(n); });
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
    settle([this, offset](int n) {
        client::BaseScene_Render(offset);
        frames(n);
    });
    rendertest::expectPicture("weather_clouds", render(kWidth, kHeight));
}
