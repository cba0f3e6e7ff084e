/*
 * Sends the warehouse requests and turns the code of each reply into an action or a message. All
 * four reply handlers go through answer and differ in their base and success step. Binding takes
 * two steps: loadWareHouseMsgModule files the handlers and the registrar by name, and
 * WareHouse_RegisterMsg looks the handlers up by name, so loading has to come first.
 */
#include "client/items/WareHouseMsg.h"

#include <string>

#include "about_package.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/DebugLog.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "client/frame/ScreenStack.h"
#include "client/items/WareHouse.h"
#include "client/kit/SysMsg.h"

namespace client {
namespace {

constexpr std::pair<int, int> kReplies[] = {{3, 20}, {3, 12}, {3, 11}, {3, 37}};

// A reply's code: 0 runs success, any other shows base + code. Each writes its debug line.
template <class Success>
void answer(const char* what, int64_t code, int base, Success success) {
    cclog(std::string("warehouse ") + what + ": code " + std::to_string(code));
    if (code == 0) {
        success();
    } else if (std::optional<int> id = sysMsgIdOfCode(base, code)) {
        pushMsg(*id);
    }
}

// A reply that changed what the warehouse shows redraws it once a frame.
void redrawWareHouse() { markScreenChanged("UpdateUI_WareHouse", UpdateUI_WareHouse); }

}  // namespace

void g_senderMsgOpenWareHouse(int openType) {
    netData::stQueryOpenStore m;
    m.set_opentype(openType);
    send_msg(make_cmd(3, 18), m);
}

// Number 3-12 and this message type serve both the request and its reply; 3-11 works the same way.
void g_sendMsgItemMoveToWH(int64_t itemId) {
    netData::stCretStorageItem m;
    m.set_i64id(itemId);
    send_msg(make_cmd(3, 12), m);
}

void g_sendMsgItemMoveToBag(int64_t itemId) {
    netData::stCretGetBackItem m;
    m.set_i64id(itemId);
    send_msg(make_cmd(3, 11), m);
}

void g_sendMsgBuyGridWH() { send_msg(make_cmd(3, 36)); }

void CallBack_3_20(const netData::stQueryOpenStoreRet& reply) {
    // The screen is built inside the success step, so a refused opening creates nothing.
    answer("open", reply.thecode(), kWareHouseOpenBase, [] { PushUI(UI_WareHouse()); });
}

void CallBack_3_12(const netData::stCretStorageItem& reply) {
    // Only the code is read from the reply; the redraw takes the items from the item store.
    answer("store", reply.thecode(), kWareHouseStoreBase, redrawWareHouse);
}

void CallBack_3_11(const netData::stCretGetBackItem& reply) {
    answer("take back", reply.thecode(), kWareHouseTakeBase, redrawWareHouse);
}

void CallBack_3_37(const netData::stBuyStorRet& reply) {
    answer("buy cells", reply.thecode(), kWareHouseBuyBase, redrawWareHouse);
}

void WareHouse_RegisterMsg() {
    for (auto [a, b] : kReplies) {
        // The name built here has to match a string in loadWareHouseMsgModule, so a pair added to
        // kReplies needs its handler registered there too.
        const std::string name = handlerName(make_cmd(a, b));
        bindMsg(a, b, findHandler(name), {name, "B:WareHouse_RegisterMsg"});
    }
}

void loadWareHouseMsgModule() {
    registerHandler("CallBack_3_20", CallBack_3_20);
    registerHandler("CallBack_3_12", CallBack_3_12);
    registerHandler("CallBack_3_11", CallBack_3_11);
    registerHandler("CallBack_3_37", CallBack_3_37);
    registerRegistrar("WareHouse_RegisterMsg", WareHouse_RegisterMsg);
}

}  // namespace client
