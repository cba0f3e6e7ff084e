// The lines of the open-service screen, drawn by the selected row's kind: one renderer per
// kind, a create step that loads a fresh copy of the kind's line layout and a set step that
// fills an item from its line (kind 3: a pair of lines) and the line's state in the selected
// tab's record. The set step runs on every redraw and every reuse of an item, so it clears
// what it drew and sets every mark it uses.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "client/events/EventCells.h"
#include "client/events/EventData.h"
#include "engine/node/Ref.h"
#include "engine/ui/Widget.h"

namespace client {

// One item of the line list: a line, and for kind 3 the line after it (absent for a last odd
// line).
struct OALinePair {
    const OALine* first = nullptr;
    const OALine* second = nullptr;
};

struct OALineRenderer {
    std::function<engine::Ref<engine::Widget>()> create;
    std::function<void(engine::Widget* item, const OALinePair& lines)> set;
};

// The row kinds the lines draw by.
inline constexpr int64_t kLevelGiftKind = 1, kExchangeKind = 2, kDiscountKind = 3, kGoalKind = 4;
inline constexpr int64_t kFirstRankingKind = 19, kLastRankingKind = 23;
bool isCounterGoalKind(int64_t kind);
bool isRechargeGoalKind(int64_t kind);

// The renderer of a row kind (any kind without its own: the bare layout, nothing filled).
OALineRenderer lineRendererOf(int64_t kind);
// The renderer of the ranking tab's lines.
OALineRenderer rankingLineRenderer();

// What the lines read of the open screen: the selected row, its record and the two counters.
struct OpenServiceView {
    std::optional<int64_t> curMainId;
    const OA_TabData* record = nullptr;
    int64_t goalCounter = 0;
    int64_t rechargeCounter = 0;
};
OpenServiceView openServiceView();
// Shows or hides the screen's tip panel (the goal lines' tip control).
void showOpenServiceTip(bool shown);

// The claim of a goal line: nothing without a selected tab; else 28-38 for the selected row.
void Btn_Click_SendRewardMsg(int64_t subId);

}  // namespace client
