// The equipment manager: the answers to wearing one item (3-43) and to the one-key wear of a
// whole set (3-30). Its messages are bound by the start-up before any login.
#pragma once

namespace netData {
class stCretWearItemRet;
class stCretWearAllEquipRet;
}  // namespace netData

namespace client {

struct EquipManager {
    // Binds 3-43 to recvEquipOnBack and 3-30 to recvFastPutBack.
    static void init();
    // 3-43 stCretWearItemRet.
    static void recvEquipOnBack(const netData::stCretWearItemRet& answer);
    // 3-30 stCretWearAllEquipRet.
    static void recvFastPutBack(const netData::stCretWearAllEquipRet& answer);
};

}  // namespace client
