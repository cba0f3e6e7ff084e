// The login screen (layout "登入"): the developer entry, the first screen of the Windows build
// and of the channels without a login of their own. It picks a server of the developer server
// table (CommonConfigs) by number, takes a typed account and starts the login exchange; its
// server-list button opens the server-select screen over it.
#pragma once

#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

// The module of the login screen in the module registry.
inline constexpr const char* kLoginScreenModule = "res/UIEditor/Code/UI_Login";
inline constexpr const char* kLoginLayout = "登入";
// The developer server table: entries numbered from 1 with name, IP, DK (port) and Zoneid.
inline constexpr const char* kDevServerTable = "CommonConfigs";

// Widget tags of the layout.
inline constexpr int kLoginBackgroundTag = 40201;
inline constexpr int kLoginTitleTag = 40202;
inline constexpr int kLoginCurtainTopTag = 40203;
inline constexpr int kLoginCurtainBottomTag = 40204;
inline constexpr int kLoginAccountBoxTag = 40207;
inline constexpr int kLoginAccountLabelTag = 40208;
inline constexpr int kLoginServerLabelTag = 40209;
inline constexpr int kLoginButtonTag = 40210;
inline constexpr int kLoginServerListButtonTag = 40212;
inline constexpr int kLoginServerChoiceButtonTag = 40214;

// The server choice at start: the developer-table entry logged in to.
inline constexpr int kDefaultServerChoice = 7;

// One entry of the developer server table.
struct DevServerEntry {
    std::string name;
    std::string IP;
    int DK = 0;  // the login server's port
    int Zoneid = 0;
};
// The entry of that number, or nothing (no table, no such entry, or an entry without a
// readable address and port, which is logged).
std::optional<DevServerEntry> devServerEntry(int number);

// Closes an open login screen, builds a new one and returns its root for SetMainUI; the
// initialisation runs 0.01 s later. Null, with a log line, when the layout is missing.
engine::Node* UI_Login();
// Reads the stored server choice and account into the screen; starts the account box's
// tracking.
void InitUI_Login();
void UpdateUI_Login();
void CloseUI_Login();
// The root of the open login screen, or null while it is closed.
engine::Node* getLoginMainNode();

// The sub-channel that the phone login 1-53 carries; empty until a channel sets it, "default"
// when it was set without a text.
void set_Sub_Channel(const std::string& text);
void set_Sub_Channel();
const std::string& Sub_Channel();

// The account typed into the login screen.
const std::string& Get_NULL_MyCount();
// The developer-table entry (or LAN test address) logged in to.
int loginServerChoice();
void setLoginServerChoice(int choice);

// The hint of the server-choice pad: "i.name" per entry of the developer table, a line break
// after every third entry and six spaces after the others, then the note on LAN addresses.
std::string serverChoiceHint();
// What the server-choice pad returned: "开" swaps the login screen for the server-select
// screen; any other text that reads as a number becomes the server choice.
void onServerChoiceTyped(const std::string& text);

// The screen closed, no sub-channel, no typed account, choice 7 (tests).
void resetLoginScreen();

}  // namespace client
