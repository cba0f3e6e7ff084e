#include "client/realm/Register.h"

#include "client/realm/RealmHooks.h"
#include "client/realm/RealmRegister.h"

namespace client {

RealmHooks& realmHooks() {
    static RealmHooks hooks;
    return hooks;
}

void registerRealm() {
    registerRealmLevels();
    registerDreamland();
    registerMartialSoul();
}

}  // namespace client
