#include "client/pets/Register.h"

#include "client/frame/StateReset.h"
#include "client/pets/PetDataManage.h"

namespace client {

void registerPets() {
    addStateReset("pet data", [] { PetDataManage.reset(); });
}

}  // namespace client
