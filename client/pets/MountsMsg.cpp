#include "client/pets/MountsMsg.h"

#include <string>

#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/hud/HudTags.h"
#include "client/kit/SysMsg.h"
#include "client/pets/MountsDataManage.h"
#include "client/pets/MountsScreens.h"
#include "client/pets/PetHudHooks.h"

namespace client {
namespace {

// The mount screens a reply redraws are redrawn once a frame, from the manager as the frame's
// last reply left it.
void redrawDetail() { markScreenChanged("UpdateUI_Mounts_Detail", [] { UpdateUI_Mounts_Detail(); }); }
void redrawMain() { markScreenChanged("UpdateUI_Mounts_Main", [] { UpdateUI_Mounts_Main(); }); }
void redrawUpLevel() { markScreenChanged("UpdateUI_Mounts_UpLevel", [] { UpdateUI_Mounts_UpLevel(); }); }

// The bases of the refusal messages.
constexpr int kActivateBase = 107000;
constexpr int kFeedBase = 108000;
constexpr int kAdvanceBase = 109000;
constexpr int kFlyBase = 134000;

// The HUD's menu dot and button of the mounts.
constexpr int kMountMenuDot = 57;

// The mount that is ridden as soon as it is activated.
constexpr int64_t kRiddenOnActivation = 100;

template <class Body>
void send19(int b, const Body& body) {
    send_msg(make_cmd(19, b), body);
}

template <class Body>
void sendRideId(int b, int64_t rideid) {
    Body body;
    body.set_rideid(static_cast<int32_t>(rideid));
    send19(b, body);
}

void pushCode(int base, int64_t code) { pushMsg(sysMsgIdOfCode(base, code)); }

}  // namespace

void g_sendMsgGetMounts(int64_t rideid) { sendRideId<netData::stActiveRide>(33, rideid); }

void g_sendMsgChangMounts(int64_t rideid, int64_t ridestatus) {
    netData::stRideStatusChange body;
    body.set_rideid(static_cast<int32_t>(rideid));
    body.set_ridestatus(static_cast<int32_t>(ridestatus));
    send19(35, body);
}

void g_sendMsgUpMountsLev(int64_t rideid, int64_t itemid, int64_t count) {
    netData::stQueryRideEat body;
    body.set_rideid(static_cast<int32_t>(rideid));
    body.set_itemid(static_cast<int32_t>(itemid));
    body.set_count(static_cast<int32_t>(count));
    send19(37, body);
}

void g_sendMsgUpMountsLevStrong(int64_t rideid) { sendRideId<netData::stQueryRideGrade>(39, rideid); }

void g_sendMsgUpMountsStart(int64_t rideid) { sendRideId<netData::stGradeRideStar>(53, rideid); }

void g_sendMsgFly(int64_t rideid, int64_t usesuper) {
    netData::stQueryFlyAttrRide body;
    body.set_rideid(static_cast<int32_t>(rideid));
    body.set_usesuper(static_cast<int32_t>(usesuper));
    send19(57, body);
}

void CallBack_19_32(const netData::stSendAllRide& msg) {
    MountsDataManage().setMountsData(msg.infos(), msg.currentride());
}

void CallBack_19_34(const netData::stActiveRideRet& msg) {
    if (msg.thecode() != 0) {
        pushCode(kActivateBase, msg.thecode());
        return;
    }
    MountsDataManage().setOneMountsData(msg.theinfo());
    if (msg.theinfo().rideid() == kRiddenOnActivation) g_sendMsgChangMounts(kRiddenOnActivation, 1);
    redrawDetail();
    redrawMain();
}

void CallBack_19_36(const netData::stRideStatusChange_Ret& msg) {
    if (msg.thecode() != 0) return;
    MountsDataManage().changMountsState(msg.rideid(), msg.ridestatus());
    redrawDetail();
    redrawMain();
}

void CallBack_19_38(const netData::stQueryRideEat_Ret& msg) {
    if (msg.thecode() != 0) {
        pushCode(kFeedBase, msg.thecode());
        return;
    }
    MountsDataManage().setOneMountsData(msg.theinfo());
    CloseUI_Mounts_UseExpItem();
    redrawUpLevel();
    redrawDetail();
}

void CallBack_19_40(const netData::stQueryRideGrade_Ret& msg) {
    if (msg.thecode() != 0) {
        pushCode(kAdvanceBase, msg.thecode());
        return;
    }
    MountsDataManage().setOneMountsData(msg.theinfo());
    CloseUI_Mounts_UpLevStrong();
    // The detail redraws and the success effect plays over it, in that order, once a frame
    // after the frame's last success: the effect of each success would start on the same spot
    // in the same frame, over the same picture, so the frame's one effect shows them all.
    markScreenChanged("mountAdvanced", [] {
        UpdateUI_Mounts_Detail();
        g_UplevSussecc();
    });
}

void CallBack_19_54(const netData::stGradeRideStar_Ret& msg) {
    if (msg.thecode() != 0) return;
    MountsDataManage().setOneMountsData(msg.theinfo());
    // Each success effect plays over its screen as redrawn: the detail, its burst, the star
    // panel, its burst, in this order (a redraw after a burst would wipe it), once a frame from
    // the records as the frame's last success left them.
    markScreenChanged("mountStarUp", [] {
        UpdateUI_Mounts_Detail();
        g_MountsUpStarSuccess();
        UpdateUI_Mounts_UpStar();
        g_MountsUpStarSuccessNew();
    });
}

void CallBack_19_58(const netData::stQueryFlyAttrRide_Ret& msg) {
    if (msg.thecode() != 0) {
        pushCode(kFlyBase, msg.thecode());
        return;
    }
    MountsDataManage().setOneMountsData(msg.info());
    g_MountsFlySuccess();
}

void Mounts_CreateManager() {
    CMountsData& manager = newMountsDataManage();
    manager.initMountsList();
    manager.setCanEmployMounts();
}

void pushMountRedPoint() {
    const bool on = MountsDataManage().isNeedAddRedPoint();
    petHudHooks().setTipsBar(kMountMenuDot, on);
    petHudHooks().functionTipsShow(hudtag::kWarMount, on);
}

void loadMountsMsgModule() {
    registerHandler("CallBack_19_32", CallBack_19_32);
    registerHandler("CallBack_19_34", CallBack_19_34);
    registerHandler("CallBack_19_36", CallBack_19_36);
    registerHandler("CallBack_19_38", CallBack_19_38);
    registerHandler("CallBack_19_40", CallBack_19_40);
    registerHandler("CallBack_19_54", CallBack_19_54);
    registerHandler("CallBack_19_58", CallBack_19_58);
    registerRegistrar("Mounts_RegisterMsg", [] {
        Mounts_CreateManager();
        for (int b : {32, 34, 36, 38, 40, 54, 58}) {
            const std::string name = "CallBack_19_" + std::to_string(b);
            bindMsg(19, b, findHandler(name), {name, "pets"});
        }
    });
}

}  // namespace client
