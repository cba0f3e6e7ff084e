// The clan list ("帮派界面01"): the server's clans page by page, the leader-online and
// free-entry filters, the name search, and the way on to applying (each row) and founding (the
// create button). UI_JiaZu_Show and CloseUI_JiaZu_Show are declared in ClanScreens.h, where
// the other subsystems reach them.
//
//     PushUI(UI_JiaZu_Show(CloseUI_NewFunctionOpen));   // closing the list closes the notice
//
// The rows, the page numbers and the two filters live for the run; the name search ends at
// every close.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/clan/ClanScreens.h"
#include "client/clan/JiaZuApply.h"

namespace netData {
class stCertSendClan2Player;
class stClanMsgEx;
}  // namespace netData

namespace client {

inline constexpr const char* kClanConfigTable = "wx2_Config_Clan";
inline constexpr int64_t kClanConfigRow = 1000000;

// The query types of 6-3.
inline constexpr int kClanQueryAll = 1, kClanQueryMasterOnline = 2, kClanQueryFreeEntry = 3,
                     kClanQueryName = 4;

struct JiaZuListState {
    std::vector<JiaZu_List_Data> rows;
    int page = 1;
    int pageCount = 1;
    bool masterOnline = false;
    bool freeEntry = false;
    bool nameSearch = false;
    std::string searchText;
};
const JiaZuListState& jiaZuListState();

// One clan of a 6-5 (texts through Return_UTF8).
JiaZu_List_Data clanListDataOf(const netData::stClanMsgEx& entry);
// The page count of a total: whole pages of perPage plus one for a remainder, at least 1 (a
// perPage of 0 or below gives 1).
int clanListPageCount(int64_t total, int64_t perPage);

void InitUI_JiaZu_Show();
void UpdateUI_JiaZu_Show();
void SetVisibleUI_JiaZu_Show(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_Show();
// 6-5 stCertSendClan2Player, the list's page.
void CallBack_6_5(const netData::stCertSendClan2Player& page);
// 6-3 for page p with the filters in force; nothing while the list is closed.
void JiaZu_Show_AskPage(int page);

void resetJiaZuList();

}  // namespace client
