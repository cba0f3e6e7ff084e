/*
 * Keeps one WelfareState for the run and turns server messages into it, to be read through
 * welfareState and keptMasks. The handlers store what a message carries first and then have
 * panels, tab list and dots drawn from the stored values, so that order matters. The claim and
 * sign-in requests only send: the state changes when a message comes back. Both functions that set
 * dots hand the whole dot array to the hall and light the HUD button when at least one tab has a
 * dot.
 */
#include "client/activities/WelfareState.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "about_activities.pb.h"
#include "client/activities/ActivityHudHooks.h"
#include "client/activities/ContinuousCharge.h"
#include "client/activities/GiftList.h"
#include "client/activities/SignIn.h"
#include "client/activities/WelfareHall.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/hud/HudTags.h"
#include "client/items/ItemBase.h"
#include "client/kit/FullScreen.h"
#include "client/kit/Placeholders.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "welfare";

WelfareState& state() {
    static WelfareState s;
    return s;
}

// Compares position by position and stops at the shorter mask, so a position missing from either
// one never lights a dot.
bool anyClaimable(const RewardMasks& masks) {
    for (size_t k = 0; k < masks.first.size() && k < masks.second.size(); ++k)
        if (masks.first[k] == 1 && masks.second[k] == 0) return true;
    return false;
}

RewardMasks masksOf(const netData::stIconSingleInfo& info) {
    return {maskElements(info.dwvalue1()), maskElements(info.dwvalue2())};
}

// Takes 64 bits so that a kind from a message is compared before it is narrowed. The test relies
// on the five kinds being the unbroken range 0 to 4.
bool validType(int64_t type) { return type >= kRewardOnline && type <= kRewardContinuous; }

// Draws from the stored rows, so chargeRows must be changed before this is called. The null
// message makes the dot function recompute the daily-charge dot alone.
void redrawCharge() {
    update_RedDot_Encouragement(nullptr, std::nullopt);
    update_ChargeListPanel(state().chargeRows);
}

}  // namespace

// The mask is widened from unsigned, so bit 31 stays an ordinary bit and doesn't become a sign.
std::vector<int64_t> maskElements(uint32_t mask) { return Get_Bin(static_cast<int64_t>(mask), 32); }

// With positions 1 to 3 reached and only 1 claimed the result is 2; with all three claimed it is
// 3; with nothing reached it is 1. The result is 1-based, while the mask vectors are indexed from
// 0.
int firstClaimablePosition(const RewardMasks& masks) {
    int lastReached = 0;
    for (size_t k = 0; k < masks.first.size(); ++k) {
        const bool reached = masks.first[k] == 1;
        // A position past the end of the second mask counts as not claimed, which also keeps the
        // index in range.
        const bool claimed = k < masks.second.size() && masks.second[k] == 1;
        if (reached && !claimed) return static_cast<int>(k) + 1;
        if (reached) lastReached = static_cast<int>(k) + 1;
    }
    return lastReached > 0 ? lastReached : 1;
}

const WelfareState& welfareState() { return state(); }

// If a kind came twice in the message, the first entry is the one returned.
std::optional<RewardMasks> keptMasks(int type) {
    if (!state().last28_7) return std::nullopt;
    for (const auto& info : state().last28_7->infos())
        if (info.type() == type) return masksOf(info);
    return std::nullopt;
}

LocalDate localDate(int64_t epochSeconds) {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    // A time that can't be converted gives the default date, 1 January 1970.
    if (!localtime_r(&t, &local)) return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

LocalDate today() { return localDate(engine::clock().epochSeconds()); }

// Undoes the offsets localDate adds: tm counts years from 1900 and months from 0. mktime also
// normalises a day outside the month, so 32 January gives midnight of 1 February.
int64_t localMidnight(const LocalDate& date) {
    std::tm local{};
    local.tm_year = date.year - 1900;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    // -1 lets mktime work out whether daylight saving applies on that date; a fixed 0 could put
    // the result an hour off.
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

// The index is cut to 32 bits for either message, so callers must pass one that fits.
void send_getReward(int type, int64_t index) {
    if (type == -1) {
        netData::stvipGetReward m;
        m.set_btret(0);
        m.set_btindex(static_cast<int32_t>(index));
        send_msg(make_cmd(28, 47), m);
        return;
    }
    netData::stIconPrizeQueryGot m;
    m.set_type(type);
    m.set_index(static_cast<int32_t>(index));
    send_msg(make_cmd(28, 8), m);
}

void send_Sign(int signType) {
    netData::stIconDoSign msg;
    msg.set_signtype(signType);
    send_msg(make_cmd(28, 10), msg);
}

bool g_IsSignToday() {
    // Until a mask is known the day counts as signed.
    if (!state().signMask) return true;
    // Days 1 to 31 read elements 0 to 30, which the 32 elements of a mask cover.
    return maskElements(*state().signMask)[static_cast<size_t>(today().day - 1)] == 1;
}

engine::Node* g_GetSignCurNode() { return signGuideNode(); }

// The mask is replaced as a whole, so the other days of the month read as not signed afterwards.
// On the 5th, true gives 1 << 4, which is 16. signedCount is left as it was.
void setSignTodayMask(std::optional<bool> signedToday) {
    if (!signedToday) {
        state().signMask.reset();
        return;
    }
    const uint32_t bit = 1u << (today().day - 1);
    state().signMask = *signedToday ? bit : 0u;
}

// Dots that the call has no data for keep their last value: a kind absent from the message, the
// funds dot when fundsDot is empty, and the lottery dot, which g_setLoginLotteryOpen sets.
void update_RedDot_Encouragement(const netData::stIconPrizeUpdateMsg* message, std::optional<bool> fundsDot) {
    WelfareState& s = state();
    if (message) {
        for (const auto& info : message->infos()) {
            const RewardMasks masks = masksOf(info);
            switch (info.type()) {
                case kRewardOnline: s.tabDots[kTabOnline] = anyClaimable(masks); break;
                case kRewardLoginDays: s.tabDots[kTabLoginDays] = anyClaimable(masks); break;
                case kRewardLevel: s.tabDots[kTabLevel] = anyClaimable(masks); break;
                case kRewardContinuous: s.tabDots[kTabContinuous] = anyClaimable(masks); break;
                case kRewardSignIn:
                    s.tabDots[kTabSignIn] = masks.second[static_cast<size_t>(today().day - 1)] == 0;
                    break;
                default: break;
            }
        }
    } else {
        // Only state 0 is claimable; claimed gifts (-1) and those still waiting for a charge
        // (above 0) don't light the tab.
        s.tabDots[kTabDailyCharge] = std::any_of(s.chargeRows.begin(), s.chargeRows.end(),
                                                 [](const DailyCharge_Row& r) { return r.btState == 0; });
    }
    if (fundsDot) s.tabDots[kTabFunds] = *fundsDot;
    setWelfareTabDots(s.tabDots);
    // Starts at element 1 because tab numbers begin there.
    const bool any = std::any_of(s.tabDots.begin() + 1, s.tabDots.end(), [](bool on) { return on; });
    activityHudHooks().functionTipsShow(hudtag::kWelfare, any);
}

// Changes the lottery's dot only, but the HUD button is worked out from all tabs again, so
// clearing this dot doesn't put out a button another tab still needs.
void g_setLoginLotteryOpen(bool open, bool dot) {
    state().lotteryOpen = open;
    state().lotteryDot = dot;
    state().tabDots[kTabLottery] = dot;
    setWelfareTabDots(state().tabDots);
    const bool any = std::any_of(state().tabDots.begin() + 1, state().tabDots.end(), [](bool on) { return on; });
    activityHudHooks().functionTipsShow(hudtag::kWelfare, any);
}

// The figures and the kept message are stored before a panel is updated, and the list is pruned
// before the dots are copied into its entries.
void CallBack_28_7(const netData::stIconPrizeUpdateMsg& msg) {
    WelfareState& s = state();
    s.ybvalue = msg.ybvalue();
    s.createtime = msg.createtime();
    // The day being worked on: 2 complete days and 120 yuanbao today give day 3, while from 300 on
    // the message's own count is used as it is.
    s.currentChargeDay = int64_t{msg.createybdays()} + (s.ybvalue < kContinuousDayYuanbao ? 1 : 0);
    // Kinds outside the five are left out of the kept message, so that nothing reads them.
    auto kept = std::make_shared<netData::stIconPrizeUpdateMsg>(msg);
    // The copy keeps the message's other fields; only the entries are emptied and refilled with
    // the valid kinds.
    kept->clear_infos();
    size_t unknown = 0;
    int64_t firstUnknown = 0;
    for (const auto& info : msg.infos()) {
        if (!validType(info.type())) {
            if (unknown++ == 0) firstUnknown = info.type();
            continue;
        }
        *kept->add_infos() = info;
    }
    // One line a message, however many entries name no kind.
    if (unknown == 1) {
        engine::logWarn(kTag, "28-7 with the reward kind ", firstUnknown, "; ignored");
    } else if (unknown > 1) {
        engine::logWarn(kTag, "28-7 with ", unknown, " entries of no reward kind (the first ", firstUnknown,
                        "); ignored");
    }
    s.last28_7 = kept;
    s.daytimeonline = msg.daytimeonline();
    s.logindays = msg.logindays();
    g_OnlineTime(s.daytimeonline);
    // Read once for the whole message; it is empty while the hall is closed, and the list panels
    // get it in that form.
    const std::optional<int> tab = welfareCurrentTab();
    for (const auto& info : kept->infos()) {
        switch (info.type()) {
            case kRewardOnline:
                update_OnlineListPanel(info.dwvalue1(), info.dwvalue2(), s.daytimeonline, tab);
                break;
            case kRewardSignIn: {
                s.signMask = info.dwvalue1();
                const std::vector<int64_t> got = maskElements(info.dwvalue1());
                // Each signed day is a 1 in the mask, so bits 1, 2 and 4 set give a count of 3.
                s.signedCount = static_cast<int>(std::count(got.begin(), got.end(), 1));
                updateSignInRows(masksOf(info));
                break;
            }
            case kRewardLoginDays:
                update_LoginListPanel(info.dwvalue1(), info.dwvalue2(), s.logindays, tab);
                break;
            case kRewardLevel: update_LevelListPanel(info.dwvalue1(), info.dwvalue2(), tab); break;
            default: break;
        }
    }
    writeSignedCount();
    removeWelfareTabs();
    // The kept message is passed, not the received one, so entries of unknown kinds don't reach
    // the dots. The daily-charge dot isn't touched on this path.
    update_RedDot_Encouragement(kept.get(), std::nullopt);
    if (welfareHallOpen()) markScreenChanged("连续充值新", drawContinuousCharge);
}

void CallBack_28_9(const netData::stIconPrizeQueryGot_Ret& msg) {
    if (msg.errorcode() != 0) {
        pushMsg(sysMsgIdOfCode(kClaimRefusedBase, msg.errorcode()));
        return;
    }
    const SysMsgRow* row = findSysMsgRow(kClaimItemMsg);
    for (const auto& item : msg.items()) {
        // Gold and entries without an item id get no toast.
        if (!item.has_itemid() || item.itemid() == kGoldItemID) continue;
        const Item_Base_Data* base = findItemBase(item.itemid());
        if (!base) {
            engine::logWarn(kTag, "28-9 names the item ", item.itemid(), " without a template; no toast");
            continue;
        }
        // Without a message row the template text is empty, and a quality with no colour of its
        // own falls back to white.
        const std::string text = fillPlaceholders(
            row ? row->CONTENT : std::string(),
            {std::string(g_rich_quality_color[base->dwMaterialType].value_or(g_rich_color.White)), base->szName, std::to_string(item.itemcount())});
        pushMsg(kClaimItemMsg, text);
    }
}

void CallBack_28_11(const netData::stIconDoSign_Ret& msg) {
    // Code 2 is passed over silently; the others, 0 included, are shown as the message their code
    // selects.
    if (msg.errorcode() == 2) return;
    pushMsg(sysMsgIdOfCode(kSignResultBase, msg.errorcode()));
}

void CallBack_28_46(const netData::stVipEverydayFull& msg) {
    // An empty message leaves the gifts already stored in place.
    if (msg.infos_size() == 0) return;
    std::vector<DailyCharge_Row> rows;
    for (const auto& info : msg.infos()) {
        if (!info.has_btstate() || !info.has_byrmb() || !info.has_byindex()) {
            engine::logWarn(kTag, "28-46 gift without its state, amount or index; left out");
            continue;
        }
        DailyCharge_Row row{info.btstate(), info.byrmb(), info.byindex(), {}};
        // An item lacking its id or number is dropped, but its gift stays in the list.
        for (const auto& item : info.iteminfos())
            if (item.has_id() && item.has_num()) row.itemInfos.push_back({item.id(), item.num()});
        rows.push_back(std::move(row));
    }
    // Stable, so gifts with the same index keep the order they came in.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const DailyCharge_Row& a, const DailyCharge_Row& b) { return a.byIndex < b.byIndex; });
    state().chargeRows = std::move(rows);
    redrawCharge();
}

void CallBack_28_47(const netData::stvipGetReward& msg) {
    if (msg.btret() != 0) {
        pushMsg(sysMsgIdOfCode(kChargeClaimRefusedBase, msg.btret()));
        return;
    }
    // The reply names the gift by byIndex, not by its place in the list. Marking it -1 takes it
    // out of the claimable test, so the tab's dot goes out if this was the last gift at 0.
    for (DailyCharge_Row& row : state().chargeRows)
        if (row.byIndex == msg.btindex()) row.btState = -1;
    redrawCharge();
}

// Also drops this state's hold on the kept 28-7, after which keptMasks returns nothing.
void resetWelfareState() { state() = {}; }

void registerWelfareHandlers() {
    registerHandler("CallBack_28_7", CallBack_28_7);
    registerHandler("CallBack_28_9", CallBack_28_9);
    registerHandler("CallBack_28_11", CallBack_28_11);
    registerHandler("CallBack_28_46", CallBack_28_46);
    registerHandler("CallBack_28_47", CallBack_28_47);
}

}  // namespace client
