// Shader looks on nodes, as the rest of the client reaches them. A look goes on the node's look
// target: a sprite is its own target, any other node is taken as a widget and its look goes on
// the sprite that draws its image (its children keep their own looks), or on the widget itself
// when it draws no image (a label). Every node that wears a look shares the one program of
// that look for the run.
#pragma once

#include <memory>

namespace engine {
class Node;
class ShaderProgram;
}  // namespace engine

namespace client {

// The font look of a link piece drawn in a styled font run; it leaves the piece as it is.
void FUN_Shader_Font(engine::Node* widget);

// The grey look of buttons that do not react; nothing when the target wears it already or
// there is no target.
void FUN_Shader_Paint(engine::Node* node);
// The plain look back; nothing when the target wears it already or there is no target.
void FUN_Shader_Close(engine::Node* node);

// The programs of the two looks (compared by identity to tell which look a node wears).
const std::shared_ptr<engine::ShaderProgram>& paintLookProgram();
const std::shared_ptr<engine::ShaderProgram>& plainLookProgram();
// The node that a look on node changes; null for null or a node that is neither a sprite nor
// a widget.
engine::Node* lookTarget(engine::Node* node);

}  // namespace client
