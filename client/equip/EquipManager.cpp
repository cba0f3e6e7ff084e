#include "client/equip/EquipManager.h"

#include "about_package.pb.h"
#include "client/frame/Binding.h"

namespace client {

void EquipManager::init() {
    bindMsg(3, 43, &EquipManager::recvEquipOnBack, {"EquipManager::recvEquipOnBack", "equip"});
    bindMsg(3, 30, &EquipManager::recvFastPutBack, {"EquipManager::recvFastPutBack", "equip"});
}

void EquipManager::recvEquipOnBack(const netData::stCretWearItemRet&) {}

void EquipManager::recvFastPutBack(const netData::stCretWearAllEquipRet&) {}

}  // namespace client
