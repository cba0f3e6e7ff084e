#include "client/pets/Register.h"

#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/pets/BondSkillReply.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetHead.h"

namespace client {

void registerPets() {
    addModules("pets", [] { defineModule("src/Pet/PetMsg", registerBondSkillReply); });
    addStateReset("pet data", [] { PetDataManage.reset(); });
    addStateReset("pet frame", resetPetHead);
}

}  // namespace client
