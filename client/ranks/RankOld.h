// The older leaderboard "总排行榜01": the nine rankings of the leaderboard as tabs, the total
// fight score on the window itself and each other ranking on a page of its own, with row
// layouts of their own. No screen opens it and nothing fills its lists; what is live of it are
// its two replies and its row selection. 22-7 keeps the main role's own rank in every ranking
// type, 22-13 the server's refresh cooldown as this window's countdown; neither shows anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace netData {
class stQueryMyRank_Ret;
class stRankFushTime;
}  // namespace netData

namespace client {

struct Rank_ListData;

// The own rank kept for a player not ranked, and for every type before the first 22-7.
inline constexpr int64_t kRankNotRanked = 999;

inline constexpr const char* kRankOldLayout = "总排行榜01";
inline constexpr const char* kRankOldItemLayout = "总排行榜05";
inline constexpr const char* kRankOldArenaItemLayout = "总排行榜05擂台";
inline constexpr const char* kRankOldListItemLayout = "总排行榜06";
// The medals of ranks 1 to 3, the own row's background and the selected row's marker.
inline constexpr const char* kRankOldMedals[3] = {"res/UIEditor/zerarurezudare/daohu/hu_27.png",
                                                  "res/UIEditor/zerarurezudare/daohu/hu_27_2.png",
                                                  "res/UIEditor/zerarurezudare/daohu/hu_27_3.png"};
inline constexpr const char* kRankOldOwnRowImage = "res/UIEditor/zerarurezudare/paihang/ph_06_2.png";
inline constexpr const char* kRankOldSelectedImage = "res/UIEditor/zerarurezudare/paihang/ph_07.png";

// Widgets of "总排行榜01": the nine tabs in the order of rankTabs(), close, refresh with its
// caption and countdown; the total fight score's header with the own rank, the not-ranked
// mark, the own name, clan and fight score; its list.
inline constexpr int kROFirstTab = 2;
inline constexpr int kROClose = 11, kRORefresh = 12, kRORefreshCaption = 13, kROCountdown = 14, kROHeader = 15,
                     kROOwnRank = 16, kRONotRanked = 17, kROOwnName = 18, kROOwnClan = 19, kROOwnScore = 20,
                     kROList = 21;
// Of every page: the list, the own rank, the not-ranked mark, the own name and the own columns.
inline constexpr int kROPList = 2, kROPOwnRank = 3, kROPNotRanked = 4, kROPOwnName = 5, kROPOwnFirst = 6,
                     kROPOwnSecond = 7;
// Of the three row layouts: the row's background (its touch area), medal, rank, name, the
// columns after the name and the selected marker.
inline constexpr int kRORBack = 2, kRORMedal = 3, kRORRank = 4, kRORName = 5, kRORFirst = 6, kRORSecond = 7,
                     kRORSelected = 8;
// Where the pages sit in the window.
inline constexpr float kRankOldPageX = 176, kRankOldPageY = 20;

// 22-7: element k of ranks (from 0) is the own rank of type k, -1 stored as 999; types past
// the end of the list keep theirs.
void CallBack_22_7(const netData::stQueryMyRank_Ret& msg);
// 22-13: the countdown takes cdtime.
void CallBack_22_13(const netData::stRankFushTime& msg);

// The selected rank of the older window's rows, -1 for none; setting it redraws the rows of
// the shown page in place while the window is open.
int64_t Get_Rank_Index_Sel();
void Set_Rank_Index_Sel(int64_t rank);

// The window, reached by nothing. Opening: nothing while open or with function 24 locked; the
// type, or 9; the lists emptied and no selection; the tabs, refresh and close bound, 22-4 for
// the type, the eight pages added hidden, full-screen, and the 10 s refresh lock.
engine::Node* UI_Rank_Main(std::optional<int> type = std::nullopt);
void InitUI_Rank_Main();
// The shown type's part: the header and the window's own list for 9, else that type's page.
void UpdateUI_Rank_Main();
// The rows of the shown part refilled in place; nothing while closed.
void FreshUI_Rank_Main();
// Leaves full-screen, empties every list, closes the pages and removes the window.
void CloseUI_Rank_Main();
void SetVisibleUI_Rank_Main(bool visible);
std::optional<bool> GetVisibleUI_Rank_Main();
// Every list of the window and its pages torn down.
void Cls_All_Item_RANK();

// The eight pages, one per ranking type other than 9. Each: UI_ (its root, nothing while open),
// InitUI_, UpdateUI_ (the list and the own rank, 999 the not-ranked mark), FreshUI_ (the rows
// refilled in place), ClsUI_ (the list torn down), CloseUI_, SetVisibleUI_, GetVisibleUI_.
#define CLIENT_RANK_OLD_PAGE(Name)                                              \
    engine::Node* UI_##Name();                                                  \
    void InitUI_##Name();                                                       \
    void UpdateUI_##Name(const std::vector<Rank_ListData>& list, int64_t ownRank); \
    void FreshUI_##Name(const std::vector<Rank_ListData>& list);                \
    void ClsUI_##Name();                                                        \
    void CloseUI_##Name();                                                      \
    void SetVisibleUI_##Name(bool visible);                                     \
    std::optional<bool> GetVisibleUI_##Name();
CLIENT_RANK_OLD_PAGE(Rank_LVL)     // 11 "总排行榜03": clan, level
CLIENT_RANK_OLD_PAGE(Rank_LeiTai)  // 10 "总排行榜02": merit, arena grade
CLIENT_RANK_OLD_PAGE(Rank_DH)      // 13 "总排行榜04": the points title
CLIENT_RANK_OLD_PAGE(Rand_Pet)     // 0 "总排行榜07": pet fight value
CLIENT_RANK_OLD_PAGE(Rank_WXZ)     // 1 "总排行榜08": treasure fight value
CLIENT_RANK_OLD_PAGE(Rank_ZF)      // 2 "总排行榜10": formation fight value
CLIENT_RANK_OLD_PAGE(Rank_CB)      // 3 "总排行榜09": wing fight value
CLIENT_RANK_OLD_PAGE(Rank_MT)      // 40 "总排行榜11": tower floor and time
#undef CLIENT_RANK_OLD_PAGE

// The three row modules: "总排行榜05" (clan or the tower floor, then fight score, level or
// tower time), "总排行榜05擂台" (merit, arena grade) and "总排行榜06" (the ranked value):
// each one's table and its four functions, as the list calls them.
ListView_ItemFUNs ListView_R_And_L_Item();
engine::Widget* UI_R_And_L_Item(int index, bool circular);
void CloseUI_R_And_L_Item();
void SetDataUI_R_And_L_Item(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                            std::optional<float> spacing);
bool UpdateUI_R_And_L_Item(int index);
ListView_ItemFUNs ListView_R_And_L_LeiTai();
engine::Widget* UI_R_And_L_LeiTai(int index, bool circular);
void CloseUI_R_And_L_LeiTai();
void SetDataUI_R_And_L_LeiTai(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                              std::optional<float> spacing);
bool UpdateUI_R_And_L_LeiTai(int index);
ListView_ItemFUNs ListView_Rank_DAOHULIST();
engine::Widget* UI_Rank_DAOHULIST(int index, bool circular);
void CloseUI_Rank_DAOHULIST();
void SetDataUI_Rank_DAOHULIST(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                              std::optional<float> spacing);
bool UpdateUI_Rank_DAOHULIST(int index);

// The own columns and the row columns as the older window writes them.
std::string rankOldOwnClan();
std::string rankOldArenaGrade(int64_t merit);

// What the module keeps (tests).
int64_t rankOldOwnRank(int type);
int64_t rankOldCountdown();
int rankOldShownType();

void loadRankOldModule();
void resetRankOld();

}  // namespace client
