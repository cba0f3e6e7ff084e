#include "client/social/Register.h"

#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/FullScreen.h"
#include "client/social/Announcements.h"
#include "client/social/ChatFiling.h"
#include "client/social/ChatMain.h"
#include "client/social/ChatPickers.h"
#include "client/social/ChatSetting.h"

namespace client {
namespace {

// The chat module: its handlers by name and the banned-word list.
void loadChat() {
    loadChatMainModule();
    loadAnnouncements();
    loadFilterChat();
}

}  // namespace

void registerSocial() {
    addModules("social", [] { defineModule(kChatMainModule, loadChat); });
    attachCloseAll("CloseUI_Chat_Main", CloseUI_Chat_Main);
    addStateReset("chat list", resetChatFiling);
    addStateReset("chat window", [] {
        resetChatMain();
        resetChatSetting();
        resetChatPickers();
    });
}

}  // namespace client
