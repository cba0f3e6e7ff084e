// The server-wide rankings of families 12 (recharge) and 13 (spending). The screen is switched
// off at its entry: UI_ServerRank opens nothing, so its buttons do nothing and the event
// messages find no screen. Behind the switch the screen shows the family's description, its
// reward lines and the operator's web ranking with the player's own line.
#pragma once

#include <optional>

#include "about_activities_2.pb.h"
#include "client/events/EventScreens.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kServerRankLayout = "全服排行榜01";

// The screen behind the switch, for a family (12 or 13; anything else counts as 12); the root
// for PushUI, nothing while it is open.
engine::Node* InitUI_ServerRank(int family);
// A row detail of family 12 or 13: the time label and the web ranking's request; nothing while
// the screen is closed.
void UpdateUI_ServerRankTimeLabel(const netData::stQueryDetailOAInfo_RET& detail);
void UpdateUI_ServerRank();
void CloseUI_ServerRank();
void SetVisibleUI_ServerRank(bool visible);
std::optional<bool> GetVisibleUI_ServerRank();
ListView_ItemFUNs ListView_ServerRankAwardItem();
ListView_ItemFUNs ListView_ServerRankItem();

// One line of the web ranking.
struct ServerRankRow {
    int64_t rank = 0;
    std::string name;
    int64_t yb = 0;
};
// The web ranking's answer read: the rows, or nothing (logged) when it is not an array of
// objects each with id, RoleName and SumYB, the id and SumYB numbers within 64 bits.
std::optional<std::vector<ServerRankRow>> readServerRankAnswer(const std::string& body);
// A ranking name split at "]": the server label (the first piece less its bracket) and the
// shown name; an empty label and the whole name without one.
std::pair<std::string, std::string> serverRankName(const std::string& name);

void resetServerRank();

}  // namespace client
