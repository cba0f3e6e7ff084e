// The login road's modules in the module registry: what they do when the loader requests them.
#pragma once

namespace client {

// Defines "src/tools/GB2312" (the allowed characters of role names).
void defineLoginModules();

}  // namespace client
