#include "client/effects/NodeLooks.h"

#include <string_view>

#include "engine/shader/ShaderProgram.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

std::shared_ptr<engine::ShaderProgram> build(const char* vertex, const char* fragment) {
    return engine::ShaderProgram::create(std::string("src/effect3D/") + vertex,
                                         std::string("src/effect3D/") + fragment);
}

void wear(engine::Node* node, const std::shared_ptr<engine::ShaderProgram>& program) {
    engine::Node* target = lookTarget(node);
    if (!target || target->getShaderProgram() == program) return;
    target->setShaderProgram(program);
}

}  // namespace

// Styled font runs look like plain ones: the font look changes nothing.
void FUN_Shader_Font(engine::Node*) {}

const std::shared_ptr<engine::ShaderProgram>& paintLookProgram() {
    static const std::shared_ptr<engine::ShaderProgram> program =
        build("VS_LD_LL.fx", "PS_GH_LL.fx");
    return program;
}

const std::shared_ptr<engine::ShaderProgram>& plainLookProgram() {
    static const std::shared_ptr<engine::ShaderProgram> program =
        build("VS_CLOSE_LL.fx", "PS_CLOSE_LL.fx");
    return program;
}

engine::Node* lookTarget(engine::Node* node) {
    if (!node) return nullptr;
    if (std::string_view(node->typeName()).find("Sprite") != std::string_view::npos) return node;
    auto* widget = dynamic_cast<engine::Widget*>(node);
    if (!widget) return nullptr;
    // A label draws its own glyphs: it is its own target.
    engine::Node* renderer = widget->getVirtualRenderer();
    return renderer ? renderer : widget;
}

void FUN_Shader_Paint(engine::Node* node) { wear(node, paintLookProgram()); }

void FUN_Shader_Close(engine::Node* node) { wear(node, plainLookProgram()); }

}  // namespace client
