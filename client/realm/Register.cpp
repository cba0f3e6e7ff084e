#include "client/realm/Register.h"

#include "client/realm/RealmRegister.h"

namespace client {

void registerRealm() {
    registerRealmLevels();
    registerDreamland();
    registerMartialSoul();
}

}  // namespace client
