// What every GPU program of the game agrees on with the renderer. Vertices arrive in design
// pixels, already placed in the world, with three attributes bound before linking:
//   a_position (location 0)  vec4: x, y in design pixels, z 0, w 1
//   a_texCoord (location 1)  vec2: texture coordinates, (0, 0) at the image's top-left corner
//   a_color    (location 2)  vec4: the node's tint times its opacity, straight alpha:
//                            r, g, b = tint / 255 (times any inherited tint), a = opacity / 255;
//                            a captured picture (render target) stores its colours multiplied
//                            by their alpha, and is drawn with r, g, b multiplied by a as well
// and two standard uniforms that the renderer sets before every draw:
//   u_MVPMatrix  mat4       design pixels to clip space
//   u_texture    sampler2D  the node's image, on texture unit 0 (solid fills use a white pixel)
// A program's own texture uniforms take units 1, 2, ... in the order of their names.
#pragma once

namespace engine::sdl {

constexpr const char* kUniformTransform = "u_MVPMatrix";
constexpr const char* kUniformTexture = "u_texture";
constexpr int kTextureUnitImage = 0;
constexpr int kFirstExtraTextureUnit = 1;

constexpr int kAttributePosition = 0;
constexpr int kAttributeTexCoord = 1;
constexpr int kAttributeColor = 2;
// The renderer's own program for plain nodes (Shaders::blendedProgram) reads one more:
//   a_additive (location 3)  float: 1 where the node adds its image onto what is below it
constexpr int kAttributeAdditive = 3;

// The program every node without one draws with, and that a node falls back to when its own
// program does not build. Shader files are read from the shipped resources only.
constexpr const char* kDefaultVertexShader = "src/effect3D/VS_CLOSE_LL.fx";
constexpr const char* kDefaultFragmentShader = "src/effect3D/PS_CLOSE_LL.fx";

}  // namespace engine::sdl
