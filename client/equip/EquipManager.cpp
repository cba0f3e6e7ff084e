#include "client/equip/EquipManager.h"

#include "about_package.pb.h"
#include "client/frame/Parse.h"

namespace client {

void EquipManager::init() {
    CallbackMsg(3, 43, &EquipManager::recvEquipOnBack, {"EquipManager::recvEquipOnBack", "equip"});
    CallbackMsg(3, 30, &EquipManager::recvFastPutBack, {"EquipManager::recvFastPutBack", "equip"});
}

void EquipManager::recvEquipOnBack(const MSG& message) {
    netData::stCretWearItemRet answer;
    parseBody(message, answer);
}

void EquipManager::recvFastPutBack(const MSG& message) {
    netData::stCretWearAllEquipRet answer;
    parseBody(message, answer);
}

}  // namespace client
