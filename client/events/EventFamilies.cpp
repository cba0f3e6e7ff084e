#include "client/events/EventFamilies.h"

#include <set>
#include <vector>

#include "client/events/FestivalEvents.h"
#include "client/events/MergeEvents.h"
#include "client/events/MidAutumnEvents.h"
#include "client/events/ServerRank.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "events";
constexpr int kMerge = 3, kFestival = 4, kMidAutumn = 10, kServerCharge = 12, kServerSpend = 13;
constexpr int kRowDots = 2;

bool& mergeListed() {
    static bool listed = false;
    return listed;
}

}  // namespace

bool g_GetMergeActivityIsOpen() { return mergeListed(); }

void CallBack_28_13(const netData::stNoticeOAInitInfo& msg) {
    std::set<int> listed;
    for (const netData::MainIconStatus& info : msg.infos()) listed.insert(info.mainid());
    mergeListed() = listed.count(kMerge) != 0;
    // A family missing from the snapshot loses its screen.
    if (!listed.count(kMerge)) CloseUI_Merge_Activity();
    if (!listed.count(kFestival) && !listed.count(kMidAutumn)) {
        CloseUI_FestivalActivity();
        CloseUI_MidAutumnFestival();
    }
    if (!listed.count(kServerCharge)) CloseUI_ServerRank();
    if (!listed.count(kServerSpend)) CloseUI_ServerRank();
}

void CallBack_28_128(const netData::stLeftRedDot& msg) {
    switch (msg.mainid()) {
        case kMerge: PushUI(UI_Merge_Activity(msg)); break;
        case kFestival: PushUI(UI_FestivalActivity(msg)); break;
        case kMidAutumn: PushUI(UI_MidAutumnFestival(msg)); break;
        default: engine::logDebug(kTag, "no screen opens for family ", msg.mainid()); break;
    }
}

void CallBack_28_130(const netData::stQueryDetailOAInfo_RET& msg) {
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(87000, msg.thecode()));
        return;
    }
    switch (msg.mainid()) {
        case kMerge: g_update_MergeDetailed(msg); break;
        case kFestival: g_update_FestivalDetailed(msg); break;
        case kMidAutumn: UpdateUI_MidAutumnFestival(msg); break;
        case kServerCharge:
        case kServerSpend: UpdateUI_ServerRankTimeLabel(msg); break;
        default: engine::logDebug(kTag, "no screen takes the detail of family ", msg.mainid()); break;
    }
}

void CallBack_28_38(const netData::stClickOAItem& msg) {
    if (msg.code() != 0) pushMsg(sysMsgIdOfCode(83000, msg.code()));
}

void CallBack_28_33(const netData::stSendOAState& msg) {
    if (msg.dottype() != kRowDots) return;
    const std::vector<int64_t> rows(msg.values().begin(), msg.values().end());
    if (msg.mainid() == kMerge) updateRedDot_Mergin(rows);
    if (msg.mainid() == kFestival) updateRedDot_Festival(rows);
}

void resetEventFamilies() { mergeListed() = false; }

void loadEventFamiliesModule() {
    registerHandler("CallBack_28_13", CallBack_28_13);
    registerHandler("CallBack_28_128", CallBack_28_128);
    registerHandler("CallBack_28_130", CallBack_28_130);
    registerHandler("CallBack_28_38", CallBack_28_38);
    registerHandler("CallBack_28_33", CallBack_28_33);
}

}  // namespace client
