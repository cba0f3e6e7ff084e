// The shared shader pulse and the two looks the login screens use besides the plain and the
// paint look: grey (FUN_Shader_HD) and the brightness pulse (FUN_Shader_Shine).
//
// The shared pulse is one number from 0 to 1 that every pulsing look reads; it starts with the
// first FUN_Shader_Admin_Init (the login screen, the world) and then runs for the whole run,
// one cycle every pi/2 seconds of the engine clock.
#pragma once

#include <memory>
#include <optional>

namespace engine {
class Node;
class ShaderProgram;
}  // namespace engine

namespace client {

// -1 until the pulse started, then between 0 and 1.
extern double Shader_Pulse;

// Starts the shared pulse once; later calls change nothing.
void FUN_Shader_Admin_Init();
void FUN_Shader_TimerShake();
// The common animation preload of the login screen: there is nothing to preload.
void Per_loadAnimation_Normal();

// The grey look; nothing when the target wears it already or there is none.
void FUN_Shader_HD(engine::Node* node);
// A brightness pulse on the node's look target: "time" 1 + (sin v + 1) / 2 with v falling by
// step each frame from amount, after the delay (counted down by 0.01 a frame); "time" 1 at the
// end. Nothing when the target wears the look already. amount 6000, step 0.03, delay 0 when
// absent. It stops when the node has no parent or its target wears another look.
void FUN_Shader_Shine(engine::Node* node, std::optional<double> amount = std::nullopt,
                      std::optional<double> step = std::nullopt,
                      std::optional<double> delay = std::nullopt);

const std::shared_ptr<engine::ShaderProgram>& greyLookProgram();
const std::shared_ptr<engine::ShaderProgram>& shineLookProgram();

// The pulse back to not started (tests).
void resetShaderPulse();

}  // namespace client
