// The upcoming-event preview: once per run, the server's 28-235 announces event rows; when
// the player has left the prologue and reached level 20 the preview shows one picture per
// row, leafs through them with two arrows and leads to the operating events.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/story/StoryCalls.h"
#include "engine/node/Node.h"

namespace netData {
class stOANoticeInfo;
}

namespace client {

inline constexpr const char* kPreviewLayout = "精彩活动01";
inline constexpr int kPreviewClose = 23501, kPreviewPrev = 23502, kPreviewNext = 23503,
                     kPreviewPicture = 23504, kPreviewOperating = 23505;
// The check runs every 5 s; it shows the preview off the prologue map (and once a map is
// entered) from level 20 on.
inline constexpr double kPreviewCheckSeconds = 5;
inline constexpr int kPreviewLevel = 20;

void CallBack_28_235(const netData::stOANoticeInfo& msg);

engine::Node* UI_UI_ForeShow(const std::vector<int64_t>& rowIds);
void InitUI_UI_ForeShow(const std::vector<int64_t>& rowIds);
void UpdateUI_UI_ForeShow();
void CloseUI_UI_ForeShow();
void SetVisibleUI_UI_ForeShow(bool visible);
std::optional<bool> GetVisibleUI_UI_ForeShow();

// Whether the run's announcement is still to come, the page shown (from 1) and the rows.
bool foreShowPending();
int foreShowPage();
const std::vector<int64_t>& foreShowRows();
// One tick of the waiting check: true while it keeps waiting.
bool foreShowCheckTick();

void loadForeShowModule();
void resetForeShow();

}  // namespace client
