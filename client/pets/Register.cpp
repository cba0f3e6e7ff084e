#include "client/pets/Register.h"

#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/pets/BondSkillReply.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetHead.h"

namespace client {

void registerPets() {
    // The pet messages' module binds the pet list's replies and the bond skill's upgrade reply.
    addModules("pets", [] {
        defineModule("src/Pet/PetMsg", [] {
            loadPetMsgModule();
            registerBondSkillReply();
        });
    });
    addStateReset("pet data", [] { PetDataManage.reset(); });
    addStateReset("pet frame", resetPetHead);
    addStateReset("pet calls", resetPetCalls);
}

}  // namespace client
