/*
 * Builds a standing figure from an animation path put together out of id, action and direction,
 * and holds the wing and outline rules as functions without state. Action_Player hangs the loaded
 * animation under a holder image that carries the position and tag, and hands the shader mode to
 * applyDuelShader.
 */
#include "client/duels/ActionPlayer.h"

#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"

namespace client {

std::string roleActionSuffix(int actionIndex) {
    static const char* const kSuffixes[] = {"_die",       "_fight_gongji",  "_fight_qingkan", "_magic_cetui",
                                            "_magic_hengtui", "_run", "_stand"};
    if (actionIndex < 1 || actionIndex > 7) return {};
    return kSuffixes[actionIndex - 1];
}

WingHalves CalculateWinId(int64_t sex, int64_t wingCode) {
    if (wingCode <= 10) return {};
    // Code 1234 has tens digit 3, so the base is 1204 and the shader mode 8; sex 0 gives 1204 and
    // 2204, any other sex 204 and 1204.
    const int64_t tens = (wingCode % 100) / 10;
    const int64_t base = wingCode - 10 * tens;
    const int shader = tens == 0 ? 0 : static_cast<int>(tens) + 5;
    if (sex == 0) return {base, base + 1000, shader, shader};
    return {base - 1000, base, shader, shader};
}

void applyDuelShader(engine::Node* node, int mode) {
    if (!node) return;
    if (mode == 0) {
        FUN_Shader_Close(node);
    } else if (mode >= 1 && mode <= 5) {
        FUN_Shader_MiaoBian(node, mode);
    } else if (mode >= 6 && mode <= 10) {
        FUN_Shader_MiaoBian(node, mode - 5);
    }
}

engine::Node* Action_Player(engine::Node* parent, int64_t animationId, int actionIndex, int direction,
                            const ActorKey& owner, float x, float y, int zOrder, const std::string&,
                            int shaderMode, std::optional<int> tag) {
    if (!parent) {
        engine::logWarn("duels", "Action_Player without a parent");
        return nullptr;
    }
    // With a tag, a repeated call replaces the figure; without one, figures add up.
    if (tag) {
        if (engine::Node* old = parent->getChildByTag(*tag)) old->removeFromParent();
    }
    engine::Ref<engine::ImageView> holder = engine::ImageView::create();
    const std::string id = std::to_string(animationId);
    // Id 201002, action 7 and direction 4 give "Role_Action/201002/201002_stand/A4".
    const std::string name =
        "Role_Action/" + id + "/" + id + roleActionSuffix(actionIndex) + "/A" + std::to_string(direction);
    // When loading fails, the empty holder is still placed and returned.
    if (engine::Ref<engine::Node> animation = loadAnimation_Plus_s(name, 0.5, 0.5, -1, {}, owner)) {
        applyDuelShader(animation.get(), shaderMode);
        animation->setPosition({0, 0});
        holder->addChild(animation.get());
    }
    holder->setPosition({x, y});
    if (tag) holder->setTag(*tag);
    parent->addChild(holder.get(), zOrder);
    return holder.get();
}

}  // namespace client
