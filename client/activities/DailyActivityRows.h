// The rows of the daily activity list (layout "活跃度界面02"): each list item shows two entries
// of the daily activity table side by side, with icon, name, condition line, count and
// activeness lines, go button and red dot. The row layout is built once, at the first row ever
// drawn, and kept; each item is a copy. Closed timed activities count down to their next
// opening every half second.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "client/kit/ListViewPlus.h"

namespace client {

inline constexpr const char* kDailyActivityRowLayout = "活跃度界面02";

// One entry of a list row: the daily-table id and whether it carries the highlight mark.
struct AcitivityInfo_Cell {
    int64_t index = 0;
    bool HaHa = false;
};
// A row of the list: cell 1 and cell 2 (either may be empty).
struct AcitivityInfo_Row {
    std::array<std::optional<AcitivityInfo_Cell>, 2> cells;
};

// The row tags of cell 1; cell 2's are 10 higher.
inline constexpr int kRowCellContainer = 28201, kRowCellIcon = 28202, kRowCellName = 28203,
                     kRowCellCondition = 28204, kRowCellGo = 28205, kRowCellGoLabel = 28206,
                     kRowCellCount = 28207, kRowCellDot = 28208;
inline constexpr int kRowCellStride = 10;

// The list-item functions of the rows.
ListView_ItemFUNs ListView_AcitivityInfo_Element();
engine::Widget* UI_AcitivityInfo_Element(int rowNo, bool circular);
void CloseUI_AcitivityInfo_Element();
void SetDataUI_AcitivityInfo_Element(const ListData& rows, std::optional<int> mode,
                                     std::optional<int> perItem, std::optional<float> spacing);
bool UpdateUI_AcitivityInfo_Element(int rowNo);
// Draws row rowNo on its item; nothing when the item has not been made.
void InitUI_AcitivityInfo_Element(int rowNo);
// Redraws the condition, button, dot and count lines of one cell (1 or 2) with a count.
void updateStat(int rowNo, int cell, int64_t count);
// (Re)starts the half-second countdown of the closed timed activities' next openings.
void ShowLimitTime();

// The seconds the countdown still holds for a row's cell (tests and the pictures).
std::optional<double> limitTimeLeft(int rowNo, int cell);

// The rows, items, idle references, countdown table and timer back to their start.
void resetDailyActivityRows();

}  // namespace client
