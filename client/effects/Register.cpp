#include "client/effects/Register.h"

#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/ShaderPulse.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/KitServices.h"
#include "engine/core/Error.h"

namespace client {

void registerEffects() {
    addModules("effects", [] {
        defineModule("res/NewEffect/Effect_LL_Ani_3", [] {
            if (!loadEffectAniTable()) {
                throw engine::ScriptError(
                    "res/NewEffect/Effect_LL_Ani_3.json: missing or malformed");
            }
        });
    });
    KitServices& kit = kitServices();
    // As rich text shows an emoticon within a line: centred, 99999 loops, the last frame held.
    kit.inlineAnimation = [](const std::string& name) {
        engine::Ref<engine::Layout> box = loadAnimation_Plus(name, 0.5f, 0.5f, 99999, true, 1);
        if (!box) return InlineAnimation{};
        engine::Node* frame = box->getChildByTag(kAnimationSpriteTag);
        return InlineAnimation{box, frame ? frame->getContentSize() : engine::Size{}};
    };
    kit.outlinedFont = FUN_Shader_Font;
    addStateReset("animation table", clearEffectAniTable);
    addStateReset("shader pulse", resetShaderPulse);
}

}  // namespace client
