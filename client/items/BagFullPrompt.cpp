/*
 * The answer handler treats every result except NO as a yes, so a new result value would open the
 * bag window too.
 */
#include "client/items/BagFullPrompt.h"

#include "client/frame/ScreenStack.h"
#include "client/items/ItemScreens.h"
#include "client/kit/MsgBox.h"
#include "client/kit/SysMsg.h"

namespace client {

void g_MsgBox_BagIsFull() {
    pushMsg(kBagFullMsg, std::nullopt, [](int result, std::optional<bool>) {
        if (result != ENUM_TIPS2_CLICK_EVENT.NO) PushUI(UI_BagWnd());
    });
}

}  // namespace client
