// The personal instance's sweep screen (layout "个人副本04"): runs of a mode finished without
// playing them, one 7-61 at a time, each result row (layout "个人副本05") revealed item by
// item before the next request goes out; free entries first, then extra entries paid with
// tickets for as many runs as the counter says.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace netData {
class stSweepPerCopyRet;
}  // namespace netData

namespace client {

inline constexpr const char* kSingleSweepLayout = "个人副本04";
inline constexpr int kSSName = 61401, kSSFree = 61402, kSSExtra = 61403, kSSTicketCell = 61404;
inline constexpr int kSSTicketCount = 61405, kSSMinus = 61406, kSSPlus = 61407, kSSCounter = 61408;
inline constexpr int kSSDrop1 = 61411, kSSBack = 61415, kSSSweep = 61416, kSSSweepLabel = 61417;
inline constexpr int kSSTicketSource = 61418, kSSPrev = 61419, kSSNext = 61420, kSSList = 61421;
inline constexpr int kSSHint = 61422;
// The result row: the layout's row panel goes into the list.
inline constexpr const char* kSingleSweepRowLayout = "个人副本05";
inline constexpr int kSRRow = 61500, kSRExp = 61501, kSRNumber = 61502, kSRSlot1 = 61511;
// The sweep button's two labels.
inline constexpr const char* kSweepStartLabel = "扫荡";
inline constexpr const char* kSweepStopLabel = "停止";

engine::Node* UI_Single_FuBenSweep(int64_t id);
void InitUI_Single_FuBenSweep(int64_t id);
void UpdateUI_Single_FuBenSweep();
void CloseUI_Single_FuBenSweep();
void SetVisibleUI_Single_FuBenSweep(bool visible);
std::optional<bool> GetVisibleUI_Single_FuBenSweep();
// 7-61 for one run of the row; the request is in flight until 7-62.
void senMsg_SweepSingleFB(int64_t id);
void CallBack_7_62(const netData::stSweepPerCopyRet& msg);
// The day's extra entries kept when both are given; the open screen's counts redrawn.
void update_SingleFBSweep(std::optional<int64_t> used = std::nullopt,
                          std::optional<int64_t> max = std::nullopt);

// What the screen is doing (tests and the benchmarks read it).
struct SingleSweepState {
    int64_t shown = 0;
    int64_t counter = 1;
    bool running = false;
    bool extraMode = false;
    bool inFlight = false;
    bool revealing = false;
    int rowNumber = 0;
};
const SingleSweepState& singleSweepState();

void loadSingleFuBenSweepModule();
void resetSingleFuBenSweep();

}  // namespace client
