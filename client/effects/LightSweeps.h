// Light sweeps, blooms, pulses on skeletal displays, screen captures, the critical-hit flash,
// the whirl over repeated captures and grid distortions: effect looks beside the state marks
// of NodeLooks.h, on the same look targets and rules (ShaderRegistry.h). Nothing in the
// screens or the world uses them; each is a complete look of its own.
//
// Sweeps run from an engine scheduler entry every frame and call their end callback once at
// their bound; a target that wears another program ends them silently. Static programs go on
// at every call. Pulses tick every 0.01 s, hold nothing, and end when their target wears
// another program (and, all but the bloom pulse, when they run out).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/Geometry.h"
#include "engine/node/Armature.h"
#include "engine/node/GridNode.h"
#include "engine/node/RenderTexture.h"

namespace client {

// A capture that is shown carries this tag and drawing order in its parent.
inline constexpr int kCaptureTag = 19991;
inline constexpr int kCaptureOrder = 9999;

// Sweeps ("GODRAY").
// Forward (direction absent or 1) "time" from 0 up to 1.2, backward (any other direction)
// from 1.2 below 0, by the frame's seconds; "wtime" 1; framsA and framsB 0.5 when absent.
// The target is held until the sweep ends.
void FUN_Shader_GodRay(engine::Node* node, std::optional<int> direction = std::nullopt,
                       std::function<void()> onEnd = nullptr,
                       std::optional<double> framsA = std::nullopt,
                       std::optional<double> framsB = std::nullopt);
// Forward (direction 1 or absent) "time" from 0 to 0.8, backward from 0.8 to 0, by twice the
// frame's seconds times a speed that loses 1% a frame; "wtime" 0.6; framsA and framsB 0.5
// when absent.
void FUN_Shader_SKILL(engine::Node* node, std::function<void()> onEnd = nullptr,
                      std::optional<double> framsA = std::nullopt,
                      std::optional<double> framsB = std::nullopt,
                      std::optional<int> direction = std::nullopt);

// Static programs.
void FUN_Shader_Free_GodRay(engine::Node* node, double time, double framsA, double framsB);
void FUN_Shader_Bloom1(engine::Node* node);
// "GSMD_Val" value (5 when absent); false, and nothing changed, for a missing node or one
// outside the running scene.
bool FUN_Shader_Bloom2(engine::Node* node, std::optional<double> value = std::nullopt);
void FUN_Shader_Bloom3(engine::Node* node);
void FUN_Shader_Y(engine::Node* node);
void FUN_Shader_Shadow(engine::Node* node);
// An ellipse at pos of width x height on the 1440 x 640 design: "EPTposX" pos.x / 1440,
// "EPTposY" 1 - pos.y / 640, "W" width / 2880, "H" height / 1280.
void FUN_Shader_Specail_EPT(engine::Node* node, engine::Vec2 pos, double width, double height);
// Two-texture tiling on a program of its own, built at every call: image2 as "u_texture2",
// image3 as "u_texture3" (a refused or missing image is left unset, with a log line).
void FUN_Shader_Tiled(engine::Node* node, double framsA, double framsB, double framsC,
                      double framsD, const std::string& image2, const std::string& image3);

// Pulses, every 0.01 s.
// "BLOOM4" with "u_texture2" the image "res/log/imageA2.jpg": "time" = (sin p + 1) / 2, p
// rising by 0.05 a tick from 0, until the target wears another program.
void FUN_Shader_Bloom4(engine::Node* node);
// "XGS" (nothing when the target wears it already), "time" 1; after the delay (0, counted
// down by 0.01 a tick) amount (1) falls by step (0.03) a tick and "time" = 1 + (sin amount
// + 1) / 2; at amount 0 or below "time" 1 and the end.
void FUN_Shader_ShineWithXGS(engine::Node* node, std::optional<double> amount = std::nullopt,
                             std::optional<double> step = std::nullopt,
                             std::optional<double> delay = std::nullopt);
// As the XGS pulse with "LD" on the display node of the armature's bone "Layer1", "time" =
// 1 + (sin amount + 1) / 4, the bone's current display fetched again and given the program
// before each new value.
void FUN_Shader_Shine_Ani(engine::Armature* armature, std::optional<double> amount = std::nullopt,
                          std::optional<double> step = std::nullopt,
                          std::optional<double> delay = std::nullopt);
// The same with the outline "MB".
void FUN_Shader_MiaoBian_Ani(engine::Armature* armature,
                             std::optional<double> amount = std::nullopt,
                             std::optional<double> step = std::nullopt,
                             std::optional<double> delay = std::nullopt);
inline constexpr const char* kArmatureLookBone = "Layer1";

// Captures.
// A render texture of the visible size into which the node was drawn once; null for null.
engine::Ref<engine::RenderTexture> RenderToTextrue_Fast(engine::Node* node);
// A render texture of size (the node's size when absent) holding the node's box as drawn on
// screen, its lower-left corner at the node's world position less size x anchor: the node
// drawn at the visible size, then that picture shifted into the box's texture.
engine::Ref<engine::RenderTexture> RenderToTextrue(engine::Node* node,
                                                   std::optional<engine::Size> size = std::nullopt);

// The critical-hit flash: after delay seconds (0), the world layer captured at the visible
// size with "FS" shown over it for 0.25 s (tag 19991, order 9999).
void FUN_Shader_FS(std::optional<double> delay = std::nullopt);
// The whirl ("XW") over captures of the parent, taken anew every frame until "time", from
// 0.001 up by 0.016 a frame, reaches 0.5 (the 32nd frame); the length loses 10% a frame.
void Test_XW(engine::Node* parent, double framsA, double framsB, double length, double time);
// A grid node holding the node, running the grid distortion of the kind (0 waves, 1 twirl,
// 2 tiles fading out downwards, 3 split rows), forever when asked; the caller places it.
// Another kind runs nothing, with a log line.
engine::Ref<engine::GridNode> Create_3D_LL(engine::Node* node, int kind, bool forever = false);

// Switched off: writes "error:MIZI特效已禁用" to the debug log.
void FUN_Shader_MIZI();
template <class... Args>
void FUN_Shader_MIZI(Args&&...) {
    FUN_Shader_MIZI();
}
// Counts a stop request that nothing reads.
void ShutDownShader();
extern int Shader_ShutDownRequests;
// Do nothing.
inline void FUN_CreateParticle() {}
template <class... Args>
void FUN_AddDebugMSG(Args&&...) {}

// The whirl of a picture of the node: two 960 x 640 captures (the second an upright copy of
// the first) shown at (480, 320) over the node at order 9999 with the whirl look (forward,
// length 1, centre cx, cy as fractions, 0.5 when absent), removed when the whirl ends, then
// onDone.
void MMR_GLOBE_XUANWO(engine::Node* node, std::function<void()> onDone = nullptr,
                      std::optional<double> cx = std::nullopt,
                      std::optional<double> cy = std::nullopt);
inline constexpr float kGlobeWidth = 960, kGlobeHeight = 640;

// The stop counter back to 0 (tests, a new run).
void resetLightSweeps();

}  // namespace client
