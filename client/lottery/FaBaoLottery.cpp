/*
 * Keeps the talisman lottery's shared state in FaBao_Info and updates it from the server's
 * replies. The info message replaces the draw times, prices and essence; the draw, melting and
 * exchange replies then adjust them, show a message or refresh a screen. Redraws of the open
 * lottery and result screens are marked for the frame, so several replies in one frame cost one
 * redraw. The draw replies rely on FaBao_Info._type, which must already hold the kind of the last
 * draw asked for.
 */
#include "client/lottery/FaBaoLottery.h"

#include <vector>

#include "about_activities.pb.h"
#include "about_activities_4.pb.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/kit/Placeholders.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/FaBaoDraw.h"
#include "client/lottery/FaBaoExchange.h"
#include "client/lottery/FaBaoMelting.h"
#include "client/lottery/FaBaoRewards.h"
#include "client/lottery/LotteryScreens.h"
#include "client/treasure/TreasureRefresh.h"
#include "engine/core/Clock.h"

namespace client {
namespace {

constexpr int64_t kDrawAccepted = 1;
constexpr int64_t kDrawSilent = 6;
constexpr int64_t kMeltAccepted = 1;
// Exchange reports success with 0, where drawing and melting use 1.
constexpr int64_t kExchangeAccepted = 0;
constexpr int64_t kGoldSingle = 2;
constexpr int64_t kPityRound = 10;

void showCode(int base, int64_t offset) {
    if (const std::optional<int> id = sysMsgIdOfCode(base, offset)) pushMsg(*id);
}

// Watches until a free draw is ready, or stops at once when the bronze draws are used up and
// the gold cooldown still runs.
void addTips() {
    g_tipIsVisible(true);
    const bool bronzeFree = g_isFreeLottery("Bronze");
    const bool goldFree = g_isFreeLottery("Gold");
    // The watch goes on just while bronze draws remain and both cooldowns still run.
    if ((FaBao_Info.todayfreetime <= 0 && !goldFree) || bronzeFree || goldFree) {
        TimeManager.RemoveSchedulerFunction(kFaBaoTipsFunction);
    }
}

// The items of the last draw result, which an open result screen replays at the frame.
std::vector<int64_t>& lastResult() {
    static std::vector<int64_t> items;
    return items;
}

}  // namespace

FaBaoInfo FaBao_Info;

// The cooldown must be exceeded, not merely reached: with 300 s and a last draw at 1000, 1300 is
// still too early and 1301 is free. Bronze also needs a free draw left today; an unknown kind is
// never free.
bool g_isFreeLottery(const std::string& kind) {
    const int64_t now = engine::clock().epochSeconds();
    const FaBaoInfo& f = FaBao_Info;
    if (kind == "Bronze") return f.freecdtime < now - f.lastfreetime && f.todayfreetime > 0;
    if (kind == "Gold") return f.freecdybtime < now - f.lastfreeybtime;
    return false;
}

// After 7 gold draws 3 are left; after 10 the round starts over and the answer is 10 again, not 0.
int64_t faBaoPityLeft() { return kPityRound - FaBao_Info.goldTimes % kPityRound; }

void CallBack_28_48(const netData::stFBPrizeInfo& msg) {
    FaBaoInfo& f = FaBao_Info;
    f.todayfreetime = msg.todayfreetime();
    f.lastfreetime = msg.lastfreetime();
    f.lastfreeybtime = msg.lastfreeybtime();
    f.freecdtime = msg.freecdtime();
    f.freecdybtime = msg.freecdybtime();
    f.oneyb = msg.oneyb();
    f.tenyb = msg.tenyb();
    f.toolitem = msg.toolitem();
    f.daymax = msg.daymax();
    f.fbcream = msg.fbcream();
    f.fbcreamday = msg.fbcreamday();
    f.goldTimes = msg.totalybsingletime();
    // The open screen redraws, and restarts its countdowns, once a frame however many come.
    if (GetVisibleUI_FaBao_Lottery().has_value())
        markScreenChanged("UpdateUI_FaBao_Lottery", [] { UpdateUI_FaBao_Lottery(); });
    // Runs whether or not the screen is open, since new times can make a watch that had stopped
    // necessary again.
    TimeManager.AddSchedulerFunction(kFaBaoTipsFunction, addTips);
}

void CallBack_28_50(const netData::stFBQueryDo_Ret& msg) {
    const int64_t code = msg.errorcode();
    if (code == kDrawAccepted) {
        // Counts a single gold draw at once, which moves faBaoPityLeft; the next info message
        // overwrites the count with the server's total.
        if (FaBao_Info._type == kGoldSingle) ++FaBao_Info.goldTimes;
        return;
    }
    if (code == kDrawSilent) return;
    // Draw codes are shifted by one, so code 2 uses offset 1; melting and exchange pass their
    // codes unshifted.
    showCode(kDrawRefusedBase, code - 1);
}

void CallBack_28_51(const netData::stFBLotteryItems& msg) {
    const int64_t type = FaBao_Info._type;
    // Without a draw kind from 0 to 3 the result cannot be labelled and is dropped.
    if (type < 0 || type > 3) return;
    std::vector<int64_t>& items = lastResult();
    // The items are copied out of the message because the marked redraw reads them later, through
    // lastResult.
    items.assign(msg.items().begin(), msg.items().end());
    // An open result screen replays once a frame with the frame's last result: each replay
    // restarts the burst and drops the cells of the one before, so only the last shows.
    if (GetVisibleUI_FaBao_RewardItems().has_value()) {
        markScreenChanged("UpdateUI_FaBao_RewardItems", [] { UpdateUI_FaBao_RewardItems(lastResult()); });
        return;
    }
    // Kinds below 2 are bronze and even kinds are single draws, so type 2 passes false and true:
    // gold, single.
    PushUI(UI_FaBao_RewardItems(type < 2, type % 2 == 0, items));
}

void CallBack_28_57(const netData::stQueryFBRL_Ret& msg) {
    if (msg.errorcode() != kMeltAccepted) {
        showCode(kMeltRefusedBase, msg.errorcode());
        return;
    }
    // Adds the gain to the day's total only; the essence held, fbcream, is left to CallBack_28_12
    // and the info message.
    FaBao_Info.fbcreamday += msg.gotcream();
    g_updateMeltingList();
    FaBao_Info.gotcream = msg.gotcream();
    const SysMsgRow* row = findSysMsgRow(kMeltGainMsg);
    // A missing message row gives an empty template instead of a null access.
    const std::string text = fillPlaceholders(row ? row->CONTENT : std::string(), {std::to_string(msg.gotcream())});
    pushMsg(kMeltGainMsg, text);
}

// Stores the values without redrawing; the exchange panel picks up the new essence at its next
// draw.
void CallBack_28_12(const netData::stFBCreamChange& msg) {
    FaBao_Info.fbcream = msg.fbcream();
    FaBao_Info.changed = msg.changed();
    FaBao_Info.daycream = msg.daycream();
}

void CallBack_28_59(const netData::stExchangeFB_RET& msg) {
    if (msg.errorcode() == kExchangeAccepted) {
        // Called without a sub-tab, this redraws the offer remembered when the exchange was sent.
        UpdateUI_FaBao_Exchange();
        return;
    }
    showCode(kExchangeRefusedBase, msg.errorcode());
}

void registerFaBaoHandlers() {
    registerHandler("CallBack_28_48", CallBack_28_48);
    registerHandler("CallBack_28_50", CallBack_28_50);
    registerHandler("CallBack_28_51", CallBack_28_51);
    registerHandler("CallBack_28_57", CallBack_28_57);
    registerHandler("CallBack_28_12", CallBack_28_12);
    registerHandler("CallBack_28_59", CallBack_28_59);
}

void resetFaBaoLottery() {
    FaBao_Info = FaBaoInfo{};
    lastResult().clear();
}

}  // namespace client
