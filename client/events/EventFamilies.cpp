#include "client/events/EventFamilies.h"

#include "about_activities_2.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/LuckyStar.h"
#include "client/lottery/PrizePool.h"
#include "client/lottery/Zillionaire.h"

namespace client {
namespace {

constexpr int kPrizePool = 6, kLuckyStar2 = 9, kBoardGame = 11;
constexpr int kPrizePoolButton = 11630;
constexpr int kDetailRefusedBase = 87000;

}  // namespace

EventHudHooks& eventHudHooks() {
    static EventHudHooks hooks;
    return hooks;
}

void g_OrderActivityLabel(int64_t mainid, int64_t subid) {
    netData::stQueryDetailOAInfo m;
    m.set_mainid(static_cast<int32_t>(mainid));
    m.set_subid(static_cast<int32_t>(subid));
    send_msg(make_cmd(28, 129), m);
}

void sendMsg_ActivityOprate(int64_t rowId, int64_t subId) {
    netData::stClickOAItem m;
    m.set_mainid(static_cast<int32_t>(rowId));
    m.set_subid(static_cast<int32_t>(subId));
    m.set_code(0);
    send_msg(make_cmd(28, 38), m);
}

void CallBack_28_13(const netData::stNoticeOAInitInfo& msg) {
    bool prizePool = false, luckyStar2 = false, boardGame = false;
    for (const netData::MainIconStatus& e : msg.infos()) {
        switch (e.mainid()) {
            case kPrizePool:
                prizePool = true;
                eventHudHooks().functionTipsShow(kPrizePoolButton, e.reddot() == 1);
                break;
            case kLuckyStar2: luckyStar2 = true; break;
            case kBoardGame: boardGame = true; break;
            default: break;
        }
    }
    eventHudHooks().setLotteryActivity(prizePool);
    eventHudHooks().setLuckyStar2(luckyStar2);
    eventHudHooks().setBigRich(boardGame);
    if (!prizePool) CloseUI_Lottery_Activity();
    if (!luckyStar2) CloseUI_LuckyStar2();
    if (!boardGame) CloseUI_Activity_Zillionaire();
}

void CallBack_28_128(const netData::stLeftRedDot& msg) {
    if (msg.mainid() == kPrizePool) PushUI(UI_Lottery_Activity(msg));
    if (msg.mainid() == kLuckyStar2) PushUI(UI_LuckyStar2());
}

void CallBack_28_130(const netData::stQueryDetailOAInfo_RET& msg) {
    if (msg.thecode() != 0) {
        if (const std::optional<int> id = sysMsgIdOfCode(kDetailRefusedBase, msg.thecode())) pushMsg(*id);
        return;
    }
    if (msg.mainid() == kPrizePool) g_update_LotteryDetailed(msg);
    if (msg.mainid() == kLuckyStar2) UpdateUI_LuckyStar2(&msg);
}

void CallBack_28_178(const netData::stClearDay&) { CloseUI_Lottery_Activity(); }

void loadEventFamiliesModule() {
    registerHandler("CallBack_28_13", CallBack_28_13);
    registerHandler("CallBack_28_128", CallBack_28_128);
    registerHandler("CallBack_28_130", CallBack_28_130);
    registerHandler("CallBack_28_178", CallBack_28_178);
}

}  // namespace client
