// Shader programs: identity, attribute bindings, uniforms shared by every wearer, and texture
// uniforms that keep their texture alive through a purge.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Files.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/texture/TextureCache.h"
#include "support/ImageHeaders.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Checks that two programs made from the same pair of files remain separate objects with separate
// uniforms, while pointers to one program share its values. A second test puts a texture into a
// uniform and purges the cache around it, showing that the program's hold decides whether the
// cache entry stays. That test reads its image through the global resource root, so it swaps the
// root first and restores it at the end.
TEST(ShaderProgram, ProgramsFromTheSameFilesAreDistinctAndBindTheStandardAttributes) {
    auto grey = ShaderProgram::create("src/effect3D/grey.vsh", "src/effect3D/grey.fsh");
    auto greyAgain = ShaderProgram::create("src/effect3D/grey.vsh", "src/effect3D/grey.fsh");
    EXPECT_NE(grey, greyAgain);
    EXPECT_EQ(grey->vertexFile(), "src/effect3D/grey.vsh");
    EXPECT_EQ(grey->fragmentFile(), "src/effect3D/grey.fsh");
    EXPECT_EQ(grey->attributeLocation("a_position"), 0);
    EXPECT_EQ(grey->attributeLocation("a_texCoord"), 1);
    EXPECT_EQ(grey->attributeLocation("a_color"), 2);
    EXPECT_EQ(grey->attributeLocation("a_other"), -1);
    EXPECT_EQ(grey->attributes().size(), 3u);

    // Uniforms belong to the program: every holder sees a change, the twin program does not.
    ShaderProgramPtr wornByA = grey;
    ShaderProgramPtr wornByB = grey;
    wornByA->setUniformFloat("u_time", 0.5f);
    EXPECT_EQ(wornByB->uniformFloat("u_time"), 0.5f);
    wornByB->setUniformFloat("u_time", 1.25f);
    EXPECT_EQ(wornByA->uniformFloat("u_time"), 1.25f);
    EXPECT_EQ(greyAgain->uniformFloat("u_time"), std::nullopt);
    EXPECT_EQ(grey->floatUniforms().size(), 1u);
}

TEST(ShaderProgram, ATextureUniformKeepsItsTextureThroughAPurge) {
    fs::path dir = fs::temp_directory_path() / ("shader-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        std::ofstream out(dir / "mask.png", std::ios::binary);
        // Only a PNG header is written; the width of 16 checked below is read from it.
        out << testsupport::pngHeader(16, 8);
    }
    std::string previousRoot = files().resourceRoot();
    files().setResourceRoot(dir.string());

    TextureCache cache;
    auto shine = ShaderProgram::create("src/effect3D/shine.vsh", "src/effect3D/shine.fsh");
    // The result of addImage goes straight into the uniform, so no local pointer keeps the texture
    // alive and the purge below tests the program's hold alone.
    shine->setUniformTexture("u_mask", cache.addImage("mask.png"));
    EXPECT_EQ(cache.purgeUnused(), 0u);
    ASSERT_TRUE(shine->uniformTexture("u_mask"));
    EXPECT_EQ(shine->uniformTexture("u_mask"), cache.find("mask.png"));
    EXPECT_EQ(shine->uniformTexture("u_mask")->pixelsWide(), 16);

    // Setting null releases the program's hold, so the same purge that dropped 0 textures now
    // drops 1.
    shine->setUniformTexture("u_mask", nullptr);
    EXPECT_FALSE(shine->uniformTexture("u_mask"));
    EXPECT_EQ(cache.purgeUnused(), 1u);

    files().setResourceRoot(previousRoot);
    fs::remove_all(dir);
}

}  // namespace
