/*
 * Looks the count label up afresh under the HUD root on each call, so no pointer to it outlives a
 * rebuilt HUD.
 */
#include "client/hud/HeadBuffNum.h"

#include <string>

#include "client/frame/ScreenBuilder.h"
#include "client/hud/MainHud.h"
#include "engine/ui/Text.h"

namespace client {

void PlayerHead_SetBuffNum(int n) {
    engine::Node* hud = getPlayerHeadNode();
    if (!hud) return;
    if (auto* label = FindWidByTag<engine::Text>(hud, kHeadBuffNumTag)) {
        label->setString("数量：" + std::to_string(n));
    }
}

}  // namespace client
