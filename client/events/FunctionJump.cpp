#include "client/events/FunctionJump.h"

#include "client/frame/ScreenStack.h"
#include "client/pets/PetScreens.h"
#include "client/treasure/TreasureScreens.h"
#include "engine/core/Log.h"

namespace client {

void g_OpenFunctionByFunID(int funId, std::optional<int> sub) {
    if (funId == kJumpWuXing) {
        PushUI(UI_WuXingMain(sub.value_or(1)));
        return;
    }
    if (funId == kJumpWings) {
        PushUI(UI_WingMain(std::nullopt, nullptr));
        return;
    }
    if (funId == kJumpMounts) {
        if (engine::Node* list = UI_Mounts_Main()) PushUI(list);
        return;
    }
    if (funId == kJumpMall && sub == kMallSpiritStoneShop) {
        PushUI(UI_WuXingMain(6));
        return;
    }
    engine::logDebug("events", "g_OpenFunctionByFunID ", funId, " opens nothing yet");
}

}  // namespace client
