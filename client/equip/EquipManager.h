// The equipment manager: the answers to wearing one item (3-43) and to the one-key wear of a
// whole set (3-30). Its messages are bound by the start-up before any login.
#pragma once

#include "client/frame/Commands.h"

namespace client {

struct EquipManager {
    // Binds 3-43 to recvEquipOnBack and 3-30 to recvFastPutBack.
    static void init();
    // 3-43 stCretWearItemRet.
    static void recvEquipOnBack(const MSG& message);
    // 3-30 stCretWearAllEquipRet.
    static void recvFastPutBack(const MSG& message);
};

}  // namespace client
