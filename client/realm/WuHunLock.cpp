#include "client/realm/WuHunLock.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "about_equip.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/DebugLog.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/realm/WuHunPages.h"

namespace client {
namespace {

// The list as the server sent it, and its ids as a set, made when the list is replaced, for the
// bag cells and the smelting page that ask about every item they draw.
struct Locks {
    std::vector<int64_t> list;
    std::unordered_set<int64_t> ids;
};
Locks& locks() {
    static Locks l;
    return l;
}

}  // namespace

const std::vector<int64_t>& tGetWuHunLocalLockList() { return locks().list; }

bool wuHunIsLocked(int64_t id) { return locks().ids.contains(id); }

void wuHunSetLock(int64_t id) {
    netData::stLockItemWuHun m;
    m.set_item64id(id);
    send_msg(make_cmd(18, 13), m);
}

void wuHunUnLock(int64_t id) {
    netData::stUnlockItemWuHun m;
    m.set_item64id(id);
    send_msg(make_cmd(18, 14), m);
}

void wuHunGetAllLockItem() {
    netData::stSendLockedItemWuHun m;
    send_msg(make_cmd(18, 15), m);
}

void CallBack_18_13(const netData::stLockItemWuHun& msg) {
    cclog("martial-soul lock answer: " + std::to_string(msg.errorcode()));
}

void CallBack_18_14(const netData::stUnlockItemWuHun& msg) {
    cclog("martial-soul unlock answer: " + std::to_string(msg.errorcode()));
}

void CallBack_18_15(const netData::stSendLockedItemWuHun& msg) {
    Locks& l = locks();
    l.list.assign(msg.item64id().begin(), msg.item64id().end());
    l.ids = std::unordered_set<int64_t>(l.list.begin(), l.list.end());
    // The smelting page shows the frame's last list, redrawn once however many arrive.
    markScreenChanged("UpdateUI_wuHun01", UpdateUI_wuHun01);
}

void loadWuHunLockModule() {
    registerHandler("CallBack_18_13", CallBack_18_13);
    registerHandler("CallBack_18_14", CallBack_18_14);
    registerHandler("CallBack_18_15", CallBack_18_15);
}

void resetWuHunLocks() { locks() = Locks{}; }

}  // namespace client
