// The login road's services to the other subsystems: the account and the server entered (its
// page and feature switch), and the closers of the login screens that the HUD's exit and
// server switch reach.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

// One server of a list. index is the entry number (the JSON member name).
struct ServerEntry {
    int index = 0;
    std::string name;
    std::string ip;
    int port = 0;
    int64_t id = 0;
    // 1 and 2: open; 3: under maintenance (entering refused).
    int state = 0;
    // The server's feature switch (Php_Fun_Limit); nothing when absent or not a number.
    std::optional<int64_t> iother;
};

// The account to log in with.
const std::string& getAccout();
// A copy of the entry entered last (an empty entry before the first).
const ServerEntry& getServerListInfo();
// The page (1 or 2) of the current server.
int Get_NowSer_Page();
// The feature switch of the entered server: 1 or 11 open the consignment market, 10 or 11
// show the cross-server instance icon. 11 until a server is entered.
extern int64_t Php_Fun_Limit;

// The closers of the notice and of the server list, and the list's root (null while closed).
void CloseUI_ShowNotice();
void CloseUI_ServerList();
engine::Node* getServerListMainNode();

// The download screen: nothing when it is open or on an iPhone or iPad; otherwise the joystick
// goes off, the layout is built, initialised and refreshed, and its root returned for PushUI.
engine::Node* UI_gameNextVersion();
// The download's end prompt: nothing when it is open, when the download screen is closed, or before the
// download has finished; otherwise its root for PushUI.
engine::Node* UI_gameOut();

}  // namespace client
