// The melting panel "法宝抽奖05", the lottery screen's second tab: the bag's talisman stacks
// (fragments first, by quality, fewest pieces first), chosen one by one or by quality, with the
// essence they are worth, the day's gain against its cap and the melt request (28-56).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kTalismanTable = "mydb_talisman_tbl";
inline constexpr const char* kFBMeltingRowLayout = "法宝抽奖06";

// Widgets of "法宝抽奖05" and of its row "法宝抽奖06".
inline constexpr int kFBMList = 2, kFBMScrollBar = 3, kFBMPreview = 4, kFBMTotal = 5, kFBMDayLine = 6,
                     kFBMMelt = 7;
// The switches of the qualities green, blue, purple and orange, and their check marks.
inline constexpr int kFBMSwitch[4] = {8, 9, 10, 11};
inline constexpr int kFBMSwitchMark[4] = {12, 13, 14, 15};
inline constexpr int kFBMRowCell = 2, kFBMRowName = 3, kFBMRowEssence = 4, kFBMRowCheck = 5, kFBMRowTouch = 6;
inline constexpr int kFBMPreviewCellTag = 1;
// Nothing chosen.
inline constexpr int kFBNothingChosenMsg = 380052;
// The day's melting cap is reached.
inline constexpr int kFBDayCapMsg = 70005;

// One row of mydb_talisman_tbl.
struct TalismanRow {
    int64_t row = 0;
    int64_t nID = 0;
    int64_t quality = 0;
    std::string szName;
    int64_t getEssence = 0;
    int64_t isExchange = 0;
    int64_t needEssence = 0;
    int64_t isPatch = 0;
    int64_t needPatchNum = 0;
};
// The table's rows in row order (empty, logged once, when the table is not loaded).
std::vector<TalismanRow> talismanRows();
void declareTalismanFields();

// One bag stack that melting can take.
struct FaBaoMeltingEntry {
    bool isChoose = false;
    TalismanRow data;
    int64_t id = 0;  // the stack's item id, as the item store keeps it
    int btBinding = 0;
};

engine::Node* UI_FaBao_Melting();
void InitUI_FaBao_Melting();
void UpdateUI_FaBao_Melting();
void CloseUI_FaBao_Melting();
void SetVisibleUI_FaBao_Melting(bool visible);
std::optional<bool> GetVisibleUI_FaBao_Melting();
// The rebuild after a melting: the list from the bag as it is now, nothing chosen.
void g_updateMeltingList();
// Chooses or unchooses entry `index` (from 1) and redraws its row and the panel.
void g_setStatusItem(int index, bool chosen);

// The entries as listed (tests and the benchmarks).
const std::vector<FaBaoMeltingEntry>& faBaoMeltingEntries();
// The total essence of the chosen stacks, as the panel shows it.
int64_t faBaoMeltingTotal();

// The row module of the list.
ListView_ItemFUNs ListView_FaBao_MeltingItems();
engine::Widget* UI_FaBao_MeltingItems(int index, bool wrap);
void InitUI_FaBao_MeltingItems(int index);
bool UpdateUI_FaBao_MeltingItems(int index);
void SetDataUI_FaBao_MeltingItems(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                  std::optional<float> spacing);
void CloseUI_FaBao_MeltingItems();
// The root while open (tests and the pictures).
engine::Node* faBaoMeltingRoot();

}  // namespace client
