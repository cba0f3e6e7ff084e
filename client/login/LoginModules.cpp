/*
 * Binds one module name to its load function in the module registry.
 */
#include "client/login/LoginModules.h"

#include "client/frame/Registry.h"
#include "client/login/Roles.h"

namespace client {

void defineLoginModules() {
    ModuleDefiner definer("login");
    defineModule(kGb2312Module, loadGb2312Module);
}

}  // namespace client
