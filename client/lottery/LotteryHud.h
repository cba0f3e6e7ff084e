// What the lottery asks of the HUD above it, installed by the HUD when it registers: the lucky
// star's button, the two stars' countdown captions and the red dots of the wheel's and the
// lucky star's buttons.
#pragma once

#include <functional>
#include <string>

namespace client {

struct LotteryHudHooks {
    // Shows or hides the lucky star's button (g_SetLuckyStar).
    std::function<void(bool visible)> setLuckyStar = [](bool) {};
    // The captions under the lucky star's and lucky star 2's buttons (g_SetLuckyTime,
    // g_SetLucky2Time); an empty text leaves a caption as it is.
    std::function<void(const std::string& text)> setLuckyTime = [](const std::string&) {};
    std::function<void(const std::string& text)> setLucky2Time = [](const std::string&) {};
    // The dot of a HUD button (Function_Tips_Show).
    std::function<void(int tag, bool on)> functionTipsShow = [](int, bool) {};
};
LotteryHudHooks& lotteryHudHooks();

}  // namespace client
