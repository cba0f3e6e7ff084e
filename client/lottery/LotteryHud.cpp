/*
 * Keeps one shared hook set, built with do-nothing defaults on first use.
 */
#include "client/lottery/LotteryHud.h"

namespace client {

LotteryHudHooks& lotteryHudHooks() {
    static LotteryHudHooks hooks;
    return hooks;
}

}  // namespace client
