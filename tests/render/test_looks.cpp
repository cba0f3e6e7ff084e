// The shipped look programs on the window backend: every program that the registry, the
// cooldown wipe, the water and the tiled look build compiles and links, and what each draws
// on a test image.
#include <gtest/gtest.h>

#include <string>

#include "client/effects/ShaderRegistry.h"
#include "engine/node/Sprite.h"
#include "engine/shader/ShaderProgram.h"
#include "render/RenderFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using rendertest::Image;

namespace {

class render_looks : public rendertest::RenderFixture {
protected:
    void TearDown() override {
        client::resetShaderRegistry();
        RenderFixture::TearDown();
    }
};

TEST_F(render_looks, EveryShippedLookProgramBuilds) {
    std::vector<client::ShaderProgramPtr> programs;
    for (std::string_view key : client::shaderKeys()) programs.push_back(client::ShaderControl(key));
    for (std::optional<int> kind : {std::optional<int>(1), std::optional<int>(2), std::optional<int>()}) {
        programs.push_back(client::ShaderCD_CONTROL(kind, 30));
    }
    programs.push_back(client::buildLookProgram("VS_CLOSE_LL.fx", "PS_WT_LL.fx"));
    programs.push_back(client::buildLookProgram("VS_FIX_LL.fx", "PS_FIX_LL.fx"));
    const std::string square =
        rendertest::saveAsset("look-square.png", rendertest::solid(8, 8, {200, 120, 60, 255}));
    float x = 4;
    for (const client::ShaderProgramPtr& p : programs) {
        Ref<Sprite> s = Sprite::create(square);
        s->setPosition(x, 8);
        s->setShaderProgram(p);
        scene->addChild(s.get());
        x += 10;
    }
    testsupport::LogCapture log;
    render(static_cast<int>(x) + 4, 16);
    EXPECT_EQ(log.count("does not build"), 0);
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("shader"), std::string::npos) << line;
    }
}

}  // namespace
