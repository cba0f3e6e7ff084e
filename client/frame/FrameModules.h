// The frame's own modules in the module registry: "src/Global" (the shared globals and the
// debug-mode decision) and "src/Res_Msg" (the route table and its timing-test handlers).
#pragma once

namespace client {

void defineFrameModules();

}  // namespace client
