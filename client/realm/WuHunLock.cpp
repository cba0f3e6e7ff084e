#include "client/realm/WuHunLock.h"

#include "about_equip.pb.h"
#include "client/frame/Commands.h"

namespace client {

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

}  // namespace client
