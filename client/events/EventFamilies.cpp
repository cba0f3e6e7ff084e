/*
 * Routes the server's event-family messages to the screens by family id and keeps one open flag
 * per family. CallBack_28_13 rebuilds the flags from its list, then hands them to the HUD setters
 * and closes the screens of families that dropped out; the flags must be complete before either
 * step reads them. The remaining handlers leave the flags alone: they open a screen, pass on a
 * detail, a dot list or a counter, or show a result text. The handlers become reachable by name
 * once loadEventFamiliesModule has run.
 */
#include "client/events/EventFamilies.h"

#include <array>

#include "client/events/EventData.h"
#include "client/events/EventHooks.h"
#include "client/events/FestivalEvents.h"
#include "client/events/MergeEvents.h"
#include "client/events/MidAutumnEvents.h"
#include "client/events/OpenService.h"
#include "client/events/OperatingEvents.h"
#include "client/events/OperatingRanks.h"
#include "client/events/ServerRank.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/LotteryScreens.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "events";
// The result texts: a refused detail and a refused claim.
constexpr int kDetailCodeBase = 87000;
constexpr int kClickCodeBase = 83000;

// The HUD button of each family, by id (4 and 10 share one).
constexpr std::array<int, kOAFamilyCount + 1> kHudTags = {
    0, 30694, 54914, 20119, 60214, 22003, 11630, 37325, 62675, 64464, 60214, 25359, 40802, 29480};

// The families whose 28-33 type 1 dots are turned off first.
constexpr int kMainDotFamilies[] = {1, 2, 3, 4, 6, 7, 8};

// Indexed by family id, so slot 0 is unused; slot 10 stays false too, because flagOf folds 10 into
// 4.
std::array<bool, kOAFamilyCount + 1> g_open{};

// Guards the arrays indexed by family: ids arrive from the server unchecked and flagOf casts
// without a range test, so this has to be asked first.
bool isFamily(int64_t id) { return id >= 1 && id <= kOAFamilyCount; }

// Families 4 and 10 keep one flag, under 4.
size_t flagOf(int64_t family) {
    return static_cast<size_t>(family == OA_MainID.MidAutumn ? OA_MainID.Festival : family);
}

void setDot(int64_t family, bool on) { worldMsgHudHooks().functionTipsShow(familyHudTag(family), on); }

// Widens the message's 32-bit values to the 64-bit ids that the dot functions take.
std::vector<int64_t> valuesOf(const google::protobuf::RepeatedField<int32_t>& values) {
    return std::vector<int64_t>(values.begin(), values.end());
}

// Passes on closed families as well as open ones, which is how the button of a family that left
// the list gets hidden. The mid-autumn family has no setter of its own, since its flag is the
// festival's.
void callSetters() {
    EventHudHooks& hud = eventHudHooks();
    hud.setOpenActivityVisible(familyOpen(OA_MainID.OpenService));
    hud.setOperatingActivity(familyOpen(OA_MainID.Operating));
    hud.setMergeActivity(familyOpen(OA_MainID.Merge));
    hud.setFestivalActivity(familyOpen(OA_MainID.Festival));
    hud.setLuckyDialActivity(familyOpen(OA_MainID.LuckyDial));
    hud.setLotteryActivity(familyOpen(OA_MainID.Lottery));
    hud.setPlayerSpendActivity(familyOpen(OA_MainID.PlayerSpend));
    hud.setPlayerChargeActivity(familyOpen(OA_MainID.PlayerCharge));
    hud.setLuckyStar2(familyOpen(OA_MainID.LuckyStar2));
    hud.setServerRankCharge(familyOpen(OA_MainID.ServerRankCharge));
    hud.setServerRankSpend(familyOpen(OA_MainID.ServerRankSpend));
    hud.setBigRich(familyOpen(OA_MainID.BigRich));
}

// A family missing from the snapshot loses its screen; the lucky wheel has none to close.
void closeUnlisted() {
    if (!familyOpen(OA_MainID.OpenService)) CloseUI_OpenService_Activity();
    if (!familyOpen(OA_MainID.Operating)) CloseUI_Operating_Activity();
    if (!familyOpen(OA_MainID.Merge)) CloseUI_Merge_Activity();
    // One flag stands for two screens here: both close when neither 4 nor 10 was listed, and both
    // stay when either was.
    if (!familyOpen(OA_MainID.Festival)) {
        CloseUI_FestivalActivity();
        CloseUI_MidAutumnFestival();
    }
    if (!familyOpen(OA_MainID.Lottery)) CloseUI_Lottery_Activity();
    if (!familyOpen(OA_MainID.PlayerSpend)) CloseUI_Rank_Shopping();
    if (!familyOpen(OA_MainID.PlayerCharge)) CloseUI_Rank_Charge();
    if (!familyOpen(OA_MainID.LuckyStar2)) CloseUI_LuckyStar2();
    if (!familyOpen(OA_MainID.ServerRankCharge)) CloseUI_ServerRank();
    if (!familyOpen(OA_MainID.ServerRankSpend)) CloseUI_ServerRank();
    if (!familyOpen(OA_MainID.BigRich)) CloseUI_Activity_Zillionaire();
}

}  // namespace

// The range test must come first; it keeps an unknown id from indexing past the flags.
bool familyOpen(int64_t family) { return isFamily(family) && g_open[flagOf(family)]; }

int familyHudTag(int64_t family) { return isFamily(family) ? kHudTags[static_cast<size_t>(family)] : 0; }

void updateRedDot_MainActivity(const std::vector<int64_t>& values) {
    // Clearing first turns off the families that the list leaves out: for {2, 6} the seven go
    // dark, then 2 and 6 light up.
    for (int family : kMainDotFamilies) setDot(family, false);
    for (int64_t family : values) {
        switch (family) {
            // 10 may light its dot although the loop above does not name it: it has the same HUD
            // tag as 4, which that loop has already cleared.
            case 1: case 2: case 3: case 4: case 6: case 7: case 8: case 10: setDot(family, true); break;
            default: engine::logDebug(kTag, "28-33 names family ", family, ", which has no family dot"); break;
        }
    }
}

// Treats the message as a full snapshot, so a family it does not name counts as closed, and an
// empty list closes them all.
void CallBack_28_13(const netData::stNoticeOAInitInfo& msg) {
    g_open.fill(false);
    for (const netData::MainIconStatus& entry : msg.infos()) {
        const int64_t family = entry.mainid();
        if (!isFamily(family)) {
            engine::logDebug(kTag, "28-13 lists family ", family, ", which is none; ignored");
            continue;
        }
        g_open[flagOf(family)] = true;
        const bool flagOnly = family == OA_MainID.LuckyStar2 || family == OA_MainID.BigRich ||
                              family == OA_MainID.ServerRankCharge || family == OA_MainID.ServerRankSpend;
        // The four flag-only families keep whatever dot state they had; for the others a reddot
        // other than 1 turns the dot off.
        if (!flagOnly) setDot(family, entry.reddot() == 1);
    }
    callSetters();
    closeUnlisted();
}

// The family's constructor builds the screen and PushUI receives its root. That root can be null,
// as UI_FestivalActivity returns when its screen is already open. An id without a screen returns
// before PushUI.
void CallBack_28_128(const netData::stLeftRedDot& msg) {
    engine::Node* root = nullptr;
    switch (msg.mainid()) {
        case 1: root = UI_OpenService_Activity(msg); break;
        case 2: root = UI_Operating_Activity(msg); break;
        case 3: root = UI_Merge_Activity(msg); break;
        case 4: root = UI_FestivalActivity(msg); break;
        case 6: root = UI_Lottery_Activity(msg); break;
        case 9: root = UI_LuckyStar2(); break;
        case 10: root = UI_MidAutumnFestival(msg); break;
        default: engine::logDebug(kTag, "28-128 for family ", msg.mainid(), ", which opens no screen"); return;
    }
    PushUI(root);
}

// A nonzero code becomes a message on screen and ends the handling, so the family's screen keeps
// the detail it had.
void CallBack_28_130(const netData::stQueryDetailOAInfo_RET& msg) {
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(kDetailCodeBase, msg.thecode()));
        return;
    }
    switch (msg.mainid()) {
        case 1: g_update_OADetailed(msg); break;
        case 2: g_update_OperatingDetailed(msg); break;
        case 3: g_update_MergeDetailed(msg); break;
        case 4: g_update_FestivalDetailed(msg); break;
        case 6: g_update_LotteryDetailed(msg); break;
        case 7: g_update_ChargeDetailed(msg); break;
        case 8: g_getPlayerSpendInfo(msg); break;
        case 9: UpdateUI_LuckyStar2(&msg); break;
        case 10: UpdateUI_MidAutumnFestival(msg); break;
        case 12:
        case 13: UpdateUI_ServerRankTimeLabel(msg); break;
        default: engine::logDebug(kTag, "28-130 for family ", msg.mainid(), ", which takes no detail"); break;
    }
}

// A granted claim changes nothing here: the server's 28-130, 28-33 and 28-151 bring the news.
void CallBack_28_38(const netData::stClickOAItem& msg) {
    if (msg.code() != 0) pushMsg(sysMsgIdOfCode(kClickCodeBase, msg.code()));
}

// The dot type decides what the values mean: for DT_MAINUI they are family ids and mainid is not
// read, for DT_SUBTYPE they are event rows of the family in mainid.
void CallBack_28_33(const netData::stSendOAState& msg) {
    if (msg.dottype() == netData::stSendOAState::DT_MAINUI) {
        updateRedDot_MainActivity(valuesOf(msg.values()));
        return;
    }
    if (msg.dottype() != netData::stSendOAState::DT_SUBTYPE) {
        engine::logDebug(kTag, "28-33 of dot type ", msg.dottype(), " changes nothing");
        return;
    }
    switch (msg.mainid()) {
        case 1: updateRedDot_OpenService(valuesOf(msg.values())); break;
        case 2: updateRedDot_Operating(valuesOf(msg.values())); break;
        case 3: updateRedDot_Mergin(valuesOf(msg.values())); break;
        case 4: updateRedDot_Festival(valuesOf(msg.values())); break;
        case 6: updateRedDot_Lottery(valuesOf(msg.values())); break;
        default: engine::logDebug(kTag, "28-33 row dots of family ", msg.mainid(), " change nothing"); break;
    }
}

// Sets counters in bulk and needs just the index; an entry without a value is stored with the
// field's default. No screen is notified from here.
void CallBack_28_149(const netData::stOAValuePB& msg) {
    for (const netData::stOAValueSingle& counter : msg.infos()) {
        if (!counter.has_index()) {
            engine::logDebug(kTag, "28-149 holds a counter without an index; skipped");
            continue;
        }
        setServerOAValue(counter.index(), counter.value());
    }
}

// Here both fields are required, because the value also goes to the open-service screen. The
// counter is set before that notice, so code that reads it during the notice finds the new value.
void CallBack_28_151(const netData::stOAValueChange& msg) {
    if (!msg.has_index() || !msg.has_value()) {
        engine::logDebug(kTag, "28-151 without its index or value changes nothing");
        return;
    }
    setServerOAValue(msg.index(), msg.value());
    // An index that belongs to no line ends here with its counter set and nothing to redraw.
    if (const OALine* line = lineOfOAIndex(msg.index())) openServiceStockChanged(*line, msg.value());
}

void loadEventFamiliesModule() {
    registerHandler("CallBack_28_13", CallBack_28_13);
    registerHandler("CallBack_28_128", CallBack_28_128);
    registerHandler("CallBack_28_130", CallBack_28_130);
    registerHandler("CallBack_28_38", CallBack_28_38);
    registerHandler("CallBack_28_33", CallBack_28_33);
    registerHandler("CallBack_28_149", CallBack_28_149);
    registerHandler("CallBack_28_151", CallBack_28_151);
}

// Clears the flags without telling the HUD or closing a screen; the next 28-13 does both.
void resetEventFamilies() { g_open.fill(false); }

// The single instance is built on first use, so the HUD can install its setters at any point of
// startup. Callers get a reference, and a replaced member takes effect at the next call.
EventHudHooks& eventHudHooks() {
    static EventHudHooks hooks;
    return hooks;
}

}  // namespace client
