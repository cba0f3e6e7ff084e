// The server-select screen (layout "服务器选择03"): the first screen of the channels that log
// in through their own SDK, and the server picker of the login screen. It fetches the server
// lists over HTTP, shows the current server with its state, opens the full list, the notice
// and the channel's login, and enters the chosen server: it records the choice on the device
// and for the channel SDK and calls Login_Game with the server's address and the account.
//
// The lists are read as JSON over UTF-8 by a standard parser. An entry whose address or port
// is not valid keeps its number and its place and is shown as under maintenance. A list that
// fails, times out or holds no entry shows a one-button notice whose OK asks again.
//
// It also holds the switch of the hidden developer debug mode (the stored "Cheat").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/login/LoginCalls.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kServerSelectLayout = "服务器选择03";
inline constexpr const char* kServerSelectModule = "res/UIEditor/Code/UI_SererListUi";

// Widget tags of the layout.
inline constexpr int kServerSelectBackgroundTag = 30301;
inline constexpr int kServerSelectDecorationTags[3] = {30302, 30303, 30304};
inline constexpr int kServerSelectBranchLeftTag = 30305;
inline constexpr int kServerSelectBranchRightTag = 30306;
inline constexpr int kServerSelectCloudTag = 30307;
inline constexpr int kServerSelectNoticeButtonTag = 30310;
inline constexpr int kServerSelectAccountButtonTag = 30311;
inline constexpr int kServerSelectEnterButtonTag = 30312;
inline constexpr int kServerSelectListButtonTag = 30313;
inline constexpr int kServerSelectBarTag = 30314;
inline constexpr int kServerSelectLineTag = 30315;
inline constexpr int kServerSelectStateTag = 30316;
inline constexpr int kServerSelectVersionTag = 30317;
inline constexpr int kServerSelectDebugButtonTags[4] = {30321, 30322, 30323, 30324};
// The account box that channel "无" adds to the account button.
inline constexpr int kServerSelectAccountBoxTag = 11111;

// Entry n of a list is element n - 1.
using ServerList = std::vector<ServerEntry>;

// Reads the answer of a server list: a JSON object whose members "1", "2", ... are the
// entries. The list runs from 1 up to the first missing number (members beyond it and members
// whose name is no entry number are logged and left out); an entry with an address or port
// that is not valid stays in its place as under maintenance (state 3), with a log line; an
// entry whose other fields do not read is shown under maintenance as well. Nothing, with a
// log line, when the text is not a JSON object. `what` names the list in log lines.
std::optional<ServerList> readServerList(const std::string& text, const std::string& what);

// The state image of a server state (1 to 3); empty for any other state.
std::string serverStateImage(int state);
// The current-server line: entry number, " 区", eight spaces, name.
std::string serverLineText(const ServerEntry& entry);

// Opens the screen: nothing when it is open already or its layout is missing (logged); else
// builds it, starts the fetch and returns the root for PushUI.
engine::Node* UI_SererListUi();
// The fetch of the lists (the constructor calls it).
void InitUI_SererListUi();
// Makes (page, entry) the current server: page 1 by default, entry the last of that page's
// list by default; shows the server controls again and stores the choice.
void UpdateUI_SererListUi(std::optional<int> page = std::nullopt,
                          std::optional<int> entry = std::nullopt);
// Removes the screen 0.1 s later; its decorations stop at once.
void CloseUI_SererListUi();
void SetVisibleUI_SererListUi(bool show);
// Nothing while the screen is closed.
std::optional<bool> GetVisibleUI_SererListUi();

// The enter action: refuses a server under maintenance (system message 380088), records the
// choice and calls Login_Game with the server's address and the account.
void g_onLoginEvent();

// Shows or hides the enter button, the server-list button, the server bar, the current-server
// line and the state image; a known account forces them visible. Nothing while closed.
void setServerUiVisible(bool show);
// The same five controls, without the account rule.
void ServerUI_setAllVisible(bool show);
// Whether the five controls are shown (false while the screen is closed).
bool serverUiVisible();

// The account to log in with (getAccout reads it).
void setAccout(const std::string& account);

// The lists as they arrived (nothing until then).
const std::optional<ServerList>& getServerList();
const std::optional<ServerList>& getServerListEx();
// The current entry number in that page's list.
int Get_NowSer_Entry();
// The root of the open screen, or null.
engine::Node* getServerListNode();
inline engine::Node* serverSelectRoot() { return getServerListNode(); }

// The recent servers of a page after entering entry (two slots, most recent first, entry
// numbers compared as text).
struct RecentServers {
    std::string first;
    std::string second;
};
RecentServers updateRecentServers(RecentServers slots, const std::string& entry);

// A tap on hidden debug button 1 to 4.
void onServerSelectDebugTap(int button);
// The position in the debug tap sequence (1 to 7).
int serverSelectDebugPosition();

// How many answers the fetch still waits for (0 once the current server is picked).
int serverSelectPendingAnswers();

// The screen closed at once, no account, no lists, page 1 entry 1, the debug position back to
// 1 (tests).
void resetServerSelect();

}  // namespace client
