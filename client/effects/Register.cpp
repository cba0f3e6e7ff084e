/*
 * Connects the effects to the rest of the client in one call. It defines modules for the animation
 * tables, the weather settings and the weather code, gives the kit's shared services the functions
 * for inline animations and outlined fonts, and registers the resets that return the effects'
 * state to its start.
 */
#include "client/effects/Register.h"

#include "client/effects/ActorAnimation.h"
#include "client/effects/AmbientSpeech.h"
#include "client/effects/Animation.h"
#include "client/effects/CooldownWipe.h"
#include "client/effects/Fades.h"
#include "client/effects/ScreenTweens.h"
#include "client/effects/FrameTables.h"
#include "client/effects/LightSweeps.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/Particles.h"
#include "client/effects/ResourceNames.h"
#include "client/effects/SceneEffects.h"
#include "client/effects/ShaderRegistry.h"
#include "client/effects/Weather.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/KitServices.h"
#include "engine/core/Error.h"

namespace client {

void registerEffects() {
    addModules("effects", [] {
        defineModule("res/NewEffect/Effect_LL_Ani_3", [] {
            // The loader reports failure by returning false; the throw turns that into a script
            // error that names the file, so a module with an unreadable table fails instead of
            // passing for loaded.
            if (!loadEffectAniTable()) {
                throw engine::ScriptError(
                    "res/NewEffect/Effect_LL_Ani_3.json: missing or malformed");
            }
        });
        defineModule("res/NewEffect/Effect_LL_Ani_4", [] {
            if (!loadEffectAniTable("res/NewEffect/Effect_LL_Ani_4.json", FrameTable::Second)) {
                throw engine::ScriptError(
                    "res/NewEffect/Effect_LL_Ani_4.json: missing or malformed");
            }
        });
        defineModule("res/Particle/weather_map_cfg", loadWeatherCfgModule);
        defineModule("src/Main/Effect", loadWeatherEffectModule);
        defineModule("src/tools/Weather", loadOldWeatherModule);
    });
    KitServices& kit = kitServices();
    // As rich text shows an emoticon within a line: centred, 99999 loops, the last frame held.
    kit.inlineAnimation = [](const std::string& name) {
        engine::Ref<engine::Layout> box = loadAnimation_Plus(name, 0.5f, 0.5f, 99999, true, 1);
        if (!box) return InlineAnimation{};
        // The size comes from the tagged sprite inside the box, not from the box itself. An
        // animation that did not load gives an empty result, and a box without that sprite a
        // default size.
        engine::Node* frame = box->getChildByTag(kAnimationSpriteTag);
        return InlineAnimation{box, frame ? frame->getContentSize() : engine::Size{}};
    };
    kit.outlinedFont = FUN_Shader_Font;
    // An effect that keeps state between calls needs its own entry here, or that state outlives a
    // reset.
    addStateReset("animations", resetAnimations);
    addStateReset("actor animation", resetActorAnimation);
    addStateReset("particles", resetParticles);
    addStateReset("shader registry", resetShaderRegistry);
    addStateReset("cooldown wipes", resetCooldownWipes);
    addStateReset("tints", resetTints);
    addStateReset("screen tweens", resetScreenTweens);
    addStateReset("weather", resetWeather);
    addStateReset("resource names", resetResourceNames);
    addStateReset("animation tables", clearEffectAniTable);
    addStateReset("scene effects", resetSceneEffects);
    addStateReset("light sweeps", resetLightSweeps);
    addStateReset("ambient speech", resetAmbientSpeech);
}

}  // namespace client
