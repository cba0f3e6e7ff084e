// The server list screen (layout "服务器选择01"), opened over the server-select screen: the
// servers of one of the two lists, two to a row and highest number first, a panel of the two
// servers entered last on that page, and a tab per list. Tapping a server closes the list and
// makes that server the current one of the server-select screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/kit/ListViewPlus.h"
#include "client/login/LoginCalls.h"
#include "client/login/ServerSelect.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kServerListLayout = "服务器选择01";
inline constexpr const char* kServerItemLayout = "服务器选择02";

// Widget tags of the list screen.
inline constexpr int kServerListViewTag = 30401;
inline constexpr int kServerListTab1Tag = 30402;
inline constexpr int kServerListTab2Tag = 30403;
inline constexpr int kServerListRecentTag = 30404;
// Widget tags of the item template: a slot each side with its button, name line and state.
inline constexpr int kServerItemLeftButtonTag = 30411;
inline constexpr int kServerItemLeftNameTag = 30412;
inline constexpr int kServerItemLeftStateTag = 30413;
inline constexpr int kServerItemRightButtonTag = 30414;
inline constexpr int kServerItemRightNameTag = 30415;
inline constexpr int kServerItemRightStateTag = 30416;

// One row of the list: the left entry and, unless it is a last row of one, the right entry.
struct ServerRow {
    ServerEntry tbl1;
    std::optional<ServerEntry> tbl2;
};

// The rows of a list: highest entry number first, two to a row.
std::vector<ServerRow> buildServerRows(const ServerList& list);
// The text of a slot: entry number, "区", three spaces, name.
std::string serverSlotText(const ServerEntry& entry);

// Keeps the lists passed (a missing one keeps what was kept), builds the screen and returns
// its root for PushUI; nothing when it is open already or its layout is missing.
engine::Node* UI_ServerList(std::optional<ServerList> first = std::nullopt,
                            std::optional<ServerList> second = std::nullopt);
void InitUI_ServerList();
void UpdateUI_ServerList();
void SetVisibleUI_ServerList(bool show);
std::optional<bool> GetVisibleUI_ServerList();

// The page shown (1 or 2); 2 at start.
void setSerListPage(int page);
int getSerListPage();
// The rows of the list view.
const std::vector<ServerRow>& getServer_Item();

// Loads the state image of a server into an image widget; other states leave it unchanged.
void Server_State(engine::Node* image, int state);

// The list-item module of the rows.
ListView_ItemFUNs ListView_server_Item();
engine::Widget* UI_server_Item(int index, bool circular);
void CloseUI_server_Item();
void SetDataUI_server_Item(const ListData& rows, std::optional<int> mode, std::optional<int> perRow,
                           std::optional<float> spacing);
bool UpdateUI_server_Item(int index);

// A tap on a server of the list or the recent panel.
void onServerTapped(int entry);

// The screen closed, no lists kept, page 2, no rows (tests).
void resetServerList();

}  // namespace client
