// A pet manager holding the given records and nothing else, for tests that read the pets
// without a pet table (a record without a kind counts as a pet).
#pragma once

#include <vector>

#include "client/pets/PetDataManage.h"

namespace testsupport {

inline void setPetRecords(std::vector<client::Pet_Data> pets) {
    client::PetDataManage = client::CPetDataManage::create();
    for (client::Pet_Data& pet : pets) {
        if (pet._Type == 0) pet._Type = client::g_PetType.PET_FIGHT;
        client::PetDataManage->addRecord(std::move(pet));
    }
}

}  // namespace testsupport
