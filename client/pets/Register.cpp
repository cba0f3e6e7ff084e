#include "client/pets/Register.h"

#include "client/frame/StateReset.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetHead.h"

namespace client {

void registerPets() {
    addStateReset("pet data", [] { PetDataManage.reset(); });
    addStateReset("pet frame", resetPetHead);
}

}  // namespace client
