// The clear layer under a HUD popup that closes it: 10000 x 10000 design pixels centred on
// where it is put, so that a tap anywhere outside the popup's own widgets reaches it.
//
//     parent->addChild(tapCatcher(CloseUI_X).get(), kTapCatcherZ);
#pragma once

#include <functional>
#include <utility>

#include "client/frame/ScreenSlot.h"
#include "engine/ui/Layout.h"

namespace client {

inline constexpr int kTapCatcherZ = 998;

inline engine::Ref<engine::Layout> tapCatcher(std::function<void()> onTap) {
    constexpr float kSize = 10000;
    engine::Ref<engine::Layout> catcher = engine::Layout::create({kSize, kSize});
    catcher->setAnchorPoint({0.5f, 0.5f});
    catcher->setPosition(0, 0);
    ScreenSlot::bindTap(catcher.get(), std::move(onTap), {.enableTouch = true});
    return catcher;
}

}  // namespace client
