// The map loading screen drawn by the window backend at the design size and wide: the
// edition's background, the water, the cloud, the swaying branches, the ring and its
// percentage, a tip, ink dots and petals, eighty frames after an opaque opening, with the
// random sources seeded so that the dots, petals and tip come out the same each run.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/effects/Particles.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/kit/RichText.h"
#include "client/world/MapLoading.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "native/GameDirector.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The client over the fixture's engine at a visible size, with the shipped layouts and tips,
// this build's edition and the kit's rich text; all of it goes back when it ends.
class LoadingFrame {
public:
    explicit LoadingFrame(engine::Size visible) : screen_(visible) {
        applyBuildConfiguration(thisBuild());
        EXPECT_FALSE(loadDataTable("loadingTips").rows.empty());
        engine::randomSource().seed(11);
        seedParticleRandom(11);
    }
    ~LoadingFrame() { CloseUI_Loading_2(); }
    LoadingFrame(const LoadingFrame&) = delete;
    LoadingFrame& operator=(const LoadingFrame&) = delete;

private:
    rendertest::ScreenFrame screen_;
};

}  // namespace

TEST_F(render_pictures, MapLoadingScreenAtTheDesignSizeAndWide) {
    struct Case {
        engine::Size visible;
        const char* picture;
    };
    const Case cases[] = {{{960, 640}, "loading_960x640"}, {{1136, 640}, "loading_1136x640"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        LoadingFrame frame(c.visible);
        ASSERT_EQ(Game_Ver_Name, "岚渊纪");
        PushUI(UI_Loading_2(nullptr, nullptr, 4, true));
        ASSERT_TRUE(Is_Loading_2());
        frames(80);  // shown on the first frame, holding until the 84th
        ASSERT_TRUE(Is_Loading_2());
        rendertest::expectPicture(c.picture, renderRunningVisible());
    }
}
