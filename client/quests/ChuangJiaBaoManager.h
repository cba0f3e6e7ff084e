// The manager of the server-scripted NPC dialogs: the server sends a dialog as a menu in a
// small markup (9-5), and the manager keeps it for the dialog layer. Created by the start-up
// before any login, so the binding is in place before the game server speaks.
#pragma once

#include "client/frame/Commands.h"
#include "client/frame/StringTools.h"

namespace netData {
class stQuestDialog;
}  // namespace netData

namespace client {

class ChuangJiaBaoManager {
public:
    // Creates the manager on the first call (binding 9-5 to deal_stQuestDialog) and returns it.
    static ChuangJiaBaoManager& get_instance();
    // Drops the manager; the next get_instance creates and binds anew (tests).
    static void reset();

    // 9-5 stQuestDialog: reads the dialog's menu (server code page) with collect.
    void deal_stQuestDialog(const netData::stQuestDialog& dialog);

    // The menu of the last dialog, as collect read it.
    const XmlList& lastMenu() const { return menu_; }
    int dialogsReceived() const { return received_; }

private:
    ChuangJiaBaoManager();
    XmlList menu_;
    int received_ = 0;
};

}  // namespace client
